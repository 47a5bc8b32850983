// SPDX-License-Identifier: GPL-3.0-or-later
// Keeps every window of the application inside its screen's available area each time it
// opens (main windows, dialogs, tool windows and message boxes alike; menus and tool tips
// place themselves).
#pragma once

#include <QObject>

namespace beltsizer {

class ScreenGuard : public QObject {
    Q_OBJECT
public:
    // Watches the whole application from now on, until `parent` goes.
    explicit ScreenGuard(QObject* parent);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace beltsizer
