// SPDX-License-Identifier: GPL-3.0-or-later
#include "capacity/capacitychart.h"

#include "capacity/capacitytext.h"
#include "engine/sizing.h"
#include "widgets/stdtext.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace beltsizer {

namespace {

// Turns a capacity table and a required capacity into a bar chart drawn with QPainter. The static
// paint() does the drawing and needs no widget; the widget only keeps copies of the last table and
// requirement and hands them over on a paint event. Painting derives a value axis from the data
// first, then the plot rectangle from the widths of the axis labels, then the bars' rectangles, so
// grid, bars, required line and values share one scale. The helpers leave pen and brush changed
// behind them, and paint() saves and restores the painter around them all.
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
    bool usable = false;

    // Where v lies on the axis, 0 at low and 1 at high.
    double fraction(Real v) const { return static_cast<double>((v - low) / (high - low)); }
    // The text of a value on the axis: fixed while the step has few decimals.
    QString text(Real v) const {
        return decimals <= 6 ? windowFixed(v, decimals) : fromStd(formatGeneral(v));
    }
};

// 1, 2 or 5 times a power of ten, at least `raw`.
Real roundStep(Real raw) {
    // Splits raw into a power of ten and a factor f from 1 up to 10: 40 gives 10 and 4, so the
    // step is 50; 61.5 gives 10 and 6.15, so it is 100. raw must be above zero because its
    // logarithm is taken, which axisFor ensures by widening an empty range.
    const Real magnitude = std::pow(10.0L, std::floor(std::log10(raw)));
    const Real f = raw / magnitude;
    return (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * magnitude;
}

// Spans zero, the requirement and the capacities, then widens that range outwards to whole steps.
// For an infinite range the axis comes back with usable still false, and paint() then draws only
// the two titles.
ValueAxis axisFor(const CapacityTable& table, Real required) {
    ValueAxis axis;
    // Zero is part of the range whatever the data, because the bars stand on it; the requirement
    // is included so that its line stays inside the plot.
    Real low = std::min<Real>(0, required);
    Real high = std::max<Real>(0, required);
    for (const CapacityRow& row : table.rows) {
        low = std::min(low, row.capacity);
        high = std::max(high, row.capacity);
    }
    if (!std::isfinite(high - low))
        return axis;
    // When everything is zero the range has no length, and neither a step nor a fraction along the
    // axis could be computed from it.
    if (high == low)
        high = low + 1;
    // A fifth of the range, rounded up to a round number. Values from 0 to 307.66 give 61.532, so
    // the step is 100 and the axis ends at 400.
    axis.step = roundStep((high - low) / 5);
    axis.low = std::floor(low / axis.step) * axis.step;
    // With a highest value of 390 the step is 100 and the axis first ends at 400. The 10 left over
    // is less than a twelfth of 400, so one more step makes it 500.
    axis.high = std::ceil(high / axis.step) * axis.step;
    // Room above the tallest bar for its value.
    if ((axis.high - high) < (axis.high - axis.low) / 12)
        axis.high += axis.step;
    // A step of 0.05 gives 1.30, rounded up to 2 decimals. The tiny subtraction keeps a step like
    // 0.01, whose logarithm may come out a hair off -2, from gaining a third decimal.
    axis.decimals =
        axis.step >= 1 ? 0 : static_cast<int>(std::ceil(-std::log10(axis.step) - 1e-9L));
    // Rounding to whole steps can itself overflow at extreme values, so the finished axis is
    // tested again before fraction() divides by its length.
    axis.usable = std::isfinite(axis.high - axis.low) && axis.high > axis.low && axis.step > 0 &&
                  std::isfinite(axis.step);
    return axis;
}

// The pointers lead into table.rows, so the table must stay alive and unchanged while this list,
// or the bars built from it, are in use. Sorting pointers leaves the table's own order alone.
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
    // Rounded, not truncated, since the quotient may land just below the whole number of steps.
    const int steps = static_cast<int>(std::lround((axis.high - axis.low) / axis.step));
    // The second condition is the same on every pass: above 40 steps no line is drawn at all. The
    // axes that axisFor makes have far fewer.
    for (int i = 0; i <= steps && steps <= 40; ++i) {
        // Computed from low and i, not as a running sum. As low is a whole number of steps, the
        // two products cancel to exactly 0 at the zero line, which the comparison for the darker
        // pen relies on.
        const Real value = axis.low + axis.step * i;
        const double y = plot.bottom() - axis.fraction(value) * plot.height();
        painter.setPen(value == 0 ? QPen(kTextColour, 1) : QPen(kGridColour, 1));
        painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
        painter.setPen(kTextColour);
        const QRectF label(plot.left() - 200, y - metrics.height() / 2, 194, metrics.height());
        painter.drawText(label, Qt::AlignRight | Qt::AlignVCenter, axis.text(value));
    }
}

// The font of the values above the bars: a little smaller than the other texts.
QFont valueFontOf(const QFont& base) {
    QFont font = base;
    // A font set in pixels reports no point size and the other way round, so the unit in use is
    // the one scaled. 20 pixels become 17, and the lower bound of 1 keeps a tiny font from
    // reaching 0.
    if (base.pixelSize() > 0)
        font.setPixelSize(std::max(1, base.pixelSize() * 85 / 100));
    else
        font.setPointSizeF(base.pointSizeF() * 0.85);
    return font;
}

// Where the bar of each width stands: its slot across the plot and its rectangle.
struct Bar {
    const CapacityRow* row;
    double centre;
    double slot;
    QRectF rect;
};

// Gives each row an equal slot. Nine rows in a plot 450 wide get slots of 50, the first centred 25
// from the left edge, with bars 32 wide and gaps of 18 between them.
QList<Bar> barsOf(const QRectF& plot, const ValueAxis& axis, const CapacityTable& table) {
    const QList<const CapacityRow*> rows = narrowestFirst(table);
    const double slot = plot.width() / static_cast<double>(rows.size());
    const double zero = plot.bottom() - axis.fraction(0) * plot.height();
    QList<Bar> bars;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const double centre = plot.left() + slot * (static_cast<double>(i) + 0.5);
        // Device y grows downwards, so a positive capacity has its top at a smaller y than zero.
        // The min and abs below keep the rectangle's height from going negative when a capacity is
        // below zero and its bar hangs down.
        const double top = plot.bottom() - axis.fraction(rows.at(i)->capacity) * plot.height();
        bars.append(
            {rows.at(i), centre, slot,
             QRectF(centre - slot * 0.32, std::min(top, zero), slot * 0.64, std::abs(zero - top))});
    }
    return bars;
}

// The bars, and each width under the plot, the selected one bold.
void paintBars(QPainter& painter, const QRectF& plot, const QList<Bar>& bars,
               std::int32_t selectedWidth) {
    const QFont baseFont = painter.font();
    const QFontMetricsF metrics(baseFont);
    for (const Bar& bar : bars) {
        const bool selected = bar.row->width == selectedWidth;
        painter.setPen(QPen(selected ? kSelectedColour.darker(130) : kBarColour.darker(130), 1));
        painter.setBrush(selected ? kSelectedColour : kBarColour);
        painter.drawRect(bar.rect);

        // Copied from the base font on each pass, so the bold of the selected width does not carry
        // over to the next label.
        QFont widthFont = baseFont;
        widthFont.setBold(selected);
        painter.setFont(widthFont);
        painter.setPen(selected ? kSelectedColour.darker(140) : kTextColour);
        painter.drawText(
            QRectF(bar.centre - bar.slot / 2, plot.bottom() + 3, bar.slot, metrics.height()),
            Qt::AlignHCenter | Qt::AlignTop, QString::number(bar.row->width));
    }
    painter.setFont(baseFont);
}

// The capacity at the end of each bar, on a light ground so the required line does not
// strike it through, where it fits beside its neighbours.
void paintValues(QPainter& painter, const QList<Bar>& bars) {
    const QFont baseFont = painter.font();
    const QFont valueFont = valueFontOf(baseFont);
    const QFontMetricsF metrics(valueFont);
    painter.setFont(valueFont);
    for (const Bar& bar : bars) {
        const QString value = windowFixed(bar.row->capacity, 0);
        const double width = metrics.horizontalAdvance(value) + 4;
        // A value too wide for its slot is left out, not shrunk: in a slot of 50 a box wider than
        // 48 is skipped, while shorter values still appear.
        if (width > bar.slot - 2)
            continue;
        const double top =
            bar.row->capacity >= 0 ? bar.rect.top() - metrics.height() - 1 : bar.rect.bottom() + 1;
        const QRectF box(bar.centre - width / 2, top, width, metrics.height());
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 230));
        painter.drawRoundedRect(box, 2, 2);
        painter.setPen(kTextColour);
        painter.drawText(box, Qt::AlignCenter, value);
    }
    // paintKey() runs next and measures with the painter's font, so the smaller one must not
    // remain set.
    painter.setFont(baseFont);
}

// Shared by the line in the plot and its sample in the key, so the two match. Qt's default square
// cap would lengthen every dash and eat into the gaps.
QPen requiredPen() {
    QPen pen(kRequiredColour, 2, Qt::DashLine);
    pen.setCapStyle(Qt::FlatCap);
    return pen;
}

void paintRequired(QPainter& painter, const QRectF& plot, const ValueAxis& axis, Real required) {
    const double y = plot.bottom() - axis.fraction(required) * plot.height();
    painter.setPen(requiredPen());
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
}

// The key, right-aligned in `line`: the selected width's colour (when one is selected) and
// the required line with its value.
void paintKey(QPainter& painter, const QRectF& line, bool withSelected, Real required) {
    const QFontMetricsF metrics(painter.font());
    const double sample = metrics.height() * 1.6;
    const double gap = metrics.height() * 0.4;
    const QString requiredText =
        QStringLiteral("required %1 t/h").arg(fromStd(formatGeneral(required)));
    const QString selectedText = QStringLiteral("selected width");
    // The key is laid out from right to left: x starts at the left edge of the last text and moves
    // left past each further item and its gap.
    double x = line.right() - metrics.horizontalAdvance(requiredText);
    const double middle = line.center().y();
    painter.setPen(kTextColour);
    painter.drawText(QRectF(x, line.top(), line.right() - x, line.height()),
                     Qt::AlignLeft | Qt::AlignVCenter, requiredText);
    x -= gap + sample;
    painter.setPen(requiredPen());
    painter.drawLine(QPointF(x, middle), QPointF(x + sample, middle));
    if (!withSelected)
        return;
    x -= gap * 3 + metrics.horizontalAdvance(selectedText);
    painter.setPen(kTextColour);
    painter.drawText(
        QRectF(x, line.top(), metrics.horizontalAdvance(selectedText) + 1, line.height()),
        Qt::AlignLeft | Qt::AlignVCenter, selectedText);
    const double square = metrics.height() * 0.7;
    x -= gap + square;
    painter.setPen(QPen(kSelectedColour.darker(130), 1));
    painter.setBrush(kSelectedColour);
    painter.drawRect(QRectF(x, middle - square / 2, square, square));
}

} // namespace

CapacityChart::CapacityChart(QWidget* parent) : QWidget(parent) {
    setAccessibleName(QStringLiteral("Capacity of every width, bar chart"));
}

// Both values are copied, so the caller's table need not outlive the call. update() only schedules
// a repaint, which then reads the copies.
void CapacityChart::setTable(const CapacityTable& table, Real required) {
    table_ = table;
    required_ = required;
    update();
}

// Measured in text lines so the chart grows with the font: a line of 16 gives 416 by 272.
QSize CapacityChart::sizeHint() const {
    const int line = fontMetrics().height();
    return {line * 26, line * 17};
}

QSize CapacityChart::minimumSizeHint() const {
    const int line = fontMetrics().height();
    return {line * 20, line * 13};
}

void CapacityChart::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The white ground is laid here and not in paint(), which leaves the background of any other
    // device as it is.
    painter.fillRect(rect(), Qt::white);
    paint(painter, rect(), table_, required_);
}

void CapacityChart::paint(QPainter& painter, const QRect& area, const CapacityTable& table,
                          Real required) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QFontMetricsF metrics(painter.font());
    const ValueAxis axis = axisFor(table, required);
    const double line = metrics.height();

    // Room for the value labels on the left, the unit above and the widths below.
    double labelWidth = metrics.horizontalAdvance(QStringLiteral("t/h"));
    if (axis.usable) {
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(axis.text(axis.low)));
        labelWidth = std::max(labelWidth, metrics.horizontalAdvance(axis.text(axis.high)));
    }
    const QRectF outer = QRectF(area).adjusted(line * 0.5, line * 0.5, -line * 0.5, -line * 0.5);
    // The plot begins 8 to the right of the wider end label. With a line of 16 it leaves 24 above
    // for the unit and the key, and 41.6 below for the widths and the axis title.
    const QRectF plot = outer.adjusted(labelWidth + 8, line * 1.5, 0, -line * 2.6);

    painter.setPen(kTextColour);
    painter.drawText(QRectF(outer.left(), outer.top(), labelWidth + 8, line),
                     Qt::AlignLeft | Qt::AlignTop, QStringLiteral("t/h"));
    painter.drawText(QRectF(plot.left(), outer.bottom() - line, plot.width(), line),
                     Qt::AlignHCenter | Qt::AlignBottom, QStringLiteral("Belt width (mm)"));
    // In an area smaller than these margins the plot's width or height is zero or negative, and
    // the chart stops at its titles.
    if (axis.usable && plot.width() > 0 && plot.height() > 0) {
        // The order of the calls is the order of the layers: bars cover the grid, the required
        // line crosses the bars, and the values lie on top of that line.
        const QList<Bar> bars = barsOf(plot, axis, table);
        paintValueAxis(painter, plot, axis);
        paintBars(painter, plot, bars, table.selectedWidth);
        paintRequired(painter, plot, axis, required);
        paintValues(painter, bars);
        paintKey(painter, QRectF(plot.left(), outer.top(), plot.width(), line),
                 table.selectedWidth != 0, required);
    }
    painter.restore();
}

} // namespace beltsizer
