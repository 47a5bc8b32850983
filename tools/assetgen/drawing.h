// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing helpers every picture uses: pens, geometry, filled and outlined shapes,
// arrowheads, hatching and text. They take their colours from the caller, so that the
// main window's blueprint and the portfolio's sheets share them with their own inks.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <initializer_list>

namespace assetgen {

constexpr double kPi = 3.14159265358979323846;

// Pens. A round pen (round joins and caps) draws outlines; a flat pen (flat caps, mitred
// joins) draws thin construction lines that must stop exactly at their ends.
QPen roundPen(qreal width, const QColor& c);
QPen flatPen(qreal width, const QColor& c);

// Screen direction at `deg` counter-clockwise from +x, and the point `r` along it from `c`.
QPointF unit(qreal deg);
QPointF polar(const QPointF& c, qreal r, qreal deg);
qreal length(const QPointF& v);
QPointF normalised(const QPointF& v);
// Intersection of the lines a + s·da and b + t·db.
QPointF intersect(const QPointF& a, const QPointF& da, const QPointF& b, const QPointF& db);

// Paths and polygons.
QPainterPath rectPath(const QRectF& r);
QPainterPath polyPath(const QPolygonF& poly);
QPolygonF poly(std::initializer_list<QPointF> pts);

// Shapes filled with `fill` and outlined with `pen`; the painter's state is kept.
void fillPath(QPainter& p, const QPainterPath& path, const QColor& fill, const QPen& pen);
void fillPoly(QPainter& p, const QPolygonF& poly, const QColor& fill, const QPen& pen);
void fillRect(QPainter& p, const QRectF& r, const QColor& fill, const QPen& pen);
void fillEllipse(QPainter& p, const QPointF& c, qreal rx, qreal ry, const QColor& fill,
                 const QPen& pen);
// Only the outline of `path`.
void strokePath(QPainter& p, const QPainterPath& path, const QPen& pen);

// A filled arrowhead with its tip at `tip`, pointing along `dir`: `len` long, its base
// `half` to either side of the axis. Nothing is drawn for a zero direction.
void arrowHead(QPainter& p, const QPointF& tip, const QPointF& dir, qreal len, qreal half,
               const QColor& c);

// Parallel lines at `deg` across `area`, `step` apart. They are laid out from the centre
// of the area's bounds grown by `margin` on every side, which decides where they fall.
void hatch(QPainter& p, const QPainterPath& area, qreal deg, qreal step, const QPen& pen,
           qreal margin = 0);

// `text` in `box`, aligned by `align`, in `font` and `c`; the painter's state is kept.
void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
              const QColor& c, Qt::Alignment align = Qt::AlignCenter);

} // namespace assetgen
