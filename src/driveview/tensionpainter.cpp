// SPDX-License-Identifier: GPL-3.0-or-later
#include "driveview/tensionpainter.h"

#include "driveview/drivetext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <utility>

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

// Labels keep this far from each other and from the lines.
double clearance(const QFontMetricsF& metrics) {
    return metrics.height() / 6;
}

bool crosses(const QRectF& box, const QLineF& line) {
    if (box.contains(line.p1()) || box.contains(line.p2()))
        return true;
    const std::array<QLineF, 4> edges{
        QLineF(box.topLeft(), box.topRight()), QLineF(box.topRight(), box.bottomRight()),
        QLineF(box.bottomRight(), box.bottomLeft()), QLineF(box.bottomLeft(), box.topLeft())};
    return std::any_of(edges.begin(), edges.end(), [&line](const QLineF& edge) {
        return line.intersects(edge, nullptr) == QLineF::BoundedIntersection;
    });
}

// What a new label must stay clear of: the labels placed before it, the markers and
// arrows, and the lines.
struct Obstacles {
    QList<QRectF> boxes;
    QList<QLineF> lines;

    int hits(const QRectF& box, double margin) const {
        const QRectF grown = box.adjusted(-margin, -margin, margin, margin);
        int count = 0;
        for (const QRectF& other : boxes)
            count += grown.intersects(other) ? 1 : 0;
        for (const QLineF& line : lines)
            count += crosses(grown, line) ? 1 : 0;
        return count;
    }
};

// The first of `candidates` that lies in `room` clear of everything; where none does, the
// one in `room` that runs into the fewest.
QRectF firstClear(const QList<QRectF>& candidates, const QRectF& room, const Obstacles& o,
                  double margin) {
    QRectF best = candidates.front();
    int fewest = std::numeric_limits<int>::max();
    for (const QRectF& candidate : candidates) {
        if (!room.contains(candidate))
            continue;
        const int hits = o.hits(candidate, margin);
        if (hits == 0)
            return candidate;
        if (hits < fewest) {
            fewest = hits;
            best = candidate;
        }
    }
    return best;
}

QRectF textBox(const QFontMetricsF& metrics, const QString& text) {
    return {0, 0, metrics.horizontalAdvance(text) + 2, metrics.height()};
}

QString unitOf(const DiagramGeometry& g) {
    return inKilonewtons(g) ? QStringLiteral("kN") : QStringLiteral("N");
}

// The scale left of the axis, right-aligned on the gridlines, and its unit above it.
void addScale(QList<DiagramLabel>& labels, const DiagramGeometry& g, const QFontMetricsF& metrics) {
    const double gap = metrics.height() / 3;
    const auto add = [&](const QString& text, double centreY) {
        QRectF box = textBox(metrics, text);
        box.moveRight(g.plot.left() - gap);
        box.moveTop(centreY - metrics.height() / 2);
        labels.append({text, box, kAxis});
    };
    for (double t = 0; t <= g.top + g.step / 2; t += g.step)
        add(tickText(g, t), g.at(0, t).y());
    add(unitOf(g), g.plot.top() - 1.1 * metrics.height());
}

// The drive, the tail and the drive again under the axis, and the runs' names between
// them where they fit (shorter, without their arrows, where they do not).
void addStations(QList<DiagramLabel>& labels, Obstacles& o, const DiagramGeometry& g,
                 const QFontMetricsF& metrics) {
    const double y = g.plot.bottom() + metrics.height() / 4;
    const double half = g.loop / 2;
    const auto place = [&](double at, Qt::Alignment align, const QString& text, QColor ink) {
        QRectF box = textBox(metrics, text);
        const double x = g.at(at, 0).x();
        if (align == Qt::AlignLeft)
            box.moveLeft(x);
        else if (align == Qt::AlignRight)
            box.moveRight(x);
        else
            box.moveLeft(x - box.width() / 2);
        box.moveTop(y);
        return DiagramLabel{text, box, ink};
    };
    for (const DiagramLabel& station :
         {place(0, Qt::AlignLeft, QStringLiteral("drive"), kAxis),
          place(half, Qt::AlignHCenter, QStringLiteral("tail"), kAxis),
          place(g.loop, Qt::AlignRight, QStringLiteral("drive"), kAxis)}) {
        labels.append(station);
        o.boxes.append(station.box);
    }
    const double margin = clearance(metrics);
    const QRectF room = g.plot.adjusted(0, 0, 0, 2 * metrics.height());
    for (const auto& [at, names] :
         {std::pair(half / 2, QStringList{QStringLiteral("← return run →"),
                                          QStringLiteral("return run"), QStringLiteral("return")}),
          std::pair(half * 3 / 2,
                    QStringList{QStringLiteral("← carrying run →"), QStringLiteral("carrying run"),
                                QStringLiteral("carrying")})}) {
        for (const QString& name : names) {
            const DiagramLabel run = place(at, Qt::AlignHCenter, name, kInk);
            if (room.contains(run.box) && o.hits(run.box, margin) == 0) {
                labels.append(run);
                o.boxes.append(run.box);
                break;
            }
        }
    }
}

// Where a mark's label goes first: beside the mark, away from the rise of the line next
// to it, and below the mark where the line comes down to it (so the label does not lie on
// it).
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

// Around the marker: first beside it away from the rise of the line next to it, below it
// where the line comes down to it, then every other side, farther and farther off.
QList<QRectF> markCandidates(const TensionProfile& profile, std::size_t i, QPointF at,
                             const QRectF& text, const QFontMetricsF& metrics) {
    // Clear of the marker (a quarter of a line high) by the labels' clearance.
    const double gap = metrics.height() / 4 + clearance(metrics) + 1;
    const double h = metrics.height();
    const LabelPlace place = labelPlace(profile, i);
    const double right = at.x() + gap;
    const double left = at.x() - gap - text.width();
    const double centred = at.x() - text.width() / 2;
    const QList<double> xs = place.side == LabelPlace::Right ? QList<double>{right, left, centred}
                                                             : QList<double>{left, right, centred};
    const double below = at.y() + gap;
    const double above = at.y() - gap - h;
    QList<QRectF> candidates;
    for (int farther = 0; farther < 6; ++farther) {
        const double off = farther * h;
        const QList<double> ys = place.below ? QList<double>{below + off, above - off}
                                             : QList<double>{above - off, below + off};
        for (const double x : xs)
            for (const double y : ys)
                candidates.append(QRectF(QPointF(x, y), text.size()));
    }
    return candidates;
}

void addMarks(QList<DiagramLabel>& labels, Obstacles& o, const QRectF& room,
              const DiagramGeometry& g, const TensionProfile& profile,
              const QFontMetricsF& metrics) {
    for (std::size_t i = 0; i < profile.marks.size(); ++i) {
        const TensionMark& mark = profile.marks[i];
        const QString text = QStringLiteral("%1 = %2 N")
                                 .arg(QString::fromLatin1(mark.name), driveFixed(mark.tension, 0));
        const QRectF box = firstClear(markCandidates(profile, i, g.at(mark.position, mark.tension),
                                                     textBox(metrics, text), metrics),
                                      room, o, clearance(metrics));
        labels.append({text, box, kMarker, true});
        o.boxes.append(box);
    }
}

// Along the minimum's own run: under its line first (the tension curve, above every
// minimum, runs over it), then over it, from the run's start, its middle or its end.
void addLimits(QList<DiagramLabel>& labels, Obstacles& o, const QRectF& room,
               const DiagramGeometry& g, const TensionProfile& profile,
               const QFontMetricsF& metrics) {
    const double inset = metrics.height() / 2;
    const double h = metrics.height();
    const double gap = clearance(metrics) + 1;
    for (const TensionLimit& limit : profile.limits) {
        const QString text = QString::fromLatin1(limit.name);
        const QRectF size = textBox(metrics, text);
        const QPointF from = g.at(limit.from, limit.tension);
        const QPointF to = g.at(limit.to, limit.tension);
        // Then anywhere over the plot, nearest the run first.
        QList<double> xs{from.x() + inset, (from.x() + to.x() - size.width()) / 2,
                         to.x() - inset - size.width()};
        QList<double> across;
        for (double x = g.plot.left(); x + size.width() <= g.plot.right(); x += h / 4)
            across.append(x);
        const double middle = (from.x() + to.x() - size.width()) / 2;
        std::sort(across.begin(), across.end(), [middle](double a, double b) {
            return std::abs(a - middle) < std::abs(b - middle);
        });
        xs += across;
        QList<QRectF> candidates;
        for (int farther = 0; farther < 6; ++farther)
            for (const double y : {from.y() + gap + farther * h, from.y() - gap - h - farther * h})
                for (const double x : xs)
                    candidates.append(QRectF(QPointF(x, y), size.size()));
        const QRectF box = firstClear(candidates, room, o, clearance(metrics));
        labels.append({text, box, kLimit, true});
        o.boxes.append(box);
    }
}

// Arrowheads along the loop in the belt's direction of travel: from the drive along the
// return run to the tail, back along the carrying run, and over the drive pulley.
QList<QPolygonF> travelArrows(const DiagramGeometry& g, const TensionProfile& profile,
                              double size) {
    const QPointF t2 = g.at(profile.marks[0].position, profile.marks[0].tension);
    const QPointF t3 = g.at(profile.marks[1].position, profile.marks[1].tension);
    const QPointF t1 = g.at(profile.marks[2].position, profile.marks[2].tension);
    QList<QLineF> runs{QLineF(t2, t3), QLineF(t3, t1)};
    const QLineF drop(t1, g.at(g.loop, profile.marks[0].tension));
    if (drop.length() > 4 * size)
        runs.append(drop);
    QList<QPolygonF> arrows;
    for (const QLineF& run : runs) {
        if (run.length() < 2 * size)
            continue;
        const QPointF tip = run.pointAt(0.5) + (run.p2() - run.p1()) / run.length() * size / 2;
        QLineF back = QLineF(tip, run.p1());
        back.setLength(size);
        QLineF wing1 = back;
        wing1.setAngle(back.angle() + 25);
        QLineF wing2 = back;
        wing2.setAngle(back.angle() - 25);
        arrows.append(QPolygonF({tip, wing1.p2(), wing2.p2()}));
    }
    return arrows;
}

double arrowSize(const QFontMetricsF& metrics) {
    return metrics.height() * 0.6;
}

void paintGrid(QPainter& p, const DiagramGeometry& g) {
    p.setPen(QPen(kGrid, 0));
    for (double t = 0; t <= g.top + g.step / 2; t += g.step)
        p.drawLine(g.at(0, t), g.at(g.loop, t));
}

// The axis and the drive, the tail and the drive again on it.
void paintStations(QPainter& p, const DiagramGeometry& g) {
    p.setPen(QPen(kAxis, 0));
    p.drawLine(g.at(0, 0), g.at(g.loop, 0));
    for (const double at : {0.0, g.loop / 2, g.loop})
        p.drawLine(g.at(at, 0), g.at(at, g.top));
}

void paintLimits(QPainter& p, const DiagramGeometry& g, const TensionProfile& profile,
                 const QFontMetricsF& metrics) {
    p.setPen(QPen(kLimit, std::max(1.0, metrics.height() / 10), Qt::DashLine));
    for (const TensionLimit& limit : profile.limits)
        p.drawLine(g.at(limit.from, limit.tension), g.at(limit.to, limit.tension));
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
    p.setPen(Qt::NoPen);
    p.setBrush(kTension);
    for (const QPolygonF& arrow : travelArrows(g, profile, arrowSize(metrics)))
        p.drawPolygon(arrow);
}

void paintMarkers(QPainter& p, const DiagramGeometry& g, const TensionProfile& profile,
                  const QFontMetricsF& metrics) {
    const double radius = metrics.height() / 4;
    p.setPen(Qt::NoPen);
    p.setBrush(kMarker);
    for (const TensionMark& mark : profile.marks)
        p.drawEllipse(g.at(mark.position, mark.tension), radius, radius);
}

void paintLabels(QPainter& p, const QList<DiagramLabel>& labels) {
    p.setBrush(Qt::NoBrush);
    for (const DiagramLabel& label : labels) {
        // On a light ground, so a gridline that runs under it does not strike it through.
        if (label.backed)
            p.fillRect(label.box, QColor(255, 255, 255, 220));
        p.setPen(label.ink);
        p.drawText(label.box, Qt::AlignCenter, label.text);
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

QList<QLineF> diagramLines(const DiagramGeometry& g, const TensionProfile& profile) {
    QList<QLineF> lines;
    for (std::size_t i = 1; i < profile.marks.size(); ++i)
        lines.append(QLineF(g.at(profile.marks[i - 1].position, profile.marks[i - 1].tension),
                            g.at(profile.marks[i].position, profile.marks[i].tension)));
    lines.append(
        QLineF(g.at(g.loop, profile.marks[2].tension), g.at(g.loop, profile.marks[0].tension)));
    for (const TensionLimit& limit : profile.limits)
        lines.append(QLineF(g.at(limit.from, limit.tension), g.at(limit.to, limit.tension)));
    lines.append(QLineF(g.at(0, 0), g.at(g.loop, 0)));
    for (const double at : {0.0, g.loop / 2, g.loop})
        lines.append(QLineF(g.at(at, 0), g.at(at, g.top)));
    return lines;
}

QList<DiagramLabel> diagramLabels(const QRectF& box, const TensionProfile& profile,
                                  const QFont& font) {
    const DiagramGeometry g = diagramGeometry(box, profile, font);
    const QFontMetricsF metrics(font);
    QList<DiagramLabel> labels;
    addScale(labels, g, metrics);
    Obstacles o;
    o.lines = diagramLines(g, profile);
    const double radius = metrics.height() / 4;
    for (const TensionMark& mark : profile.marks) {
        const QPointF at = g.at(mark.position, mark.tension);
        o.boxes.append(QRectF(at - QPointF(radius, radius), at + QPointF(radius, radius)));
    }
    for (const QPolygonF& arrow : travelArrows(g, profile, arrowSize(metrics)))
        o.boxes.append(arrow.boundingRect());
    addStations(labels, o, g, metrics);
    // Right of the scale, inside the box.
    const QRectF room = box.adjusted(g.plot.left() - box.left(), 0, 0, 0);
    addMarks(labels, o, room, g, profile, metrics);
    addLimits(labels, o, room, g, profile, metrics);
    return labels;
}

void paintTensionDiagram(QPainter& painter, const QRectF& box, const TensionProfile& profile,
                         const QFont& font) {
    const DiagramGeometry g = diagramGeometry(box, profile, font);
    const QFontMetricsF metrics(font);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setFont(font);
    paintGrid(painter, g);
    paintStations(painter, g);
    paintLimits(painter, g, profile, metrics);
    paintTension(painter, g, profile, metrics);
    paintMarkers(painter, g, profile, metrics);
    paintLabels(painter, diagramLabels(box, profile, font));
    painter.restore();
}

} // namespace beltsizer
