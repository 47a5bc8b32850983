// SPDX-License-Identifier: GPL-3.0-or-later
// Work pictures 5 to 7: bin and silo, ducting, steel structure.
#include "portfolio_style.h"

#include <QPainterPathStroker>

#include <cmath>

namespace assetgen::pf {

namespace {

// Handrail along y from x0 to x1, `hgt` tall, posts every `step`.
void handrail(QPainter& p, qreal x0, qreal x1, qreal y, qreal hgt = 12, qreal step = 16) {
    p.save();
    p.setPen(outlinePen(0.8));
    p.drawLine(QPointF(x0, y - hgt), QPointF(x1, y - hgt));
    p.drawLine(QPointF(x0, y - hgt / 2), QPointF(x1, y - hgt / 2));
    for (qreal x = x0; x <= x1 + 0.1; x += step)
        p.drawLine(QPointF(x, y - hgt), QPointF(x, y));
    p.restore();
}

// A vertical ladder with a safety cage between y0 (top) and y1 at x.
void ladder(QPainter& p, qreal x, qreal y0, qreal y1, bool cage) {
    p.save();
    p.setPen(outlinePen(0.9));
    p.drawLine(QPointF(x, y0), QPointF(x, y1));
    p.drawLine(QPointF(x + 6, y0), QPointF(x + 6, y1));
    p.setPen(detailPen(0.6));
    for (qreal y = y0 + 3; y < y1; y += 5)
        p.drawLine(QPointF(x, y), QPointF(x + 6, y));
    if (cage) {
        p.setPen(detailPen(0.6));
        for (qreal y = y0 + 4; y < y1 - 24; y += 12) {
            QPainterPath hoop;
            hoop.moveTo(x + 6, y);
            hoop.cubicTo(QPointF(x + 6, y - 4), QPointF(x - 10, y - 4), QPointF(x - 10, y + 2));
            p.drawPath(hoop);
        }
        p.drawLine(QPointF(x - 10, y0 + 4), QPointF(x - 10, y1 - 24));
    }
    p.restore();
}

// Two legs of 7 wide at x0 + 4 and x1 - 4, from `top` down to the ground.
void legs(QPainter& p, qreal x0, qreal x1, qreal top, qreal groundY) {
    for (qreal lx : {x0 + 4, x1 - 4})
        fillRect(p, QRectF(lx - 3.5, top, 7, groundY - top), ink::shade, outlinePen(0.9));
}

// The base plates under those legs.
void footPlates(QPainter& p, qreal x0, qreal x1, qreal groundY) {
    for (qreal lx : {x0 + 4, x1 - 4})
        fillRect(p, QRectF(lx - 7, groundY - 3, 14, 3), ink::steel, outlinePen(0.7));
}

// A cross brace between the legs from y0 to y1: steel flats with an outline round them.
// Leaves the pen set; the caller keeps the painter's state.
void crossBrace(QPainter& p, qreal x0, qreal x1, qreal y0, qreal y1) {
    p.setPen(outlinePen(2.2));
    p.drawLine(QPointF(x0 + 7, y0), QPointF(x1 - 7, y1));
    p.drawLine(QPointF(x1 - 7, y0), QPointF(x0 + 7, y1));
    p.setPen(outlinePen(0.9, ink::steel));
    p.drawLine(QPointF(x0 + 7, y0), QPointF(x1 - 7, y1));
    p.drawLine(QPointF(x1 - 7, y0), QPointF(x0 + 7, y1));
}

// A round silo: roof cone, shell, cone bottom and outlet, on four legs (two seen).
struct Silo {
    qreal x0, x1, roof, shellBot, coneBot;
    qreal mid() const { return (x0 + x1) / 2; }
    qreal diameter() const { return x1 - x0; }
    qreal outletWidth() const { return diameter() * 0.14; }
};

// The silo's legs, braced bay by bay from the cone's bottom down.
void siloSupports(QPainter& p, const Silo& s, qreal groundY) {
    legs(p, s.x0, s.x1, s.shellBot - 10, groundY);
    p.save();
    for (qreal y0 = s.coneBot - 4; y0 < groundY - 10; y0 += 38)
        crossBrace(p, s.x0, s.x1, y0, std::min(y0 + 38, groundY - 4));
    p.restore();
    footPlates(p, s.x0, s.x1, groundY);
}

// The cone bottom, banded like the shell.
void siloCone(QPainter& p, const Silo& s) {
    const qreal mid = s.mid(), d = s.diameter(), ow = s.outletWidth();
    QPolygonF cone = poly({QPointF(s.x0, s.shellBot), QPointF(s.x1, s.shellBot),
                           QPointF(mid + ow / 2, s.coneBot), QPointF(mid - ow / 2, s.coneBot)});
    fillPoly(p, cone, ink::face, outlinePen(1.1));
    auto coneBand = [&](qreal f0, qreal f1, const QColor& c) {
        auto at = [&](qreal f, qreal y) {
            const qreal t = (y - s.shellBot) / (s.coneBot - s.shellBot);
            const qreal half = d / 2 + (ow / 2 - d / 2) * t;
            return QPointF(mid - half + 2 * half * f, y);
        };
        fillPoly(p,
                 poly({at(f0, s.shellBot + 0.6), at(f1, s.shellBot + 0.6), at(f1, s.coneBot - 0.6),
                       at(f0, s.coneBot - 0.6)}),
                 c, Qt::NoPen);
    };
    coneBand(0.0, 0.08, ink::steel);
    coneBand(0.16, 0.38, ink::hi);
    coneBand(0.62, 0.82, ink::steel);
    coneBand(0.82, 1.0, ink::shade);
    p.save();
    p.setPen(outlinePen(1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(cone);
    p.restore();
}

// The outlet under the cone: slide gate and spout.
void siloOutlet(QPainter& p, const Silo& s) {
    const qreal mid = s.mid(), ow = s.outletWidth();
    fillRect(p, QRectF(mid - ow / 2 - 4, s.coneBot, ow + 8, 5), ink::steel, outlinePen(0.9));
    fillRect(p, QRectF(mid - ow / 2 - 10, s.coneBot + 5, ow + 20, 7), ink::face, outlinePen(0.9));
    fillRect(p, QRectF(mid - ow / 2 + 1, s.coneBot + 12, ow - 2, 10), ink::shade, outlinePen(0.9));
}

// The shell with its ring seams, and the ring girder at the support level.
void siloShell(QPainter& p, const Silo& s) {
    const qreal d = s.diameter();
    cylinderV(p, QRectF(s.x0, s.roof, d, s.shellBot - s.roof));
    p.save();
    p.setPen(detailPen(0.55, ink::deep));
    for (qreal y = s.roof + 16; y < s.shellBot - 2; y += 16)
        p.drawLine(QPointF(s.x0 + 0.6, y), QPointF(s.x1 - 0.6, y));
    p.restore();
    fillRect(p, QRectF(s.x0 - 3, s.shellBot - 12, d + 6, 7), ink::steel, outlinePen(0.9));
    fillRect(p, QRectF(s.x0 - 2, s.shellBot - 11, d + 4, 1.6), ink::hi, Qt::NoPen);
}

// The roof cone with its lit side, and the vent on top.
void siloRoof(QPainter& p, const Silo& s) {
    const qreal mid = s.mid(), d = s.diameter();
    QPolygonF roof = poly({QPointF(s.x0 - 3, s.roof + 1), QPointF(mid - 6, s.roof - d * 0.16),
                           QPointF(mid + 6, s.roof - d * 0.16), QPointF(s.x1 + 3, s.roof + 1)});
    fillPoly(p, roof, ink::steel, outlinePen(1.1));
    fillPoly(p,
             poly({QPointF(s.x0 - 1, s.roof), QPointF(mid - 6, s.roof - d * 0.16 + 1),
                   QPointF(mid - 1, s.roof - d * 0.16 + 1), QPointF(s.x0 + d * 0.3, s.roof)}),
             ink::hi, Qt::NoPen);
    fillRect(p, QRectF(mid - 5, s.roof - d * 0.16 - 9, 10, 9), ink::face, outlinePen(0.9));
    fillRect(p, QRectF(mid - 8, s.roof - d * 0.16 - 12, 16, 3.5), ink::steel, outlinePen(0.8));
}

// A level mark pointing down at the material's surface at `at`, to the right of it.
void levelMark(QPainter& p, const QPointF& at) {
    p.save();
    p.setPen(dimPen());
    p.drawLine(at + QPointF(4, 0), at + QPointF(16, 0));
    QColor c = ink::line;
    arrowHead(p, at + QPointF(10, 0), QPointF(0, 1), 4, 4 * kArrowHalf, c);
    p.restore();
}

// A window cut into the shell shows the stored material and its level.
void siloCutaway(QPainter& p, const Silo& s, std::uint32_t seed) {
    const qreal mid = s.mid(), d = s.diameter();
    const qreal wx0 = mid + d * 0.06, wx1 = s.x1 - d * 0.12, wy0 = s.roof + 26,
                wy1 = s.shellBot - 16;
    QPainterPath win;
    win.addRect(QRectF(wx0, wy0, wx1 - wx0, wy1 - wy0));
    fillPath(p, win, ink::deep, Qt::NoPen);
    QPainterPath load;
    load.moveTo(wx0, wy0 + 34);
    load.lineTo(wx1, wy0 + 20);
    load.lineTo(wx1, wy1);
    load.lineTo(wx0, wy1);
    load.closeSubpath();
    material(p, load.intersected(win), seed);
    QPainterPath edge;
    edge.addRect(QRectF(wx0 - 2.5, wy0 - 2.5, wx1 - wx0 + 5, wy1 - wy0 + 5));
    edge = edge.subtracted(win);
    fillPath(p, edge, ink::steel, outlinePen(0.6));
    hatch(p, edge, 45, 2.0, detailPen(0.4, ink::white));
    levelMark(p, QPointF(wx1, wy0 + 20));
}

void drawSilo(QPainter& p, const Silo& s, qreal groundY, bool cutaway, std::uint32_t seed) {
    siloSupports(p, s, groundY);
    siloCone(p, s);
    siloOutlet(p, s);
    siloShell(p, s);
    siloRoof(p, s);
    if (cutaway)
        siloCutaway(p, s, seed);
}

// The square bin on the right, drawn with its side face in oblique view: the box from top
// to bot, the hopper down to hopBot, the side face receding by (dx, dy).
struct SquareBin {
    qreal x0 = 276, x1 = 370, top = 98, bot = 182, hopBot = 226, dx = 24, dy = -12;
    qreal ow = 16; // the outlet's width
    qreal mid() const { return (x0 + x1) / 2; }
};

// The bin's legs with one cross brace under the hopper.
void binSupports(QPainter& p, const SquareBin& b, qreal groundY) {
    legs(p, b.x0, b.x1, b.bot, groundY);
    p.save();
    crossBrace(p, b.x0, b.x1, b.hopBot - 10, groundY - 6);
    p.restore();
    footPlates(p, b.x0, b.x1, groundY);
}

// The hopper's side and front faces with their fold lines, and the outlet under it.
void binHopper(QPainter& p, const SquareBin& b) {
    const qreal mid = b.mid(), ow = b.ow, bot = b.bot, hopBot = b.hopBot;
    fillPoly(
        p,
        poly({QPointF(b.x1, bot), QPointF(b.x1 + b.dx, bot + b.dy),
              QPointF(mid + ow / 2 + b.dx / 3, hopBot + b.dy / 3), QPointF(mid + ow / 2, hopBot)}),
        ink::shade, outlinePen(1.0));
    fillPoly(p,
             poly({QPointF(b.x0, bot), QPointF(b.x1, bot), QPointF(mid + ow / 2, hopBot),
                   QPointF(mid - ow / 2, hopBot)}),
             ink::steel, outlinePen(1.1));
    p.save();
    p.setPen(detailPen(0.6));
    p.drawLine(QPointF(b.x0 + 24, bot), QPointF(mid - ow / 4, hopBot));
    p.drawLine(QPointF(b.x1 - 24, bot), QPointF(mid + ow / 4, hopBot));
    p.restore();
    fillRect(p, QRectF(mid - ow / 2 - 6, hopBot, ow + 12, 6), ink::face, outlinePen(0.9));
    fillRect(p, QRectF(mid - ow / 2 + 1, hopBot + 6, ow - 2, 12), ink::shade, outlinePen(0.9));
}

// The box: side face, front face, roof.
void binBox(QPainter& p, const SquareBin& b) {
    const qreal x0 = b.x0, x1 = b.x1, top = b.top, bot = b.bot, dx = b.dx, dy = b.dy;
    fillPoly(p,
             poly({QPointF(x1, top), QPointF(x1 + dx, top + dy), QPointF(x1 + dx, bot + dy),
                   QPointF(x1, bot)}),
             ink::shade, outlinePen(1.1));
    fillRect(p, QRectF(x0, top, x1 - x0, bot - top), ink::face, outlinePen(1.1));
    fillPoly(p,
             poly({QPointF(x0, top), QPointF(x0 + dx, top + dy), QPointF(x1 + dx, top + dy),
                   QPointF(x1, top)}),
             ink::hi, outlinePen(1.1));
}

// The stiffeners on the front face, carried round onto the side face, and the lit edge.
void binStiffeners(QPainter& p, const SquareBin& b) {
    const qreal x0 = b.x0, x1 = b.x1, top = b.top, bot = b.bot;
    p.save();
    for (int i = 1; i < 3; ++i) {
        const qreal x = x0 + (x1 - x0) * i / 3;
        fillRect(p, QRectF(x - 2, top, 4, bot - top), ink::steel, detailPen(0.6));
    }
    for (int i = 1; i < 3; ++i) {
        const qreal y = top + (bot - top) * i / 3;
        fillRect(p, QRectF(x0, y - 2, x1 - x0, 4), ink::steel, detailPen(0.6));
        p.setPen(detailPen(0.6));
        p.drawLine(QPointF(x1, y), QPointF(x1 + b.dx, y + b.dy));
    }
    fillRect(p, QRectF(x0 + 2, top + 2, 5, bot - top - 4), ink::hi, Qt::NoPen);
    p.restore();
}

// The roof hatch and inlet, and the handrail round the roof.
void binRoofHatch(QPainter& p, const SquareBin& b) {
    const qreal mid = b.mid(), top = b.top;
    fillPoly(p,
             poly({QPointF(mid - 4, top - 4), QPointF(mid + 10, top - 10),
                   QPointF(mid + 26, top - 10), QPointF(mid + 12, top - 4)}),
             ink::face, outlinePen(0.8));
    handrail(p, b.x0, b.x1, top, 12, 23.5);
}

// The catwalk at walkY from the big silo's roof to the small one's, over the roofs and
// behind the vents, hung from the small silo's roof.
void catwalk(QPainter& p, const Silo& small, qreal walkY) {
    const qreal x0 = 86, x1 = 198;
    fillRect(p, QRectF(x0, walkY, x1 - x0, 4), ink::steel, outlinePen(0.9));
    p.save();
    p.setPen(detailPen(0.6));
    for (qreal x = x0 + 6; x < x1; x += 12)
        p.drawLine(QPointF(x, walkY + 4), QPointF(x + 6, walkY));
    p.restore();
    handrail(p, x0, x1, walkY, 11, 14);
    fillRect(p, QRectF(x1 - 4, walkY + 4, 4, small.roof - walkY - 14), ink::shade, outlinePen(0.7));
}

} // namespace

void drawBinSilo(QPainter& p, int w, int h) {
    drawSheet(p, w, h);
    const qreal groundY = 288;
    const Silo big{34, 140, 46, 196, 236}, small{156, 238, 70, 196, 230};
    const SquareBin bin;
    binSupports(p, bin, groundY);
    binHopper(p, bin);
    binBox(p, bin);
    binStiffeners(p, bin);
    binRoofHatch(p, bin);
    drawSilo(p, small, groundY, false, 61);
    drawSilo(p, big, groundY, true, 62);
    catwalk(p, small, 30);
    // caged ladder up the big silo
    ladder(p, big.x0 - 10, big.roof - 4, groundY, true);
    groundLine(p, 8, w - 8, groundY);
    // height of the small silo
    dimension(p, QPointF(small.x1 + 3, groundY), QPointF(small.x1 + 3, small.roof), -10);
}

namespace {

// Duct pieces share one look: a round duct of radius r with flat shading bands across it.
constexpr qreal bandsAt[] = {0.0, 0.12, 0.34, 0.62, 0.82, 1.0};
const QColor* bandColour(int i) {
    static const QColor* c[] = {&ink::face, &ink::hi, &ink::face, &ink::steel, &ink::shade};
    return c[i];
}

// A straight duct from a to b (centre line), radius r. The lit side is up or left.
void ductRun(QPainter& p, const QPointF& a, const QPointF& b, qreal r) {
    const QLineF l(a, b);
    QPointF u = (b - a) / l.length(), n(-u.y(), u.x());
    // n points to the shaded side: down for horizontal runs, right for vertical ones
    if (n.y() < -0.1 || (std::abs(n.y()) <= 0.1 && n.x() < 0))
        n = -n;
    for (int i = 0; i < 5; ++i) {
        const qreal f0 = -r + 2 * r * bandsAt[i], f1 = -r + 2 * r * bandsAt[i + 1];
        fillPoly(p, poly({a + n * f0, b + n * f0, b + n * f1, a + n * f1}), *bandColour(i),
                 Qt::NoPen);
    }
    p.save();
    p.setPen(outlinePen(1.1));
    p.drawLine(a - n * r, b - n * r);
    p.drawLine(a + n * r, b + n * r);
    p.restore();
}

// The part of the ring round c between radii rin and rout, from angle s0 to s1 (degrees).
QPainterPath ringSector(const QPointF& c, qreal rin, qreal rout, qreal s0, qreal s1) {
    QPainterPath path;
    const QRectF outer(c.x() - rout, c.y() - rout, 2 * rout, 2 * rout);
    const QRectF inner(c.x() - rin, c.y() - rin, 2 * rin, 2 * rin);
    path.arcMoveTo(outer, s0);
    path.arcTo(outer, s0, s1 - s0);
    path.arcTo(inner, s1, s0 - s1);
    path.closeSubpath();
    return path;
}

// A segmented (gored) elbow of radius r around centre c, bend radius R, from angle a0 to
// a1 (degrees, Qt's convention: counter-clockwise, 0 = east), with `gores` pieces.
void ductElbow(QPainter& p, const QPointF& c, qreal R, qreal r, qreal a0, qreal a1, int gores,
               bool litOutside) {
    for (int i = 0; i < 5; ++i) {
        qreal f0 = bandsAt[i], f1 = bandsAt[i + 1];
        // band 0 is on the lit side: outside of the bend or inside
        qreal rin, rout;
        if (litOutside) {
            rout = R + r - 2 * r * f0;
            rin = R + r - 2 * r * f1;
        } else {
            rin = R - r + 2 * r * f0;
            rout = R - r + 2 * r * f1;
        }
        fillPath(p, ringSector(c, rin, rout, a0, a1), *bandColour(i), Qt::NoPen);
    }
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(1.1));
    p.drawPath(ringSector(c, R - r, R + r, a0, a1));
    p.setPen(detailPen(0.8));
    for (int g = 1; g < gores; ++g) {
        const qreal a = (a0 + (a1 - a0) * g / gores) * M_PI / 180;
        const QPointF d(std::cos(a), -std::sin(a));
        p.drawLine(c + d * (R - r), c + d * (R + r));
    }
    p.restore();
}

// A pair of flanges across a duct at `at`, the duct running along `u`.
void flange(QPainter& p, const QPointF& at, const QPointF& u, qreal r) {
    const QPointF n(-u.y(), u.x());
    const qreal t = 2.4, e = 4.5;
    fillPoly(p,
             poly({at - u * t + n * (r + e), at + u * t + n * (r + e), at + u * t - n * (r + e),
                   at - u * t - n * (r + e)}),
             ink::steel, outlinePen(0.9));
    p.save();
    p.setPen(detailPen(0.5));
    p.drawLine(at + n * (r + e), at - n * (r + e));
    p.restore();
    for (qreal s : {-1.0, 1.0}) {
        bolt(p, at + n * s * (r + e - 2.2) - u * (t + 1.2), 1.0);
        bolt(p, at + n * s * (r + e - 2.2) + u * (t + 1.2), 1.0);
    }
}

// The duct's route: in from the left at yLow, up at xUp, across at yHigh and down at xDown
// into the cyclone; r the duct's radius, R the elbows' bend radius, e1 to e3 their centres.
struct DuctRoute {
    qreal groundY = 288, r = 19, R = 42;
    qreal yLow = 232, xUp = 132, yHigh = 70, xDown = 314;
    QPointF e1{xUp - R, yLow - R}, e2{xUp + R, yHigh + R}, e3{xDown - R, yHigh + R};
};

// The cyclone round the axis cx, radius cr: the barrel from barrelTop to barrelBot and the
// cone down to coneBot.
struct Cyclone {
    qreal cx = 350, cr = 40, barrelTop = 128, barrelBot = 196, coneBot = 252;
};

// The supports: a post under the low run and a braced portal under the top run.
void ductSupports(QPainter& p, const DuctRoute& d) {
    const qreal groundY = d.groundY, r = d.r, yLow = d.yLow, yHigh = d.yHigh;
    for (qreal sx : {52.0}) {
        fillRect(p, QRectF(sx - 3, yLow + r + 4, 6, groundY - yLow - r - 4), ink::shade,
                 outlinePen(0.9));
        fillRect(p, QRectF(sx - 10, yLow + r, 20, 4), ink::steel, outlinePen(0.8));
        fillRect(p, QRectF(sx - 8, groundY - 3, 16, 3), ink::steel, outlinePen(0.7));
    }
    const qreal px = 226;
    fillRect(p, QRectF(px - 3.5, yHigh + r + 4, 7, groundY - yHigh - r - 4), ink::shade,
             outlinePen(0.9));
    fillRect(p, QRectF(px - 12, yHigh + r, 24, 4), ink::steel, outlinePen(0.8));
    fillRect(p, QRectF(px - 9, groundY - 3, 18, 3), ink::steel, outlinePen(0.7));
    p.save();
    p.setPen(outlinePen(2.2));
    p.drawLine(QPointF(px, yHigh + r + 40), QPointF(px - 26, yHigh + r + 4));
    p.drawLine(QPointF(px, yHigh + r + 40), QPointF(px + 26, yHigh + r + 4));
    p.setPen(outlinePen(0.9, ink::steel));
    p.drawLine(QPointF(px, yHigh + r + 40), QPointF(px - 26, yHigh + r + 4));
    p.drawLine(QPointF(px, yHigh + r + 40), QPointF(px + 26, yHigh + r + 4));
    p.restore();
}

// The cyclone's legs and cone, with the dust outlet's rotary valve.
void cycloneCone(QPainter& p, const Cyclone& c, qreal groundY) {
    const qreal cx = c.cx, cr = c.cr, barrelBot = c.barrelBot, coneBot = c.coneBot;
    for (qreal lx : {cx - cr + 4, cx + cr - 4})
        fillRect(p, QRectF(lx - 3, barrelBot - 6, 6, groundY - barrelBot + 6), ink::shade,
                 outlinePen(0.8));
    footPlates(p, cx - cr, cx + cr, groundY);
    fillPoly(p,
             poly({QPointF(cx - cr, barrelBot), QPointF(cx + cr, barrelBot),
                   QPointF(cx + 7, coneBot), QPointF(cx - 7, coneBot)}),
             ink::face, outlinePen(1.1));
    fillPoly(p,
             poly({QPointF(cx - cr + 8, barrelBot + 1), QPointF(cx - cr + 22, barrelBot + 1),
                   QPointF(cx - 2, coneBot - 1), QPointF(cx - 5, coneBot - 1)}),
             ink::hi, Qt::NoPen);
    fillPoly(p,
             poly({QPointF(cx + cr - 14, barrelBot + 1), QPointF(cx + cr - 1, barrelBot + 1),
                   QPointF(cx + 6, coneBot - 1), QPointF(cx + 3, coneBot - 1)}),
             ink::shade, Qt::NoPen);
    p.save();
    p.setPen(outlinePen(1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(poly({QPointF(cx - cr, barrelBot), QPointF(cx + cr, barrelBot),
                        QPointF(cx + 7, coneBot), QPointF(cx - 7, coneBot)}));
    p.restore();
    fillRect(p, QRectF(cx - 10, coneBot, 20, 5), ink::steel, outlinePen(0.9));
    fillEllipse(p, QPointF(cx, coneBot + 14), 9, 9, ink::face, outlinePen(1.0));
    fillEllipse(p, QPointF(cx, coneBot + 14), 3, 3, ink::shade, detailPen(0.6));
}

// The cyclone's barrel with its rings, and the clean gas outlet going up out of the sheet.
void cycloneBarrel(QPainter& p, const Cyclone& c) {
    const qreal cx = c.cx, cr = c.cr, barrelTop = c.barrelTop, barrelBot = c.barrelBot;
    cylinderV(p, QRectF(cx - cr, barrelTop, 2 * cr, barrelBot - barrelTop));
    fillRect(p, QRectF(cx - cr - 3, barrelBot - 8, 2 * cr + 6, 6), ink::steel, outlinePen(0.9));
    fillRect(p, QRectF(cx - cr - 3, barrelTop - 4, 2 * cr + 6, 5), ink::steel, outlinePen(0.9));
    ductRun(p, QPointF(cx, barrelTop - 4), QPointF(cx, 4), 13);
    flange(p, QPointF(cx, 42), QPointF(0, -1), 13);
}

// The duct dropping into the cyclone's tangential inlet, a square box on the barrel.
void cycloneInlet(QPainter& p, const DuctRoute& d, qreal barrelTop) {
    const qreal r = d.r, R = d.R, xDown = d.xDown, yHigh = d.yHigh;
    ductRun(p, QPointF(d.e3.x(), yHigh), QPointF(xDown - R + 2, yHigh), r);
    ductElbow(p, d.e3, R, r, 90, 0, 4, true);
    ductRun(p, QPointF(xDown, yHigh + R), QPointF(xDown, barrelTop + 10), r);
    fillRect(p, QRectF(xDown - r - 2, barrelTop + 4, 2 * r + 4, 34), ink::steel, outlinePen(1.0));
    fillRect(p, QRectF(xDown - r, barrelTop + 6, 8, 30), ink::face, Qt::NoPen);
}

// The rest of the run, from the top run back along the rise to the low run's start.
void ductRoute(QPainter& p, const DuctRoute& d) {
    const qreal r = d.r, R = d.R, xUp = d.xUp, yHigh = d.yHigh, yLow = d.yLow;
    ductRun(p, QPointF(xUp + R - 1, yHigh), QPointF(d.e3.x() + 1, yHigh), r);
    ductElbow(p, d.e2, R, r, 180, 90, 4, true);
    ductRun(p, QPointF(xUp, yLow - R + 1), QPointF(xUp, yHigh + R - 1), r);
    ductElbow(p, d.e1, R, r, 0, -90, 4, false);
    ductRun(p, QPointF(8, yLow), QPointF(xUp - R + 1, yLow), r);
}

// The flanges at every joint.
void ductFlanges(QPainter& p, const DuctRoute& d, qreal barrelTop) {
    const qreal r = d.r, R = d.R, xUp = d.xUp, yHigh = d.yHigh, yLow = d.yLow, xDown = d.xDown;
    flange(p, QPointF(xUp - R, yLow), QPointF(1, 0), r);
    flange(p, QPointF(xUp, yLow - R), QPointF(0, -1), r);
    flange(p, QPointF(xUp, yHigh + R), QPointF(0, -1), r);
    flange(p, QPointF(xUp + R, yHigh), QPointF(1, 0), r);
    flange(p, QPointF(d.e3.x(), yHigh), QPointF(1, 0), r);
    flange(p, QPointF(xDown, yHigh + R), QPointF(0, 1), r);
    flange(p, QPointF(xDown, barrelTop + 2), QPointF(0, 1), r);
    flange(p, QPointF(26, yLow), QPointF(1, 0), r);
}

// A butterfly damper at `d` in a horizontal duct of radius r, with its hand lever.
void butterflyDamper(QPainter& p, const QPointF& d, qreal r) {
    flange(p, d - QPointF(7, 0), QPointF(1, 0), r);
    flange(p, d + QPointF(7, 0), QPointF(1, 0), r);
    fillRect(p, QRectF(d.x() - 4.6, d.y() - r - 2, 9.2, 2 * r + 4), ink::face, outlinePen(0.9));
    fillEllipse(p, d, 4, 4, ink::steel, outlinePen(0.9));
    p.save();
    p.setPen(outlinePen(2.6));
    p.drawLine(d, d + QPointF(-14, -34));
    p.setPen(outlinePen(1.2, ink::hi));
    p.drawLine(d, d + QPointF(-14, -34));
    p.restore();
    fillEllipse(p, d + QPointF(-14, -34), 3, 3, ink::hi, outlinePen(0.8));
    QPainterPath quadrant;
    quadrant.moveTo(d + QPointF(-20, -30));
    quadrant.quadTo(d + QPointF(-6, -40), d + QPointF(12, -34));
    p.save();
    p.setPen(detailPen(0.8));
    p.drawPath(quadrant);
    p.restore();
}

// An airflow arrow from a to b.
void airflow(QPainter& p, const QPointF& a, const QPointF& b) {
    p.save();
    QPen pen(ink::white, 1.4);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.drawLine(a, b);
    arrowHead(p, b + (b - a) / QLineF(a, b).length() * 4, b - a, 7, 7 * kArrowHalf, ink::white);
    p.restore();
}

} // namespace

void drawDucting(QPainter& p, int w, int h) {
    drawSheet(p, w, h);
    const DuctRoute d;
    const Cyclone c;
    ductSupports(p, d);
    cycloneCone(p, c, d.groundY);
    cycloneBarrel(p, c);
    cycloneInlet(p, d, c.barrelTop);
    ductRoute(p, d);
    ductFlanges(p, d, c.barrelTop);
    butterflyDamper(p, QPointF(186, d.yHigh), d.r);
    airflow(p, QPointF(20, d.yLow + d.r + 14), QPointF(70, d.yLow + d.r + 14));
    airflow(p, QPointF(252, d.yHigh - d.r - 14), QPointF(294, d.yHigh - d.r - 14));
    airflow(p, QPointF(c.cx + 24, 56), QPointF(c.cx + 24, 18));
    groundLine(p, 8, w - 8, d.groundY);
}

namespace {

// A straight member of width wdt from a to b, drawn flat with a lit edge.
void member(QPainter& p, const QPointF& a, const QPointF& b, qreal wdt,
            const QColor& fill = ink::face) {
    const QLineF l(a, b);
    const QPointF u = (b - a) / l.length(), n(-u.y(), u.x());
    const QPointF m = n * (wdt / 2);
    fillPoly(p, poly({a + m, b + m, b - m, a - m}), fill, outlinePen(0.9));
    const QPointF lit = (n.y() < 0 || (n.y() == 0 && n.x() < 0)) ? n : -n;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(fill == ink::face ? ink::hi : ink::steel);
    const QPointF e0 = lit * (wdt / 2 - 0.5), e1 = lit * (wdt / 2 - 0.5 - wdt * 0.32);
    p.drawPolygon(poly({a + e0 + u * 0.5, b + e0 - u * 0.5, b + e1 - u * 0.5, a + e1 + u * 0.5}));
    p.restore();
}

void gusset(QPainter& p, const QPointF& c, qreal s) {
    fillPoly(p,
             poly({c + QPointF(-s, -s * 0.6), c + QPointF(s, -s * 0.6),
                   c + QPointF(s * 0.7, s * 0.7), c + QPointF(-s * 0.7, s * 0.7)}),
             ink::steel, outlinePen(0.7));
    bolt(p, c + QPointF(-s * 0.4, -s * 0.1), 1.0);
    bolt(p, c + QPointF(s * 0.4, -s * 0.1), 1.0);
    bolt(p, c + QPointF(0, s * 0.35), 1.0);
}

// A Warren truss between x0 and x1, chords at yt and yb, `panels` panels.
void truss(QPainter& p, qreal x0, qreal x1, qreal yt, qreal yb, int panels, const QColor& fill,
           bool nodes) {
    const qreal dx = (x1 - x0) / panels;
    for (int i = 0; i < panels; ++i) {
        const qreal a = x0 + i * dx, b = a + dx;
        member(p, QPointF(a, yb), QPointF(a + dx / 2, yt), 4, fill);
        member(p, QPointF(a + dx / 2, yt), QPointF(b, yb), 4, fill);
        member(p, QPointF(a + dx / 2, yt), QPointF(a + dx / 2, yb), 2.6, fill);
    }
    member(p, QPointF(x0 - 4, yt), QPointF(x1 + 4, yt), 7, fill);
    member(p, QPointF(x0 - 4, yb), QPointF(x1 + 4, yb), 7, fill);
    member(p, QPointF(x0, yt), QPointF(x0, yb), 5, fill);
    member(p, QPointF(x1, yt), QPointF(x1, yb), 5, fill);
    if (nodes) {
        for (int i = 0; i <= panels; ++i) {
            gusset(p, QPointF(x0 + i * dx, yb), 5);
            if (i < panels)
                gusset(p, QPointF(x0 + i * dx + dx / 2, yt), 5);
        }
    }
}

// A lattice tower: two legs from y0 to the ground with K bracing.
void tower(QPainter& p, qreal xl, qreal xr, qreal y0, qreal y1, const QColor& fill, bool details) {
    const int bays = 3;
    const qreal bh = (y1 - y0) / bays;
    for (int i = 0; i < bays; ++i) {
        const qreal a = y0 + i * bh, b = a + bh;
        member(p, QPointF(xl, a), QPointF(xr, b), 3, fill);
        member(p, QPointF(xr, a), QPointF(xl, b), 3, fill);
        member(p, QPointF(xl, b), QPointF(xr, b), 3.4, fill);
    }
    member(p, QPointF(xl, y0), QPointF(xl, y1), 7, fill);
    member(p, QPointF(xr, y0), QPointF(xr, y1), 7, fill);
    if (details) {
        for (int i = 1; i <= bays; ++i) {
            gusset(p, QPointF(xl, y0 + i * bh - (i == bays ? 4 : 0)), 4.5);
            gusset(p, QPointF(xr, y0 + i * bh - (i == bays ? 4 : 0)), 4.5);
        }
        for (qreal x : {xl, xr}) {
            fillRect(p, QRectF(x - 9, y1 - 3, 18, 3), ink::steel, outlinePen(0.7));
            bolt(p, QPointF(x - 6, y1 - 5), 1.0);
            bolt(p, QPointF(x + 6, y1 - 5), 1.0);
        }
    }
}

// The gallery: two trusses between x0 and x1 with chords at yt and yb, the far one set
// back by `depth`, on two lattice towers each, standing on groundY.
struct Gallery {
    qreal groundY = 288, x0 = 30, x1 = 396, yt = 74, yb = 122;
    QPointF depth{16, -12};
};

// The far truss and its towers, darker.
void galleryFarSide(QPainter& p, const Gallery& g) {
    p.save();
    p.translate(g.depth);
    truss(p, g.x0, g.x1, g.yt, g.yb, 8, ink::shade, false);
    tower(p, 92, 132, g.yb, g.groundY - g.depth.y() - 12, ink::shade, false);
    tower(p, 292, 332, g.yb, g.groundY - g.depth.y() - 12, ink::shade, false);
    p.restore();
}

// The cross girders and the roof sheeting's edge between the two trusses.
void galleryRoof(QPainter& p, const Gallery& g) {
    const qreal x0 = g.x0, x1 = g.x1, yt = g.yt;
    for (int i = 0; i <= 8; ++i) {
        const qreal x = x0 + i * (x1 - x0) / 8;
        member(p, QPointF(x, yt), QPointF(x, yt) + g.depth, 3, ink::steel);
    }
    fillPoly(p,
             poly({QPointF(x0 - 6, yt - 5), QPointF(x1 + 6, yt - 5),
                   QPointF(x1 + 6, yt - 5) + g.depth, QPointF(x0 - 6, yt - 5) + g.depth}),
             ink::steel, outlinePen(0.9));
    p.save();
    p.setPen(detailPen(0.5, ink::hi));
    for (qreal x = x0; x < x1 + 4; x += 6)
        p.drawLine(QPointF(x, yt - 5), QPointF(x, yt - 5) + g.depth);
    p.restore();
}

// The conveyor inside the gallery: belt and idlers glimpsed through the truss.
void galleryConveyor(QPainter& p, const Gallery& g) {
    fillRect(p, QRectF(g.x0, g.yb - 14, g.x1 - g.x0, 3), ink::hole, detailPen(0.6));
    for (qreal x = g.x0 + 12; x < g.x1; x += 20)
        fillEllipse(p, QPointF(x, g.yb - 8), 3, 3, ink::steel, detailPen(0.5));
}

// The near truss and its towers, with their gussets and base plates.
void galleryNearSide(QPainter& p, const Gallery& g) {
    tower(p, 92, 132, g.yb, g.groundY, ink::face, true);
    tower(p, 292, 332, g.yb, g.groundY, ink::face, true);
    truss(p, g.x0, g.x1, g.yt, g.yb, 8, ink::face, true);
}

// A column's section round cc: a wide-flange beam with its width and centre lines.
void columnSection(QPainter& q, const QPointF& cc) {
    QPainterPath sec;
    const qreal bw = 30, hh = 34, tf = 6, tw = 5;
    sec.addRect(QRectF(cc.x() - bw, cc.y() - hh, 2 * bw, tf));
    sec.addRect(QRectF(cc.x() - bw, cc.y() + hh - tf, 2 * bw, tf));
    sec.addRect(QRectF(cc.x() - tw / 2, cc.y() - hh + tf, tw, 2 * hh - 2 * tf));
    sec = sec.simplified();
    fillPath(q, sec, ink::steel, outlinePen(1.2));
    hatch(q, sec, 45, 2.6, detailPen(0.5, ink::hi));
    dimension(q, QPointF(cc.x() - bw, cc.y() - hh), QPointF(cc.x() + bw, cc.y() - hh), 6);
    q.save();
    q.setPen(centrePen());
    q.drawLine(QPointF(cc.x() - 40, cc.y()), QPointF(cc.x() + 40, cc.y()));
    q.drawLine(QPointF(cc.x(), cc.y() - 42), QPointF(cc.x(), cc.y() + 42));
    q.restore();
}

} // namespace

void drawSteelStructure(QPainter& p, int w, int h) {
    drawSheet(p, w, h);
    const Gallery g;
    galleryFarSide(p, g);
    galleryRoof(p, g);
    galleryConveyor(p, g);
    galleryNearSide(p, g);
    groundLine(p, 8, w - 8, g.groundY);
    // detail: section of a column
    const QPointF cc(212, 212);
    callout(p, cc, 46, QPointF(132, 200), [&](QPainter& q) { columnSection(q, cc); });
}

} // namespace assetgen::pf
