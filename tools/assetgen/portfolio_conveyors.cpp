// SPDX-License-Identifier: GPL-3.0-or-later
// Work pictures 1 to 4: belt conveyor, screw conveyor, bucket elevator, drag chain conveyor.
#include "portfolio_style.h"

#include <QTransform>

#include <cmath>

namespace assetgen::pf {

namespace {

// The idler frame under a trough section whose wing rolls run from l0 to l1 and r0 to r1:
// inner and outer brackets down to the base channel at `base`.
void idlerFrame(QPainter& p, const QPointF& l0, const QPointF& l1, const QPointF& r0,
                const QPointF& r1, qreal base) {
    auto bracket = [&](const QPointF& top, qreal wdt) {
        fillRect(p, QRectF(top.x() - wdt / 2, top.y(), wdt, base - top.y()), ink::shade,
                 outlinePen(0.9));
    };
    bracket(l1 + QPointF(-3, 2), 6);
    bracket(r1 + QPointF(3, 2), 6);
    bracket(l0 + QPointF(0, 4), 6);
    bracket(r0 + QPointF(0, 4), 6);
    fillRect(p, QRectF(l1.x() - 14, base, r1.x() - l1.x() + 28, 6), ink::steel, outlinePen(0.9));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::hi);
    p.drawRect(QRectF(l1.x() - 13, base + 1, r1.x() - l1.x() + 26, 1.5));
    p.restore();
    bolt(p, QPointF(l1.x() - 8, base + 3.5), 1.4);
    bolt(p, QPointF(r1.x() + 8, base + 3.5), 1.4);
}

// A roll of radius rr under the belt line from s to e, seen side on along its axis.
void sectionRoll(QPainter& p, const QPointF& s, const QPointF& e, qreal rr) {
    const QLineF ax(s, e);
    const QPointF u = (e - s) / ax.length();
    const QPointF n(u.y(), -u.x()); // points up-ish (to the belt)
    const QPointF o = -n * rr;      // roll centre line is one radius below the belt
    const QPointF g = u * 1.5;
    fillPoly(p,
             poly({s + g + o + n * rr, e - g + o + n * rr, e - g + o - n * rr, s + g + o - n * rr}),
             ink::face, outlinePen(0.9));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::hi);
    p.drawPolygon(poly({s + g + o + n * rr * 0.7, e - g + o + n * rr * 0.7,
                        e - g + o + n * rr * 0.2, s + g + o + n * rr * 0.2}));
    p.restore();
    p.save();
    p.setPen(centrePen(0.45));
    p.drawLine(s + o - u * 3, e + o + u * 3);
    p.restore();
}

// The belt over the rolls (l1, l0, r0, r1), and its load: a trapezoid on the rolls with a
// surcharge arc over the top.
void troughedLoad(QPainter& p, const QPointF& l0, const QPointF& l1, const QPointF& r0,
                  const QPointF& r1) {
    const qreal edge = 0.85;
    const QPointF le = l0 + (l1 - l0) * edge, re = r0 + (r1 - r0) * edge;
    QPainterPath load;
    load.moveTo(le);
    load.lineTo(l0);
    load.lineTo(r0);
    load.lineTo(re);
    const qreal span = re.x() - le.x();
    const qreal rise = span * 0.16;
    load.quadTo(QPointF((le.x() + re.x()) / 2, le.y() - rise * 2), le);
    material(p, load, 7);
    QPainterPath belt;
    belt.moveTo(l1);
    belt.lineTo(l0);
    belt.lineTo(r0);
    belt.lineTo(r1);
    hollowStroke(p, belt, 3.6, 2.0);
}

// Cross-section of a loaded three-roll troughed belt, centred on `c` (belt bottom at the
// centre roll's top), `b` the length of the centre roll, `angle` the trough angle.
void troughSection(QPainter& p, const QPointF& c, qreal b, qreal angle) {
    const qreal a = angle * M_PI / 180;
    const qreal wing = b * 0.82; // wing roll length
    const QPointF l0 = c + QPointF(-b / 2, 0), r0 = c + QPointF(b / 2, 0);
    const QPointF l1 = l0 + QPointF(-std::cos(a), -std::sin(a)) * wing;
    const QPointF r1 = r0 + QPointF(std::cos(a), -std::sin(a)) * wing;
    const qreal rr = 5.5; // roll radius
    idlerFrame(p, l0, l1, r0, r1, c.y() + 20);
    sectionRoll(p, l1, l0, rr);
    sectionRoll(p, l0, r0, rr);
    sectionRoll(p, r0, r1, rr);
    troughedLoad(p, l0, l1, r0, r1);
    // trough angle arc
    p.save();
    p.setPen(dimPen());
    p.drawLine(r0 + QPointF(0, -rr * 0.2), r0 + QPointF(wing * 0.95, -rr * 0.2));
    const qreal ar = wing * 0.7;
    p.drawArc(QRectF(r0.x() - ar, r0.y() - ar, 2 * ar, 2 * ar), 0, int(angle * 16));
    p.restore();
}

// Where the belt conveyor lies in the picture. Belt coordinates start at the tail pulley's
// centre, x along the belt towards the head, y across it (down is the return side).
struct BeltRun {
    QTransform tr;          // belt coordinates to the picture
    qreal L = 0;            // tail to head pulley centre
    qreal rt = 12, rh = 15; // tail and head pulley radii
    QPointF hc;             // head pulley centre
    QPointF at(qreal x, qreal y) const { return tr.map(QPointF(x, y)); }
};

BeltRun beltRun() {
    const QPointF T(50, 230), H(338, 124);
    BeltRun g;
    g.L = QLineF(T, H).length();
    g.tr.translate(T.x(), T.y());
    g.tr.rotateRadians(std::atan2(H.y() - T.y(), H.x() - T.x()));
    g.hc = QPointF(g.L, g.rh - g.rt);
    return g;
}

// A steel column from `top` down to the ground, lit on its left, on a base plate.
void column(QPainter& p, qreal x, qreal top, qreal width, qreal groundY) {
    fillRect(p, QRectF(x - width / 2, top, width, groundY - top), ink::steel, outlinePen(0.9));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::hi);
    p.drawRect(QRectF(x - width / 2 + 0.8, top + 1, width * 0.28, groundY - top - 2));
    p.restore();
    fillRect(p, QRectF(x - width / 2 - 3, groundY - 2.5, width + 6, 2.5), ink::shade,
             outlinePen(0.7));
}

// The trestles along the run, each a column with two knee braces.
void trestles(QPainter& p, const BeltRun& g, qreal groundY) {
    for (qreal s : {98.0, 196.0}) {
        const QPointF top = g.at(s, 12);
        column(p, top.x(), top.y() - 2, 6, groundY);
        p.save();
        p.setPen(outlinePen(2.4, ink::line));
        const QPointF a = g.at(s - 26, 12), b = g.at(s + 26, 12);
        p.drawLine(a, QPointF(top.x(), top.y() + 26));
        p.drawLine(b, QPointF(top.x(), top.y() + 26));
        p.setPen(outlinePen(1.2, ink::steel));
        p.drawLine(a, QPointF(top.x(), top.y() + 26));
        p.drawLine(b, QPointF(top.x(), top.y() + 26));
        p.restore();
    }
}

// The head tower: two columns between `tl` and `tr` from `ttop` down, X-braced.
void headTower(QPainter& p, qreal tl, qreal trr, qreal ttop, qreal groundY) {
    p.save();
    p.setPen(outlinePen(2.4, ink::line));
    for (qreal y0 = ttop + 6; y0 < groundY - 20; y0 += 44) {
        const qreal y1 = std::min(y0 + 44, groundY - 4);
        p.drawLine(QPointF(tl, y0), QPointF(trr, y1));
        p.drawLine(QPointF(trr, y0), QPointF(tl, y1));
    }
    p.setPen(outlinePen(1.2, ink::steel));
    for (qreal y0 = ttop + 6; y0 < groundY - 20; y0 += 44) {
        const qreal y1 = std::min(y0 + 44, groundY - 4);
        p.drawLine(QPointF(tl, y0), QPointF(trr, y1));
        p.drawLine(QPointF(trr, y0), QPointF(tl, y1));
    }
    p.restore();
    column(p, tl, ttop, 7, groundY);
    column(p, trr, ttop, 7, groundY);
}

// The supports, in picture coordinates, behind everything: trestles, head tower, tail stand.
void beltSupports(QPainter& p, const BeltRun& g, qreal groundY) {
    trestles(p, g, groundY);
    const QPointF headW = g.at(g.hc.x(), g.hc.y());
    headTower(p, headW.x() - 30, headW.x() + 4, headW.y() + 22, groundY);
    const QPointF tailW = g.at(0, 0);
    column(p, tailW.x() + 4, tailW.y() + 10, 7, groundY);
}

// In belt coordinates from here to beltOnFrame(). The stringer, a channel.
void stringer(QPainter& p, qreal L) {
    fillRect(p, QRectF(6, 3, L - 16, 8), ink::steel, outlinePen(1.0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::hi);
    p.drawRect(QRectF(7, 4, L - 18, 2));
    p.restore();
    p.save();
    p.setPen(detailPen(0.5));
    for (qreal x = 20; x < L - 14; x += 14)
        p.drawPoint(QPointF(x, 8.5));
    p.restore();
}

// The return idlers on drop brackets, under the return belt.
void returnIdlers(QPainter& p, const BeltRun& g) {
    for (qreal x : {44.0, 122.0, 200.0, 262.0}) {
        const qreal yb = g.rt + (g.hc.y() + g.rh - g.rt) * (x / g.L) + 1.5; // return belt centre
        fillRect(p, QRectF(x - 1.6, 10, 3.2, yb + 5 - 10), ink::shade, outlinePen(0.7));
        pulley(p, QPointF(x, yb + 5.2), 4.2);
    }
}

// The belt loop round both pulleys.
void beltLoop(QPainter& p, const BeltRun& g) {
    const qreal rt = g.rt, rh = g.rh;
    const QPointF hc = g.hc;
    QPainterPath belt;
    belt.moveTo(0, -rt - 1.5);
    belt.lineTo(hc.x(), -rt - 1.5);
    belt.arcTo(QRectF(hc.x() - rh - 1.5, hc.y() - rh - 1.5, 2 * (rh + 1.5), 2 * (rh + 1.5)), 90,
               -180);
    belt.lineTo(0, rt + 1.5);
    belt.arcTo(QRectF(-rt - 1.5, -rt - 1.5, 2 * (rt + 1.5), 2 * (rt + 1.5)), 270, -180);
    hollowStroke(p, belt, 4.6, 2.8);
}

// The carrying idler sets on their brackets.
void carryingIdlers(QPainter& p, const BeltRun& g) {
    for (qreal x = 26; x < g.L - 24; x += 24) {
        fillPoly(p,
                 poly({QPointF(x - 5, 3), QPointF(x - 2.5, -6), QPointF(x + 2.5, -6),
                       QPointF(x + 5, 3)}),
                 ink::shade, outlinePen(0.7));
        pulley(p, QPointF(x, -g.rt + 4.6), 4.6);
    }
}

// The load on the carrying strand, from the loading point to the head.
void beltLoad(QPainter& p, const BeltRun& g) {
    Rng rng(11);
    QPainterPath load;
    const qreal y0 = -g.rt - 3;
    load.moveTo(34, y0);
    for (qreal x = 34; x <= g.hc.x() + 4; x += 4) {
        qreal hgt = 9.5 * std::min(1.0, (x - 34) / 22.0);
        hgt += rng.range(-1.1, 1.1);
        if (x > g.hc.x() - 6)
            hgt *= 0.8;
        load.lineTo(x, y0 - hgt);
    }
    load.lineTo(g.hc.x() + 6, y0 + 1);
    load.closeSubpath();
    material(p, load, 3);
}

// The skirt boards at the loading point, bolted.
void skirtBoards(QPainter& p, qreal rt) {
    fillRect(p, QRectF(14, -rt - 17, 46, 12), ink::face, outlinePen(1.0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::hi);
    p.drawRect(QRectF(15, -rt - 16, 44, 3));
    p.restore();
    for (qreal x = 20; x < 58; x += 9)
        bolt(p, QPointF(x, -rt - 9.5), 1.2);
}

// The conveyor itself, drawn in belt coordinates.
void beltOnFrame(QPainter& p, const BeltRun& g) {
    p.save();
    p.setTransform(g.tr, true);
    stringer(p, g.L);
    returnIdlers(p, g);
    beltLoop(p, g);
    carryingIdlers(p, g);
    pulley(p, QPointF(0, 0), g.rt, 6);
    pulley(p, g.hc, g.rh, 6);
    beltLoad(p, g);
    skirtBoards(p, g.rt);
    p.restore();
}

// The loading hopper above the skirt, with material heaped in its mouth.
void loadingHopper(QPainter& p, const BeltRun& g) {
    const QPointF s0 = g.at(20, -g.rt - 17), s1 = g.at(54, -g.rt - 17);
    const qreal top = s0.y() - 46;
    QPolygonF hop = poly({QPointF(s0.x() - 16, top), QPointF(s1.x() + 18, top),
                          QPointF(s1.x() + 18, top + 8), s1, s0, QPointF(s0.x() - 16, top + 8)});
    fillPoly(p, hop, ink::face, outlinePen(1.1));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::hi);
    p.drawPolygon(poly({QPointF(s0.x() - 15, top + 9), QPointF(s0.x() - 9, top + 9),
                        s0 + QPointF(4, -1), s0 + QPointF(1, -1)}));
    p.setBrush(ink::shade);
    p.drawPolygon(poly({QPointF(s1.x() + 17, top + 9), QPointF(s1.x() + 10, top + 9),
                        s1 + QPointF(-4, -1), s1 + QPointF(-1, -1)}));
    p.restore();
    fillRect(p, QRectF(s0.x() - 18, top - 3, s1.x() - s0.x() + 38, 4), ink::steel, outlinePen(0.9));
    QPainterPath heap;
    heap.moveTo(s0.x() - 15, top - 3);
    heap.quadTo(QPointF((s0.x() + s1.x()) / 2 + 2, top - 24), QPointF(s1.x() + 17, top - 3));
    heap.closeSubpath();
    material(p, heap, 5);
}

// The hood over the head pulley, from `a` on the belt over `roof` to `right`, open below
// so that the pulley shows; its right wall ends at `chuteTop`.
void headHood(QPainter& p, const QPointF& a, qreal headX, qreal right, qreal roof, qreal chuteTop) {
    QPainterPath hoodPath;
    hoodPath.moveTo(a);
    hoodPath.lineTo(a.x() + 2, roof + 6);
    hoodPath.lineTo(headX - 2, roof);
    hoodPath.lineTo(right, roof + 6);
    hoodPath.lineTo(right, chuteTop);
    hoodPath.lineTo(right - 4, chuteTop);
    hoodPath.lineTo(right - 4, roof + 9);
    hoodPath.lineTo(headX - 2, roof + 4);
    hoodPath.lineTo(a.x() + 6, roof + 9.5);
    hoodPath.lineTo(a.x() + 4, a.y());
    hoodPath.closeSubpath();
    fillPath(p, hoodPath, ink::face, outlinePen(1.0));
}

// The discharge chute under the hood, from `chuteTop` to `chuteBot`, with its bolted flange.
void dischargeChute(QPainter& p, qreal right, qreal chuteTop, qreal chuteBot) {
    QPolygonF chute = poly({QPointF(right - 34, chuteTop), QPointF(right + 2, chuteTop),
                            QPointF(right - 2, chuteBot), QPointF(right - 26, chuteBot)});
    fillPoly(p, chute, ink::face, outlinePen(1.1));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::hi);
    p.drawPolygon(poly({QPointF(right - 32, chuteTop + 1), QPointF(right - 25, chuteTop + 1),
                        QPointF(right - 20, chuteBot - 1), QPointF(right - 25, chuteBot - 1)}));
    p.setBrush(ink::shade);
    p.drawPolygon(poly({QPointF(right - 5, chuteTop + 1), QPointF(right + 1, chuteTop + 1),
                        QPointF(right - 3, chuteBot - 1), QPointF(right - 8, chuteBot - 1)}));
    p.restore();
    fillRect(p, QRectF(right - 38, chuteTop - 3, 44, 4), ink::steel, outlinePen(0.9));
    for (qreal x = right - 33; x < right + 4; x += 8)
        bolt(p, QPointF(x, chuteTop - 1), 1.1);
}

// The stockpile under the chute and the stream falling onto it.
void stockpile(QPainter& p, qreal right, qreal chuteBot, qreal groundY) {
    const qreal apexX = right - 14, apexY = chuteBot + 10;
    QPainterPath pile;
    pile.moveTo(apexX - 104, groundY);
    pile.lineTo(apexX - 6, apexY + 2);
    pile.quadTo(QPointF(apexX, apexY - 2), QPointF(apexX + 6, apexY + 2));
    pile.lineTo(apexX + 104, groundY);
    pile.closeSubpath();
    material(p, pile, 9);
    QPainterPath stream;
    stream.addRect(QRectF(apexX - 5, chuteBot, 10, apexY - chuteBot + 2));
    material(p, stream, 13);
}

// The head end in picture coordinates: hood, discharge chute and the stockpile below.
void beltHead(QPainter& p, const BeltRun& g, qreal groundY) {
    const QPointF headW = g.at(g.hc.x(), g.hc.y());
    const qreal right = headW.x() + g.rh + 12;
    const qreal chuteTop = headW.y() + g.rh + 8;
    const qreal chuteBot = 214;
    headHood(p, g.at(g.hc.x() - 26, -g.rt - 3), headW.x(), right, headW.y() - g.rh - 16, chuteTop);
    dischargeChute(p, right, chuteTop, chuteBot);
    stockpile(p, right, chuteBot, groundY);
}

} // namespace

void drawBeltConveyor(QPainter& p, int w, int h) {
    drawSheet(p, w, h);
    p.save();
    p.setClipRect(QRectF(5, 5, w - 10, h - 10));
    const qreal groundY = 284;
    const BeltRun g = beltRun();
    beltSupports(p, g, groundY);
    beltOnFrame(p, g);
    loadingHopper(p, g);
    beltHead(p, g, groundY);
    groundLine(p, 8, w - 8, groundY);
    p.restore();
    // overall length along the belt
    p.save();
    p.setClipRect(QRectF(5, 5, w - 10, h - 10));
    dimension(p, g.at(0, 0), g.at(g.hc.x(), 0), 50);
    p.restore();
    // detail: the troughed idler section
    const QPointF cc(104, 82);
    callout(p, cc, 60, g.at(150, -g.rt - 8),
            [&](QPainter& q) { troughSection(q, cc + QPointF(0, 10), 40, 35); });
}

namespace {

// The outer edge of a half turn of a screw flight seen from the side, as an open curve:
// axis along x through yc, radius R, starting at x0 at the top (front half) or at the
// bottom (back half). Seen a little from the side, depth shifts points along the axis.
QPainterPath flightEdge(qreal x0, qreal yc, qreal R, qreal pitch, bool front) {
    QPainterPath e;
    const int n = 24;
    const qreal t0 = front ? 0 : M_PI;
    for (int i = 0; i <= n; ++i) {
        const qreal t = t0 + M_PI * i / n;
        const QPointF pt(x0 + pitch * (t - t0) / (2 * M_PI) + 0.12 * R * std::sin(t),
                         yc - R * std::cos(t));
        if (i == 0)
            e.moveTo(pt);
        else
            e.lineTo(pt);
    }
    return e;
}

// Strokes a curve as a band with an outline.
void band(QPainter& p, const QPainterPath& path, qreal width, const QColor& fill,
          qreal outline = 1.1) {
    p.save();
    p.setBrush(Qt::NoBrush);
    QPen o = outlinePen(width + 2 * outline);
    o.setCapStyle(Qt::FlatCap);
    p.setPen(o);
    p.drawPath(path);
    QPen f = outlinePen(width, fill);
    f.setCapStyle(Qt::FlatCap);
    p.setPen(f);
    p.drawPath(path);
    p.restore();
}

// Geared motor seen from the side: gearbox at x, motor to the right, on the axis yc.
void gearedMotor(QPainter& p, qreal x, qreal yc, qreal scale = 1) {
    const qreal s = scale;
    // gearbox
    QPainterPath gb;
    gb.addRoundedRect(QRectF(x, yc - 24 * s, 34 * s, 50 * s), 4 * s, 4 * s);
    fillPath(p, gb, ink::steel, outlinePen(1.1));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::hi);
    p.drawRect(QRectF(x + 2 * s, yc - 22 * s, 6 * s, 46 * s));
    p.setBrush(ink::shade);
    p.drawRect(QRectF(x + 26 * s, yc - 22 * s, 6 * s, 46 * s));
    p.restore();
    fillRect(p, QRectF(x - 2 * s, yc + 24 * s, 38 * s, 4 * s), ink::shade, outlinePen(0.8));
    for (qreal by : {yc - 16 * s, yc + 16 * s})
        bolt(p, QPointF(x + 17 * s, by), 1.5 * s);
    // motor: flange, finned body, fan cover
    fillRect(p, QRectF(x + 34 * s, yc - 17 * s, 5 * s, 34 * s), ink::face, outlinePen(0.9));
    cylinderH(p, QRectF(x + 39 * s, yc - 15 * s, 34 * s, 30 * s));
    p.save();
    p.setPen(detailPen(0.55, ink::deep));
    for (qreal fx = x + 43 * s; fx < x + 72 * s; fx += 3.2 * s)
        p.drawLine(QPointF(fx, yc - 14 * s), QPointF(fx, yc + 14 * s));
    p.restore();
    QPainterPath fan;
    fan.addRoundedRect(QRectF(x + 73 * s, yc - 13 * s, 9 * s, 26 * s), 4 * s, 4 * s);
    fillPath(p, fan, ink::face, outlinePen(0.9));
    // terminal box
    fillRect(p, QRectF(x + 48 * s, yc - 23 * s, 14 * s, 8 * s), ink::face, outlinePen(0.9));
    // feet
    fillRect(p, QRectF(x + 42 * s, yc + 15 * s, 28 * s, 4 * s), ink::shade, outlinePen(0.8));
}

// The screw conveyor's geometry: the screw's axis at height yc, flight radius R, shaft
// radius r; the trough from x0 to x1 and from top to bot; the flights from sx0 to sx1.
struct Screw {
    qreal yc = 170, R = 41, r = 8.5, pitch = 70;
    qreal x0 = 34, x1 = 312;
    qreal top = yc - R - 8, bot = yc + R + 7;
    qreal sx0 = x0 + 6, sx1 = x1 - 6;
};

// The two trestle supports under the trough.
void screwSupports(QPainter& p, const Screw& s, qreal groundY) {
    for (qreal sx : {84.0, 236.0}) {
        fillPoly(p,
                 poly({QPointF(sx - 16, s.bot), QPointF(sx + 16, s.bot), QPointF(sx + 9, groundY),
                       QPointF(sx - 9, groundY)}),
                 ink::shade, outlinePen(1.0));
        fillRect(p, QRectF(sx - 14, groundY - 3, 28, 3), ink::steel, outlinePen(0.7));
        p.save();
        p.setPen(detailPen(0.6));
        p.drawLine(QPointF(sx, s.bot + 4), QPointF(sx, groundY - 5));
        p.restore();
    }
}

// An outlet spout's dimensions: its mouth from `x0` to `x1`, `lip` above the underside it
// hangs from, tapering `taper` each side down to its flange `depth` below the underside, the
// flange `flange` wider each side; the falling stream `inset` in from the spout's mouth, down
// to 14 above the ground; the heap `spread` wider each side than the mouth and `heap` high.
struct Spout {
    qreal x0, x1, lip, depth, taper, flange, inset, spread, heap;
    std::uint32_t grain; // the stream's material seed; the heap's is the next
};

// The outlet spout `o` under the underside at `bot`, with the material falling onto a heap.
void outletSpout(QPainter& p, qreal bot, qreal groundY, const Spout& o) {
    const qreal ox0 = o.x0, ox1 = o.x1;
    QPainterPath stream;
    stream.addRect(QRectF(ox0 + o.inset, bot + o.depth, ox1 - ox0 - 2 * o.inset,
                          groundY - bot - (o.depth + 14)));
    material(p, stream, o.grain);
    QPainterPath heap;
    heap.moveTo(ox0 - o.spread, groundY);
    heap.quadTo(QPointF((ox0 + ox1) / 2, groundY - o.heap), QPointF(ox1 + o.spread, groundY));
    heap.closeSubpath();
    material(p, heap, o.grain + 1);
    fillPoly(p,
             poly({QPointF(ox0, bot - o.lip), QPointF(ox1, bot - o.lip),
                   QPointF(ox1 - o.taper, bot + o.depth), QPointF(ox0 + o.taper, bot + o.depth)}),
             ink::face, outlinePen(1.0));
    fillRect(p, QRectF(ox0 - o.flange, bot + (o.depth - 2), ox1 - ox0 + 2 * o.flange, 4),
             ink::steel, outlinePen(0.8));
}

// The back half of every turn of the flight, seen inside the trough.
void backFlights(QPainter& p, const Screw& s, int h) {
    p.save();
    p.setClipRect(QRectF(s.sx0, 0, s.sx1 - s.sx0, h));
    for (qreal x = s.sx0 - s.pitch; x < s.sx1; x += s.pitch) {
        band(p, flightEdge(x + s.pitch / 2, s.yc, s.R - 4, s.pitch, false), 8, ink::steel, 0.9);
    }
    p.restore();
}

// The load in the bottom of the trough, a little lower towards the outlet.
void troughLoad(QPainter& p, const Screw& s) {
    const qreal x0 = s.x0, x1 = s.x1;
    Rng rng(4);
    QPainterPath load;
    load.moveTo(x0 + 1, s.bot - 1);
    for (qreal x = x0 + 1; x <= x1 - 1; x += 5)
        load.lineTo(x, s.yc + 20 - 6 * (x - x0) / (x1 - x0) + rng.range(-1.5, 1.5));
    load.lineTo(x1 - 1, s.bot - 1);
    load.closeSubpath();
    material(p, load, 23);
}

// The front half of every turn, with a lit edge.
void frontFlights(QPainter& p, const Screw& s, int h) {
    p.save();
    p.setClipRect(QRectF(s.sx0, 0, s.sx1 - s.sx0, h));
    for (qreal x = s.sx0 - s.pitch; x < s.sx1; x += s.pitch) {
        band(p, flightEdge(x, s.yc, s.R - 5, s.pitch, true), 10, ink::face, 1.1);
        band(p, flightEdge(x - 1.2, s.yc, s.R - 3.5, s.pitch, true), 3, ink::white, 0);
    }
    p.restore();
}

// The front wall, cut away over the middle to show the screw; the cut edges hatched as a
// section.
void frontWall(QPainter& p, const Screw& s) {
    const qreal x0 = s.x0, x1 = s.x1, top = s.top, bot = s.bot;
    const qreal cutL = x0 + 16, cutR = x1 - 16, cutY = s.yc + s.R * 0.72;
    QPainterPath wall;
    wall.addRect(QRectF(x0, top, x1 - x0, bot - top));
    QPainterPath window;
    window.addRect(QRectF(cutL, top - 1, cutR - cutL, cutY - top + 1));
    wall = wall.subtracted(window);
    fillPath(p, wall, ink::face, outlinePen(1.2));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::hi);
    p.drawRect(QRectF(x0 + 3, top + 2, cutL - x0 - 6, bot - top - 4)
                   .adjusted(0, 0, -(cutL - x0 - 6) * 0.6, 0));
    p.setBrush(ink::steel);
    p.drawRect(QRectF(x0 + 1, bot - 8, x1 - x0 - 2, 7));
    p.restore();
    QPainterPath cutBand;
    cutBand.addRect(QRectF(cutL - 3, top, 3, cutY - top));
    cutBand.addRect(QRectF(cutR, top, 3, cutY - top));
    cutBand.addRect(QRectF(cutL - 3, cutY, cutR - cutL + 6, 3));
    fillPath(p, cutBand, ink::steel, outlinePen(0.6));
    hatch(p, cutBand, 45, 2.2, detailPen(0.45, ink::white));
}

// The bolted cover and the end flanges.
void coverAndFlanges(QPainter& p, const Screw& s) {
    const qreal x0 = s.x0, x1 = s.x1, top = s.top;
    fillRect(p, QRectF(x0 - 3, top - 6, x1 - x0 + 6, 6), ink::steel, outlinePen(1.0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::hi);
    p.drawRect(QRectF(x0 - 2, top - 5, x1 - x0 + 4, 1.6));
    p.restore();
    for (qreal bx = x0 + 6; bx < x1; bx += 14)
        bolt(p, QPointF(bx, top - 3), 1.1);
    for (qreal fx : {x0, x1})
        fillRect(p, QRectF(fx - 3, top - 6, 6, s.bot - top + 10), ink::steel, outlinePen(1.0));
}

// An inlet hopper: its throat from `x0` to `x1`, its mouth `flare` wider each side at `mouth`
// above the foot, the lit and shaded inner faces reaching `lit` in from the mouth's corners,
// and the heap on it cresting at `crest` above the foot.
struct Hopper {
    qreal x0, x1, flare, mouth, lit, crest;
    std::uint32_t grain; // the heap's material seed
    bool seam;           // a line where the throat meets the funnel
};

// The inlet hopper `h` with its foot at `iy`, heaped with material.
void inletHopper(QPainter& p, qreal iy, const Hopper& h) {
    const qreal ix0 = h.x0, ix1 = h.x1;
    fillPoly(
        p,
        poly({QPointF(ix0 - h.flare, iy - h.mouth), QPointF(ix1 + h.flare, iy - h.mouth),
              QPointF(ix1, iy - 14), QPointF(ix1, iy), QPointF(ix0, iy), QPointF(ix0, iy - 14)}),
        ink::face, outlinePen(1.1));
    const qreal litEdge = h.flare - 2, litTop = h.mouth - 2;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::hi);
    p.drawPolygon(poly({QPointF(ix0 - litEdge, iy - litTop), QPointF(ix0 - h.lit, iy - litTop),
                        QPointF(ix0 + 4, iy - 14), QPointF(ix0 + 1, iy - 14)}));
    p.setBrush(ink::shade);
    p.drawPolygon(poly({QPointF(ix1 + litEdge, iy - litTop), QPointF(ix1 + h.lit, iy - litTop),
                        QPointF(ix1 - 4, iy - 14), QPointF(ix1 - 1, iy - 14)}));
    p.restore();
    if (h.seam) {
        p.save();
        p.setPen(detailPen(0.7));
        p.drawLine(QPointF(ix0, iy - 14), QPointF(ix1, iy - 14));
        p.restore();
    }
    const qreal rim = h.flare + 4, rimTop = h.mouth + 4;
    fillRect(p, QRectF(ix0 - rim, iy - rimTop, ix1 - ix0 + 2 * rim, 5), ink::steel,
             outlinePen(0.9));
    QPainterPath heap;
    heap.moveTo(ix0 - h.flare, iy - rimTop);
    heap.quadTo(QPointF((ix0 + ix1) / 2, iy - h.crest), QPointF(ix1 + h.flare, iy - rimTop));
    heap.closeSubpath();
    material(p, heap, h.grain);
}

// A drive stand's dimensions, across from the drive's `gx` and down from its axis: the deck
// from `deckX`, `deckW` wide, `drop` below the axis; the legs, in 10 from the deck's ends, down
// to feet at `footL` and `footR`; the cross braces from `braceL` and `braceR` under the deck.
struct Stand {
    qreal deckX, drop, deckW, footL, footR, braceL, braceR;
};

// The braced stand `st` under a drive whose axis is at (`gx`, `y`), down to `groundY`.
void bracedStand(QPainter& p, qreal gx, qreal y, qreal groundY, const Stand& st) {
    fillRect(p, QRectF(gx + st.deckX, y + st.drop, st.deckW, 5), ink::steel, outlinePen(0.9));
    const qreal legL = st.deckX + 10, legR = st.deckX + st.deckW - 10, legTop = st.drop + 5;
    fillPoly(p,
             poly({QPointF(gx + legL, y + legTop), QPointF(gx + legR, y + legTop),
                   QPointF(gx + st.footR, groundY), QPointF(gx + st.footL, groundY)}),
             ink::shade, outlinePen(1.0));
    const qreal braceTop = st.drop + 8;
    p.save();
    p.setPen(detailPen(0.6));
    p.drawLine(QPointF(gx + st.braceL, y + braceTop), QPointF(gx + (st.footR - 2), groundY - 4));
    p.drawLine(QPointF(gx + st.braceR, y + braceTop), QPointF(gx + (st.footL + 2), groundY - 4));
    p.restore();
}

// The drive beyond the head end: a braced stand, the geared motor and the coupling guard.
void screwDrive(QPainter& p, const Screw& s, qreal groundY) {
    const qreal yc = s.yc, gx = s.x1 + 12;
    bracedStand(p, gx, yc, groundY, {4, 34, 70, 20, 58, 20, 58});
    gearedMotor(p, gx, yc, 1.0);
    fillRect(p, QRectF(s.x1 + 3, yc - 11, 9, 22), ink::face, outlinePen(0.9));
}

// The U-trough and the flight seen end on, centred on `c`, flight radius `RR`.
void troughEndView(QPainter& q, const QPointF& c, qreal RR, qreal r) {
    QPainterPath trough;
    trough.moveTo(c + QPointF(-RR - 6, -RR - 6));
    trough.lineTo(c + QPointF(-RR - 6, 0));
    trough.arcTo(QRectF(c.x() - RR - 6, c.y() - RR - 6, 2 * RR + 12, 2 * RR + 12), 180, 180);
    trough.lineTo(c + QPointF(RR + 6, -RR - 6));
    trough.lineTo(c + QPointF(RR + 2, -RR - 6));
    trough.lineTo(c + QPointF(RR + 2, 0));
    trough.arcTo(QRectF(c.x() - RR - 2, c.y() - RR - 2, 2 * RR + 4, 2 * RR + 4), 0, -180);
    trough.lineTo(c + QPointF(-RR - 2, -RR - 6));
    trough.closeSubpath();
    QPainterPath loadSeg;
    loadSeg.addEllipse(c, RR + 2, RR + 2);
    QPainterPath below;
    below.addRect(QRectF(c.x() - RR - 3, c.y() - 2, 2 * RR + 6, 2 * RR));
    material(q, loadSeg.intersected(below), 25);
    fillEllipse(q, c, RR, RR, ink::face, outlinePen(1.0));
    QPainterPath litRing;
    litRing.addEllipse(c, RR, RR);
    QPainterPath inner;
    inner.addEllipse(c + QPointF(3, 3), RR - 2, RR - 2);
    fillPath(q, litRing.subtracted(inner), ink::hi, Qt::NoPen);
    fillEllipse(q, c, r + 1, r + 1, ink::steel, outlinePen(0.9));
    fillEllipse(q, c, 3, 3, ink::hole, detailPen(0.6));
    fillPath(q, trough, ink::steel, outlinePen(1.0));
    hatch(q, trough, 45, 2.4, detailPen(0.45, ink::white));
    fillRect(q, QRectF(c.x() - RR - 10, c.y() - RR - 10, 2 * RR + 20, 4), ink::shade,
             outlinePen(0.9));
}

} // namespace

void drawScrewConveyor(QPainter& p, int w, int h) {
    drawSheet(p, w, h);
    const qreal groundY = 284;
    const Screw s;
    screwSupports(p, s, groundY);
    outletSpout(p, s.bot, groundY, {262, 294, 0, 30, 4, 4, 6, 34, 40, 21});
    // the trough's back wall, seen inside
    fillRect(p, QRectF(s.x0, s.top, s.x1 - s.x0, s.bot - s.top), ink::deep, outlinePen(1.2));
    backFlights(p, s, h);
    troughLoad(p, s);
    cylinderH(p, QRectF(s.x0 - 14, s.yc - s.r, s.x1 - s.x0 + 32, 2 * s.r)); // shaft
    frontFlights(p, s, h);
    frontWall(p, s);
    coverAndFlanges(p, s);
    inletHopper(p, s.top - 6, {70, 118, 22, 52, 12, 84, 24, true});
    // tail bearing on the left end plate
    fillRect(p, QRectF(s.x0 - 16, s.yc - 12, 10, 24), ink::steel, outlinePen(1.0));
    bolt(p, QPointF(s.x0 - 11, s.yc - 7), 1.3);
    bolt(p, QPointF(s.x0 - 11, s.yc + 7), 1.3);
    screwDrive(p, s, groundY);
    groundLine(p, 8, w - 8, groundY);
    // pitch dimension and the centre line
    const qreal dx = s.sx0 + s.pitch * 1.0;
    dimension(p, QPointF(dx + s.pitch, s.yc - s.R), QPointF(dx + 2 * s.pitch, s.yc - s.R), 56);
    p.save();
    p.setPen(centrePen());
    p.drawLine(QPointF(s.x0 - 24, s.yc), QPointF(s.x1 + 10, s.yc));
    p.restore();
    // detail: end view of the U-trough with the flight
    const QPointF cc(360, 68);
    callout(p, cc, 48, QPointF(s.x1 - 10, s.top + 10),
            [&](QPainter& q) { troughEndView(q, cc + QPointF(0, 4), 26, s.r); });
}

namespace {

// A bucket on the belt at `base`, opening towards `t` (the direction of travel), hanging
// out along `n`; `sz` scales it, `full` heaps material in it.
void bucket(QPainter& p, const QPointF& base, const QPointF& t, const QPointF& n, qreal sz,
            bool full, std::uint32_t seed) {
    auto L = [&](qreal u, qreal v) { return base + t * (u * sz) + n * (v * sz); };
    QPainterPath b;
    b.moveTo(L(10, 0));
    b.lineTo(L(-5, 0));
    b.quadTo(L(-6, 12), L(1, 14));
    b.lineTo(L(12, 18));
    b.closeSubpath();
    fillPath(p, b, ink::face, outlinePen(0.9));
    QPainterPath lit;
    lit.moveTo(L(-3.5, 2));
    lit.quadTo(L(-4, 10.5), L(1, 12));
    lit.lineTo(L(3, 12.4));
    lit.quadTo(L(-1.5, 9), L(-1.5, 2));
    lit.closeSubpath();
    fillPath(p, lit, ink::hi, Qt::NoPen);
    if (full) {
        QPainterPath heap;
        heap.moveTo(L(10.5, 0.5));
        heap.quadTo(L(17, 8), L(12, 18));
        heap.closeSubpath();
        material(p, heap, seed);
    } else {
        p.save();
        p.setPen(outlinePen(1.6 * sz, ink::hole));
        p.drawLine(L(10, 1.2), L(11.6, 16.8));
        p.restore();
    }
    bolt(p, L(4, 1.6), 0.9 * sz);
}

// The bucket elevator's geometry: the casing round the axis cx (head radius HR, trunk
// half width hw, wall thickness wall), the head and boot pulleys at hc and bc (radius rp,
// the belt's centre line at rb), and the bin the discharge chute runs to.
struct Elevator {
    qreal groundY = 286, cx = 186, rp = 22, rb = rp + 1.5, hw = 48, HR = 54;
    QPointF hc{cx, 68}, bc{cx, 248};
    qreal wall = 5;
    qreal binX0 = 306, binX1 = 404, binTop = 160, binMid = (binX0 + binX1) / 2;
};

// The discharge chute's centre line: a straight run from the head down to the bin roof.
QPainterPath chuteLine(const Elevator& e) {
    QPainterPath line;
    line.moveTo(e.cx + 20, 44);
    line.lineTo(e.binMid, 116);
    line.lineTo(e.binMid, e.binTop - 12);
    return line;
}

// The area `width` wide along `path`, with square ends and mitred corners.
QPainterPath flatStroke(const QPainterPath& path, qreal width) {
    QPainterPathStroker st;
    st.setWidth(width);
    st.setJoinStyle(Qt::MiterJoin);
    st.setCapStyle(Qt::FlatCap);
    return st.createStroke(path).simplified();
}

// The casing's outline, head, trunk, boot and chute, moved inwards by `off`.
QPainterPath casing(const Elevator& e, qreal off) {
    const qreal cx = e.cx, HR = e.HR, hw = e.hw;
    const QPointF hc = e.hc;
    QPainterPath head;
    head.moveTo(cx - HR + off, 110);
    head.lineTo(cx - HR + off, hc.y());
    head.arcTo(QRectF(hc.x() - HR + off, hc.y() - HR + off, 2 * (HR - off), 2 * (HR - off)), 180,
               -180);
    head.lineTo(cx + HR - off, 110);
    head.closeSubpath();
    QPainterPath trunk;
    trunk.addRect(QRectF(cx - hw + off, 100, 2 * (hw - off), 140));
    QPainterPath boot;
    boot.addRoundedRect(QRectF(cx - HR + off, 218 + off, 2 * (HR - off), e.groundY - 218 - 2 * off),
                        8, 8);
    return head.united(trunk).united(boot).united(flatStroke(chuteLine(e), 28 - 2 * off));
}

// The bin the elevator fills: legs, cone, cylinder and roof.
void storageBin(QPainter& p, const Elevator& e) {
    const qreal binX0 = e.binX0, binX1 = e.binX1, binMid = e.binMid, binTop = e.binTop;
    const qreal cyBot = 230, coneBot = 258;
    for (qreal lx : {binX0 + 8, binX1 - 8})
        fillRect(p, QRectF(lx - 3, cyBot, 6, e.groundY - cyBot), ink::shade, outlinePen(0.8));
    p.save();
    p.setPen(detailPen(0.8));
    p.drawLine(QPointF(binX0 + 10, cyBot + 6), QPointF(binX1 - 10, e.groundY - 4));
    p.drawLine(QPointF(binX1 - 10, cyBot + 6), QPointF(binX0 + 10, e.groundY - 4));
    p.restore();
    fillPoly(p,
             poly({QPointF(binX0, cyBot), QPointF(binX1, cyBot), QPointF(binMid + 8, coneBot),
                   QPointF(binMid - 8, coneBot)}),
             ink::steel, outlinePen(1.0));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::hi);
    p.drawPolygon(poly({QPointF(binX0 + 8, cyBot + 1), QPointF(binX0 + 26, cyBot + 1),
                        QPointF(binMid - 3, coneBot - 1), QPointF(binMid - 7, coneBot - 1)}));
    p.restore();
    fillRect(p, QRectF(binMid - 7, coneBot, 14, 8), ink::shade, outlinePen(0.9));
    cylinderV(p, QRectF(binX0, binTop, binX1 - binX0, cyBot - binTop));
    QPainterPath roof;
    roof.moveTo(binX0 - 3, binTop + 1);
    roof.lineTo(binMid, binTop - 14);
    roof.lineTo(binX1 + 3, binTop + 1);
    roof.closeSubpath();
    fillPath(p, roof, ink::steel, outlinePen(1.0));
    p.save();
    p.setPen(detailPen(0.5, ink::deep));
    for (qreal y = binTop + 18; y < cyBot; y += 18)
        p.drawLine(QPointF(binX0 + 1, y), QPointF(binX1 - 1, y));
    p.restore();
}

// The inlet chute into the boot on the rising side, heaped with material.
void inletChute(QPainter& p, qreal cx, qreal HR) {
    const QPolygonF in =
        poly({QPointF(52, 180), QPointF(100, 180), QPointF(100, 188), QPointF(cx - HR, 234),
              QPointF(cx - HR, 262), QPointF(cx - HR - 16, 262), QPointF(76, 200), QPointF(60, 200),
              QPointF(52, 188)});
    fillPoly(p, in, ink::face, outlinePen(1.1));
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(ink::shade);
    p.drawPolygon(poly({QPointF(80, 201), QPointF(cx - HR - 16, 260), QPointF(cx - HR - 10, 260),
                        QPointF(88, 198)}));
    p.restore();
    fillRect(p, QRectF(48, 176, 56, 5), ink::steel, outlinePen(0.9));
    QPainterPath heap;
    heap.moveTo(50, 176);
    heap.quadTo(QPointF(76, 150), QPointF(102, 176));
    heap.closeSubpath();
    material(p, heap, 31);
}

// The load lying in the boot and sliding down the chute, inside the casing.
void casingLoad(QPainter& p, const Elevator& e, const QPainterPath& inner) {
    QPainterPath boot;
    boot.addRect(QRectF(e.cx - e.HR, 266, 2 * e.HR, 20));
    material(p, boot.intersected(inner), 32);
    QPainterPath slide;
    slide.moveTo(e.cx + 44, 66);
    slide.lineTo(e.binMid - 4, 124);
    slide.lineTo(e.binMid - 4, e.binTop - 12);
    QPainterPath flow = flatStroke(slide, 7).intersected(inner);
    material(p, flow, 33);
}

// The belt loop round both pulleys. Leaves the painter without a brush.
void elevatorBelt(QPainter& p, const Elevator& e) {
    const qreal xl = e.cx - e.rb, xr = e.cx + e.rb, rb = e.rb;
    const QPointF hc = e.hc, bc = e.bc;
    QPainterPath belt;
    belt.moveTo(xl, bc.y());
    belt.lineTo(xl, hc.y());
    belt.arcTo(QRectF(hc.x() - rb, hc.y() - rb, 2 * rb, 2 * rb), 180, -180);
    belt.lineTo(xr, bc.y());
    belt.arcTo(QRectF(bc.x() - rb, bc.y() - rb, 2 * rb, 2 * rb), 0, -180);
    hollowStroke(p, belt, 4.4, 2.6);
}

// Where a bucket `s` along the belt sits (from the boot, up the left): its base, its
// direction of travel, its outward normal, and whether it is still full.
struct BucketPose {
    QPointF pos, t, n;
    bool full = false;
};

BucketPose bucketPose(const Elevator& e, qreal s) {
    const qreal xl = e.cx - e.rb, xr = e.cx + e.rb, rb = e.rb;
    const QPointF hc = e.hc, bc = e.bc;
    const qreal a = bc.y() - hc.y(), arc = M_PI * rb;
    BucketPose b;
    if (s < a) {
        b.pos = QPointF(xl, bc.y() - s), b.t = QPointF(0, -1), b.n = QPointF(-1, 0),
        b.full = b.pos.y() < 252;
    } else if (s < a + arc) {
        const qreal u = (s - a) / rb;
        b.n = QPointF(-std::cos(u), -std::sin(u));
        b.pos = hc + b.n * rb;
        b.t = QPointF(std::sin(u), -std::cos(u));
        b.full = u < 1.7;
    } else if (s < 2 * a + arc) {
        b.pos = QPointF(xr, hc.y() + (s - a - arc)), b.t = QPointF(0, 1), b.n = QPointF(1, 0);
    } else {
        const qreal g = (s - 2 * a - arc) / rb;
        b.n = QPointF(std::cos(g), std::sin(g));
        b.pos = bc + b.n * rb;
        b.t = QPointF(-std::sin(g), std::cos(g));
    }
    return b;
}

// The buckets, every 24 px round the loop.
void elevatorBuckets(QPainter& p, const Elevator& e) {
    const qreal loop = 2 * (e.bc.y() - e.hc.y()) + 2 * (M_PI * e.rb);
    int k = 0;
    for (qreal s = 8; s < loop; s += 24, ++k) {
        const BucketPose b = bucketPose(e, s);
        bucket(p, b.pos + b.n * 1.5, b.t, b.n, 0.95, b.full, 40 + k);
    }
}

// Material thrown from the buckets into the chute. Leaves the painter without a pen.
void thrownMaterial(QPainter& p, qreal cx) {
    Rng rng(5);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 34; ++i) {
        const qreal u = rng.next();
        const QPointF c = QPointF(cx + 30, 30) + QPointF(u * 26, u * u * 30) +
                          QPointF(rng.range(-3, 3), rng.range(-4, 4));
        p.setBrush(rng.next() < 0.5 ? ink::mat : ink::matHi);
        const qreal r = rng.range(1.0, 2.0);
        p.drawEllipse(c, r, r);
    }
}

// The casing's walls in section, and the bolted flanges of the trunk.
void casingWalls(QPainter& p, const Elevator& e, const QPainterPath& outer,
                 const QPainterPath& inner) {
    const QPainterPath walls = outer.subtracted(inner);
    fillPath(p, walls, ink::steel, outlinePen(1.0));
    hatch(p, walls, 45, 2.4, detailPen(0.45, ink::hi));
    for (qreal y : {112.0, 158.0, 204.0}) {
        fillRect(p, QRectF(e.cx - e.hw - 3, y - 2, 2 * e.hw + 6, 4), ink::face, outlinePen(0.8));
        bolt(p, QPointF(e.cx - e.hw - 0.5, y), 1.1);
        bolt(p, QPointF(e.cx + e.hw + 0.5, y), 1.1);
    }
}

// The drive platform beside the head, with its brace, railing, gearbox and motor.
void drivePlatform(QPainter& p, const Elevator& e) {
    const qreal cx = e.cx, HR = e.HR;
    const qreal py = 104, x0 = cx - HR - 50;
    fillRect(p, QRectF(x0, py, 50, 4), ink::steel, outlinePen(0.9));
    p.save();
    p.setPen(outlinePen(2.4));
    p.drawLine(QPointF(x0 + 6, py + 4), QPointF(cx - e.hw, py + 30));
    p.setPen(outlinePen(1.0, ink::steel));
    p.drawLine(QPointF(x0 + 6, py + 4), QPointF(cx - e.hw, py + 30));
    p.setPen(outlinePen(0.8));
    p.drawLine(QPointF(x0, py - 20), QPointF(x0 + 14, py - 20));
    p.drawLine(QPointF(x0, py - 10), QPointF(x0 + 14, py - 10));
    p.drawLine(QPointF(x0 + 1, py - 20), QPointF(x0 + 1, py));
    p.drawLine(QPointF(x0 + 13, py - 20), QPointF(x0 + 13, py));
    p.restore();
    QPainterPath gb;
    gb.addRoundedRect(QRectF(cx - HR - 24, py - 26, 22, 26), 3, 3);
    fillPath(p, gb, ink::steel, outlinePen(1.0));
    fillRect(p, QRectF(cx - HR - 23, py - 25, 5, 24), ink::hi, Qt::NoPen);
    bolt(p, QPointF(cx - HR - 13, py - 13), 1.4);
    cylinderH(p, QRectF(cx - HR - 36, py - 21, 12, 16));
}

// Three full buckets on a length of belt, centred on `cc`.
void bucketsOnBelt(QPainter& q, const QPointF& cc) {
    fillRect(q, QRectF(cc.x() + 22, cc.y() - 60, 6, 120), ink::hole, outlinePen(1.0));
    for (qreal dy : {-54.0, 0.0, 54.0})
        bucket(q, QPointF(cc.x() + 21, cc.y() + 10 + dy), QPointF(0, -1), QPointF(-1, 0), 2.2, true,
               std::uint32_t(80 + dy));
}

} // namespace

void drawBucketElevator(QPainter& p, int w, int h) {
    drawSheet(p, w, h);
    const Elevator e;
    const QPainterPath outer = casing(e, 0), inner = casing(e, e.wall);
    storageBin(p, e);
    inletChute(p, e.cx, e.HR);
    fillPath(p, inner, ink::deep, Qt::NoPen); // casing interior
    casingLoad(p, e, inner);
    p.save();
    p.setClipPath(inner);
    elevatorBelt(p, e);
    elevatorBuckets(p, e);
    thrownMaterial(p, e.cx);
    p.restore();
    pulley(p, e.hc, e.rp, 6);
    pulley(p, e.bc, e.rp, 6);
    casingWalls(p, e, outer, inner);
    drivePlatform(p, e);
    groundLine(p, 8, w - 8, e.groundY);
    // detail: buckets on the belt
    const QPointF cc(52, 86);
    callout(p, cc, 42, QPointF(e.cx - e.rb - 12, 150), [&](QPainter& q) { bucketsOnBelt(q, cc); });
}

namespace {

// A chain sprocket with `teeth` teeth.
void sprocket(QPainter& p, const QPointF& c, qreal r, int teeth) {
    QPainterPath wheel;
    wheel.addEllipse(c, r - 2.5, r - 2.5);
    for (int i = 0; i < teeth; ++i) {
        const qreal a = 2 * M_PI * i / teeth;
        const QPointF u(std::cos(a), std::sin(a)), v(-u.y(), u.x());
        const qreal half = M_PI * r / teeth * 0.42;
        QPainterPath tooth;
        tooth.addPolygon(
            poly({c + u * (r - 3) + v * half * 1.3, c + u * (r + 3) + v * half * 0.55,
                  c + u * (r + 3) - v * half * 0.55, c + u * (r - 3) - v * half * 1.3}));
        wheel = wheel.united(tooth);
    }
    fillPath(p, wheel, ink::steel, outlinePen(0.9));
    QPainterPath lit;
    lit.addEllipse(c, r - 3.5, r - 3.5);
    QPainterPath cut;
    cut.addEllipse(c + QPointF(2, 2), r - 4.5, r - 4.5);
    fillPath(p, lit.subtracted(cut), ink::hi, Qt::NoPen);
    fillEllipse(p, c, r * 0.62, r * 0.62, ink::face, detailPen(0.6));
    for (int i = 0; i < 5; ++i) {
        const qreal a = 2 * M_PI * i / 5 + 0.3;
        fillEllipse(p, c + QPointF(std::cos(a), std::sin(a)) * r * 0.42, r * 0.09, r * 0.09,
                    ink::deep, detailPen(0.5));
    }
    fillEllipse(p, c, r * 0.22, r * 0.22, ink::shade, detailPen(0.6));
    fillEllipse(p, c, r * 0.08, r * 0.08, ink::hole, detailPen(0.5));
}

// Chain links along a straight run from a to b (side view): plates and pins.
void chainRun(QPainter& p, const QPointF& a, const QPointF& b, qreal pitch, qreal thick) {
    const QLineF l(a, b);
    const QPointF u = (b - a) / l.length(), n(-u.y(), u.x());
    int i = 0;
    for (qreal s = 0; s < l.length() - 0.1; s += pitch, ++i) {
        const QPointF p0 = a + u * s, p1 = a + u * std::min(s + pitch, l.length());
        const qreal th = i % 2 ? thick : thick * 0.72; // inner and outer links
        QPainterPath link;
        link.addPolygon(poly(
            {p0 + n * th / 2 - u, p1 + n * th / 2 + u, p1 - n * th / 2 + u, p0 - n * th / 2 - u}));
        link.closeSubpath();
        fillPath(p, link, i % 2 ? ink::face : ink::hi, detailPen(0.6));
        fillEllipse(p, p0, thick * 0.2, thick * 0.2, ink::shade, detailPen(0.45));
    }
}

// The drag chain conveyor's geometry: the casing's outside from x0 to x1 and top to bot,
// the tail and head sprockets (radius rs, the chain's centre line at rc), the outlet from
// ox0 to ox1 under the head.
struct DragChain {
    qreal groundY = 286;
    qreal x0 = 26, x1 = 330, top = 106, bot = 210;
    qreal rs = 25;
    QPointF tail{x0 + 36, 158}, head{x1 - 36, 158};
    qreal wall = 5;
    qreal ox0 = x1 - 74, ox1 = x1 - 40;
    qreal rc = rs + 1;
    qreal yTop = tail.y() - rc, yBot = tail.y() + rc;
};

// The legs under the casing and their diagonal braces.
void chainSupports(QPainter& p, const DragChain& d) {
    const qreal bot = d.bot, groundY = d.groundY;
    for (qreal sx : {70.0, 180.0, 290.0}) {
        fillRect(p, QRectF(sx - 4, bot, 8, groundY - bot), ink::shade, outlinePen(0.9));
        fillRect(p, QRectF(sx - 1, bot + 1, 2, groundY - bot - 2), ink::steel, Qt::NoPen);
        fillRect(p, QRectF(sx - 9, groundY - 3, 18, 3), ink::steel, outlinePen(0.7));
    }
    p.save();
    p.setPen(outlinePen(2.4));
    p.drawLine(QPointF(74, bot + 4), QPointF(176, groundY - 6));
    p.drawLine(QPointF(184, bot + 4), QPointF(286, groundY - 6));
    p.setPen(outlinePen(1.0, ink::steel));
    p.drawLine(QPointF(74, bot + 4), QPointF(176, groundY - 6));
    p.drawLine(QPointF(184, bot + 4), QPointF(286, groundY - 6));
    p.restore();
}

// The casing's inside, open through the walls at the inlet and the outlet.
QPainterPath chainCasingInside(const DragChain& d) {
    const qreal wall = d.wall;
    QPainterPath inner;
    inner.addRoundedRect(
        QRectF(d.x0 + wall, d.top + wall, d.x1 - d.x0 - 2 * wall, d.bot - d.top - 2 * wall), 6, 6);
    QPainterPath inletGap, outletGap;
    inletGap.addRect(QRectF(74, d.top - 1, 40, wall + 2));
    outletGap.addRect(QRectF(d.ox0 + 4, d.bot - wall - 1, d.ox1 - d.ox0 - 8, wall + 2));
    return inner.united(inletGap).united(outletGap);
}

// The bed of material dragged along the floor, and what drops into the outlet.
void chainBed(QPainter& p, const DragChain& d) {
    const qreal x0 = d.x0, x1 = d.x1, bot = d.bot;
    Rng rng(8);
    QPainterPath bed;
    bed.moveTo(x0, bot);
    for (qreal x = x0; x <= d.ox1; x += 5)
        bed.lineTo(x, bot - 24 + 4 * (x - x0) / (x1 - x0) + rng.range(-1.2, 1.2));
    bed.lineTo(d.ox1 - 4, bot);
    bed.closeSubpath();
    material(p, bed, 53);
    QPainterPath fall;
    fall.addRect(QRectF(d.ox0 + 8, bot - 12, d.ox1 - d.ox0 - 16, 14));
    material(p, fall, 54);
}

// A flight standing out from the chain at `at` along `n`; the carrying ones are lit.
void chainFlight(QPainter& p, const QPointF& at, const QPointF& n, bool carrying) {
    const QPointF u(-n.y(), n.x());
    QPolygonF f = poly({at + u * 2.2, at + u * 2.2 + n * 16, at - u * 2.2 + n * 16, at - u * 2.2});
    fillPoly(p, f, carrying ? ink::hi : ink::face, outlinePen(0.8));
    p.save();
    p.setPen(detailPen(0.5, ink::shade));
    p.drawLine(at + n * 4, at + n * 15);
    p.restore();
}

// The flights along both strands and round both sprockets.
void chainFlights(QPainter& p, const DragChain& d) {
    for (qreal x = d.tail.x() + 6; x < d.head.x() - 4; x += 28)
        chainFlight(p, QPointF(x, d.yBot + 2), QPointF(0, 1), true);
    for (qreal x = d.tail.x() + 20; x < d.head.x() - 4; x += 28)
        chainFlight(p, QPointF(x, d.yTop - 2), QPointF(0, -1), false);
    for (int i = 0; i < 3; ++i) {
        for (const QPointF& c : {d.head, d.tail}) {
            const qreal sgn = c == d.head ? 1 : -1;
            const qreal a = (-50 + 50 * i) * M_PI / 180;
            const QPointF n(sgn * std::cos(a), std::sin(a));
            chainFlight(p, c + n * (d.rc + 2), n, false);
        }
    }
}

// The chain's two strands and its wraps round the sprockets, with the sprockets.
void chainLoop(QPainter& p, const DragChain& d) {
    const qreal rc = d.rc;
    chainRun(p, QPointF(d.tail.x(), d.yTop), QPointF(d.head.x(), d.yTop), 8, 5);
    chainRun(p, QPointF(d.tail.x(), d.yBot), QPointF(d.head.x(), d.yBot), 8, 5);
    for (const QPointF& c : {d.head, d.tail}) {
        p.save();
        p.setBrush(Qt::NoBrush);
        p.setPen(outlinePen(6.2));
        p.drawEllipse(c, rc, rc);
        p.setPen(outlinePen(4.2, ink::face));
        p.drawEllipse(c, rc, rc);
        QPen pins(ink::shade, 1.6);
        pins.setDashPattern({0.6, 3.4});
        pins.setCapStyle(Qt::RoundCap);
        p.setPen(pins);
        p.drawEllipse(c, rc, rc);
        p.restore();
        sprocket(p, c, d.rs - 1, 11);
    }
}

// The drive beyond the head end: a braced stand and a geared motor on the head's axis.
void chainDrive(QPainter& p, const DragChain& d) {
    const qreal gx = d.x1 + 6, hy = d.head.y();
    bracedStand(p, gx, hy, d.groundY, {2, 26, 62, 16, 50, 17, 49});
    gearedMotor(p, gx, hy, 0.86);
}

// The chain and a flight seen from above, centred on `cc`.
void chainFromAbove(QPainter& q, const QPointF& cc) {
    const qreal y = cc.y() + 2;
    for (int i = -3; i <= 3; ++i) {
        const qreal x = cc.x() + i * 16;
        const bool outerLink = i % 2 != 0;
        const qreal gap = outerLink ? 9 : 5.5;
        for (qreal sgn : {-1.0, 1.0}) {
            QPainterPath plate;
            plate.addRoundedRect(QRectF(x - 10, y + sgn * gap - 2.2, 20, 4.4), 2.2, 2.2);
            fillPath(q, plate, outerLink ? ink::hi : ink::face, outlinePen(0.8));
        }
        if (!outerLink)
            fillRect(q, QRectF(x - 6, y - 3.5, 12, 7), ink::deep, detailPen(0.6));
        fillRect(q, QRectF(x - 9.5, y - 12, 3, 24), ink::steel, detailPen(0.6));
        fillRect(q, QRectF(x + 6.5, y - 12, 3, 24), ink::steel, detailPen(0.6));
    }
    // a flight across the chain
    fillRect(q, QRectF(cc.x() - 3, y - 38, 6, 76), ink::face, outlinePen(1.0));
    fillRect(q, QRectF(cc.x() - 2, y - 37, 2, 74), ink::hi, Qt::NoPen);
    bolt(q, QPointF(cc.x(), y - 16), 1.6);
    bolt(q, QPointF(cc.x(), y + 16), 1.6);
}

// The casing in section: inside it the bed, the return rail, the flights and the chain;
// round it the hatched walls.
void chainCasing(QPainter& p, const DragChain& d) {
    QPainterPath outer;
    outer.addRoundedRect(QRectF(d.x0, d.top, d.x1 - d.x0, d.bot - d.top), 10, 10);
    const QPainterPath inner = chainCasingInside(d);
    fillPath(p, inner, ink::deep, Qt::NoPen);
    p.save();
    p.setClipPath(inner);
    chainBed(p, d);
    // the return rail
    fillRect(p, QRectF(d.tail.x() + d.rs, d.top + 8, d.head.x() - d.tail.x() - 2 * d.rs, 3),
             ink::steel, outlinePen(0.6));
    chainFlights(p, d);
    chainLoop(p, d);
    p.restore();
    const QPainterPath walls = outer.subtracted(inner);
    fillPath(p, walls, ink::steel, outlinePen(1.0));
    hatch(p, walls, 45, 2.4, detailPen(0.45, ink::hi));
}

} // namespace

void drawDragChain(QPainter& p, int w, int h) {
    drawSheet(p, w, h);
    const DragChain d;
    chainSupports(p, d);
    outletSpout(p, d.bot, d.groundY, {d.ox0, d.ox1, 2, 26, 5, 3, 8, 30, 34, 51});
    chainCasing(p, d);
    inletHopper(p, d.top, {74, 114, 18, 48, 9, 78, 55, false});
    // flange bolts along the casing
    for (qreal x = d.x0 + 14; x < d.x1 - 10; x += 24) {
        bolt(p, QPointF(x, d.top + 2.5), 1.0);
        bolt(p, QPointF(x, d.bot - 2.5), 1.0);
    }
    chainDrive(p, d);
    groundLine(p, 8, w - 8, d.groundY);
    dimension(p, QPointF(d.tail.x(), d.top), QPointF(d.head.x(), d.top), 66);
    // detail: the chain and a flight seen from above
    const QPointF cc(372, 70);
    callout(p, cc, 46, QPointF(d.head.x() - 40, d.yTop - 8),
            [&](QPainter& q) { chainFromAbove(q, cc); });
}

} // namespace assetgen::pf
