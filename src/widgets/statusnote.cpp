// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/statusnote.h"

namespace beltsizer {

StatusNote::StatusNote(QWidget* window) : QLabel(window) {
    setObjectName(QStringLiteral("statusNote"));
    setTextFormat(Qt::PlainText);
    // Drawn like a tool tip, so it reads as a passing note and not as part of the window.
    setForegroundRole(QPalette::ToolTipText);
    setBackgroundRole(QPalette::ToolTipBase);
    setAutoFillBackground(true);
    setFrameShape(QFrame::Box);
    setMargin(3);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    hide_.setSingleShot(true);
    hide_.setInterval(kShownMs);
    connect(&hide_, &QTimer::timeout, this, &QWidget::hide);
}

void StatusNote::say(const QString& message) {
    setText(message);
    adjustSize();
    const QWidget* window = parentWidget();
    move(4, window->height() - height() - 4);
    raise();
    show();
    hide_.start();
}

} // namespace beltsizer
