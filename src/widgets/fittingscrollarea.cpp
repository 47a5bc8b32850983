// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/fittingscrollarea.h"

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

} // namespace beltsizer
