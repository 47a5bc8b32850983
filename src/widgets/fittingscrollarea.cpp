// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/fittingscrollarea.h"

#include "widgets/windowplacement.h"

#include <QEvent>
#include <QLayout>
#include <QMetaObject>
#include <QScrollBar>

#include <algorithm>

namespace beltsizer {

FittingScrollArea::FittingScrollArea(QWidget* content, QWidget* parent) : QScrollArea(parent) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setWidget(content);
}

// Qt's own hint stops at 36 × 24 lines, less than a long text needs.
QSize FittingScrollArea::sizeHint() const {
    const QWidget* content = widget();
    if (content == nullptr)
        return QScrollArea::sizeHint();
    const int frame = 2 * frameWidth();
    return content->sizeHint().expandedTo(content->minimumSize()) + QSize(frame, frame);
}

void FittingScrollArea::contentChanged() {
    if (widget() != nullptr) {
        const auto layouts = widget()->findChildren<QLayout*>();
        for (QLayout* layout : layouts)
            layout->invalidate();
    }
    updateGeometry();
    if (parentWidget() != nullptr && parentWidget()->layout() != nullptr)
        parentWidget()->layout()->invalidate();
}

// The content's layout changed (a table sized to its rows): so does the area's hint, which
// the window's layout would otherwise keep from before.
bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event) {
    if (watched == widget() && event->type() == QEvent::LayoutRequest)
        updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

void FittingScrollArea::resizeEvent(QResizeEvent* event) {
    QScrollArea::resizeEvent(event);
    // The scroll bars are shown or hidden once this resize is laid out.
    QMetaObject::invokeMethod(this, &FittingScrollArea::makeRoomForScrollBar, Qt::QueuedConnection);
}

void FittingScrollArea::makeRoomForScrollBar() {
    const QWidget* content = widget();
    const QScrollBar* bar = verticalScrollBar();
    if (content == nullptr || !bar->isVisible())
        return;
    const int missing = content->minimumWidth() - viewport()->width();
    // More than the bar is missing where the window was made narrower on purpose (a tool
    // window squeezed beside its owner): that one scrolls.
    if (missing <= 0 || missing > bar->width())
        return;
    QWidget* top = window();
    const QRect room = availableArea(top);
    if (room.isEmpty())
        return;
    const int widest = room.width() - frameMarginsOf(top).left() - frameMarginsOf(top).right();
    const int width = std::min(top->width() + missing, widest);
    if (width > top->width()) {
        top->resize(width, top->height());
        keepOnScreen(top);
    }
}

} // namespace beltsizer
