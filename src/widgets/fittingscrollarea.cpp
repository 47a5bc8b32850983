// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/fittingscrollarea.h"

#include <QEvent>
#include <QLayout>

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

} // namespace beltsizer
