// SPDX-License-Identifier: GPL-3.0-or-later
#include "driveview/tensiondiagram.h"

#include "driveview/tensionpainter.h"

#include <QPainter>

namespace beltsizer {

TensionDiagram::TensionDiagram(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Tension along the belt"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

// Keeps its own copy, so the caller's profile may change or go away afterwards. A profile needs at
// least three marks, since the painting code reads marks 0 to 2 by index.
void TensionDiagram::setProfile(const std::optional<TensionProfile>& profile) {
    profile_ = profile;
    update();
}

QList<QPointF> TensionDiagram::markerPoints() const {
    QList<QPointF> points;
    if (!profile_)
        return points;
    // The same rectangle, profile and font as in paintEvent, so the points fall on the painted
    // markers; change both together.
    const DiagramGeometry g = diagramGeometry(QRectF(rect()), *profile_, font());
    for (const TensionMark& mark : profile_->marks)
        points.append(g.at(mark.position, mark.tension));
    return points;
}

QSize TensionDiagram::sizeHint() const {
    // Measured in line heights so the plot grows with its labels: a 16 pixel line gives 512 by
    // 224.
    const int em = fontMetrics().height();
    return {32 * em, 14 * em};
}

QSize TensionDiagram::minimumSizeHint() const {
    const int em = fontMetrics().height();
    return {22 * em, 10 * em};
}

void TensionDiagram::paintEvent(QPaintEvent*) {
    // A drawing on paper, as the report prints it, whatever the desktop's colours.
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Without a profile there is no scale to derive, so a wrapped hint takes the diagram's place.
    if (!profile_) {
        painter.setPen(QColor(88, 96, 104));
        painter.drawText(rect(), Qt::AlignCenter | Qt::TextWordWrap,
                         QStringLiteral("The tension along the belt appears here once the drive "
                                        "is computed."));
        return;
    }
    painter.setPen(Qt::black);
    paintTensionDiagram(painter, QRectF(rect()), *profile_, font());
}

} // namespace beltsizer
