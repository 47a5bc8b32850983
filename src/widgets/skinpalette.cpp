// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/skinpalette.h"

#include <QApplication>
#include <QStyle>

namespace beltsizer {

QPalette skinPalette() {
    const QPalette standard = QApplication::style()->standardPalette();
    // Set role by role, so that each one is the window's own and none follows the
    // application's palette.
    QPalette skin;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            skin.setBrush(group, colorRole, standard.brush(group, colorRole));
        }
    }
    return skin;
}

} // namespace beltsizer
