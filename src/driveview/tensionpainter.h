// SPDX-License-Identifier: GPL-3.0-or-later
// Painting the tension diagram on any painter: the window's widget and the report's PDF
// page (as vector drawing) both call paintTensionDiagram, so they draw the same thing.
// DiagramGeometry says where a tension at a place of the loop goes, so the widget can
// report where its markers are.
#pragma once

#include "driveview/tensionprofile.h"

#include <QFont>
#include <QPointF>
#include <QRectF>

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

// Paints the diagram into `box` (current painter coordinates) with labels in `font`.
void paintTensionDiagram(QPainter& painter, const QRectF& box, const TensionProfile& profile,
                         const QFont& font);

} // namespace beltsizer
