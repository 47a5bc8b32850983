// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing.h"

#include <cmath>

namespace assetgen {

// Supplies the geometry and painting steps from which pictures are composed. Direction vectors
// from unit feed polar and hatch, while arrowHead scales its own from the direction given. The
// painting functions set pen, brush, font or clip between save and restore, so a caller's painter
// settings survive each call.
QPen roundPen(qreal width, const QColor& c) {
    QPen pen(c, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QPen flatPen(qreal width, const QColor& c) {
    QPen pen(c, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

QPointF unit(qreal deg) {
    const qreal a = deg * kPi / 180.0;
    // The sine is negated because y grows downward on the screen: 90 degrees gives (0, -1), which
    // points up.
    return {std::cos(a), -std::sin(a)};
}

QPointF polar(const QPointF& c, qreal r, qreal deg) {
    return c + r * unit(deg);
}

qreal length(const QPointF& v) {
    return std::hypot(v.x(), v.y());
}

QPointF normalised(const QPointF& v) {
    // The vector must not be zero, since its length is the divisor.
    return v / length(v);
}

QPointF intersect(const QPointF& a, const QPointF& da, const QPointF& b, const QPointF& db) {
    // The determinant is zero for parallel directions, so the two lines must cross. With a = (0,
    // 0), da = (1, 0), b = (3, -2) and db = (0, 1), det is 1 and s is 3, giving (3, 0).
    const qreal det = da.x() * db.y() - da.y() * db.x();
    const QPointF d = b - a;
    const qreal s = (d.x() * db.y() - d.y() * db.x()) / det;
    return a + s * da;
}

QPainterPath rectPath(const QRectF& r) {
    QPainterPath path;
    path.addRect(r);
    return path;
}

QPainterPath polyPath(const QPolygonF& poly) {
    QPainterPath path;
    path.addPolygon(poly);
    path.closeSubpath();
    return path;
}

QPolygonF poly(std::initializer_list<QPointF> pts) {
    QPolygonF q;
    for (const QPointF& pt : pts)
        q << pt;
    return q;
}

void fillPath(QPainter& p, const QPainterPath& path, const QColor& fill, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void fillPoly(QPainter& p, const QPolygonF& poly, const QColor& fill, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.setBrush(fill);
    p.drawPolygon(poly);
    p.restore();
}

void fillRect(QPainter& p, const QRectF& r, const QColor& fill, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.setBrush(fill);
    p.drawRect(r);
    p.restore();
}

void fillEllipse(QPainter& p, const QPointF& c, qreal rx, qreal ry, const QColor& fill,
                 const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.setBrush(fill);
    p.drawEllipse(c, rx, ry);
    p.restore();
}

void strokePath(QPainter& p, const QPainterPath& path, const QPen& pen) {
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
}

void arrowHead(QPainter& p, const QPointF& tip, const QPointF& dir, qreal len, qreal half,
               const QColor& c) {
    const qreal l = length(dir);
    if (l == 0)
        return;
    // Only the direction of dir counts, not its length. Tip (10, 0), dir (5, 0), len 4 and half 2
    // put the base at (6, 0) and its corners at (6, 2) and (6, -2).
    const QPointF u = dir / l;
    const QPointF n(-u.y(), u.x());
    const QPointF base = tip - len * u;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(QPolygonF{tip, base + half * n, base - half * n});
    p.restore();
}

void hatch(QPainter& p, const QPainterPath& area, qreal deg, qreal step, const QPen& pen,
           qreal margin) {
    p.save();
    // Intersecting keeps a clip the caller has already set; restore then removes this narrower
    // one.
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(pen);
    const QRectF r = area.boundingRect().adjusted(-margin, -margin, margin, margin);
    const QPointF c = r.center();
    // Half the diagonal covers the bounds at any angle. For 30 × 40 with step 5, reach is 25 + 5 =
    // 30.
    const qreal reach = std::hypot(r.width(), r.height()) / 2 + step;
    const QPointF u = unit(deg);
    const QPointF n(-u.y(), u.x());
    // t moves along the normal, so each pass shifts the line sideways by one step. The step must
    // be positive for the loop to end.
    for (qreal t = -reach; t <= reach; t += step)
        p.drawLine(c + t * n - reach * u, c + t * n + reach * u);
    p.restore();
}

void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
              const QColor& c, Qt::Alignment align) {
    p.save();
    p.setFont(font);
    p.setPen(c);
    p.drawText(box, int(align), text);
    p.restore();
}

} // namespace assetgen
