// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/materialpage.h"

#include <QPainter>
#include <QPen>

namespace beltsizer {

namespace {

// A warm band over the page's cool colours: the text beneath stays readable, and the dark
// amber edge stands out from the white rows, the tinted rows and the dark header strip.
const QColor kChosenFill(255, 184, 0, 96);
const QColor kChosenEdge(178, 84, 0);
const QColor kPointedFill(70, 130, 160, 48);

} // namespace

MaterialPage::MaterialPage(QWidget* parent) : PictureBox(parent) {
    setMouseTracking(true); // the row under the mouse is marked as it moves
}

void MaterialPage::setHighlight(const QRectF& chosen, const QRectF& pointed) {
    if (chosen == chosen_ && pointed == pointed_)
        return;
    for (const QRectF& old : {chosen_, pointed_})
        if (!old.isEmpty())
            update(old.toAlignedRect());
    chosen_ = chosen;
    pointed_ = pointed;
    for (const QRectF& now : {chosen_, pointed_})
        if (!now.isEmpty())
            update(now.toAlignedRect());
}

void MaterialPage::paintEvent(QPaintEvent* event) {
    PictureBox::paintEvent(event);
    if (chosen_.isEmpty() && pointed_.isEmpty())
        return;
    QPainter painter(this);
    if (!pointed_.isEmpty() && pointed_ != chosen_)
        painter.fillRect(pointed_, kPointedFill);
    if (!chosen_.isEmpty()) {
        painter.fillRect(chosen_, kChosenFill);
        // A 2-pixel edge just inside the band, crisp at every scale.
        painter.setPen(QPen(kChosenEdge, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(chosen_.adjusted(1, 1, -1, -1));
    }
}

} // namespace beltsizer
