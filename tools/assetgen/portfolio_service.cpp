// SPDX-License-Identifier: GPL-3.0-or-later
// Work pictures 8 to 10: lubrication, weld inspection, 3D drawing.
#include "portfolio_style.h"

#include <QTransform>

#include <cmath>
#include <vector>

namespace assetgen::pf {

namespace {

// Extrudes a closed profile by `depth` (oblique view) and fills the side walls facet by
// facet, each in the tone of the way it faces: up is lit, right is in shadow.
void extrude(QPainter& p, const QPolygonF& profile, const QPointF& depth) {
    const int n = profile.size();
    for (int i = 0; i < n; ++i) {
        const QPointF a = profile[i], b = profile[(i + 1) % n];
        QPointF e = b - a;
        const qreal len = std::hypot(e.x(), e.y());
        if (len < 1e-6)
            continue;
        e /= len;
        const QPointF nrm(e.y(), -e.x()); // outward for a clockwise (screen) profile
        // a wall is seen only if its normal leans the way the back face is shifted
        if (nrm.x() * depth.x() + nrm.y() * depth.y() <= 0)
            continue;
        const qreal lit = -nrm.y() * 0.8 - nrm.x() * 0.6; // light from the top left
        const QColor& c = lit > 0.35 ? ink::hi : (lit > -0.2 ? ink::steel : ink::shade);
        p.save();
        p.setPen(QPen(c, 0.6));
        p.setBrush(c);
        p.drawPolygon(poly({a, b, b + depth, a + depth}));
        p.restore();
    }
}

// The bearing housing's end profile: base with feet, neck and a round cap around c.
QPolygonF pillowProfile(const QPointF& c, qreal R, qreal baseY) {
    QPolygonF q;
    const qreal half = R * 1.75, baseH = R * 0.3;
    q << QPointF(c.x() - half, baseY) << QPointF(c.x() - half, baseY - baseH)
      << QPointF(c.x() - R * 0.95, baseY - baseH);
    // up the neck and round the cap (clockwise on screen: left side up, over, right side down)
    const int n = 28;
    for (int i = 0; i <= n; ++i) {
        const qreal a = M_PI + M_PI * i / n; // 180° → 360° goes over the top on screen
        q << c + QPointF(std::cos(a), std::sin(a)) * R;
    }
    q << QPointF(c.x() + R * 0.95, baseY - baseH) << QPointF(c.x() + half, baseY - baseH)
      << QPointF(c.x() + half, baseY);
    return q;
}

// An oblique cylinder along `depth` from front centre c, radius r: side band and the
// front end disc.
void obliqueShaft(QPainter& p, const QPointF& c, qreal r, const QPointF& depth) {
    const QPointF u = depth / std::hypot(depth.x(), depth.y());
    const QPointF n(-u.y(), u.x());
    fillPoly(p, poly({c + n * r, c + n * r + depth, c - n * r + depth, c - n * r}), ink::face,
             Qt::NoPen);
    fillPoly(p,
             poly({c + n * r * 0.2, c + n * r * 0.2 + depth, c - n * r * 0.45 + depth,
                   c - n * r * 0.45}),
             ink::hi, Qt::NoPen);
    fillPoly(p, poly({c + n * r, c + n * r + depth, c + n * r * 0.6 + depth, c + n * r * 0.6}),
             ink::shade, Qt::NoPen);
    p.save();
    p.setPen(outlinePen(1.0));
    p.drawLine(c + n * r, c + n * r + depth);
    p.drawLine(c - n * r, c - n * r + depth);
    p.restore();
}

// The pillow block's housing round the bearing centre `c` (cap radius R), standing on
// `baseY`: the shaft behind it, the walls seen obliquely along `D`, the front face and the
// lit rim of the cap.
void pillowHousing(QPainter& p, const QPointF& c, qreal R, qreal rs, const QPointF& D,
                   qreal baseY) {
    obliqueShaft(p, c + D, rs, D * 2.2);
    const QPolygonF prof = pillowProfile(c, R, baseY);
    extrude(p, prof, D);
    p.save();
    p.setPen(outlinePen(1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(prof.translated(D));
    p.restore();
    fillPoly(p, prof, ink::face, outlinePen(1.2));
    QPainterPath cap;
    cap.addEllipse(c, R - 2, R - 2);
    QPainterPath cut;
    cut.addEllipse(c + QPointF(4, 4), R - 4, R - 4);
    QPainterPath upper;
    upper.addRect(QRectF(c.x() - R, c.y() - R, 2 * R, R));
    fillPath(p, cap.subtracted(cut).intersected(upper), ink::hi, Qt::NoPen);
}

// The seal, the bearing's end and the shaft (radius rs) coming out towards us, keyed,
// with its centre line.
void shaftEnd(QPainter& p, const QPointF& c, qreal R, qreal rs, const QPointF& D) {
    fillEllipse(p, c, R * 0.62, R * 0.62, ink::steel, outlinePen(1.0));
    fillEllipse(p, c, R * 0.48, R * 0.48, ink::shade, detailPen(0.7));
    obliqueShaft(p, c - D * 1.1, rs, D * 1.1);
    fillEllipse(p, c - D * 1.1, rs, rs, ink::hi, outlinePen(1.1));
    fillEllipse(p, c - D * 1.1, rs * 0.55, rs * 0.55, ink::face, detailPen(0.6));
    fillRect(p, QRectF((c - D * 1.1).x() - 2.5, (c - D * 1.1).y() - rs, 5, 5), ink::shade,
             detailPen(0.6)); // keyway
    p.save();
    p.setPen(centrePen());
    p.drawLine(c - D * 1.1 - D * 0.3, c + D * 3.4);
    p.restore();
}

// The hold-down bolts in the housing's feet, on `baseY`.
void holdDownBolts(QPainter& p, const QPointF& c, qreal R, qreal baseY) {
    for (qreal s : {-1.0, 1.0}) {
        const QPointF b(c.x() + s * R * 1.38, baseY - R * 0.3);
        fillRect(p, QRectF(b.x() - 6, b.y() - 5, 12, 5), ink::steel, outlinePen(0.8));
        fillRect(p, QRectF(b.x() - 2.5, b.y() - 9, 5, 4), ink::face, outlinePen(0.7));
    }
}

// The grease nipple standing on `top`.
void greaseNipple(QPainter& p, const QPointF& top) {
    fillRect(p, QRectF(top.x() - 5, top.y() - 9, 10, 9), ink::steel, outlinePen(0.9));
    fillRect(p, QRectF(top.x() - 2.2, top.y() - 15, 4.4, 6), ink::face, outlinePen(0.8));
    fillEllipse(p, top + QPointF(0, -17), 3.2, 3.2, ink::hi, outlinePen(0.8));
}

// The braided hose from the gun's nozzle down to the coupler pressed on the nipple.
void greaseHose(QPainter& p, const QPointF& nozzle, const QPointF& coupler) {
    QPainterPath hose;
    hose.moveTo(nozzle);
    hose.cubicTo(nozzle + QPointF(-6, 40), coupler + QPointF(40, -50), coupler + QPointF(0, -8));
    hollowStroke(p, hose, 6.6, 4.4);
    QPen braid(ink::steel, 4.4);
    braid.setDashPattern({0.35, 0.9});
    strokePath(p, hose, braid);
    fillRect(p, QRectF(coupler.x() - 4.5, coupler.y() - 10, 9, 12), ink::hi, outlinePen(0.9));
    fillRect(p, QRectF(coupler.x() - 3, coupler.y() + 2, 6, 5), ink::steel, outlinePen(0.8));
}

// The grease gun in its own frame `g`: the head at the origin, the barrel along +x.
void greaseGun(QPainter& p, const QTransform& g) {
    p.save();
    p.setTransform(g, true);
    // barrel
    cylinderH(p, QRectF(18, -17, 80, 34));
    p.save();
    p.setPen(detailPen(0.6, ink::deep));
    p.drawLine(QPointF(30, -17), QPointF(30, 17));
    p.drawLine(QPointF(86, -17), QPointF(86, 17));
    p.restore();
    // end cap and plunger handle
    QPainterPath cap;
    cap.addRoundedRect(QRectF(96, -19, 10, 38), 3, 3);
    fillPath(p, cap, ink::steel, outlinePen(1.0));
    fillRect(p, QRectF(106, -2.5, 10, 5), ink::face, outlinePen(0.9));
    fillRect(p, QRectF(116, -9, 5, 18), ink::hi, outlinePen(0.9));
    // head
    QPainterPath hd;
    hd.addRoundedRect(QRectF(-18, -21, 38, 42), 5, 5);
    fillPath(p, hd, ink::steel, outlinePen(1.1));
    fillRect(p, QRectF(-16, -19, 6, 38), ink::hi, Qt::NoPen);
    fillRect(p, QRectF(-14, 20, 8, 6), ink::face, outlinePen(0.9));
    bolt(p, QPointF(8, -10), 1.8);
    // lever on its pivot, running along the barrel
    fillEllipse(p, QPointF(-8, -24), 4, 4, ink::face, outlinePen(0.9));
    fillPoly(p, poly({QPointF(-10, -27), QPointF(86, -35), QPointF(87, -29), QPointF(-6, -21)}),
             ink::face, outlinePen(1.0));
    QPainterPath grip;
    grip.addRoundedRect(QRectF(50, -38, 40, 9), 4, 4);
    fillPath(p, grip, ink::deep, outlinePen(1.0));
    p.restore();
}

// The oil can's body standing on (bx, by), with its shoulder, and its thumb pump.
void oilCanBody(QPainter& p, qreal bx, qreal by) {
    fillPoly(p,
             poly({QPointF(bx - 38, by), QPointF(bx + 38, by), QPointF(bx + 28, by - 56),
                   QPointF(bx - 28, by - 56)}),
             ink::face, outlinePen(1.1));
    fillPoly(p,
             poly({QPointF(bx - 30, by - 2), QPointF(bx - 20, by - 2), QPointF(bx - 14, by - 54),
                   QPointF(bx - 22, by - 54)}),
             ink::hi, Qt::NoPen);
    fillPoly(p,
             poly({QPointF(bx + 22, by - 2), QPointF(bx + 36, by - 2), QPointF(bx + 27, by - 54),
                   QPointF(bx + 18, by - 54)}),
             ink::shade, Qt::NoPen);
    p.save();
    p.setPen(outlinePen(1.1));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(poly({QPointF(bx - 38, by), QPointF(bx + 38, by), QPointF(bx + 28, by - 56),
                        QPointF(bx - 28, by - 56)}));
    p.setPen(detailPen(0.6, ink::deep));
    p.drawLine(QPointF(bx - 35, by - 16), QPointF(bx + 35, by - 16));
    p.drawLine(QPointF(bx - 31, by - 46), QPointF(bx + 31, by - 46));
    p.restore();
    fillPoly(p,
             poly({QPointF(bx - 28, by - 56), QPointF(bx + 28, by - 56), QPointF(bx + 10, by - 70),
                   QPointF(bx - 10, by - 70)}),
             ink::steel, outlinePen(1.0));
    fillRect(p, QRectF(bx + 12, by - 80, 6, 14), ink::face, outlinePen(0.8));
    fillRect(p, QRectF(bx + 8, by - 84, 16, 5), ink::hi, outlinePen(0.8));
}

// The oil can's spout from `s0` over to `tip`, a drop of oil falling from it.
void oilCanSpout(QPainter& p, const QPointF& s0, const QPointF& tip) {
    p.save();
    QPen sp = outlinePen(5.6);
    p.setPen(sp);
    p.drawLine(s0, tip);
    p.setPen(outlinePen(3.4, ink::hi));
    p.drawLine(s0, tip);
    p.restore();
    fillRect(p, QRectF(s0.x() - 5, s0.y() - 3, 10, 6), ink::steel, outlinePen(0.8));
    QPainterPath drop;
    const QPointF d = tip + QPointF(-2, 12);
    drop.moveTo(d + QPointF(0, -7));
    drop.cubicTo(d + QPointF(1.5, -3), d + QPointF(4.2, 0), d + QPointF(0, 3.6));
    drop.cubicTo(d + QPointF(-4.2, 0), d + QPointF(-1.5, -3), d + QPointF(0, -7));
    fillPath(p, drop, ink::mat, outlinePen(0.8, ink::matHi));
}

// A section through the ball bearing centred on `cc`, greased between the rings.
void bearingSection(QPainter& q, const QPointF& cc) {
    const qreal ro = 45, ri = 19;
    QPainterPath outer;
    outer.addEllipse(cc, ro, ro);
    QPainterPath outerIn;
    outerIn.addEllipse(cc, ro - 9, ro - 9);
    QPainterPath innerRing;
    innerRing.addEllipse(cc, ri + 8, ri + 8);
    QPainterPath bore;
    bore.addEllipse(cc, ri, ri);
    QPainterPath gap = outerIn.subtracted(innerRing);
    material(q, gap, 91);
    const int balls = 9;
    const qreal rp = (ro - 9 + ri + 8) / 2, rb = (ro - 9 - ri - 8) / 2 - 0.8;
    for (int i = 0; i < balls; ++i) {
        const qreal a = 2 * M_PI * i / balls;
        const QPointF bc = cc + QPointF(std::cos(a), std::sin(a)) * rp;
        fillEllipse(q, bc, rb, rb, ink::face, outlinePen(0.9));
        fillEllipse(q, bc + QPointF(-rb * 0.3, -rb * 0.3), rb * 0.35, rb * 0.35, ink::white,
                    Qt::NoPen);
    }
    const QPainterPath ring1 = outer.subtracted(outerIn), ring2 = innerRing.subtracted(bore);
    fillPath(q, ring1, ink::steel, outlinePen(1.0));
    hatch(q, ring1, 45, 2.4, detailPen(0.45, ink::hi));
    fillPath(q, ring2, ink::steel, outlinePen(1.0));
    hatch(q, ring2, -45, 2.4, detailPen(0.45, ink::hi));
    fillEllipse(q, cc, ri, ri, ink::face, outlinePen(1.0));
    fillEllipse(q, cc, ri * 0.4, ri * 0.4, ink::shade, detailPen(0.6));
}

} // namespace

void drawLubrication(QPainter& p, int w, int h) {
    drawSheet(p, w, h);
    const qreal groundY = 268;
    const QPointF D(34, -20); // depth of the oblique view
    const QPointF c(150, 194);
    const qreal R = 52, rs = 15;
    // foundation beam
    fillRect(p, QRectF(44, groundY - 6, 236, 6), ink::steel, outlinePen(0.9));
    fillRect(p, QRectF(45, groundY - 5, 234, 1.5), ink::hi, Qt::NoPen);
    pillowHousing(p, c, R, rs, D, groundY - 6);
    shaftEnd(p, c, R, rs, D);
    holdDownBolts(p, c, R, groundY - 6);
    // grease nipple on top of the cap, half-way back
    const QPointF top = c + QPointF(0, -R) + D * 0.45;
    greaseNipple(p, top);
    // the grease gun's frame: the head at `head`, the barrel rising to the right
    const QPointF head(288, 72);
    const qreal ang = -14;
    QTransform g;
    g.translate(head.x(), head.y());
    g.rotate(ang);
    greaseHose(p, g.map(QPointF(-10, 22)), top + QPointF(0, -26));
    greaseGun(p, g);
    // oil can on the right, its spout reaching over to the shaft end
    const qreal bx = 352, by = groundY;
    oilCanBody(p, bx, by);
    oilCanSpout(p, QPointF(bx - 6, by - 70), QPointF(250, 110));
    groundLine(p, 8, w - 8, groundY);
    // detail: section through the ball bearing with grease
    const QPointF cc(70, 72);
    callout(p, cc, 56, c + QPointF(-R * 0.55, -R * 0.4),
            [&](QPainter& q) { bearingSection(q, cc); });
}

namespace {

// The weld bead seen from above: a band with ripples.
void beadTop(QPainter& p, const QPointF& c, qreal len, qreal wdt, qreal angle) {
    p.save();
    p.translate(c);
    p.rotate(angle);
    fillRect(p, QRectF(-len / 2, -wdt * 2.2, len, wdt * 4.4), ink::face, Qt::NoPen);
    // plates' butt line and the bead
    QPainterPath bead;
    bead.addRoundedRect(QRectF(-len / 2 - 10, -wdt / 2, len + 20, wdt), wdt / 2, wdt / 2);
    fillPath(p, bead, ink::hi, outlinePen(1.0));
    p.setPen(detailPen(0.7, ink::steel));
    for (qreal x = -len / 2; x < len / 2 + 6; x += 4.5) {
        QPainterPath rip;
        rip.moveTo(x - 3, -wdt / 2 + 1.2);
        rip.quadTo(QPointF(x + 3.5, 0), QPointF(x - 3, wdt / 2 - 1.2));
        p.drawPath(rip);
    }
    // a surface crack found by the eye
    QPen crack(ink::hole, 1.2);
    crack.setCapStyle(Qt::RoundCap);
    p.setPen(crack);
    p.drawPolyline(poly({QPointF(6, -wdt / 2 - 1), QPointF(9, -wdt / 2 - 4),
                         QPointF(8, -wdt / 2 - 7), QPointF(12, -wdt / 2 - 11)}));
    p.restore();
}

} // namespace

namespace {

// The plates in section, hatched, with the groove cut out.
void weldPlates(QPainter& p, int w, const QPainterPath& weld, qreal y0, qreal t) {
    QPainterPath plates;
    plates.addRect(QRectF(10, y0, w - 20, t));
    plates = plates.subtracted(weld);
    fillPath(p, plates, ink::steel, outlinePen(1.2));
    hatch(p, plates, 45, 4, detailPen(0.5, ink::hi));
}

// The heat-affected zone beside the groove, its border dashed.
void heatAffectedZone(QPainter& p, const QPainterPath& weld, qreal y0, qreal y1, qreal xw,
                      qreal half) {
    QPainterPath haz;
    haz.moveTo(xw - half - 10, y0);
    haz.lineTo(xw - 7, y1);
    haz.lineTo(xw + 7, y1);
    haz.lineTo(xw + half + 10, y0);
    haz.closeSubpath();
    haz = haz.subtracted(weld);
    fillPath(p, haz, ink::face, Qt::NoPen);
    hatch(p, haz, 45, 4, detailPen(0.5, ink::hi));
    p.save();
    p.setPen(hiddenPen(0.6));
    p.setBrush(Qt::NoBrush);
    p.drawPath(haz);
    p.restore();
}

// The weld metal, with its passes.
void weldMetal(QPainter& p, const QPainterPath& weld, qreal y1, qreal xw, qreal t) {
    fillPath(p, weld, ink::hi, outlinePen(1.1));
    p.save();
    p.setClipPath(weld);
    p.setPen(detailPen(0.6, ink::steel));
    for (int i = 1; i <= 5; ++i) {
        const qreal y = y1 - t * i / 5.6;
        const qreal hw = 2.5 + (y1 - y) * std::tan(30 * M_PI / 180);
        QPainterPath pass;
        pass.moveTo(xw - hw, y + 1);
        pass.quadTo(QPointF(xw - hw / 2, y - 5), QPointF(xw, y));
        pass.quadTo(QPointF(xw + hw / 2, y - 5), QPointF(xw + hw, y + 1));
        p.drawPath(pass);
    }
    p.restore();
}

// The flaw: lack of fusion along the right bevel.
void fusionFlaw(QPainter& p, const QPointF& flaw) {
    QPainterPath f;
    f.addEllipse(flaw, 2.2, 5.5);
    QTransform r;
    r.translate(flaw.x(), flaw.y());
    r.rotate(-30);
    r.translate(-flaw.x(), -flaw.y());
    fillPath(p, r.map(f), ink::hole, outlinePen(0.8, ink::white));
}

// The ultrasonic beam: down from the probe, off the back wall, up to the flaw.
void ultrasonicBeam(QPainter& p, const QPointF& exitPt, const QPointF& bounce,
                    const QPointF& flaw) {
    QColor beam = ink::line;
    beam.setAlpha(70);
    const qreal spread = 5;
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(beam);
    p.drawPolygon(poly({exitPt + QPointF(-spread * 0.4, 0), exitPt + QPointF(spread * 0.4, 0),
                        bounce + QPointF(spread, 0), bounce + QPointF(-spread, 0)}));
    p.drawPolygon(poly({bounce + QPointF(-spread, 0), bounce + QPointF(spread, 0),
                        flaw + QPointF(spread * 1.6, 0), flaw + QPointF(-spread * 1.6, 0)}));
    QPen ray(ink::white, 0.9);
    ray.setDashPattern({5, 2.5});
    p.setPen(ray);
    p.drawLine(exitPt, bounce);
    p.drawLine(bounce, flaw);
    p.restore();
    // beam angle
    p.save();
    p.setPen(dimPen());
    p.drawLine(exitPt, exitPt + QPointF(0, 30));
    p.drawArc(QRectF(exitPt.x() - 22, exitPt.y() - 22, 44, 44), -90 * 16, 30 * 16);
    p.restore();
}

// The angle probe on the left plate, its beam leaving at `exitPt`.
void angleProbe(QPainter& p, const QPointF& exitPt, qreal y0) {
    const QPointF e = exitPt;
    QPolygonF wedge = poly({QPointF(e.x() - 26, y0), QPointF(e.x() + 10, y0),
                            QPointF(e.x() + 10, y0 - 12), QPointF(e.x() - 26, y0 - 26)});
    fillPoly(p, wedge, ink::face, outlinePen(1.1));
    fillPoly(p,
             poly({QPointF(e.x() - 25, y0 - 24), QPointF(e.x() - 14, y0 - 18),
                   QPointF(e.x() - 14, y0 - 1), QPointF(e.x() - 25, y0 - 1)}),
             ink::hi, Qt::NoPen);
    fillPoly(p,
             poly({QPointF(e.x() - 24, y0 - 26), QPointF(e.x() + 8, y0 - 10),
                   QPointF(e.x() + 8, y0 - 22), QPointF(e.x() - 12, y0 - 40),
                   QPointF(e.x() - 24, y0 - 40)}),
             ink::steel, outlinePen(1.1));
    // the crystal, tilted with the wedge
    p.save();
    p.setPen(outlinePen(2.2, ink::signal));
    p.drawLine(QPointF(e.x() - 20, y0 - 23), QPointF(e.x() + 2, y0 - 12));
    p.restore();
    fillRect(p, QRectF(e.x() - 22, y0 - 48, 10, 8), ink::face, outlinePen(0.9));
}

// A steel case `box` with corners of radius `corner`, outlined `outline` wide; a lit edge, 3
// wide, runs along its top and left `inset` in from the outline, its corners of radius
// `litCorner`.
void steelCase(QPainter& p, const QRectF& box, qreal corner, qreal outline, qreal inset,
               qreal litCorner) {
    QPainterPath body;
    body.addRoundedRect(box, corner, corner);
    fillPath(p, body, ink::steel, outlinePen(outline));
    QPainterPath lit;
    lit.addRoundedRect(box.adjusted(inset, inset, -inset, -inset), litCorner, litCorner);
    QPainterPath litCut;
    litCut.addRoundedRect(box.adjusted(inset + 3, inset + 3, -inset, -inset), litCorner, litCorner);
    fillPath(p, lit.subtracted(litCut), ink::hi, Qt::NoPen);
}

// The screen's graticule: ten divisions across, eight down, in faint signal green.
void aScanGraticule(QPainter& p, const QRectF& scr) {
    QColor gl = ink::signal;
    gl.setAlpha(60);
    p.setPen(QPen(gl, 0.5));
    for (int i = 1; i < 10; ++i)
        p.drawLine(QPointF(scr.left() + scr.width() * i / 10, scr.top()),
                   QPointF(scr.left() + scr.width() * i / 10, scr.bottom()));
    for (int i = 1; i < 8; ++i)
        p.drawLine(QPointF(scr.left(), scr.top() + scr.height() * i / 8),
                   QPointF(scr.right(), scr.top() + scr.height() * i / 8));
}

// An echo of height `hgt` at x on the trace's base line.
void echoPeak(QPainterPath& tr, qreal x, qreal base, qreal hgt) {
    tr.lineTo(x - 2.5, base);
    tr.lineTo(x - 1.2, base - hgt * 0.55);
    tr.lineTo(x - 0.4, base - hgt * 0.2);
    tr.lineTo(x + 0.4, base - hgt);
    tr.lineTo(x + 1.4, base - hgt * 0.35);
    tr.lineTo(x + 2.2, base - hgt * 0.6);
    tr.lineTo(x + 3.6, base);
}

// The trace: initial pulse, noise, the flaw echo inside the gate.
void aScanTrace(QPainter& p, const QRectF& scr, qreal base) {
    QPainterPath tr;
    Rng rng(17);
    tr.moveTo(scr.left() + 2, base);
    echoPeak(tr, scr.left() + 10, base, 70);
    for (qreal x = scr.left() + 18; x < scr.left() + 68; x += 2.4)
        tr.lineTo(x, base - rng.range(0, 2.6));
    echoPeak(tr, scr.left() + 74, base, 50);
    for (qreal x = scr.left() + 80; x < scr.right() - 4; x += 2.4)
        tr.lineTo(x, base - rng.range(0, 2.2));
    tr.lineTo(scr.right() - 2, base);
    p.setPen(outlinePen(1.1, ink::signal));
    p.setBrush(Qt::NoBrush);
    p.drawPath(tr);
}

// The detector's screen: grid, the A-scan trace and the gate.
void aScanScreen(QPainter& p, const QRectF& scr) {
    fillRect(p, scr.adjusted(-3, -3, 3, 3), ink::deep, outlinePen(0.9));
    fillRect(p, scr, ink::hole, detailPen(0.6));
    p.save();
    aScanGraticule(p, scr);
    const qreal base = scr.bottom() - 8;
    aScanTrace(p, scr, base);
    // gate
    p.setPen(outlinePen(1.2, palette::yellow));
    p.drawLine(QPointF(scr.left() + 62, base - 28), QPointF(scr.left() + 88, base - 28));
    p.drawLine(QPointF(scr.left() + 62, base - 31), QPointF(scr.left() + 62, base - 25));
    p.drawLine(QPointF(scr.left() + 88, base - 31), QPointF(scr.left() + 88, base - 25));
    p.restore();
}

// The detector's keys, gain knob and the probe's connector.
void detectorControls(QPainter& p, const QRectF& dev) {
    // keys and the gain knob
    for (int i = 0; i < 4; ++i) {
        QPainterPath key;
        key.addRoundedRect(QRectF(dev.right() - 36, dev.top() + 14 + i * 15, 24, 10), 3, 3);
        fillPath(p, key, i == 0 ? ink::hi : ink::face, outlinePen(0.8));
    }
    fillEllipse(p, QPointF(dev.right() - 24, dev.bottom() - 20), 10, 10, ink::face,
                outlinePen(1.0));
    fillEllipse(p, QPointF(dev.right() - 24, dev.bottom() - 20), 5, 5, ink::steel, detailPen(0.6));
    p.save();
    p.setPen(outlinePen(1.4, ink::white));
    p.drawLine(QPointF(dev.right() - 24, dev.bottom() - 20),
               QPointF(dev.right() - 29, dev.bottom() - 27));
    p.restore();
    // connector
    fillRect(p, QRectF(dev.left() - 8, dev.bottom() - 26, 8, 12), ink::face, outlinePen(0.9));
}

// The probe cable up to the detector.
void probeCable(QPainter& p, const QPointF& exitPt, const QRectF& dev) {
    QPainterPath cable;
    cable.moveTo(exitPt + QPointF(-17, -48));
    cable.cubicTo(exitPt + QPointF(-17, -96), QPointF(dev.left() - 50, dev.bottom() + 30),
                  QPointF(dev.left() - 8, dev.bottom() - 20));
    hollowStroke(p, cable, 4.2, 2.2);
}

// The magnetic particle yoke on the right plate, its legs at `ax` and `bx`.
void magneticYoke(QPainter& p, qreal ax, qreal bx, qreal y0) {
    QPainterPath yoke;
    yoke.moveTo(ax - 7, y0);
    yoke.lineTo(ax - 7, y0 - 34);
    yoke.quadTo(QPointF(ax - 7, y0 - 54), QPointF((ax + bx) / 2, y0 - 54));
    yoke.quadTo(QPointF(bx + 7, y0 - 54), QPointF(bx + 7, y0 - 34));
    yoke.lineTo(bx + 7, y0);
    yoke.lineTo(bx - 7, y0);
    yoke.lineTo(bx - 7, y0 - 34);
    yoke.quadTo(QPointF(bx - 7, y0 - 42), QPointF((ax + bx) / 2, y0 - 42));
    yoke.quadTo(QPointF(ax + 7, y0 - 42), QPointF(ax + 7, y0 - 34));
    yoke.lineTo(ax + 7, y0);
    yoke.closeSubpath();
    fillPath(p, yoke, ink::face, outlinePen(1.1));
    for (qreal x : {ax, bx}) {
        fillRect(p, QRectF(x - 10, y0 - 32, 20, 20), ink::steel, outlinePen(0.9));
        p.save();
        p.setPen(detailPen(0.6, ink::deep));
        for (qreal y = y0 - 29; y < y0 - 12; y += 3)
            p.drawLine(QPointF(x - 10, y), QPointF(x + 10, y));
        p.restore();
    }
}

// Flux lines through the plate and particles gathered at a crack between the yoke's legs.
void fluxAndParticles(QPainter& p, qreal ax, qreal bx, qreal y0) {
    p.save();
    p.setPen(hiddenPen(0.6));
    p.setBrush(Qt::NoBrush);
    for (qreal d : {8.0, 16.0, 24.0}) {
        QPainterPath fl;
        fl.moveTo(ax, y0 + 2);
        fl.cubicTo(QPointF(ax + 6, y0 + d), QPointF(bx - 6, y0 + d), QPointF(bx, y0 + 2));
        p.drawPath(fl);
    }
    p.restore();
    const qreal mx = (ax + bx) / 2;
    QPen crack(ink::hole, 1.3);
    crack.setCapStyle(Qt::RoundCap);
    p.save();
    p.setPen(crack);
    p.drawPolyline(poly({QPointF(mx, y0), QPointF(mx + 1.5, y0 + 4), QPointF(mx - 0.5, y0 + 8),
                         QPointF(mx + 1, y0 + 12)}));
    p.restore();
    QPainterPath heap;
    heap.moveTo(mx - 9, y0);
    heap.quadTo(QPointF(mx, y0 - 9), QPointF(mx + 9, y0));
    heap.closeSubpath();
    fillPath(p, heap, ink::mat, outlinePen(0.7, ink::matHi));
}

// A magnifier over the bead (visual testing).
void magnifier(QPainter& p) {
    const QPointF lc(96, 102);
    const qreal lr = 50;
    // handle
    p.save();
    QPainterPath handle;
    handle.addRoundedRect(QRectF(-6, lr + 4, 12, 58), 5, 5);
    QTransform ht;
    ht.translate(lc.x(), lc.y());
    ht.rotate(38);
    fillPath(p, ht.map(handle), ink::deep, outlinePen(1.2));
    p.restore();
    QPainterPath lens;
    lens.addEllipse(lc, lr, lr);
    p.save();
    p.setClipPath(lens);
    fillRect(p, QRectF(lc.x() - lr, lc.y() - lr, 2 * lr, 2 * lr), ink::ground, Qt::NoPen);
    beadTop(p, lc, 2 * lr + 10, 24, -18);
    p.restore();
    p.save();
    p.setBrush(Qt::NoBrush);
    p.setPen(outlinePen(9.5));
    p.drawEllipse(lc, lr + 3, lr + 3);
    p.setPen(outlinePen(7.0, ink::steel));
    p.drawEllipse(lc, lr + 3, lr + 3);
    p.setPen(outlinePen(2.2, ink::hi));
    p.drawArc(QRectF(lc.x() - lr - 3, lc.y() - lr - 3, 2 * lr + 6, 2 * lr + 6), 100 * 16, 70 * 16);
    QColor glare = ink::white;
    glare.setAlpha(110);
    p.setPen(outlinePen(3, glare));
    p.drawArc(QRectF(lc.x() - lr + 9, lc.y() - lr + 9, 2 * lr - 18, 2 * lr - 18), 110 * 16,
              40 * 16);
    p.restore();
}

} // namespace

void drawWeldInspection(QPainter& p, int w, int h) {
    drawSheet(p, w, h);
    const qreal y0 = 222, y1 = 268, xw = 206; // plate surfaces and the weld's centre
    const qreal t = y1 - y0, half = t * std::tan(30 * M_PI / 180) + 2;
    QPainterPath weld; // the groove the weld fills
    weld.moveTo(xw - half - 3, y0);
    weld.quadTo(QPointF(xw, y0 - 12), QPointF(xw + half + 3, y0));
    weld.lineTo(xw + 2.5, y1);
    weld.quadTo(QPointF(xw, y1 + 7), QPointF(xw - 2.5, y1));
    weld.closeSubpath();
    weldPlates(p, w, weld, y0, t);
    heatAffectedZone(p, weld, y0, y1, xw, half);
    weldMetal(p, weld, y1, xw, t);
    const QPointF flaw(xw + 11, 246);
    fusionFlaw(p, flaw);
    // where the beam leaves the probe and where it bounces off the back wall
    const qreal k = std::tan(60 * M_PI / 180);
    const QPointF exitPt(flaw.x() - (y1 - flaw.y()) * k - t * k, y0);
    const QPointF bounce(exitPt.x() + t * k, y1);
    ultrasonicBeam(p, exitPt, bounce, flaw);
    angleProbe(p, exitPt, y0);
    const QRectF dev(236, 22, 170, 124); // the flaw detector
    steelCase(p, dev, 10, 1.3, 3, 8);    // the flaw detector's body
    aScanScreen(p, QRectF(dev.left() + 12, dev.top() + 12, 112, 86));
    detectorControls(p, dev);
    probeCable(p, exitPt, dev);
    magneticYoke(p, 318, 380, y0);
    fluxAndParticles(p, 318, 380, y0);
    magnifier(p);
}

namespace {

// Isometric projection: x to the right-down, y to the left-down, z up.
struct Iso {
    QPointF o;
    qreal s;
    QPointF operator()(qreal x, qreal y, qreal z) const {
        const qreal c = std::cos(M_PI / 6), sn = std::sin(M_PI / 6);
        return o + QPointF((x - y) * c * s, (x + y) * sn * s - z * s);
    }
};

constexpr int kCylinderFacets = 48;

// The circle of radius `rr` round (x, y) at height z, as a polygon of the cylinder's facets.
QPolygonF isoRing(const Iso& iso, qreal x, qreal y, qreal z, qreal rr) {
    const int n = kCylinderFacets;
    QPolygonF q;
    for (int i = 0; i < n; ++i) {
        const qreal a = 2 * M_PI * i / n;
        q << iso(x + rr * std::cos(a), y + rr * std::sin(a), z);
    }
    return q;
}

// The walls between the rings `bot` and `top`: the silhouette is at ±(1,-1)/√2 in plan, so
// only the facets of the front half are drawn, shaded by the side they face.
void isoCylinderWalls(QPainter& p, const QPolygonF& bot, const QPolygonF& top, bool shaded) {
    const int n = kCylinderFacets;
    for (int i = 0; i < n; ++i) {
        const qreal a = 2 * M_PI * (i + 0.5) / n;
        const qreal facing = (std::cos(a) + std::sin(a)) / std::sqrt(2.0); // towards the viewer
        if (facing < -0.05)
            continue;
        const qreal side = (std::cos(a) - std::sin(a)) / std::sqrt(2.0); // + is right
        const QColor& c =
            !shaded ? ink::ground
                    : (side < -0.45 ? ink::face : (side < 0.35 ? ink::steel : ink::shade));
        p.save();
        p.setPen(QPen(c, 0.5));
        p.setBrush(c);
        p.drawPolygon(poly({bot[i], bot[(i + 1) % n], top[(i + 1) % n], top[i]}));
        p.restore();
    }
}

// The cylinder's outline: the two silhouette lines and the front half of the bottom ellipse.
void isoCylinderOutline(QPainter& p, const Iso& iso, qreal x, qreal y, qreal z0, qreal z1,
                        qreal r) {
    const int n = kCylinderFacets;
    p.save();
    p.setPen(outlinePen(1.0));
    p.drawLine(iso(x + r * std::cos(M_PI * 0.75), y + r * std::sin(M_PI * 0.75), z0),
               iso(x + r * std::cos(M_PI * 0.75), y + r * std::sin(M_PI * 0.75), z1));
    p.drawLine(iso(x + r * std::cos(-M_PI * 0.25), y + r * std::sin(-M_PI * 0.25), z0),
               iso(x + r * std::cos(-M_PI * 0.25), y + r * std::sin(-M_PI * 0.25), z1));
    QPolygonF front;
    for (int i = 0; i <= n / 2; ++i) {
        const qreal a = -M_PI * 0.25 + M_PI * i / (n / 2);
        front << iso(x + r * std::cos(a), y + r * std::sin(a), z0);
    }
    p.drawPolyline(front);
    p.restore();
}

// A vertical cylinder (axis z) in isometric view: walls and top, optional bore.
void isoCylinder(QPainter& p, const Iso& iso, qreal x, qreal y, qreal z0, qreal z1, qreal r,
                 qreal bore, bool shaded) {
    const QPolygonF top = isoRing(iso, x, y, z1, r);
    isoCylinderWalls(p, isoRing(iso, x, y, z0, r), top, shaded);
    fillPoly(p, top, shaded ? ink::hi : ink::ground, outlinePen(1.0));
    if (bore > 0)
        fillPoly(p, isoRing(iso, x, y, z1, bore), ink::hole, outlinePen(0.9));
    isoCylinderOutline(p, iso, x, y, z0, z1, r);
}

// A box from (x0,y0,z0) to (x1,y1,z1) in isometric view, three visible faces.
void isoBox(QPainter& p, const Iso& iso, qreal x0, qreal y0, qreal z0, qreal x1, qreal y1, qreal z1,
            bool shaded) {
    const QColor top = shaded ? ink::hi : ink::ground, left = shaded ? ink::face : ink::ground,
                 right = shaded ? ink::shade : ink::ground;
    // the faces towards the viewer: top (z1), front-left (y = y1), front-right (x = x1)
    fillPoly(p, poly({iso(x0, y1, z0), iso(x1, y1, z0), iso(x1, y1, z1), iso(x0, y1, z1)}), left,
             outlinePen(1.0));
    fillPoly(p, poly({iso(x1, y0, z0), iso(x1, y1, z0), iso(x1, y1, z1), iso(x1, y0, z1)}), right,
             outlinePen(1.0));
    fillPoly(p, poly({iso(x0, y0, z1), iso(x1, y0, z1), iso(x1, y1, z1), iso(x0, y1, z1)}), top,
             outlinePen(1.0));
}

// The part on the screen: a bearing bracket (base plate with two holes and a bored boss).
void bracketPart(QPainter& p, const Iso& iso, bool shaded) {
    isoBox(p, iso, -60, -34, 0, 60, 34, 14, shaded);
    // holes in the base plate
    for (qreal x : {-42.0, 42.0}) {
        QPolygonF hole;
        for (int i = 0; i < 32; ++i) {
            const qreal a = 2 * M_PI * i / 32;
            hole << iso(x + 7 * std::cos(a), 7 * std::sin(a), 14);
        }
        fillPoly(p, hole, ink::hole, outlinePen(0.9));
    }
    // ribs, then the boss
    fillPoly(p, poly({iso(-6, 24, 14), iso(6, 24, 14), iso(6, 24, 40), iso(-6, 24, 40)}),
             shaded ? ink::face : ink::ground, outlinePen(0.9));
    isoCylinder(p, iso, 0, 0, 14, 62, 26, 13, shaded);
}

// The monitor's stand and its bezel `bez`, with the power lamp.
void monitor(QPainter& p, const QRectF& bez) {
    fillPoly(p, poly({QPointF(196, 246), QPointF(230, 246), QPointF(236, 280), QPointF(190, 280)}),
             ink::steel, outlinePen(1.0));
    fillPoly(p, poly({QPointF(198, 248), QPointF(206, 248), QPointF(202, 278), QPointF(194, 278)}),
             ink::hi, Qt::NoPen);
    QPainterPath base;
    base.addRoundedRect(QRectF(150, 278, 126, 10), 4, 4);
    fillPath(p, base, ink::face, outlinePen(1.1));
    fillRect(p, QRectF(154, 279.5, 118, 2.2), ink::hi, Qt::NoPen);
    steelCase(p, bez, 9, 1.4, 2.5, 7);
    fillEllipse(p, QPointF(bez.center().x(), bez.bottom() - 6), 1.8, 1.8, palette::green,
                Qt::NoPen);
}

// The drawing program's frame on the screen `scr`: menu strip, tool column, tree panel and
// status line.
void cadFrame(QPainter& p, const QRectF& scr) {
    fillRect(p, QRectF(scr.left(), scr.top(), scr.width(), 10), ink::deep, Qt::NoPen);
    for (int i = 0; i < 6; ++i)
        fillRect(p, QRectF(scr.left() + 6 + i * 22, scr.top() + 3.5, 15, 3), ink::steel, Qt::NoPen);
    for (int i = 0; i < 3; ++i)
        fillEllipse(p, QPointF(scr.right() - 7 - i * 8, scr.top() + 5), 2, 2, ink::steel,
                    Qt::NoPen);
    fillRect(p, QRectF(scr.left(), scr.top() + 10, 16, scr.height() - 10), ink::deep, Qt::NoPen);
    for (int i = 0; i < 9; ++i) {
        QPainterPath ic;
        ic.addRoundedRect(QRectF(scr.left() + 3.5, scr.top() + 15 + i * 15, 9, 9), 1.5, 1.5);
        fillPath(p, ic, i == 2 ? ink::hi : ink::steel, Qt::NoPen);
    }
    fillRect(p, QRectF(scr.left() + 16, scr.top() + 10, 62, scr.height() - 10), QColor(26, 58, 73),
             Qt::NoPen);
    for (int i = 0; i < 11; ++i) {
        const qreal y = scr.top() + 18 + i * 11;
        const qreal ind = (i == 0 ? 0 : (i % 4 == 0 ? 6 : 12));
        fillRect(p, QRectF(scr.left() + 22 + ind, y, 5, 5), i == 4 ? ink::hi : ink::steel,
                 Qt::NoPen);
        fillRect(p, QRectF(scr.left() + 30 + ind, y + 1.5, 34 - ind - (i * 7) % 11, 2.2),
                 ink::shade, Qt::NoPen);
    }
    fillRect(p, QRectF(scr.left() + 16, scr.bottom() - 8, scr.width() - 16, 8), ink::deep,
             Qt::NoPen);
    fillRect(p, QRectF(scr.left() + 22, scr.bottom() - 5, 40, 2), ink::steel, Qt::NoPen);
}

// The floor grid in the viewport. Leaves the grid's pen set.
void floorGrid(QPainter& p, const Iso& iso) {
    QColor gc = ink::line;
    gc.setAlpha(38);
    p.setPen(QPen(gc, 0.5));
    for (int i = -10; i <= 10; ++i) {
        p.drawLine(iso(i * 16, -160, 0), iso(i * 16, 160, 0));
        p.drawLine(iso(-160, i * 16, 0), iso(160, i * 16, 0));
    }
}

// The bracket's hidden edges, drawn dashed before the shaded part covers them.
void bracketHiddenEdges(QPainter& p, const Iso& iso) {
    p.save();
    p.setPen(hiddenPen(0.6));
    p.setBrush(Qt::NoBrush);
    p.drawLine(iso(-60, -34, 0), iso(60, -34, 0));
    p.drawLine(iso(-60, -34, 0), iso(-60, 34, 0));
    p.drawLine(iso(-60, -34, 0), iso(-60, -34, 14));
    for (qreal x : {-42.0, 42.0}) {
        p.drawLine(iso(x - 7, 0, 0), iso(x - 7, 0, 14));
        p.drawLine(iso(x + 7, 0, 0), iso(x + 7, 0, 14));
    }
    p.drawLine(iso(-13 * 0.7071, 13 * 0.7071, 0), iso(-13 * 0.7071, 13 * 0.7071, 62));
    p.restore();
}

// A dimension along the bracket's front edge and the selection handles on the part.
void bracketSelection(QPainter& p, const Iso& iso) {
    const QPointF a = iso(-60, 34, 0), b = iso(60, 34, 0);
    const QPointF off = iso(0, 54, 0) - iso(0, 34, 0);
    p.save();
    p.setPen(dimPen());
    p.drawLine(a, a + off * 1.15);
    p.drawLine(b, b + off * 1.15);
    p.drawLine(a + off, b + off);
    p.restore();
    arrowHead(p, a + off, a - b, 5, 5 * kArrowHalf, ink::line);
    arrowHead(p, b + off, b - a, 5, 5 * kArrowHalf, ink::line);
    for (const QPointF& c : {iso(0, 0, 62), iso(60, -34, 14), iso(-60, 34, 14)})
        fillRect(p, QRectF(c.x() - 2, c.y() - 2, 4, 4), palette::yellow, Qt::NoPen);
}

// One arrow of the axis triad `tri`, from its origin to `e`.
void triadAxis(QPainter& p, const Iso& tri, const QPointF& e, const QColor& c) {
    p.save();
    p.setPen(outlinePen(1.4, c));
    p.drawLine(tri(0, 0, 0), e);
    p.restore();
    arrowHead(p, e + (e - tri(0, 0, 0)) * 0.25, e - tri(0, 0, 0), 4, 4 * kArrowHalf, c);
}

// The axis triad in the viewport's lower left corner and the view cube in its upper right.
void viewportWidgets(QPainter& p, const QRectF& vp) {
    const Iso tri{QPointF(vp.left() + 22, vp.bottom() - 18), 1.0};
    triadAxis(p, tri, tri(14, 0, 0), QColor(230, 110, 100));
    triadAxis(p, tri, tri(0, 14, 0), ink::signal);
    triadAxis(p, tri, tri(0, 0, 14), ink::line);
    const Iso cube{QPointF(vp.right() - 26, vp.top() + 24), 1.0};
    isoBox(p, cube, -9, -9, -9, 9, 9, 9, true);
}

// The keyboard's edge and a mouse in front of the monitor.
void keyboardAndMouse(QPainter& p) {
    QPainterPath kb;
    kb.addRoundedRect(QRectF(40, 276, 96, 12), 3, 3);
    fillPath(p, kb, ink::steel, outlinePen(1.0));
    p.save();
    p.setPen(detailPen(0.5, ink::deep));
    for (qreal x = 46; x < 132; x += 6)
        p.drawLine(QPointF(x, 278), QPointF(x, 286));
    p.restore();
    QPainterPath mouse;
    mouse.addRoundedRect(QRectF(300, 272, 20, 16), 8, 8);
    fillPath(p, mouse, ink::face, outlinePen(1.0));
    p.save();
    p.setPen(detailPen(0.6));
    p.drawLine(QPointF(310, 272), QPointF(310, 279));
    p.restore();
}

} // namespace

void draw3dDrawing(QPainter& p, int w, int h) {
    drawSheet(p, w, h);
    const QRectF bez(34, 16, 357, 232);
    monitor(p, bez);
    const QRectF scr = bez.adjusted(11, 11, -11, -17);
    fillRect(p, scr, ink::hole, outlinePen(0.8));
    cadFrame(p, scr);
    // the viewport: an isometric floor grid and the part on it
    const QRectF vp(scr.left() + 78, scr.top() + 10, scr.width() - 78, scr.height() - 18);
    p.save();
    p.setClipRect(vp);
    fillRect(p, vp, QColor(20, 47, 60), Qt::NoPen);
    const Iso iso{QPointF(vp.center().x() - 6, vp.center().y() + 6), 0.86};
    floorGrid(p, iso);
    bracketHiddenEdges(p, iso);
    bracketPart(p, iso, true);
    bracketSelection(p, iso);
    viewportWidgets(p, vp);
    p.restore();
    keyboardAndMouse(p);
    groundLine(p, 8, w - 8, 288);
}

} // namespace assetgen::pf
