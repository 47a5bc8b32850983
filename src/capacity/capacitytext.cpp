// SPDX-License-Identifier: GPL-3.0-or-later
#include "capacity/capacitytext.h"

#include "engine/no_width_text.h"
#include "engine/sizing.h"
#include "widgets/stdtext.h"

#include <algorithm>

namespace beltsizer {

namespace {

// Formats a sizing run's inputs and capacity table as table cells, one-line explanations and an
// aligned plain-text summary. The functions keep no state and work only from their arguments.
// Inputs are written in the general number format, table figures with a fixed number of decimals,
// and the fill through one helper that gives a dash where there is no percentage. A selectedWidth
// of 0 means that no width qualified, and both the explanation of the width and the summary branch
// on it.
QString generalText(Real x) {
    return fromStd(formatGeneral(x));
}

QString widthText(std::int32_t width) {
    return QString::number(width);
}

// The requirement as a share of a capacity, in percent; none for a capacity that carries
// nothing.
QString fillText(Real required, Real capacity) {
    const auto fill = fillPercent(required, capacity);
    return fill ? windowFixed(*fill, kShownFillDecimals) : QStringLiteral("–");
}

// Recognises a missing fill by the very dash that fillText() returns, so the two must keep the
// same character; otherwise the text would read "– %".
QString percentText(const QString& fill) {
    return fill == QStringLiteral("–") ? fill : fill + QStringLiteral(" %");
}

// The result refers into the table, which must outlive it. A width that is not found yields the
// first row, so the table needs at least one.
const CapacityRow& rowOf(const CapacityTable& table, std::int32_t width) {
    const auto found = std::find_if(table.rows.begin(), table.rows.end(),
                                    [width](const CapacityRow& r) { return r.width == width; });
    return found != table.rows.end() ? *found : table.rows.front();
}

// The belt speed at which the width would carry the requirement; empty for none.
QString speedText(const SizingInputs& in, std::int32_t width) {
    return fromStd(speedToCarryText(in, width));
}

} // namespace

// The line breaks put the units on a second line and keep the columns narrow. The order must match
// CapacityRowText::cells().
QStringList capacityColumnTitles() {
    return {QStringLiteral("Width\n(mm)"), QStringLiteral("Cross-section\n(cm²)"),
            QStringLiteral("Capacity\n(t/h)"), QStringLiteral("Fill\n(%)")};
}

QList<CapacityRowText> capacityRowsText(const CapacityTable& table, Real required) {
    QList<CapacityRowText> rows;
    for (const CapacityRow& row : rowsNarrowestFirst(table)) {
        CapacityRowText text;
        text.width = row.width;
        text.widthText = widthText(row.width);
        text.area = windowFixed(row.crossSectionArea, 2);
        text.capacity = windowFixed(row.capacity, 2);
        text.fill = fillText(required, row.capacity);
        text.selected = row.width == table.selectedWidth;
        rows.append(text);
    }
    return rows;
}

QString inputsText(const SizingInputs& in) {
    return QStringLiteral("%1 t/m³, surcharge %2°, trough %3°, %4 t/h at %5 m/s")
        .arg(generalText(in.density), generalText(in.surchargeAngle), generalText(in.troughAngle),
             generalText(in.requiredCapacity), generalText(in.beltSpeed));
}

QString widthMeaning(const SizingInputs& in, const CapacityTable& table) {
    if (table.selectedWidth != 0) {
        const CapacityRow& row = rowOf(table, table.selectedWidth);
        // One arg() call fills all three places in a single pass. Chained calls would search the
        // text already inserted, and the third value normally ends in a percent sign.
        return QStringLiteral("%1 mm carries %2 t/h at these inputs: the requirement fills %3")
            .arg(widthText(row.width), windowFixed(row.capacity, 2),
                 percentText(fillText(in.requiredCapacity, row.capacity)));
    }
    return fromStd(noWidthExplanation(in, table));
}

// The volume is inserted as given, not computed again from the other two numbers, so the sentence
// agrees with the text the caller shows.
QString volumeMeaning(const SizingInputs& in, const QString& volume) {
    return QStringLiteral("%1 t/h at %2 t/m³ is %3 m³/h of material")
        .arg(generalText(in.requiredCapacity), generalText(in.density), volume);
}

QString capacitySummary(const SizingInputs& in, const CapacityTable& table, const QString& volume) {
    const bool found = table.selectedWidth != 0;
    // Without a qualifying width, the capacity and fill lines describe the widest belt instead,
    // and the capacity's title says so.
    const CapacityRow& row = found ? rowOf(table, table.selectedWidth) : widestRow(table);
    const QString width = found ? widthText(row.width) + QStringLiteral(" mm")
                                : QStringLiteral("%1 (no standard width carries the requirement)")
                                      .arg(QLatin1String(kNoWidthText));
    const QString capacityTitle = found
                                      ? QStringLiteral("Capacity at %1 mm").arg(row.width)
                                      : QStringLiteral("Capacity at %1 mm (widest)").arg(row.width);
    // Titles and values are gathered first and joined later, because the column's width depends on
    // titles that vary with the result.
    QList<std::pair<QString, QString>> lines{
        {QStringLiteral("Material density"), generalText(in.density) + QStringLiteral(" t/m³")},
        {QStringLiteral("Surcharge angle"), generalText(in.surchargeAngle) + QStringLiteral("°")},
        {QStringLiteral("Required capacity"),
         generalText(in.requiredCapacity) + QStringLiteral(" t/h")},
        {QStringLiteral("Belt speed"), generalText(in.beltSpeed) + QStringLiteral(" m/s")},
        {QStringLiteral("Trough angle"), generalText(in.troughAngle) + QStringLiteral("°")},
        {QStringLiteral("Belt width"), width},
        {QStringLiteral("Volume flow"), volume + QStringLiteral(" m³/h")},
        {capacityTitle, windowFixed(row.capacity, 2) + QStringLiteral(" t/h")},
        {QStringLiteral("Fill"), percentText(fillText(in.requiredCapacity, row.capacity))},
    };
    if (!found) {
        // An empty speed leaves the whole line out, so no title stands without a value.
        const QString speed = speedText(in, row.width);
        if (!speed.isEmpty())
            lines.append({QStringLiteral("Belt speed needed at %1 mm").arg(row.width),
                          speed + QStringLiteral(" m/s")});
    }
    // Must follow the last append, or a long title added for the missing width would push its
    // value out of line.
    qsizetype titleWidth = 0;
    for (const auto& line : lines)
        titleWidth = std::max(titleWidth, line.first.size());
    QString text = QStringLiteral("Belt conveyor size\n");
    // The 2 covers the colon and one space. If "Capacity at 800 mm" is the longest title, with 18
    // characters, each value starts after 20, and "Fill:" is padded with 15 spaces.
    for (const auto& [title, value] : lines)
        text +=
            (title + QLatin1Char(':')).leftJustified(titleWidth + 2) + value + QLatin1Char('\n');
    return text;
}

} // namespace beltsizer
