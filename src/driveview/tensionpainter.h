// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the tension diagram on any painter: the window's widget and the report's PDF
// page (as vector drawing) both call paintTensionDiagram, so they draw the same thing.
// DiagramGeometry says where a tension at a place of the loop goes, so the widget can
// report where its markers are; diagramLabels where each text goes, each clear of the
// others and of the lines drawn.
#pragma once

#include "driveview/tensionprofile.h"

#include <QColor>
#include <QFont>
#include <QLineF>
#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

namespace beltsizer {

struct DiagramGeometry {
    QRectF plot;     // the axes' box
    double top = 1;  // N at the top of the plot (a round figure above the highest)
    double step = 1; // N between gridlines
    double loop = 1; // m along the plot's width (2·L)

    // The point of a tension (N) at a place of the loop (m from the drive).
    QPointF at(double position, double tension) const;
};

// Where the plot goes in `box` with labels in `font`.
DiagramGeometry diagramGeometry(const QRectF& box, const TensionProfile& profile,
                                const QFont& font);

// A text of the diagram and the box it is painted in.
struct DiagramLabel {
    QString text;
    QRectF box;
    QColor ink;
    bool backed = false; // on a light ground of its own
};

// The labels of the diagram in `box`: the tension scale, the stations and runs under the
// axis, T1, T2 and T3 at their markers and the name of each minimum at its line, placed so
// that none runs into another, a line of the diagram or a marker.
QList<DiagramLabel> diagramLabels(const QRectF& box, const TensionProfile& profile,
                                  const QFont& font);

// The lines the labels keep clear of: the tension along the loop and its drop over the
// drive pulley, the minima, the axis and the stations' verticals.
QList<QLineF> diagramLines(const DiagramGeometry& g, const TensionProfile& profile);

// Paints the diagram into `box` (current painter coordinates) with labels in `font`.
void paintTensionDiagram(QPainter& painter, const QRectF& box, const TensionProfile& profile,
                         const QFont& font);

} // namespace beltsizer
