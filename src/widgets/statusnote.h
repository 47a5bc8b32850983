// SPDX-License-Identifier: GPL-3.0-or-later
// A short message over the bottom-left corner of a window ("Summary copied to the
// clipboard."), shown for a few seconds and then gone: the window at rest looks as it
// did before.
#pragma once

#include <QLabel>
#include <QTimer>

namespace beltsizer {

class StatusNote : public QLabel {
    Q_OBJECT
public:
    static constexpr int kShownMs = 4000;

    explicit StatusNote(QWidget* window);

    // Shows `message` for kShownMs, replacing the one shown.
    void say(const QString& message);

private:
    QTimer hide_;
};

} // namespace beltsizer
