// SPDX-License-Identifier: GPL-3.0-or-later
#include "portfolio_style.h"

#include <QLineF>
#include <QTransform>

#include <cmath>

namespace assetgen::pf {

// Paints the building blocks of technical pictures onto a painter the caller supplies: pens, the
// gridded sheet, banded cylinders, dimension lines, machine parts, bulk material and round detail
// views. Shapes are built up by overpainting, so the order of calls within a function decides what
// stays visible. The painter is the only state shared; apart from sheetGround, functions that set
// its pen, brush, clip or transform directly do so between save and restore.
QPen outlinePen(qreal width, const QColor& c) {
    return roundPen(width, c);
}

QPen detailPen(qreal width, const QColor& c) {
    return roundPen(width, c);
}

QPen hiddenPen(qreal width) {
    QPen pen = outlinePen(width);
    // Flat caps keep the gaps at their full length; round ones would lengthen each dash by half a
    // pen width at both ends. Dash lengths count in pen widths: at 0.7 wide, 2.8 drawn and 2.1
    // open.
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({4, 3});
    return pen;
}

QPen centrePen(qreal width) {
    QColor c = ink::line;
    c.setAlpha(170);
    QPen pen(c, width);
    pen.setDashPattern({14, 3, 2, 3});
    return pen;
}

QPen dimPen() {
    QColor c = ink::line;
    c.setAlpha(200);
    return QPen(c, 0.5);
}

void sheetGround(QPainter& p, qreal w, qreal h) {
    p.fillRect(QRectF(0, 0, w, h), ink::ground);
    // The count i picks the stronger colour at 50, 100 and so on; no line falls on 0 or on the far
    // edge.
    for (int x = 10, i = 1; x < w; x += 10, ++i) {
        p.setPen(QPen(i % 5 == 0 ? ink::gridMajor : ink::gridMinor, 0.5));
        p.drawLine(QPointF(x, 0), QPointF(x, h));
    }
    for (int y = 10, i = 1; y < h; y += 10, ++i) {
        p.setPen(QPen(i % 5 == 0 ? ink::gridMajor : ink::gridMinor, 0.5));
        p.drawLine(QPointF(0, y), QPointF(w, y));
    }
}

void drawSheet(QPainter& p, int w, int h) {
    p.save();
    sheetGround(p, w, h);
    // Thin frame and corner marks, as on a drawing sheet.
    QColor frame = ink::line;
    frame.setAlpha(70);
    p.setPen(QPen(frame, 0.6));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(4.5, 4.5, w - 9, h - 9));
    frame.setAlpha(170);
    p.setPen(QPen(frame, 1.0));
    const qreal m = 4.5, l = 12;
    for (const QPointF c :
         {QPointF(m, m), QPointF(w - m, m), QPointF(m, h - m), QPointF(w - m, h - m)}) {
        // The signs turn both strokes inward: the top right corner gets sx = -1 and sy = 1, so its
        // marks run left and down.
        const qreal sx = c.x() < w / 2 ? 1 : -1, sy = c.y() < h / 2 ? 1 : -1;
        p.drawLine(c, c + QPointF(sx * l, 0));
        p.drawLine(c, c + QPointF(0, sy * l));
    }
    p.restore();
}

void cylinderH(QPainter& p, const QRectF& r, bool outline) {
    p.save();
    p.setPen(Qt::NoPen);
    const qreal h = r.height();
    p.fillRect(QRectF(r.left(), r.top(), r.width(), h), ink::face);
    // Bands are fractions of the height, and the body colour shows wherever none is laid. For h =
    // 50 the light band covers 6 to 17, the half shadow 31 to 41 and the shadow 41 to 50.
    p.fillRect(QRectF(r.left(), r.top() + h * 0.12, r.width(), h * 0.22), ink::hi);
    p.fillRect(QRectF(r.left(), r.top() + h * 0.62, r.width(), h * 0.20), ink::steel);
    p.fillRect(QRectF(r.left(), r.top() + h * 0.82, r.width(), h * 0.18), ink::shade);
    if (outline) {
        p.setPen(outlinePen());
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
    p.restore();
}

void cylinderV(QPainter& p, const QRectF& r, bool outline) {
    p.save();
    p.setPen(Qt::NoPen);
    const qreal w = r.width();
    p.fillRect(r, ink::face);
    // Unlike cylinderH, the lit side starts with a narrow darker strip at the very edge.
    p.fillRect(QRectF(r.left(), r.top(), w * 0.08, r.height()), ink::steel);
    p.fillRect(QRectF(r.left() + w * 0.16, r.top(), w * 0.22, r.height()), ink::hi);
    p.fillRect(QRectF(r.left() + w * 0.62, r.top(), w * 0.20, r.height()), ink::steel);
    p.fillRect(QRectF(r.left() + w * 0.82, r.top(), w * 0.18, r.height()), ink::shade);
    if (outline) {
        p.setPen(outlinePen());
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
    p.restore();
}

void groundLine(QPainter& p, qreal x0, qreal x1, qreal y) {
    p.save();
    p.setPen(outlinePen(1.0));
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    QColor c = ink::line;
    c.setAlpha(140);
    p.setPen(QPen(c, 0.6));
    // Each stroke leans 5 to the left on its way down, so the first ends 2 before x0. From 0 to 30
    // the strokes start at 3, 9, 15, 21 and 27.
    for (qreal x = x0 + 3; x < x1 - 2; x += 6)
        p.drawLine(QPointF(x, y + 0.5), QPointF(x - 5, y + 5.5));
    p.restore();
}

// Points a and b must differ, because their distance is a divisor. With a to b running right, a
// positive `off` puts the line above them and a negative one below.
void dimension(QPainter& p, const QPointF& a, const QPointF& b, qreal off, const QString& text) {
    const QLineF ab(a, b);
    const QPointF u = (b - a) / ab.length();
    const QPointF n(u.y(), -u.x()); // to the left of a→b
    const QPointF a2 = a + n * off, b2 = b + n * off;
    p.save();
    p.setPen(dimPen());
    // The sign makes the extension lines work on either side: they start 2 away from the point and
    // run 3 past the dimension line, so 2 to 15 for an offset of 12.
    const qreal s = off >= 0 ? 1 : -1;
    p.drawLine(a + n * s * 2, a2 + n * s * 3);
    p.drawLine(b + n * s * 2, b2 + n * s * 3);
    p.drawLine(a2, b2);
    QColor c = ink::line;
    c.setAlpha(220);
    arrowHead(p, a2, a2 - b2, 4.5, 4.5 * kArrowHalf, c);
    arrowHead(p, b2, b2 - a2, 4.5, 4.5 * kArrowHalf, c);
    if (!text.isEmpty()) {
        QFont f = sansFont(7);
        p.setFont(f);
        const QPointF m = (a2 + b2) / 2;
        p.translate(m);
        qreal ang = std::atan2(u.y(), u.x()) * 180 / M_PI;
        // Half a turn keeps the text from standing upside down: a line running left has 180
        // degrees and becomes 360. Exactly 90 or -90 stays as it is.
        if (ang > 90 || ang < -90)
            ang += 180;
        p.rotate(ang);
        p.setPen(c);
        const QRectF box(-40, -9, 80, 8);
        p.drawText(box, Qt::AlignHCenter | Qt::AlignBottom, text);
    }
    p.restore();
}

void hollowStroke(QPainter& p, const QPainterPath& path, qreal outer, qreal inner) {
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(outer));
    p.drawPath(path);
    // The second, narrower pass leaves a border of (outer - inner) / 2 on each side, 1 for widths
    // 6 and 4, so `inner` must be the smaller.
    p.setPen(outlinePen(inner, ink::hole));
    p.drawPath(path);
    p.restore();
}

void bolt(QPainter& p, const QPointF& c, qreal r) {
    fillEllipse(p, c, r, r, ink::hi, detailPen(0.5));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::shade);
    p.drawEllipse(c + QPointF(r * 0.25, r * 0.25), r * 0.45, r * 0.45);
    p.restore();
}

void pulley(QPainter& p, const QPointF& c, qreal r, int spokes) {
    fillEllipse(p, c, r, r, ink::steel, outlinePen());
    p.save();
    p.setPen(Qt::NoPen);
    // a lit crescent on the upper left
    QPainterPath lit;
    lit.addEllipse(c, r, r);
    QPainterPath cut;
    // The shifted, slightly smaller circle leaves a crescent about 0.3 r thick at the upper left;
    // the face disc of 0.78 r drawn later trims it to 0.22 r.
    cut.addEllipse(c + QPointF(r * 0.18, r * 0.18), r * 0.95, r * 0.95);
    p.setBrush(ink::hi);
    p.drawPath(lit.subtracted(cut));
    p.restore();
    fillEllipse(p, c, r * 0.78, r * 0.78, ink::face, detailPen(0.6));
    if (spokes > 0) {
        p.save();
        p.setPen(detailPen(0.6));
        for (int i = 0; i < spokes; ++i) {
            // The 15 degrees turn the whole set: four spokes stand at 15, 105, 195 and 285.
            const qreal a = (i * 360.0 / spokes + 15) * M_PI / 180;
            p.drawLine(c + QPointF(std::cos(a), std::sin(a)) * r * 0.3,
                       c + QPointF(std::cos(a), std::sin(a)) * r * 0.78);
        }
        p.restore();
    }
    fillEllipse(p, c, r * 0.3, r * 0.3, ink::shade, detailPen(0.6));
    fillEllipse(p, c, r * 0.12, r * 0.12, ink::hole, detailPen(0.5));
}

void material(QPainter& p, const QPainterPath& shape, std::uint32_t seed) {
    fillPath(p, shape, ink::mat, outlinePen(0.9, ink::matHi));
    p.save();
    // Intersecting keeps a clip already set by the caller, such as the disc of a callout.
    p.setClipPath(shape, Qt::IntersectClip);
    const QRectF b = shape.boundingRect();
    Rng rng(seed);
    // One speckle per 22 units of bounding box area, 200 for 110 by 40. Those landing outside the
    // shape are clipped away, so the density inside hardly depends on its outline.
    const int n = int(b.width() * b.height() / 22);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < n; ++i) {
        const QPointF c(rng.range(b.left(), b.right()), rng.range(b.top(), b.bottom()));
        const qreal r = rng.range(0.5, 1.5);
        p.setBrush(rng.next() < 0.6 ? ink::matDark : ink::matHi);
        p.drawEllipse(c, r, r * 0.8);
    }
    p.restore();
}

void callout(QPainter& p, const QPointF& c, qreal r, const QPointF& target,
             const std::function<void(QPainter&)>& draw) {
    p.save();
    // leader from the rim to the target, ending in a small dot
    const QLineF l(c, target);
    // `target` must not coincide with `c`, as the distance divides. With r = 30 and a target 60
    // away the leader starts halfway.
    const QPointF rim = c + (target - c) * (r / l.length());
    p.setPen(dimPen());
    p.drawLine(rim, target);
    p.setPen(Qt::NoPen);
    p.setBrush(ink::line);
    p.drawEllipse(target, 1.6, 1.6);
    // the disc itself
    p.setBrush(ink::ground);
    p.setPen(Qt::NoPen);
    p.drawEllipse(c, r, r);
    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.setClipPath(disc, Qt::IntersectClip);
    p.setPen(QPen(ink::gridMinor, 0.5));
    // Rounding down to a multiple of 5 ties the lines to the coordinate origin, not to the disc,
    // so every second one lines up with the sheet's grid of 10.
    for (qreal x = std::floor((c.x() - r) / 5) * 5; x < c.x() + r; x += 5)
        p.drawLine(QPointF(x, c.y() - r), QPointF(x, c.y() + r));
    for (qreal y = std::floor((c.y() - r) / 5) * 5; y < c.y() + r; y += 5)
        p.drawLine(QPointF(c.x() - r, y), QPointF(c.x() + r, y));
    // `draw` must undo any transform it sets, since the rim below is drawn in the coordinates it
    // leaves behind.
    draw(p);
    // With the clip still on, the outer half of the rim and the whole faint ring would be cut off.
    p.setClipping(false);
    p.setPen(outlinePen(1.4));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r, r);
    QColor ring = ink::line;
    ring.setAlpha(90);
    p.setPen(QPen(ring, 0.6));
    p.drawEllipse(c, r + 2.5, r + 2.5);
    p.restore();
}

} // namespace assetgen::pf
