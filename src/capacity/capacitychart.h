// SPDX-License-Identifier: GPL-3.0-or-later
// A bar chart of the capacity of every standard width: one bar per width, narrowest on the
// left, the selected width's bar highlighted, and a line at the required capacity.
#pragma once

#include "engine/capacity_table.h"

#include <QWidget>

class QPainter;

namespace beltsizer {

class CapacityChart : public QWidget {
    Q_OBJECT
public:
    explicit CapacityChart(QWidget* parent = nullptr);

    void setTable(const CapacityTable& table, Real required);

    // Draws the chart into `area` on any paint device (a widget, a picture, a printed page)
    // with the painter's font; the painter's state is restored afterwards.
    static void paint(QPainter& painter, const QRect& area, const CapacityTable& table,
                      Real required);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CapacityTable table_{};
    Real required_ = 0;
};

} // namespace beltsizer
