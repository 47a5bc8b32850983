// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing kit of the portfolio pictures: one flat-technical blueprint style for the
// ten illustrations of the fields of work, the window background and its glyphs.
// Light comes from the top left; outlines are light cyan; fills are flat steel tones.
#pragma once

#include "common.h"
#include "drawing.h"

#include <QPainterPath>
#include <QPen>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>

#include <cstdint>

namespace assetgen::pf {

// Colours of the illustrations (the brand family, lightened and darkened).
namespace ink {
inline const QColor ground{23, 55, 69};    // the sheet
inline const QColor gridMinor{28, 63, 78}; // fine blueprint grid
inline const QColor gridMajor{34, 73, 89}; // every fifth grid line
inline const QColor line{150, 215, 235};   // outlines (palette cyan)
inline const QColor white{236, 248, 252};  // highlights
inline const QColor hi{156, 200, 218};     // faces turned to the light
inline const QColor face{104, 158, 186};   // main faces
inline const QColor steel{70, 130, 160};   // palette steel: faces half away
inline const QColor shade{50, 99, 124};    // faces in shadow
inline const QColor deep{36, 76, 96};      // inner walls, far sides
inline const QColor hole{18, 42, 54};      // openings, darker than the ground
inline const QColor mat{206, 160, 88};     // bulk material, oil and grease
inline const QColor matHi{232, 196, 128};
inline const QColor matDark{160, 118, 60};
inline const QColor signal{120, 226, 150}; // instrument traces
} // namespace ink

// Pens: outlines, detail lines, hidden lines, centre lines, dimension lines.
QPen outlinePen(qreal width = 1.2, const QColor& c = ink::line);
QPen detailPen(qreal width = 0.7, const QColor& c = ink::line);
QPen hiddenPen(qreal width = 0.7);
QPen centrePen(qreal width = 0.55);
QPen dimPen();

// The sheet: ground, fine grid and a thin frame with corner marks.
void drawSheet(QPainter& p, int w, int h);
// Only its ground and grid over (0, 0, w, h); the pen is left on the last grid line's.
void sheetGround(QPainter& p, qreal w, qreal h);

// Cylinders shaded in flat bands (no gradients): lit side, body, shadow side.
void cylinderH(QPainter& p, const QRectF& r, bool outline = true); // axis horizontal
void cylinderV(QPainter& p, const QRectF& r, bool outline = true); // axis vertical

// The ground line with short hatch strokes under it.
void groundLine(QPainter& p, qreal x0, qreal x1, qreal y);

// Arrowheads are as wide as 0.6 of their length: half that to either side.
constexpr qreal kArrowHalf = 0.3;
// A dimension line between a and b, offset sideways by `off` with extension lines.
void dimension(QPainter& p, const QPointF& a, const QPointF& b, qreal off,
               const QString& text = QString());

// A belt, hose or cable along `path`: an outline `outer` wide around a dark core `inner`
// wide.
void hollowStroke(QPainter& p, const QPainterPath& path, qreal outer, qreal inner);

// Small parts.
void bolt(QPainter& p, const QPointF& c, qreal r = 1.6);
void pulley(QPainter& p, const QPointF& c, qreal r, int spokes = 0);

// Bulk material: a pile or load of `shape` with speckles.
void material(QPainter& p, const QPainterPath& shape, std::uint32_t seed = 1);

// A round detail callout: a circle with a leader to `target`; `draw` draws the detail
// inside (clipped), in the same coordinates.
void callout(QPainter& p, const QPointF& c, qreal r, const QPointF& target,
             const std::function<void(QPainter&)>& draw);

// Deterministic pseudo-random numbers for textures.
struct Rng {
    std::uint32_t s;
    explicit Rng(std::uint32_t seed) : s(seed * 2654435761u + 12345u) {}
    qreal next() { // 0 … 1
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / qreal(1 << 24);
    }
    qreal range(qreal a, qreal b) { return a + (b - a) * next(); }
};

// The ten work pictures, 425 × 313.
void drawBeltConveyor(QPainter& p, int w, int h);
void drawScrewConveyor(QPainter& p, int w, int h);
void drawBucketElevator(QPainter& p, int w, int h);
void drawDragChain(QPainter& p, int w, int h);
void drawBinSilo(QPainter& p, int w, int h);
void drawDucting(QPainter& p, int w, int h);
void drawSteelStructure(QPainter& p, int w, int h);
void drawLubrication(QPainter& p, int w, int h);
void drawWeldInspection(QPainter& p, int w, int h);
void draw3dDrawing(QPainter& p, int w, int h);

} // namespace assetgen::pf
