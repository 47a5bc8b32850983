// SPDX-License-Identifier: GPL-3.0-or-later
// The schematic of the main window: a blueprint of a troughed belt conveyor's idler set.
#include "main_pictures.h"

#include <QPainterPath>
#include <QPolygonF>
#include <QRandomGenerator>

#include <algorithm>
#include <cmath>
#include <utility>

namespace assetgen::mainwin {
namespace {

// A roll seen from the side: a band from `a` to `b` (its axis) of diameter `d`, with the
// tube's end caps, shaft stubs and its centre line.
void drawRoll(QPainter& p, const QPointF& a, const QPointF& b, double d, double stub = 4.0) {
    const QPointF u = normalised(b - a);
    const QPointF n(-u.y(), u.x());
    const double r = d / 2;
    // Shaft stubs into the brackets.
    const double sr = std::max(1.6, d * 0.16);
    for (const auto& [end, dir] : {std::pair{a, -u}, std::pair{b, u}}) {
        const QPolygonF shaft{end + sr * n, end + sr * n + stub * dir, end - sr * n + stub * dir,
                              end - sr * n};
        fillPath(p, polyPath(shaft), ink::partDark, outlinePen(0.8));
    }
    const QPolygonF body{a + r * n, b + r * n, b - r * n, a - r * n};
    fillPath(p, polyPath(body), ink::part, outlinePen());
    // End caps of the tube.
    p.setPen(thinPen(0.6));
    const double cap = std::min(3.2, length(b - a) * 0.08);
    for (const QPointF& e : {a + cap * u, b - cap * u})
        p.drawLine(e + (r - 0.6) * n, e - (r - 0.6) * n);
    p.setPen(centrePen());
    p.drawLine(a - (stub + 3) * u, b + (stub + 3) * u);
}

} // namespace

// ---------------------------------------------------------------------------------------
// The schematic: section through a troughed belt conveyor with its three-roll idler set.
//
// Room kept free for the window's labels (picture coordinates, generous boxes):
//   "Surcharge angle" 78,12 and "20" 177,22      (top left)
//   "35" 88,111 and "Trough Angle" 69,159        (left)
//   "0000" 206,184 and "mm" 246,184              (under the belt-width dimension line)

namespace schematic {
namespace {

const QRectF kFree[] = {
    {74, 9, 126, 24},   // Surcharge angle (up to a wide face)
    {173, 19, 26, 24},  // 20
    {84, 108, 26, 24},  // 35
    {65, 156, 98, 24},  // Trough Angle
    {202, 181, 76, 24}, // 0000 mm
};

constexpr double xc = 258;             // conveyor centre line
constexpr double beltWidth = 150;      // developed belt width
constexpr double rollLength = 57;      // every roll of the carrying set
constexpr double rollD = 17;           // carrying roll diameter
constexpr double axisY = 116;          // centre roll axis
constexpr double trough = 35;          // trough angle of the drawing, degrees
constexpr double surcharge = 20;       // surcharge angle of the drawing, degrees
constexpr double beltThick = 3;        // belt thickness
constexpr double baseTop = 138;        // idler base channel
constexpr double baseBottom = 146;     //
constexpr double stringerBottom = 168; // stringer channels under the base
constexpr double legHalfIn = 84;       // legs: inner and outer faces from the centre line
constexpr double legHalfOut = 92;
constexpr double floorY = 314;
constexpr double returnAxisY = 226; // return roll
constexpr double returnD = 14;
constexpr double dimY = 180; // belt-width dimension line

struct Trough {
    QPointF jl, jr;    // inner ends of the wing roll axes
    QPointF wl, wr;    // outer ends of the wing roll axes
    QPointF cl, cr;    // centre roll axis ends
    QPolygonF beltMid; // belt centre line, left edge to right edge
    QPolygonF beltTop; // top face of the belt between the load edges
    QPointF el, er;    // load edges on the belt
    double arcR = 0;   // surcharge arc radius and centre
    QPointF arcC;
};

Trough geometry() {
    Trough t;
    const double gap = 3.5; // between the centre roll's end and the wing roll's inner end
    t.cl = {xc - rollLength / 2, axisY};
    t.cr = {xc + rollLength / 2, axisY};
    t.jl = {t.cl.x() - gap, axisY - 1.5};
    t.jr = {t.cr.x() + gap, axisY - 1.5};
    const QPointF ul = unit(180 - trough); // up the left wing
    const QPointF ur = unit(trough);       // up the right wing
    t.wl = t.jl + rollLength * ul;
    t.wr = t.jr + rollLength * ur;

    // Belt centre line: roll tops lifted by half the belt's thickness.
    const double lift = rollD / 2 + beltThick / 2;
    const QPointF nl(-ul.y(), ul.x()); // normal of the left wing, pointing up-right
    const QPointF nr(ur.y(), -ur.x()); // normal of the right wing, pointing up-left
    const QPointF midL = intersect(QPointF(0, axisY - lift), QPointF(1, 0), t.jl + lift * nl, ul);
    const QPointF midR = intersect(QPointF(0, axisY - lift), QPointF(1, 0), t.jr + lift * nr, ur);
    const double wing = (beltWidth - (midR.x() - midL.x())) / 2;
    t.beltMid = {midL + wing * ul, midL, midR, midR + wing * ur};

    // Top face of the belt and the load edges on it (contact width 0.9 B - 50 mm, about
    // 0.85 B at this size).
    const double top = rollD / 2 + beltThick;
    const QPointF topL = intersect(QPointF(0, axisY - top), QPointF(1, 0), t.jl + top * nl, ul);
    const QPointF topR = intersect(QPointF(0, axisY - top), QPointF(1, 0), t.jr + top * nr, ur);
    const double loadWing = (0.85 * beltWidth - (topR.x() - topL.x())) / 2;
    t.el = topL + loadWing * ul;
    t.er = topR + loadWing * ur;
    t.beltTop = {t.el, topL, topR, t.er};
    const double half = (t.er.x() - t.el.x()) / 2;
    t.arcR = half / std::sin(surcharge * kPi / 180);
    t.arcC = {xc, t.el.y() + t.arcR * std::cos(surcharge * kPi / 180)};
    return t;
}

void drawFrame(QPainter& p) {
    p.setPen(thinPen(0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(5.5, 5.5, W - 11, H - 11));
    // Centre marks on the frame.
    p.drawLine(QPointF(W / 2.0, 5.5), QPointF(W / 2.0, 10));
    p.drawLine(QPointF(W / 2.0, H - 5.5), QPointF(W / 2.0, H - 10));
    p.drawLine(QPointF(5.5, H / 2.0), QPointF(10, H / 2.0));
    p.drawLine(QPointF(W - 5.5, H / 2.0), QPointF(W - 10, H / 2.0));
}

// Channel section "[" (opening towards +x when `open` is 1, towards -x when -1), hatched.
void channelSection(QPainter& p, const QRectF& r, int open) {
    const double web = 3.0, flange = 3.0;
    QPolygonF c;
    if (open > 0)
        c = {r.topLeft(),
             r.topRight(),
             {r.right(), r.top() + flange},
             {r.left() + web, r.top() + flange},
             {r.left() + web, r.bottom() - flange},
             {r.right(), r.bottom() - flange},
             r.bottomRight(),
             r.bottomLeft()};
    else
        c = {r.topRight(),
             r.topLeft(),
             {r.left(), r.top() + flange},
             {r.right() - web, r.top() + flange},
             {r.right() - web, r.bottom() - flange},
             {r.left(), r.bottom() - flange},
             r.bottomLeft(),
             r.bottomRight()};
    const QPainterPath path = polyPath(c);
    fillPath(p, path, ink::part, outlinePen(1.0));
    hatch(p, path, 45, 2.2, thinPen(0.55), 2);
    strokePath(p, path, outlinePen(1.0));
}

// The legs on their base plates, the tie between them and the floor.
void drawLegsAndFloor(QPainter& p) {
    for (int side : {-1, 1}) {
        const double xi = xc + side * legHalfIn, xo = xc + side * legHalfOut;
        const QRectF leg(std::min(xi, xo), stringerBottom, legHalfOut - legHalfIn,
                         floorY - 4 - stringerBottom);
        fillPath(p, rectPath(leg), ink::partDark, outlinePen(1.0));
        p.setPen(thinPen(0.55));
        p.drawLine(QPointF(leg.center().x(), leg.top() + 2),
                   QPointF(leg.center().x(), leg.bottom() - 2));
        const QRectF plate(leg.center().x() - 10, floorY - 4, 20, 4);
        fillPath(p, rectPath(plate), ink::part, outlinePen(1.0));
        p.setPen(outlinePen(0.9));
        for (double bx : {plate.left() + 3.5, plate.right() - 3.5})
            p.drawLine(QPointF(bx, plate.top() - 2.5), QPointF(bx, plate.top()));
    }
    // Tie between the legs.
    const QRectF tie(xc - legHalfIn, 270, 2 * legHalfIn, 5);
    fillPath(p, rectPath(tie), ink::partDark, outlinePen(1.0));
    // Floor line with the ground hatch under it.
    p.setPen(outlinePen(1.2));
    p.drawLine(QPointF(xc - 108, floorY), QPointF(xc + 104, floorY));
    QPainterPath ground = rectPath(QRectF(xc - 108, floorY, 212, 7));
    hatch(p, ground, 45, 4.0, thinPen(0.55), 2);
}

// The stringers under the ends of the idler base, and the base channel on them.
void drawStringersAndBase(QPainter& p) {
    channelSection(p, QRectF(xc - legHalfOut - 2, baseBottom, 16, stringerBottom - baseBottom), 1);
    channelSection(p, QRectF(xc + legHalfOut + 2 - 16, baseBottom, 16, stringerBottom - baseBottom),
                   -1);
    const double baseHalf = legHalfOut;
    const QRectF base(xc - baseHalf, baseTop, 2 * baseHalf, baseBottom - baseTop);
    fillPath(p, rectPath(base), ink::part, outlinePen(1.1));
    p.setPen(thinPen(0.55));
    p.drawLine(QPointF(base.left() + 1.5, baseTop + 2.2),
               QPointF(base.right() - 1.5, baseTop + 2.2));
}

// The inner brackets: they hold the centre roll and the wing roll's inner end.
void drawInnerBrackets(QPainter& p, const Trough& t) {
    for (const QPointF& j :
         {QPointF((t.cl.x() + t.jl.x()) / 2, axisY), QPointF((t.cr.x() + t.jr.x()) / 2, axisY)}) {
        QPainterPath br;
        br.moveTo(j.x() - 3.2, baseTop);
        br.lineTo(j.x() - 3.2, j.y() - 3);
        br.quadTo(j.x(), j.y() - 7.5, j.x() + 3.2, j.y() - 3);
        br.lineTo(j.x() + 3.2, baseTop);
        br.closeSubpath();
        fillPath(p, br, ink::partDark, outlinePen(1.0));
    }
}

// The outer brackets: they hold the wing rolls' outer ends, each with a gusset to the base.
void drawOuterBrackets(QPainter& p, const Trough& t) {
    for (const auto& [w, side] : {std::pair{t.wl, -1}, std::pair{t.wr, 1}}) {
        const double x = w.x() + side * 4.5;
        QPainterPath br;
        br.moveTo(x - 3.4, baseTop);
        br.lineTo(x - 3.4, w.y() - 2);
        br.quadTo(x, w.y() - 7.5, x + 3.4, w.y() - 2);
        br.lineTo(x + 3.4, baseTop);
        br.closeSubpath();
        fillPath(p, br, ink::partDark, outlinePen(1.0));
        const QPolygonF g{
            {x - side * 3.4, baseTop}, {x - side * 3.4, baseTop - 9}, {x - side * 11.4, baseTop}};
        fillPath(p, polyPath(g), ink::partDark, outlinePen(0.9));
    }
}

void drawStructure(QPainter& p, const Trough& t) {
    drawLegsAndFloor(p);
    drawStringersAndBase(p);
    drawInnerBrackets(p, t);
    drawOuterBrackets(p, t);
}

// The circle whose arc tops the load at the surcharge angle.
QRectF surchargeCircle(const Trough& t) {
    return QRectF(t.arcC.x() - t.arcR, t.arcC.y() - t.arcR, 2 * t.arcR, 2 * t.arcR);
}

// The load: on the belt between its edges, topped by the surcharge arc; translucent, with
// grains in a fixed pattern.
void drawLoad(QPainter& p, const Trough& t) {
    QPainterPath load;
    load.moveTo(t.beltTop.at(0));
    for (int i = 1; i < t.beltTop.size(); ++i)
        load.lineTo(t.beltTop.at(i));
    load.arcTo(surchargeCircle(t), 90 - surcharge, 2 * surcharge);
    load.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(ink::load.red(), ink::load.green(), ink::load.blue(), 135));
    p.drawPath(load);
    p.setClipPath(load);
    QRandomGenerator rng(20130410);
    const QRectF r = load.boundingRect();
    for (int i = 0; i < 90; ++i) {
        const QPointF g(r.left() + rng.generateDouble() * r.width(),
                        r.top() + rng.generateDouble() * r.height());
        const double s = 0.6 + rng.generateDouble() * 0.8;
        p.setBrush(i % 3 == 0 ? ink::loadShade : ink::loadDot);
        p.drawEllipse(g, s, s * 0.8);
    }
    p.restore();
}

void drawLoadAndBelt(QPainter& p, const Trough& t) {
    drawLoad(p, t);
    p.setPen(outlinePen(1.2, ink::loadDot));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(t.er);
    arc.arcTo(surchargeCircle(t), 90 - surcharge, 2 * surcharge);
    p.drawPath(arc);

    // The belt over the rolls.
    QPen belt(ink::belt, beltThick);
    belt.setJoinStyle(Qt::MiterJoin);
    belt.setCapStyle(Qt::FlatCap);
    p.setPen(belt);
    p.drawPolyline(t.beltMid);
}

void drawRolls(QPainter& p, const Trough& t) {
    drawRoll(p, t.jl, t.wl, rollD);
    drawRoll(p, t.jr, t.wr, rollD);
    drawRoll(p, t.cl, t.cr, rollD);
    // Return run: flat roll between the legs, the belt lying on it.
    const double rl = legHalfIn - 3.5;
    drawRoll(p, QPointF(xc - rl, returnAxisY), QPointF(xc + rl, returnAxisY), returnD, 3.5);
    QPen belt(ink::belt, beltThick);
    belt.setCapStyle(Qt::FlatCap);
    p.setPen(belt);
    const double by = returnAxisY - returnD / 2 - beltThick / 2;
    p.drawLine(QPointF(xc - beltWidth / 2, by), QPointF(xc + beltWidth / 2, by));
}

// The conveyor's centre line, broken where the width is written, and the belt width:
// extension lines up from the return belt's edges, the dimension line above.
void drawBeltWidth(QPainter& p) {
    p.setPen(centrePen());
    p.drawLine(QPointF(xc, 58), QPointF(xc, dimY - 6));
    p.drawLine(QPointF(xc, 207), QPointF(xc, floorY + 10));
    const double beltTopY = returnAxisY - returnD / 2 - beltThick;
    p.setPen(thinPen());
    for (int side : {-1, 1}) {
        const double x = xc + side * beltWidth / 2;
        p.drawLine(QPointF(x, beltTopY - 2), QPointF(x, dimY - 4));
    }
    const QPointF d0(xc - beltWidth / 2, dimY), d1(xc + beltWidth / 2, dimY);
    p.drawLine(d0, d1);
    arrowHead(p, d0, d0 - d1, 6.0, 1.9, ink::thin);
    arrowHead(p, d1, d1 - d0, 6.0, 1.9, ink::thin);
}

// Trough angle: the centre roll's axis carried out to the left, the wing roll's axis
// carried up, and the angle's arc between them ending beside its value.
void drawTroughAngle(QPainter& p, const Trough& t) {
    const QPointF j = t.jl;
    const double r = j.x() - 112;
    p.setPen(centrePen());
    p.drawLine(QPointF(t.cl.x(), axisY), QPointF(108, axisY));
    p.drawLine(t.wl, polar(j, r + 6, 180 - trough));
    p.setPen(thinPen());
    QPainterPath arc;
    arc.moveTo(polar(j, r, 180 - trough));
    arc.arcTo(QRectF(j.x() - r, j.y() - r, 2 * r, 2 * r), 180 - trough, trough);
    p.drawPath(arc);
    arrowHead(p, polar(j, r, 180 - trough), unit(180 - trough + 90), 6.0, 1.9, ink::thin);
    arrowHead(p, polar(j, r, 180), unit(180 + 90 + 180), 6.0, 1.9, ink::thin);
}

// Surcharge angle at the left load edge: the chord between the load edges, the tangent
// to the surcharge arc, the angle's arc, and a leader up to its value.
void drawSurchargeAngle(QPainter& p, const Trough& t) {
    p.setPen(dashedPen());
    p.drawLine(t.el, t.er);
    p.setPen(thinPen());
    const QPointF tangentEnd = polar(t.el, 66, surcharge);
    p.drawLine(polar(t.el, -6, surcharge), tangentEnd);
    const double ra = 46;
    QPainterPath sarc;
    sarc.moveTo(polar(t.el, ra, 0));
    sarc.arcTo(QRectF(t.el.x() - ra, t.el.y() - ra, 2 * ra, 2 * ra), 0, surcharge);
    p.drawPath(sarc);
    arrowHead(p, polar(t.el, ra, 0), unit(-90), 4.5, 1.5, ink::thin);
    arrowHead(p, polar(t.el, ra, surcharge), unit(surcharge + 90), 4.5, 1.5, ink::thin);
    const QPointF target = polar(t.el, ra + 1, surcharge / 2);
    const QPointF from(190, 45);
    p.drawLine(from, target);
    arrowHead(p, target, target - from, 5.5, 1.7, ink::thin);
    p.setBrush(ink::thin);
    p.setPen(Qt::NoPen);
    p.drawEllipse(from, 1.3, 1.3);
}

void drawAnnotations(QPainter& p, const Trough& t) {
    drawBeltWidth(p);
    drawTroughAngle(p, t);
    drawSurchargeAngle(p, t);
}

// Detail A: a carrying roll cut along its axis, twice the drawing's scale, centred on
// (cx, cy); `od` the tube's outside diameter and `wall` its wall.
struct RollSection {
    double cx = 84, cy = 262;
    double len = 112, od = 34, wall = 2.6, shaftD = 8;
    QRectF tube() const { return {cx - len / 2, cy - od / 2, len, od}; }
    QRectF shaft() const { return {cx - len / 2 - 8, cy - shaftD / 2, len + 16, shaftD}; }
};

// Where the detail is taken: a circle round the right end of the centre roll, tagged "A".
void drawDetailMark(QPainter& p, const Trough& t) {
    const QPointF at(t.cr.x() + 1, axisY);
    p.setPen(thinPen(0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at, 12, 12);
    const QPointF tagAt = at + QPointF(14, 14);
    p.drawLine(polar(at, 12, -45), tagAt);
    drawText(p, QRectF(tagAt.x(), tagAt.y() - 2, 12, 12), "A", sansFont(10, true), ink::thin,
             Qt::AlignLeft | Qt::AlignTop);
}

// The shaft (not cut) with its flats at both ends, and the tube's walls, cut.
void drawShaftAndTube(QPainter& p, const RollSection& s) {
    const QRectF tube = s.tube(), shaft = s.shaft();
    fillPath(p, rectPath(shaft), ink::partDark, outlinePen(1.0));
    p.setPen(thinPen(0.55));
    for (double x : {shaft.left() + 5, shaft.right() - 5})
        p.drawLine(QPointF(x, shaft.top()), QPointF(x, shaft.bottom()));
    for (double y : {tube.top(), tube.bottom() - s.wall}) {
        const QPainterPath w = rectPath(QRectF(tube.left(), y, s.len, s.wall));
        fillPath(p, w, ink::part, outlinePen(1.0));
        hatch(p, w, 45, 2.2, thinPen(0.55), 2);
        strokePath(p, w, outlinePen(1.0));
    }
}

// One end of the roll (`side` -1 left, 1 right): the pressed-in bearing housing, the
// bearing in it above and below the shaft, and the seal cover outside.
void drawBearingEnd(QPainter& p, const RollSection& s, int side) {
    const double cy = s.cy, od = s.od, wall = s.wall, shaftD = s.shaftD;
    const double outer = side < 0 ? s.tube().left() : s.tube().right();
    const double inner = outer - side * 14;
    for (int half : {-1, 1}) {
        const double y0 = cy + half * (od / 2 - wall), y1 = cy + half * (shaftD / 2);
        // Housing: a cup from the tube wall to the bearing's outer ring.
        QPolygonF h{{outer, y0},
                    {inner, y0},
                    {inner, y0 - half * 2.5},
                    {outer - side * 2.8, y0 - half * 2.5},
                    {outer - side * 2.8, y1 + half * 7},
                    {outer, y1 + half * 7}};
        const QPainterPath hp = polyPath(h);
        fillPath(p, hp, ink::part, outlinePen(0.9));
        hatch(p, hp, -45, 2.2, thinPen(0.55), 2);
        strokePath(p, hp, outlinePen(0.9));
        // Bearing: a box with its diagonals (the symbol of a rolling bearing).
        const double bx0 = outer - side * 2.8, bx1 = outer - side * 10.8;
        const QRectF b(std::min(bx0, bx1), std::min(y1, y1 + half * 7), 8, 7);
        fillPath(p, rectPath(b), ink::partDark, outlinePen(0.9));
        p.setPen(thinPen(0.6));
        p.drawLine(b.topLeft(), b.bottomRight());
        p.drawLine(b.topRight(), b.bottomLeft());
    }
    const QRectF seal(side < 0 ? outer - 3 : outer, cy - 9, 3, 18);
    fillPath(p, rectPath(seal), ink::part, outlinePen(0.9));
}

void drawDetail(QPainter& p, const Trough& t) {
    drawDetailMark(p, t);
    const RollSection s;
    drawShaftAndTube(p, s);
    drawBearingEnd(p, s, -1);
    drawBearingEnd(p, s, 1);
    const QRectF tube = s.tube(), shaft = s.shaft();
    p.setPen(centrePen());
    p.drawLine(QPointF(shaft.left() - 5, s.cy), QPointF(shaft.right() + 5, s.cy));
    p.drawLine(QPointF(s.cx, tube.top() - 5), QPointF(s.cx, tube.bottom() + 5));
    // Title of the detail.
    drawText(p, QRectF(s.cx - 40, tube.bottom() + 9, 80, 13), "A  (2 : 1)", sansFont(10, true),
             ink::thin);
    p.setPen(thinPen(0.6));
    p.drawLine(QPointF(s.cx - 22, tube.bottom() + 22.5), QPointF(s.cx + 22, tube.bottom() + 22.5));
}

} // namespace

void draw(QPainter& p, int w, int h) {
    p.fillRect(QRectF(0, 0, w, h), ink::sheet);
    const Trough t = geometry();
    drawFrame(p);
    drawStructure(p, t);
    drawRolls(p, t);
    drawLoadAndBelt(p, t);
    drawAnnotations(p, t);
    drawDetail(p, t);
}

} // namespace schematic

} // namespace assetgen::mainwin
