// SPDX-License-Identifier: GPL-3.0-or-later
// "About beltsizer": the version, the licence, the model's assumptions, the sources of the
// material data and the keyboard shortcuts, as plain selectable text.
#pragma once

#include <QDialog>
#include <QString>

namespace beltsizer {

// The text of the box; the shortcuts are those of `window`'s actions and its keys.
QString aboutText(const QWidget* window);

class AboutBox : public QDialog {
    Q_OBJECT
public:
    explicit AboutBox(QWidget* window);
};

} // namespace beltsizer
