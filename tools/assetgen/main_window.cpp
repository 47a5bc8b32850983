// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the main sizing window and the application icon.
//
// Window coordinates of the fixed labels decide where the pictures are dark (white and
// yellow ink) or light (black ink and the black-on-white caption bitmaps):
//   background  786 × 570, shown at -72, 0: only its top band and rims show;
//   panel       753 × 463, shown at 9, 79, clipped to 696 × 434: a dark left block behind
//               the schematic and the version mark, a light work surface on the right,
//               a dark footer under the range note, a light ribbon behind the tagline;
//   schematic   371 × 341 at 20, 86: blueprint of the idler set, with room for its labels;
//   banner      509 × 60 at 13, 4.
#include "common.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRandomGenerator>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace assetgen {
namespace {

constexpr double kPi = 3.14159265358979323846;

// ---------------------------------------------------------------------------------------
// Colours and pens of the blueprint drawings.

namespace ink {
const QColor sheet = palette::brand;  // drawing ground, same as the panel's dark block
const QColor line{236, 246, 250};     // visible outlines
const QColor thin = palette::cyan;    // dimension, centre and hatch lines
const QColor part{40, 92, 112};       // faces of steel parts
const QColor partDark{33, 79, 97};    // parts further back
const QColor belt{226, 238, 242};     // the belt, seen in section
const QColor load{206, 160, 88};      // bulk material
const QColor loadDot{236, 200, 138};  // its grains
const QColor loadShade{150, 112, 58}; // darker grains
const QColor background = palette::brandDark;
} // namespace ink

QPen outlinePen(double width = 1.2, const QColor& c = ink::line) {
    QPen pen(c, width);
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    return pen;
}

QPen thinPen(double width = 0.7, const QColor& c = ink::thin) {
    QPen pen(c, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Long dash, gap, dot, gap: the centre line of drawings.
QPen centrePen(double width = 0.6) {
    QPen pen(ink::thin, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({12.0 / width, 2.5 / width, 2.0 / width, 2.5 / width});
    return pen;
}

QPen dashedPen(double width = 0.7) {
    QPen pen(ink::thin, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({4.0 / width, 2.5 / width});
    return pen;
}

QPointF unit(double deg) { // screen direction at `deg` counter-clockwise from +x
    const double a = deg * kPi / 180.0;
    return {std::cos(a), -std::sin(a)};
}

QPointF polar(const QPointF& c, double r, double deg) {
    return c + r * unit(deg);
}

double length(const QPointF& v) {
    return std::hypot(v.x(), v.y());
}

QPointF normalised(const QPointF& v) {
    return v / length(v);
}

// Intersection of the lines a + s·da and b + t·db.
QPointF intersect(const QPointF& a, const QPointF& da, const QPointF& b, const QPointF& db) {
    const double det = da.x() * db.y() - da.y() * db.x();
    const QPointF d = b - a;
    const double s = (d.x() * db.y() - d.y() * db.x()) / det;
    return a + s * da;
}

// A filled arrowhead with its tip at `tip`, pointing along `dir`.
void arrowHead(QPainter& p, const QPointF& tip, const QPointF& dir, double len = 6.0,
               double half = 1.9, const QColor& c = ink::thin) {
    const QPointF u = normalised(dir);
    const QPointF n(-u.y(), u.x());
    const QPolygonF head{tip, tip - len * u + half * n, tip - len * u - half * n};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    p.drawPolygon(head);
    p.restore();
}

// Parallel hatch lines at `deg` across `area`, `step` apart.
void hatch(QPainter& p, const QPainterPath& area, double deg, double step,
           const QPen& pen = thinPen(0.55)) {
    p.save();
    p.setClipPath(area, Qt::IntersectClip);
    p.setPen(pen);
    const QRectF r = area.boundingRect().adjusted(-2, -2, 2, 2);
    const QPointF c = r.center();
    const double reach = std::hypot(r.width(), r.height()) / 2 + step;
    const QPointF u = unit(deg);
    const QPointF n(-u.y(), u.x());
    for (double t = -reach; t <= reach; t += step)
        p.drawLine(c + t * n - reach * u, c + t * n + reach * u);
    p.restore();
}

void fillOutline(QPainter& p, const QPainterPath& path, const QColor& fill,
                 const QPen& pen = outlinePen()) {
    p.save();
    p.setPen(pen);
    p.setBrush(fill);
    p.drawPath(path);
    p.restore();
}

void outline(QPainter& p, const QPainterPath& path, const QPen& pen = outlinePen()) {
    p.save();
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    p.restore();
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
        fillOutline(p, polyPath(shaft), ink::partDark, outlinePen(0.8));
    }
    const QPolygonF body{a + r * n, b + r * n, b - r * n, a - r * n};
    fillOutline(p, polyPath(body), ink::part);
    // End caps of the tube.
    p.setPen(thinPen(0.6));
    const double cap = std::min(3.2, length(b - a) * 0.08);
    for (const QPointF& e : {a + cap * u, b - cap * u})
        p.drawLine(e + (r - 0.6) * n, e - (r - 0.6) * n);
    p.setPen(centrePen());
    p.drawLine(a - (stub + 3) * u, b + (stub + 3) * u);
}

void drawText(QPainter& p, const QRectF& box, const QString& text, const QFont& font,
              const QColor& c, Qt::Alignment align = Qt::AlignCenter) {
    p.save();
    p.setFont(font);
    p.setPen(c);
    p.drawText(box, int(align), text);
    p.restore();
}

// ---------------------------------------------------------------------------------------
// The schematic: section through a troughed belt conveyor with its three-roll idler set.
//
// Room kept free for the window's labels (picture coordinates, generous boxes):
//   "Surcharge angle" 78,12 and "20" 177,22      (top left)
//   "35" 88,111 and "Trough Angle" 69,159        (left)
//   "0000" 206,184 and "mm" 246,184              (under the belt-width dimension line)

namespace schematic {

constexpr int W = 371;
constexpr int H = 341;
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
    fillOutline(p, path, ink::part, outlinePen(1.0));
    hatch(p, path, 45, 2.2);
    outline(p, path, outlinePen(1.0));
}

void drawStructure(QPainter& p, const Trough& t) {
    // Legs, base plates and the floor.
    for (int side : {-1, 1}) {
        const double xi = xc + side * legHalfIn, xo = xc + side * legHalfOut;
        const QRectF leg(std::min(xi, xo), stringerBottom, legHalfOut - legHalfIn,
                         floorY - 4 - stringerBottom);
        fillOutline(p, rectPath(leg), ink::partDark, outlinePen(1.0));
        p.setPen(thinPen(0.55));
        p.drawLine(QPointF(leg.center().x(), leg.top() + 2),
                   QPointF(leg.center().x(), leg.bottom() - 2));
        const QRectF plate(leg.center().x() - 10, floorY - 4, 20, 4);
        fillOutline(p, rectPath(plate), ink::part, outlinePen(1.0));
        p.setPen(outlinePen(0.9));
        for (double bx : {plate.left() + 3.5, plate.right() - 3.5})
            p.drawLine(QPointF(bx, plate.top() - 2.5), QPointF(bx, plate.top()));
    }
    // Tie between the legs.
    const QRectF tie(xc - legHalfIn, 270, 2 * legHalfIn, 5);
    fillOutline(p, rectPath(tie), ink::partDark, outlinePen(1.0));
    // Floor line with the ground hatch under it.
    p.setPen(outlinePen(1.2));
    p.drawLine(QPointF(xc - 108, floorY), QPointF(xc + 104, floorY));
    QPainterPath ground = rectPath(QRectF(xc - 108, floorY, 212, 7));
    hatch(p, ground, 45, 4.0, thinPen(0.55));

    // Stringers under the ends of the idler base.
    channelSection(p, QRectF(xc - legHalfOut - 2, baseBottom, 16, stringerBottom - baseBottom), 1);
    channelSection(p, QRectF(xc + legHalfOut + 2 - 16, baseBottom, 16, stringerBottom - baseBottom),
                   -1);

    // Idler base channel and the four brackets standing on it.
    const double baseHalf = legHalfOut;
    const QRectF base(xc - baseHalf, baseTop, 2 * baseHalf, baseBottom - baseTop);
    fillOutline(p, rectPath(base), ink::part, outlinePen(1.1));
    p.setPen(thinPen(0.55));
    p.drawLine(QPointF(base.left() + 1.5, baseTop + 2.2),
               QPointF(base.right() - 1.5, baseTop + 2.2));
    // Inner brackets hold the centre roll and the wing roll's inner end.
    for (const QPointF& j :
         {QPointF((t.cl.x() + t.jl.x()) / 2, axisY), QPointF((t.cr.x() + t.jr.x()) / 2, axisY)}) {
        QPainterPath br;
        br.moveTo(j.x() - 3.2, baseTop);
        br.lineTo(j.x() - 3.2, j.y() - 3);
        br.quadTo(j.x(), j.y() - 7.5, j.x() + 3.2, j.y() - 3);
        br.lineTo(j.x() + 3.2, baseTop);
        br.closeSubpath();
        fillOutline(p, br, ink::partDark, outlinePen(1.0));
    }
    // Outer brackets hold the wing rolls' outer ends.
    for (const auto& [w, side] : {std::pair{t.wl, -1}, std::pair{t.wr, 1}}) {
        const double x = w.x() + side * 4.5;
        QPainterPath br;
        br.moveTo(x - 3.4, baseTop);
        br.lineTo(x - 3.4, w.y() - 2);
        br.quadTo(x, w.y() - 7.5, x + 3.4, w.y() - 2);
        br.lineTo(x + 3.4, baseTop);
        br.closeSubpath();
        fillOutline(p, br, ink::partDark, outlinePen(1.0));
        // Gusset between the bracket and the base.
        const QPolygonF g{
            {x - side * 3.4, baseTop}, {x - side * 3.4, baseTop - 9}, {x - side * 11.4, baseTop}};
        fillOutline(p, polyPath(g), ink::partDark, outlinePen(0.9));
    }
}

void drawLoadAndBelt(QPainter& p, const Trough& t) {
    // The load: on the belt between its edges, topped by the surcharge arc.
    QPainterPath load;
    load.moveTo(t.beltTop.at(0));
    for (int i = 1; i < t.beltTop.size(); ++i)
        load.lineTo(t.beltTop.at(i));
    const QRectF circle(t.arcC.x() - t.arcR, t.arcC.y() - t.arcR, 2 * t.arcR, 2 * t.arcR);
    load.arcTo(circle, 90 - surcharge, 2 * surcharge);
    load.closeSubpath();
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(ink::load.red(), ink::load.green(), ink::load.blue(), 135));
    p.drawPath(load);
    // Grains, in a fixed pattern.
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
    p.setPen(outlinePen(1.2, ink::loadDot));
    p.setBrush(Qt::NoBrush);
    QPainterPath arc;
    arc.moveTo(t.er);
    arc.arcTo(circle, 90 - surcharge, 2 * surcharge);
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

void drawAnnotations(QPainter& p, const Trough& t) {
    // Centre line of the conveyor, broken where the width is written.
    p.setPen(centrePen());
    p.drawLine(QPointF(xc, 58), QPointF(xc, dimY - 6));
    p.drawLine(QPointF(xc, 207), QPointF(xc, floorY + 10));

    // Belt width: extension lines up from the return belt's edges, dimension line above.
    const double beltTopY = returnAxisY - returnD / 2 - beltThick;
    p.setPen(thinPen());
    for (int side : {-1, 1}) {
        const double x = xc + side * beltWidth / 2;
        p.drawLine(QPointF(x, beltTopY - 2), QPointF(x, dimY - 4));
    }
    const QPointF d0(xc - beltWidth / 2, dimY), d1(xc + beltWidth / 2, dimY);
    p.drawLine(d0, d1);
    arrowHead(p, d0, d0 - d1);
    arrowHead(p, d1, d1 - d0);

    // Trough angle: the centre roll's axis carried out to the left, the wing roll's axis
    // carried up, and the angle's arc between them ending beside its value.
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
    arrowHead(p, polar(j, r, 180 - trough), unit(180 - trough + 90));
    arrowHead(p, polar(j, r, 180), unit(180 + 90 + 180));

    // Surcharge angle at the left load edge: the chord between the load edges, the tangent
    // to the surcharge arc, the angle's arc, and a leader up to its value.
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
    arrowHead(p, polar(t.el, ra, 0), unit(-90), 4.5, 1.5);
    arrowHead(p, polar(t.el, ra, surcharge), unit(surcharge + 90), 4.5, 1.5);
    const QPointF target = polar(t.el, ra + 1, surcharge / 2);
    const QPointF from(190, 45);
    p.drawLine(from, target);
    arrowHead(p, target, target - from, 5.5, 1.7);
    p.setBrush(ink::thin);
    p.setPen(Qt::NoPen);
    p.drawEllipse(from, 1.3, 1.3);
}

// Detail A: a carrying roll cut along its axis.
void drawDetail(QPainter& p, const Trough& t) {
    // Where the detail is taken: a circle round the right end of the centre roll.
    const QPointF at(t.cr.x() + 1, axisY);
    p.setPen(thinPen(0.7));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(at, 12, 12);
    const QPointF tagAt = at + QPointF(14, 14);
    p.drawLine(polar(at, 12, -45), tagAt);
    QFont small = sansFont(10, true);
    drawText(p, QRectF(tagAt.x(), tagAt.y() - 2, 12, 12), "A", small, ink::thin,
             Qt::AlignLeft | Qt::AlignTop);

    // The roll in section, twice the drawing's scale.
    const double cx = 84, cy = 262;
    const double len = 112, od = 34, wall = 2.6, shaftD = 8;
    const QRectF tube(cx - len / 2, cy - od / 2, len, od);
    // Shaft (not cut) with its flats at both ends.
    const QRectF shaft(cx - len / 2 - 8, cy - shaftD / 2, len + 16, shaftD);
    fillOutline(p, rectPath(shaft), ink::partDark, outlinePen(1.0));
    p.setPen(thinPen(0.55));
    for (double x : {shaft.left() + 5, shaft.right() - 5})
        p.drawLine(QPointF(x, shaft.top()), QPointF(x, shaft.bottom()));
    // Tube walls, cut.
    for (double y : {tube.top(), tube.bottom() - wall}) {
        const QPainterPath w = rectPath(QRectF(tube.left(), y, len, wall));
        fillOutline(p, w, ink::part, outlinePen(1.0));
        hatch(p, w, 45, 2.2);
        outline(p, w, outlinePen(1.0));
    }
    // Pressed-in bearing housings and the bearings in them.
    for (int side : {-1, 1}) {
        const double outer = side < 0 ? tube.left() : tube.right();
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
            fillOutline(p, hp, ink::part, outlinePen(0.9));
            hatch(p, hp, -45, 2.2);
            outline(p, hp, outlinePen(0.9));
            // Bearing: a box with its diagonals (the symbol of a rolling bearing).
            const double bx0 = outer - side * 2.8, bx1 = outer - side * 10.8;
            const QRectF b(std::min(bx0, bx1), std::min(y1, y1 + half * 7), 8, 7);
            fillOutline(p, rectPath(b), ink::partDark, outlinePen(0.9));
            p.setPen(thinPen(0.6));
            p.drawLine(b.topLeft(), b.bottomRight());
            p.drawLine(b.topRight(), b.bottomLeft());
        }
        // Seal cover outside the bearing.
        const QRectF seal(side < 0 ? outer - 3 : outer, cy - 9, 3, 18);
        fillOutline(p, rectPath(seal), ink::part, outlinePen(0.9));
    }
    p.setPen(centrePen());
    p.drawLine(QPointF(shaft.left() - 5, cy), QPointF(shaft.right() + 5, cy));
    p.drawLine(QPointF(cx, tube.top() - 5), QPointF(cx, tube.bottom() + 5));

    // Title of the detail.
    drawText(p, QRectF(cx - 40, tube.bottom() + 9, 80, 13), "A  (2 : 1)", small, ink::thin);
    p.setPen(thinPen(0.6));
    p.drawLine(QPointF(cx - 22, tube.bottom() + 22.5), QPointF(cx + 22, tube.bottom() + 22.5));
}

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

// ---------------------------------------------------------------------------------------
// Window background and panel.

// Faint blueprint grid over `r`, aligned so that its lines fall on multiples of `step`
// in the coordinates of `origin`.
void blueprintGrid(QPainter& p, const QRectF& r, const QPointF& origin, double step,
                   const QColor& minor, const QColor& major) {
    p.save();
    p.setClipRect(r);
    const auto lines = [&](bool vertical) {
        const double from = vertical ? r.left() : r.top();
        const double to = vertical ? r.right() : r.bottom();
        const double o = vertical ? origin.x() : origin.y();
        for (int k = int(std::floor((from - o) / step)); o + k * step <= to; ++k) {
            const double v = o + k * step + 0.5;
            p.setPen(QPen(k % 5 == 0 ? major : minor, 1.0));
            if (vertical)
                p.drawLine(QPointF(v, r.top()), QPointF(v, r.bottom()));
            else
                p.drawLine(QPointF(r.left(), v), QPointF(r.right(), v));
        }
    };
    lines(true);
    lines(false);
    p.restore();
}

namespace background {
constexpr int W = 786;
constexpr int H = 570;
constexpr double shiftX = 72; // picture x of window x 0

void draw(QPainter& p, int w, int h) {
    p.fillRect(QRectF(0, 0, w, h), ink::background);
    blueprintGrid(p, QRectF(0, 0, w, h), QPointF(shiftX, 0), 10, QColor(24, 55, 68),
                  QColor(29, 63, 77));
    // A steel rule between the title band and the work area.
    p.fillRect(QRectF(0, 72, w, 2), palette::steel);
    p.fillRect(QRectF(0, 74, w, 1), QColor(16, 38, 48));
}
} // namespace background

namespace panel {
constexpr int W = 753;
constexpr int H = 463;
// Window position of the panel and of the regions it serves (window coordinates).
constexpr double left = 9, top = 79;
constexpr double shownW = 696, shownH = 434; // the part of the panel the window shows
constexpr double darkRight = 391;            // right edge of the dark block (the schematic's)
constexpr double footerTop = 489;            // dark footer under the range note
constexpr QRectF ribbon{49, 470, 315, 17};   // light ribbon behind the tagline

void draw(QPainter& p, int w, int h) {
    p.fillRect(QRectF(0, 0, w, h), palette::surface);
    p.save();
    p.translate(-left, -top); // draw in window coordinates
    // Work surface: faint squared paper, aligned to the window.
    blueprintGrid(p, QRectF(darkRight, top, w, footerTop - top), QPointF(0, 0), 10,
                  QColor(236, 234, 226), QColor(230, 228, 219));
    const QColor dark = ink::sheet;
    p.fillRect(QRectF(left, top, darkRight - left, h), dark);
    p.fillRect(QRectF(left, footerTop, w, h), dark);
    // Steel edges: between the dark block and the work surface, and round the part of the
    // panel the window shows. The footer's top edge stays bare: the red result above it and
    // the range note below it leave it only two pixels each side.
    p.fillRect(QRectF(darkRight, top, 1.5, footerTop - top), palette::steel);
    p.setPen(QPen(palette::steel, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(left + 0.5, top + 0.5, shownW - 1, shownH - 1));
    // Light ribbon for the tagline, with a steel rule at each end.
    p.fillRect(ribbon, palette::surface);
    p.fillRect(QRectF(ribbon.left(), ribbon.top(), 3, ribbon.height()), palette::steel);
    p.fillRect(QRectF(ribbon.right() - 3, ribbon.top(), 3, ribbon.height()), palette::steel);
    p.restore();
}
} // namespace panel

// ---------------------------------------------------------------------------------------
// Title banner.

void drawMark(QPainter& p, double size); // the maker's mark, also the application icon

namespace banner {
constexpr int W = 509;
constexpr int H = 60;

void draw(QPainter& p, int w, int h) {
    p.fillRect(QRectF(0, 0, w, h), palette::brand);
    blueprintGrid(p, QRectF(0, 0, w, h), QPointF(0, 0), 10, QColor(34, 78, 95),
                  QColor(38, 84, 102));
    p.setPen(QPen(palette::steel, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.setPen(QPen(palette::cyan, 1.0));
    p.drawLine(QPointF(4, h - 4.5), QPointF(w - 4, h - 4.5));

    p.save();
    p.translate(8, 5);
    drawMark(p, 46);
    p.restore();

    QFont name = sansFont(31, true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    drawText(p, QRectF(64, 2, 220, 36), "VORLAN", name, ink::line,
             Qt::AlignLeft | Qt::AlignVCenter);
    QFont business = sansFont(10, true);
    business.setLetterSpacing(QFont::AbsoluteSpacing, 1.15);
    drawText(p, QRectF(65, 37, 260, 14), "BULK MATERIAL HANDLING ENGINEERING", business,
             palette::cyan, Qt::AlignLeft | Qt::AlignVCenter);

    // What the program is for, in Persian and English, right-aligned after a divider.
    p.setPen(QPen(palette::steel, 1.0));
    p.drawLine(QPointF(340.5, 10), QPointF(340.5, 49));
    p.save();
    QFont fa = persianFont(18, true);
    p.setFont(fa);
    p.setPen(ink::line);
    p.setLayoutDirection(Qt::RightToLeft);
    QTextOption rtl(Qt::AlignHCenter | Qt::AlignVCenter);
    rtl.setTextDirection(Qt::RightToLeft);
    rtl.setWrapMode(QTextOption::NoWrap);
    p.drawText(QRectF(346, 3, 158, 32), "طراحی نوار نقاله", rtl);
    p.restore();
    QFont en = sansFont(10, false);
    en.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    drawText(p, QRectF(346, 36, 158, 14), "Belt Conveyor Design", en, palette::cyan,
             Qt::AlignHCenter | Qt::AlignVCenter);
}
} // namespace banner

// ---------------------------------------------------------------------------------------
// Persian captions: black on pure white, the white drawn transparent by the window.

QString scaledPath(const Output& out, const QString& relPath, int scale) {
    const QFileInfo fi(relPath);
    const QString dir = fi.path() == "." ? QString() : fi.path() + "/";
    const QString name =
        scale == 1 ? relPath
                   : dir + fi.completeBaseName() + QString("@%1x.").arg(scale) + fi.suffix();
    return out.root.filePath(name);
}

void save(const QImage& img, const QString& path, const char* format) {
    QDir().mkpath(QFileInfo(path).path());
    QImageWriter writer(path);
    writer.setFormat(format);
    if (!writer.write(img)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        std::exit(1);
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), img.width(), img.height());
}

// The face of the captions, at the size the measurements are made in; the drawing scales
// it to the size that fits.
constexpr int kProbePixels = 100;

QFont captionFont() {
    QFont f(QStringLiteral("Noto Naskh Arabic"));
    f.setPixelSize(kProbePixels);
    f.setWeight(QFont::Bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Draws `text` right to left, centred on the origin.
void drawCentredRtl(QPainter& p, const QString& text, const QFont& font) {
    p.setFont(font);
    p.setLayoutDirection(Qt::RightToLeft);
    QTextOption o(Qt::AlignCenter);
    o.setTextDirection(Qt::RightToLeft);
    o.setWrapMode(QTextOption::NoWrap);
    const double big = 20 * kProbePixels;
    p.drawText(QRectF(-big / 2, -big / 2, big, big), text, o);
}

// Ink bounds of `text` drawn by drawCentredRtl, relative to the origin.
QRectF inkBounds(const QString& text, const QFont& font) {
    QImage img(16 * kProbePixels, 4 * kProbePixels, QImage::Format_Grayscale8);
    img.fill(255);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(Qt::black);
        p.translate(img.width() / 2.0, img.height() / 2.0);
        drawCentredRtl(p, text, font);
    }
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const uchar* row = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x)
            if (row[x] < 240) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    return QRectF(x0 - img.width() / 2.0, y0 - img.height() / 2.0, x1 - x0 + 1, y1 - y0 + 1);
}

struct Caption {
    QString relPath;
    int w, h;
    QString text;
    QRectF ink; // the box its letters may use, in logical pixels
};

// Scale from the probe size at which `c` just fits its ink box.
double fittingScale(const Caption& c) {
    const QRectF b = inkBounds(c.text, captionFont());
    return std::min(c.ink.width() / b.width(), c.ink.height() / b.height());
}

// Writes a caption bitmap at both scales: the text at `k` times the probe size, centred on
// its ink box, black on pure white.
void writeCaption(const Output& out, const Caption& c, double k) {
    const QFont font = captionFont();
    const QRectF b = inkBounds(c.text, font);
    for (int scale : {1, 2}) {
        QImage img = render(c.w, c.h, scale, [&](QPainter& p, int, int) {
            p.translate(c.ink.center() - k * b.center());
            p.scale(k, k);
            p.setPen(Qt::black);
            drawCentredRtl(p, c.text, font);
        });
        img = img.convertToFormat(QImage::Format_RGB888);
        // Near-white edge pixels become white, so that no pale fringe stays round the
        // letters once the white is made transparent.
        for (int y = 0; y < img.height(); ++y) {
            uchar* row = img.scanLine(y);
            for (int x = 0; x < img.width() * 3; x += 3)
                if (row[x] > 232 && row[x + 1] > 232 && row[x + 2] > 232)
                    row[x] = row[x + 1] = row[x + 2] = 255;
        }
        save(img, scaledPath(out, c.relPath, scale), "bmp");
    }
}

// The field captions share one size: the largest at which every one fits its bitmap.
void writeCaptions(const Output& out) {
    const auto field = [](const char* name, int w, int h, const char* text) {
        return Caption{QString("main/caption_%1.bmp").arg(name), w, h, QString::fromUtf8(text),
                       QRectF(3, 2.5, w - 6, h - 5)};
    };
    const Caption fields[] = {
        field("density", 99, 34, "چگالی مواد"),    field("surcharge", 91, 31, "زاویه مواد"),
        field("capacity", 96, 32, "ظرفیت نوار"),   field("speed", 90, 30, "سرعت نوار"),
        field("idler", 129, 28, "زاویه رولیک ها"), field("volume", 86, 28, "حجم مواد"),
        field("width", 129, 31, "عرض نوار نقاله"),
    };
    double k = 1e9;
    for (const Caption& c : fields)
        k = std::min(k, fittingScale(c));
    for (const Caption& c : fields)
        writeCaption(out, c, k);

    // The tagline: its letters in the top 17 pixels, over the panel's light ribbon.
    const Caption tagline{
        "main/tagline.bmp", 315, 34,
        QString::fromUtf8(
            "طراحی و ساخت سیستم‌های انتقال مواد فله"),
        QRectF(10, 1, 295, 15)};
    writeCaption(out, tagline, fittingScale(tagline));
}

// ---------------------------------------------------------------------------------------
// Button pictures, drawn on whole pixels so that they stay crisp.

// Digits of a 3 × 5 pixel font, one bit per pixel, rows top to bottom.
void pixelDigits(QPainter& p, QPointF at, const char* digits, const QColor& c) {
    static const int glyph[10][5] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (const char* d = digits; *d; ++d, at.rx() += 4) {
        if (*d == '.') {
            p.drawRect(QRectF(at.x() - 1, at.y() + 4, 1, 1));
            at.rx() -= 2;
            continue;
        }
        const int(&g)[5] = glyph[*d - '0'];
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                if (g[y] & (4 >> x))
                    p.drawRect(QRectF(at.x() + x, at.y() + y, 1, 1));
    }
    p.restore();
}

void drawCalculator(QPainter& p, int, int) {
    const QColor edge(16, 38, 48);
    // Body with a darker rim and a lit top edge.
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    p.drawRoundedRect(QRectF(6, 1, 22, 32), 3, 3);
    p.setBrush(palette::brand);
    p.drawRoundedRect(QRectF(7, 2, 20, 30), 2, 2);
    p.setBrush(QColor(52, 108, 130));
    p.drawRect(QRectF(9, 2, 16, 1));
    // Display with its digits.
    p.setBrush(QColor(14, 34, 42));
    p.drawRect(QRectF(9, 4, 16, 8));
    p.setBrush(QColor(196, 228, 214));
    p.drawRect(QRectF(10, 5, 14, 6));
    pixelDigits(p, QPointF(12, 6), "800", QColor(30, 64, 54));
    // Keys: three columns of figures, one column of operations; "=" is the tall red key.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            if (c == 3 && r >= 2)
                continue;
            const QRectF key(9 + c * 4, 14 + r * 4, 3, 3);
            p.setBrush(c == 3 ? palette::yellow : QColor(232, 238, 240));
            p.drawRect(key);
            p.setBrush(c == 3 ? QColor(190, 150, 0) : QColor(150, 170, 178));
            p.drawRect(QRectF(key.left(), key.bottom() - 1, 3, 1)); // key shadow
        }
    p.setBrush(palette::red);
    p.drawRect(QRectF(21, 22, 3, 7));
    p.setBrush(QColor(140, 20, 20));
    p.drawRect(QRectF(21, 28, 3, 1));
}

void drawComputer(QPainter& p, int, int) {
    const QColor edge(16, 38, 48);
    const QColor casing(176, 192, 200);
    const QColor casingDark(120, 140, 150);
    // Monitor.
    p.setPen(Qt::NoPen);
    p.setBrush(edge);
    p.drawRoundedRect(QRectF(1, 3, 38, 28), 2, 2);
    p.setBrush(casing);
    p.drawRoundedRect(QRectF(2, 4, 36, 26), 1.5, 1.5);
    p.setBrush(edge);
    p.drawRect(QRectF(4, 6, 32, 21));
    p.setBrush(palette::brand);
    p.drawRect(QRectF(5, 7, 30, 19));
    // On the screen: a troughed belt with its load, and a dimension line.
    p.setBrush(ink::load);
    QPainterPath heap;
    heap.moveTo(11, 15);
    heap.lineTo(15, 20);
    heap.lineTo(25, 20);
    heap.lineTo(29, 15);
    heap.quadTo(20, 9, 11, 15);
    p.drawPath(heap);
    p.setPen(QPen(ink::belt, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{{9.5, 14}, {14.5, 20.5}, {25.5, 20.5}, {30.5, 14}});
    p.setPen(QPen(palette::cyan, 1.0));
    p.drawLine(QPointF(10, 23.5), QPointF(30, 23.5));
    p.setPen(Qt::NoPen);
    // Stand and foot.
    p.setBrush(casingDark);
    p.drawRect(QRectF(15, 31, 8, 4));
    p.setBrush(edge);
    p.drawRoundedRect(QRectF(9, 35, 20, 4), 1, 1);
    p.setBrush(casing);
    p.drawRect(QRectF(10, 35, 18, 2));

    // Circuit board in front of the monitor's corner.
    p.setBrush(QColor(10, 54, 28));
    p.drawRect(QRectF(26, 25, 21, 21));
    p.setBrush(QColor(34, 130, 64));
    p.drawRect(QRectF(27, 26, 19, 19));
    // Traces to the chip.
    p.setBrush(QColor(140, 214, 150));
    for (const QRectF& r :
         {QRectF(29, 28, 4, 1), QRectF(29, 28, 1, 4), QRectF(40, 28, 4, 1), QRectF(43, 28, 1, 4),
          QRectF(29, 42, 4, 1), QRectF(29, 39, 1, 4), QRectF(40, 42, 4, 1), QRectF(43, 39, 1, 4)})
        p.drawRect(r);
    // Chip and its pins.
    p.setBrush(QColor(214, 178, 60));
    for (int i = 0; i < 3; ++i) {
        p.drawRect(QRectF(33 + i * 2, 30, 1, 2));
        p.drawRect(QRectF(33 + i * 2, 39, 1, 2));
        p.drawRect(QRectF(31, 33 + i * 2, 2, 1));
        p.drawRect(QRectF(39, 33 + i * 2, 2, 1));
    }
    p.setBrush(QColor(28, 32, 36));
    p.drawRect(QRectF(33, 32, 6, 7));
    p.setBrush(QColor(70, 76, 82));
    p.drawRect(QRectF(33, 32, 6, 1));
    // Edge connector.
    p.setBrush(QColor(214, 178, 60));
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(28 + i * 4, 44, 2, 1));
}

// ---------------------------------------------------------------------------------------
// Application icon and the maker's mark: a troughed belt with its load on a three-roll
// idler set, in a rounded brand tile. Drawn on a 64-unit grid, simplified below 48 pixels.

void drawMark(QPainter& p, double size) {
    const bool small = size < 48;
    p.save();
    p.scale(size / 64.0, size / 64.0);
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1.5, 1.5, 61, 61), 12, 12);
    p.setPen(QPen(palette::steel, small ? 1.6 : 1.2));
    p.setBrush(palette::brand);
    p.drawPath(tile);
    if (!small) {
        p.save();
        p.setClipPath(tile);
        p.setPen(QPen(QColor(40, 88, 106), 64.0 / size));
        for (double g = 8; g < 64; g += 8) {
            p.drawLine(QPointF(g, 0), QPointF(g, 64));
            p.drawLine(QPointF(0, g), QPointF(64, g));
        }
        p.restore();
    }

    // The belt's inner face: flat over the centre roll, inclined over the wings.
    const QPointF a(21, 43), b(43, 43);  // bends
    const QPointF el(8, 27), er(56, 27); // edges
    const double beltW = small ? 4.6 : 3.6;
    const double r = small ? 3.8 : 3.4;     // roll radius
    const double off = beltW / 2 + r - 0.2; // belt centre to roll axis

    // Base and brackets.
    p.setPen(Qt::NoPen);
    p.setBrush(palette::steel);
    p.drawRect(QRectF(9, 54, 46, small ? 5 : 4));
    const QPointF ul = normalised(el - a), ur = normalised(er - b);
    const QPointF nl(ul.y(), -ul.x()), nr(-ur.y(), ur.x()); // away from the trough
    const auto rollAxis = [&](const QPointF& from, const QPointF& u, const QPointF& n, double s0,
                              double s1) {
        return std::pair{from + off * n + s0 * u, from + off * n + s1 * u};
    };
    const auto [lw0, lw1] = rollAxis(a, ul, nl, 0.6, 17.0);
    const auto [rw0, rw1] = rollAxis(b, ur, nr, 0.6, 17.0);
    if (!small) {
        p.setBrush(QColor(58, 112, 140));
        for (const QPointF& top :
             {lw1, rw1, QPointF(a.x() + 1, a.y() + off), QPointF(b.x() - 1, b.y() + off)})
            p.drawRect(QRectF(top.x() - 1.5, top.y(), 3, 54 - top.y()));
    }

    // Load, heaped to its surcharge arc.
    QPainterPath load;
    const QPointF ll = el + 3.0 * normalised(a - el), lr = er + 3.0 * normalised(b - er);
    load.moveTo(ll);
    load.lineTo(a);
    load.lineTo(b);
    load.lineTo(lr);
    load.quadTo(32, 11, ll.x(), ll.y());
    p.setBrush(ink::load);
    p.drawPath(load);
    if (!small) {
        p.save();
        p.setClipPath(load);
        p.setBrush(QColor(232, 196, 128));
        p.drawEllipse(QPointF(25, 17), 17, 6); // lit side of the heap
        p.setBrush(ink::loadShade);
        for (const QPointF& g :
             {QPointF(18, 30), QPointF(27, 29), QPointF(36, 32), QPointF(45, 30), QPointF(28, 38),
              QPointF(39, 25), QPointF(33, 37), QPointF(23, 35)})
            p.drawEllipse(g, 1.2, 1.1);
        p.restore();
    }

    // Belt.
    QPen belt(ink::belt, beltW);
    belt.setJoinStyle(Qt::MiterJoin);
    belt.setCapStyle(Qt::FlatCap);
    p.setPen(belt);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{el, a, b, er});

    // Rolls.
    p.setPen(small ? Qt::NoPen : QPen(QColor(16, 38, 48), 0.9));
    const auto roll = [&](QPointF s, QPointF e) {
        const QPointF u = normalised(e - s);
        const double len = length(e - s);
        p.save();
        p.translate(s);
        p.rotate(std::atan2(u.y(), u.x()) * 180 / kPi);
        p.setBrush(small ? QColor(112, 184, 212) : palette::cyan);
        p.drawRoundedRect(QRectF(0, -r, len, 2 * r), 1.2, 1.2);
        if (!small) { // end caps of the tube
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(110, 180, 205));
            p.drawRect(QRectF(0.6, -r + 0.6, 1.4, 2 * r - 1.2));
            p.drawRect(QRectF(len - 2.0, -r + 0.6, 1.4, 2 * r - 1.2));
        }
        p.restore();
    };
    roll(QPointF(a.x() + 1.2, a.y() + off), QPointF(b.x() - 1.2, b.y() + off));
    roll(lw0, lw1);
    roll(rw0, rw1);
    p.restore();
}

void writeIcons(const Output& out) {
    for (int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
        QImage img = render(
            size, size, 1, [size](QPainter& p, int, int) { drawMark(p, size); }, Qt::transparent);
        img = img.convertToFormat(QImage::Format_ARGB32);
        save(img, out.root.filePath(QString("icon/beltsizer-%1.png").arg(size)), "png");
    }
}

} // namespace

void drawMainAssets(const Output& out) {
    writePicture(out, "main/background.jpg", background::W, background::H, background::draw);
    writePicture(out, "main/panel.jpg", panel::W, panel::H, panel::draw);
    writePicture(out, "main/schematic.jpg", schematic::W, schematic::H, schematic::draw);
    writePicture(out, "main/banner.jpg", banner::W, banner::H, banner::draw);

    writeCaptions(out);

    writePicture(out, "main/calc.png", 34, 34, drawCalculator, Qt::transparent);
    writePicture(out, "main/computer.png", 48, 48, drawComputer, Qt::transparent);
    writeIcons(out);
}

} // namespace assetgen
