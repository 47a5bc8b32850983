// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/screenguard.h"

#include "widgets/windowplacement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace beltsizer {

namespace {

bool isPlacedWindow(const QWidget* widget) {
    switch (widget->windowType()) {
    case Qt::Window:
    case Qt::Dialog:
    case Qt::Sheet:
    case Qt::Tool:
        return true;
    default:
        return false;
    }
}

} // namespace

ScreenGuard::ScreenGuard(QObject* parent) : QObject(parent) {
    QCoreApplication::instance()->installEventFilter(this);
}

// The Show event comes before the window is mapped, so it opens where it is put here.
bool ScreenGuard::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Show && !event->spontaneous() && watched->isWidgetType()) {
        auto* widget = static_cast<QWidget*>(watched);
        if (widget->isWindow() && isPlacedWindow(widget))
            keepOnScreen(widget);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace beltsizer
