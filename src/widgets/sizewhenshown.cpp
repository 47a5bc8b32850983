// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/sizewhenshown.h"

#include <QEvent>
#include <QWidget>

namespace beltsizer {

// Not the Polish event: a scroll area polishes its contents when they are put in it,
// while the window is still being built.
bool SizeWhenShown::isShowing(const QEvent* event) {
    return event->type() == QEvent::Show;
}

bool SizeWhenShown::isOnScreen(const QWidget* label) {
    return label->window()->isVisible();
}

} // namespace beltsizer
