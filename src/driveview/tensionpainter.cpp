// SPDX-License-Identifier: GPL-3.0-or-later
#include "driveview/tensionpainter.h"

#include "driveview/drivetext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace beltsizer {

namespace {

const QColor kInk(0, 0, 0);
const QColor kGrid(214, 220, 224);
const QColor kAxis(88, 96, 104);
const QColor kTension(31, 73, 89);
const QColor kMarker(200, 30, 30);
const QColor kLimit(214, 120, 0);

// A round step (1, 2, 2.5 or 5 times a power of ten) that splits `top` into about five.
double roundStep(double top) {
    const double raw = top / 5;
    const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
    for (const double factor : {1.0, 2.0, 2.5, 5.0})
        if (factor * magnitude >= raw)
            return factor * magnitude;
    return 10 * magnitude;
}

// Tensions of ten thousand newtons and more are labelled in kN.
bool inKilonewtons(const DiagramGeometry& g) {
    return g.top >= 10000;
}

QString tickText(const DiagramGeometry& g, double tension) {
    if (inKilonewtons(g))
        return driveShortest(tension / 1000);
    return driveShortest(tension);
}

double widestTick(const DiagramGeometry& g, const QFontMetricsF& metrics) {
    double widest = 0;
    for (double t = 0; t <= g.top + g.step / 2; t += g.step)
        widest = std::max(widest, metrics.horizontalAdvance(tickText(g, t)));
    return widest;
}

void paintGrid(QPainter& p, const DiagramGeometry& g, const QFontMetricsF& metrics) {
    const double gap = metrics.height() / 3;
    for (double t = 0; t <= g.top + g.step / 2; t += g.step) {
        const QPointF left = g.at(0, t);
        p.setPen(QPen(kGrid, 0));
        p.drawLine(left, g.at(g.loop, t));
        p.setPen(kAxis);
        const QRectF label(g.plot.left() - 200 - gap, left.y() - metrics.height() / 2, 200,
                           metrics.height());
        p.drawText(label, Qt::AlignRight | Qt::AlignVCenter, tickText(g, t));
    }
    p.drawText(QRectF(g.plot.left() - 200 - gap, g.plot.top() - 1.6 * metrics.height(), 200,
                      metrics.height()),
               Qt::AlignRight | Qt::AlignVCenter,
               inKilonewtons(g) ? QStringLiteral("kN") : QStringLiteral("N"));
}

// The drive, the tail and the drive again below the axis, and the runs' names between.
void paintStations(QPainter& p, const DiagramGeometry& g, const QFontMetricsF& metrics) {
    const double y = g.plot.bottom() + metrics.height() / 4;
    const double h = metrics.height();
    p.setPen(QPen(kAxis, 0));
    p.drawLine(g.at(0, 0), g.at(g.loop, 0));
    const double half = g.loop / 2;
    for (const double at : {0.0, half, g.loop}) {
        const QPointF foot = g.at(at, 0);
        p.drawLine(foot, g.at(at, g.top));
    }
    const auto centred = [&](double at, double width, int align, const QString& text) {
        const double x = g.at(at, 0).x();
        QRectF box(x - width / 2, y, width, h);
        if (align == Qt::AlignLeft)
            box.moveLeft(x);
        else if (align == Qt::AlignRight)
            box.moveRight(x);
        p.drawText(box, align | Qt::AlignTop, text);
    };
    const double room = g.plot.width() / 2;
    centred(0, room, Qt::AlignLeft, QStringLiteral("drive"));
    centred(half, room, Qt::AlignHCenter, QStringLiteral("tail"));
    centred(g.loop, room, Qt::AlignRight, QStringLiteral("drive"));
    p.setPen(kInk);
    centred(half / 2, room, Qt::AlignHCenter, QStringLiteral("← return run →"));
    centred(half * 3 / 2, room, Qt::AlignHCenter, QStringLiteral("← carrying run →"));
}

void paintLimits(QPainter& p, const DiagramGeometry& g, const TensionProfile& profile,
                 const QFontMetricsF& metrics) {
    QPen pen(kLimit, std::max(1.0, metrics.height() / 10), Qt::DashLine);
    for (const TensionLimit& limit : profile.limits) {
        p.setPen(pen);
        const QPointF from = g.at(limit.from, limit.tension);
        const QPointF to = g.at(limit.to, limit.tension);
        p.drawLine(from, to);
        // Below the line, where the tension curve (above every minimum) does not run,
        // unless the line lies so low that the stations' names are there.
        const double inset = metrics.height() / 2;
        const bool below = g.plot.bottom() - from.y() > 1.5 * metrics.height();
        const double top = below ? from.y() + 1 : from.y() - 1 - metrics.height();
        // The carrying run's from the tail, clear of T1's label at the drive.
        const int align = limit.from > 0 ? Qt::AlignLeft : Qt::AlignHCenter;
        p.drawText(QRectF(from.x() + inset, top, to.x() - from.x() - 2 * inset, metrics.height()),
                   align | Qt::AlignTop, QString::fromLatin1(limit.name));
    }
}

void paintTension(QPainter& p, const DiagramGeometry& g, const TensionProfile& profile,
                  const QFontMetricsF& metrics) {
    const double width = std::max(1.5, metrics.height() / 6);
    QPainterPath path(g.at(profile.marks[0].position, profile.marks[0].tension));
    for (std::size_t i = 1; i < profile.marks.size(); ++i)
        path.lineTo(g.at(profile.marks[i].position, profile.marks[i].tension));
    p.setPen(QPen(kTension, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    // The drop over the drive pulley, from T1 back to T2.
    p.setPen(QPen(kTension, width / 2, Qt::DotLine));
    p.drawLine(g.at(g.loop, profile.marks[2].tension), g.at(g.loop, profile.marks[0].tension));
}

// Where a mark's label goes: beside the mark, away from the rise of the line next to it,
// and below the mark where the line comes down to it (so the label does not lie on it).
struct LabelPlace {
    enum Side { Left, Right } side;
    bool below;
};

LabelPlace labelPlace(const TensionProfile& profile, std::size_t i) {
    const std::size_t last = profile.marks.size() - 1;
    const double here = profile.marks[i].tension;
    if (i == 0)
        return {LabelPlace::Right, profile.marks[1].tension > here};
    if (i == last)
        return {LabelPlace::Left, profile.marks[last - 1].tension > here};
    const double before = profile.marks[i - 1].tension;
    const double after = profile.marks[i + 1].tension;
    return {before < after ? LabelPlace::Left : LabelPlace::Right, before > here && after > here};
}

void paintMarks(QPainter& p, const DiagramGeometry& g, const TensionProfile& profile,
                const QFontMetricsF& metrics) {
    const double radius = metrics.height() / 4;
    const double gap = metrics.height() / 3;
    for (std::size_t i = 0; i < profile.marks.size(); ++i) {
        const TensionMark& mark = profile.marks[i];
        const QPointF at = g.at(mark.position, mark.tension);
        p.setPen(Qt::NoPen);
        p.setBrush(kMarker);
        p.drawEllipse(at, radius, radius);
        const QString text = QStringLiteral("%1 = %2 N")
                                 .arg(QString::fromLatin1(mark.name), driveFixed(mark.tension, 0));
        const double w = metrics.horizontalAdvance(text) + gap;
        const LabelPlace place = labelPlace(profile, i);
        QRectF box(0, 0, w, metrics.height());
        if (place.side == LabelPlace::Right)
            box.moveLeft(at.x() + gap);
        else
            box.moveRight(at.x() - gap);
        box.moveTop(place.below ? at.y() + gap : at.y() - gap - metrics.height());
        box.moveTop(std::clamp(box.top(), g.plot.top() - metrics.height(),
                               g.plot.bottom() - metrics.height()));
        // On a light ground, so a line that runs under it does not strike it through.
        p.fillRect(box, QColor(255, 255, 255, 220));
        p.setPen(kMarker);
        p.setBrush(Qt::NoBrush);
        p.drawText(box, Qt::AlignCenter, text);
    }
}

} // namespace

QPointF DiagramGeometry::at(double position, double tension) const {
    return {plot.left() + position / loop * plot.width(),
            plot.bottom() - tension / top * plot.height()};
}

DiagramGeometry diagramGeometry(const QRectF& box, const TensionProfile& profile,
                                const QFont& font) {
    const QFontMetricsF metrics(font);
    DiagramGeometry g;
    const double highest = profile.highest() > 0 ? profile.highest() : 1;
    g.step = roundStep(highest * 1.15);
    g.top = g.step * std::ceil(highest * 1.15 / g.step);
    g.loop = profile.length > 0 ? 2 * profile.length : 1;
    const double h = metrics.height();
    const double left = widestTick(g, metrics) + h;
    g.plot = box.adjusted(left, 2 * h, -h / 2, -1.5 * h);
    return g;
}

void paintTensionDiagram(QPainter& painter, const QRectF& box, const TensionProfile& profile,
                         const QFont& font) {
    const DiagramGeometry g = diagramGeometry(box, profile, font);
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    paintGrid(painter, g, metrics);
    paintStations(painter, g, metrics);
    paintLimits(painter, g, profile, metrics);
    paintTension(painter, g, profile, metrics);
    paintMarks(painter, g, profile, metrics);
    painter.restore();
}

} // namespace beltsizer
