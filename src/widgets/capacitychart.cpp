// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/capacitychart.h"

#include "windows/capacitytext.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace beltsizer {

namespace {

// Draws a bar chart of capacity by belt width with the required capacity as a dashed line. The
// widget only stores a table and a requirement; paint does the drawing from its arguments alone.
// It first derives a value axis from the data, then sets aside margins for the labels, and then
// paints grid, bars and requirement in that order, so that the later ones lie on top. All three
// turn values into heights through the same ValueAxis::fraction.
const QColor kBarColour(74, 112, 160);
const QColor kSelectedColour(226, 128, 28);
const QColor kRequiredColour(192, 40, 40);
const QColor kGridColour(220, 220, 220);
const QColor kTextColour(40, 40, 40);

// The value axis: round numbers from `low` to `high` in steps of `step`, zero included.
struct ValueAxis {
    Real low = 0;
    Real high = 1;
    Real step = 1;
    int decimals = 0; // of the step's labels
    // Stays false when no finite range can be formed; paint then draws the captions only, and
    // fraction must not be called.
    bool usable = false;

    // Where v lies on the axis, 0 at low and 1 at high.
    double fraction(Real v) const { return static_cast<double>((v - low) / (high - low)); }
};

// 1, 2 or 5 times a power of ten, at least `raw`.
Real roundStep(Real raw) {
    // Needs raw above zero for the logarithm. For 174 the magnitude is 100 and f is 1.74, which
    // gives 200.
    const Real magnitude = std::pow(10.0L, std::floor(std::log10(raw)));
    const Real f = raw / magnitude;
    return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * magnitude;
}

ValueAxis axisFor(const CapacityTable& table, Real required) {
    ValueAxis axis;
    // Starting from zero and the requirement keeps the bars' base line and the dashed line within
    // the axis, whatever the rows hold.
    Real low = std::min<Real>(0, required);
    Real high = std::max<Real>(0, required);
    for (const CapacityRow& row : table.rows) {
        low = std::min(low, row.capacity);
        high = std::max(high, row.capacity);
    }
    // An infinite capacity or requirement ends here, with the axis unusable.
    if (!std::isfinite(high - low))
        return axis;
    // When everything is zero the range would be empty and roundStep would get zero; 0 to 1 is
    // used instead.
    if (high == low)
        high = low + 1;
    axis.step = roundStep((high - low) / 5);
    axis.low = std::floor(low / axis.step) * axis.step;
    // For values from 0 to 950 the step is 200 and the top 1000. The 50 left over is less than a
    // twelfth of the axis (83.3), so one more step is added, making 1200. With 870 the 130 left
    // over is enough.
    axis.high = std::ceil(high / axis.step) * axis.step;
    // Room above the tallest bar for its value.
    if ((axis.high - high) < (axis.high - axis.low) / 12)
        axis.high += axis.step;
    // A step of 0.2 needs 1 decimal, 0.05 needs 2. The small subtraction keeps a rounding error in
    // the logarithm of 0.01 from turning 2 into 3.
    axis.decimals =
        axis.step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(axis.step) - 1e-9L));
    axis.usable = std::isfinite(axis.high - axis.low) && axis.high > axis.low;
    return axis;
}

// The pointers refer into `table`, which must outlive the list and stay unchanged meanwhile. The
// table itself may be in any order.
QList<const CapacityRow*> narrowestFirst(const CapacityTable& table) {
    QList<const CapacityRow*> rows;
    for (const CapacityRow& row : table.rows)
        rows.append(&row);
    std::sort(rows.begin(), rows.end(),
              [](const CapacityRow* a, const CapacityRow* b) { return a->width < b->width; });
    return rows;
}

// The lines across the plot at each step, with their values left of it.
void paintValueAxis(QPainter& painter, const QRectF& plot, const ValueAxis& axis) {
    const QFontMetricsF metrics(painter.font());
    // Rounded, because the quotient may fall just short of a whole number. Each value is then
    // computed from its index, so errors do not add up.
    const int steps = static_cast<int>(std::lround((axis.high - axis.low) / axis.step));
    // Above 40 steps no line is drawn at all, rather than the first 40.
    for (int i = 0; i <= steps && steps <= 40; ++i) {
        const Real value = axis.low + axis.step * i;
        const double y = plot.bottom() - axis.fraction(value) * plot.height();
        // The comparison can be exact: low is a whole number of steps, so the same product is
        // added and cancels out.
        painter.setPen(value == 0 ? QPen(kTextColour, 1) : QPen(kGridColour, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(kTextColour);
        // Ends 6 pixels left of the plot; the text is right-aligned against that edge.
        const QRectF label(plot.left() - 200, y - metrics.height() / 2, 194, metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, fixedText(value, axis.decimals));
    }
}

void paintBars(QPainter& painter, const QRectF& plot, const ValueAxis& axis,
               const CapacityTable& table) {
    const QList<const CapacityRow*> rows = narrowestFirst(table);
    const double slot = plot.width() / static_cast<double>(rows.size());
    const double zero = plot.bottom() - axis.fraction(0) * plot.height();
    const QFont baseFont = painter.font();
    // The values above the bars a little smaller than the other texts.
    QFont valueFont = baseFont;
    // pixelSize() is -1 for a font set in points, so the size is scaled in whichever unit the font
    // uses.
    if (baseFont.pixelSize() > 0)
        valueFont.setPixelSize(std::max(1, baseFont.pixelSize() * 85 / 100));
    else
        valueFont.setPointSizeF(baseFont.pointSizeF() * 0.85);
    const QFontMetricsF valueMetrics(valueFont);
    const QFontMetricsF metrics(baseFont);

    for (qsizetype i = 0; i < rows.size(); ++i) {
        const CapacityRow& row = *rows.at(i);
        const bool selected = row.width == table.selectedWidth;
        // With a plot 500 wide and 5 rows a slot is 100; the second bar is centred at 150 and runs
        // from 118 to 182.
        const double centre = plot.left() + slot * (static_cast<double>(i) + 0.5);
        const double top = plot.bottom() - axis.fraction(row.capacity) * plot.height();
        // A negative capacity puts `top` below the zero line; the minimum and the absolute value
        // keep the rectangle's height positive.
        const QRectF bar(centre - slot * 0.32, std::min(top, zero), slot * 0.64,
                         std::abs(zero - top));
        painter.setPen(QPen(selected ? kSelectedColour.darker(130) : kBarColour.darker(130), 1));
        painter.setBrush(selected ? kSelectedColour : kBarColour);
        painter.drawRect(bar);

        // The capacity above the bar, where it fits beside its neighbours.
        const QString value = fixedText(row.capacity, 0);
        painter.setFont(valueFont);
        painter.setPen(kTextColour);
        // A value too wide for its slot is left out, so that it cannot run into the next one.
        if (valueMetrics.horizontalAdvance(value) <= slot - 2) {
            const double y = row.capacity >= 0 ? bar.top() - valueMetrics.height() : bar.bottom();
            painter.drawText(QRectF(centre - slot / 2, y, slot, valueMetrics.height()),
                             Qt::AlignHCenter | Qt::AlignVCenter, value);
        }

        // The width under the plot, bold for the selected one.
        QFont widthFont = baseFont;
        widthFont.setBold(selected);
        painter.setFont(widthFont);
        painter.setPen(selected ? kSelectedColour.darker(140) : kTextColour);
        painter.drawText(QRectF(centre - slot / 2, plot.bottom() + 3, slot, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, QString::number(row.width));
    }
    // paintRequired measures and draws with the painter's current font, so the bold or smaller one
    // must not stay set.
    painter.setFont(baseFont);
}

void paintRequired(QPainter& painter, const QRectF& plot, const ValueAxis& axis, Real required) {
    const double y = plot.bottom() - axis.fraction(required) * plot.height();
    QPen pen(kRequiredColour, 2, Qt::DashLine);
    // The default square cap would lengthen each dash at both ends and narrow the gaps.
    pen.setCapStyle(Qt::FlatCap);
    painter.setPen(pen);
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));

    const QString label = QStringLiteral("required %1 t/h").arg(fixedText(required, 2));
    const QFontMetricsF metrics(painter.font());
    const double width = metrics.horizontalAdvance(label) + 8;
    const double height = metrics.height() + 2;
    // Above the line, or below it when the line runs along the top.
    const double top = y - height - 2 >= plot.top() ? y - height - 2 : y + 3;
    const QRectF box(plot.left() + 4, top, width, height);
    painter.setPen(Qt::NoPen);
    // Slightly see-through, so bars behind the label still show faintly while the text stays
    // readable.
    painter.setBrush(QColor(255, 255, 255, 225));
    painter.drawRoundedRect(box, 3, 3);
    painter.setPen(kRequiredColour);
    painter.drawText(box, Qt::AlignCenter, label);
}

} // namespace

CapacityChart::CapacityChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Capacity of every width, bar chart"));
}

void CapacityChart::setTable(const CapacityTable& table, Real required) {
    table_ = table;
    required_ = required;
    update();
}

QSize CapacityChart::sizeHint() const {
    // Sizes are multiples of the font height, so the chart grows with its texts.
    const int line = fontMetrics().height();
    return {line * 26, line * 17};
}

QSize CapacityChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {line * 20, line * 13};
}

void CapacityChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    paint(painter, rect(), table_, required_);
}

void CapacityChart::paint(QPainter& painter, const QRect& area, const CapacityTable& table,
                          Real required) {
    // Pairs with the restore at the end: the caller's pen, brush, font and render hints come back
    // unchanged.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font());
    const ValueAxis axis = axisFor(table, required);
    const double line = metrics.height();

    // Room for the value labels on the left, the unit above and the widths below.
    double labelWidth = metrics.horizontalAdvance(QStringLiteral("t/h"));
    if (axis.usable) {
        // The two ends of the axis stand for all its labels; low counts too, since a minus sign
        // can make it the wider one.
        labelWidth =
            std::max(labelWidth, metrics.horizontalAdvance(fixedText(axis.low, axis.decimals)));
        labelWidth =
            std::max(labelWidth, metrics.horizontalAdvance(fixedText(axis.high, axis.decimals)));
    }
    const QRectF outer = QRectF(area).adjusted(line * 0.5, line * 0.5, -line * 0.5, -line * 0.5);
    // With a line height of 16 this leaves 24 above for the unit and 41.6 below, enough for the
    // widths and the caption under them.
    const QRectF plot = outer.adjusted(labelWidth + 8, line * 1.5, 0, -line * 2.6);

    painter.setPen(kTextColour);
    painter.drawText(QRectF(outer.left(), outer.top(), labelWidth + 8, line),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("t/h"));
    painter.drawText(QRectF(plot.left(), outer.bottom() - line, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Belt width (mm)"));
    // A small area can leave no plot once the margins are taken off; the captions are still drawn.
    if (axis.usable && plot.width() > 0 && plot.height() > 0) {
        paintValueAxis(painter, plot, axis);
        paintBars(painter, plot, axis, table);
        paintRequired(painter, plot, axis, required);
    }
    painter.restore();
}

} // namespace beltsizer
