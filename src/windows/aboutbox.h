// SPDX-License-Identifier: GPL-3.0-or-later
// "About beltsizer": the version, the licence, the model's assumptions, the sources of the
// material data, the drive model and its sources, and every keyboard shortcut, as plain
// selectable text; its link leads to the README's section on the model.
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

signals:
    // The link was followed: the box has closed, the README is to be shown.
    void readmeWanted();
};

} // namespace beltsizer
