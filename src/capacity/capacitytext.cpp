// SPDX-License-Identifier: GPL-3.0-or-later
#include "capacity/capacitytext.h"

#include "engine/sizing.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace beltsizer {

namespace {

// Above this the fixed form would be a long row of digits.
constexpr Real kLargestFixed = 1e15L;
constexpr int kMostDecimals = 20;

// to_chars ignores the C library's locale; the separator is ours.
QString withSeparator(const char* begin, const char* end) {
    return QString::fromStdString(withDecimalSeparator(std::string_view(begin, end - begin)));
}

QString generalText(Real x) {
    return QString::fromStdString(formatGeneral(x));
}

QString widthText(std::int32_t width) {
    return QString::number(width);
}

// The requirement as a share of a capacity, in percent; none for a capacity that carries
// nothing.
QString fillText(Real required, Real capacity) {
    const auto fill = fillPercent(required, capacity);
    return fill ? fixedText(*fill, kShownFillDecimals) : QStringLiteral("–");
}

QString percentText(const QString& fill) {
    return fill == QStringLiteral("–") ? fill : fill + QStringLiteral(" %");
}

const CapacityRow& rowOf(const CapacityTable& table, std::int32_t width) {
    const auto found = std::find_if(table.rows.begin(), table.rows.end(),
                                    [width](const CapacityRow& r) { return r.width == width; });
    return found != table.rows.end() ? *found : table.rows.front();
}

const CapacityRow& widestRow(const CapacityTable& table) {
    return *std::max_element(
        table.rows.begin(), table.rows.end(),
        [](const CapacityRow& a, const CapacityRow& b) { return a.width < b.width; });
}

// The belt speed, rounded up to the hundredth, at which `width` carries more than the
// requirement; none when the model gives no such speed.
QString speedToCarryText(const SizingInputs& in, std::int32_t width) {
    Real speed = 0;
    try {
        speed = speedToCarry(in, width);
    } catch (const ArithmeticFault&) {
        return {};
    }
    if (!std::isfinite(speed) || speed < 0 || speed >= kLargestFixed)
        return {};
    Real rounded = std::ceil(speed * 100) / 100;
    if (rounded <= speed) // the capacity must exceed the requirement, not equal it
        rounded += 0.01L;
    return fixedText(rounded, 2);
}

} // namespace

QString fixedText(Real x, int decimals) {
    if (!std::isfinite(x))
        return QStringLiteral("–");
    decimals = std::clamp(decimals, 0, kMostDecimals);
    if (std::fabs(x) >= kLargestFixed) {
        // The exponent form the program writes everywhere ("1.5E20").
        return QString::fromStdString(formatGeneral(x));
    }
    if (std::fabs(x) < std::pow(10.0L, -decimals) / 2)
        x = 0;       // no "-0.00"
    char buffer[64]; // 16 digits, the separator and kMostDecimals
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    return withSeparator(buffer, result.ptr);
}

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
        text.area = fixedText(row.crossSectionArea, 2);
        text.capacity = fixedText(row.capacity, 2);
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
        return QStringLiteral("%1 mm carries %2 t/h at these inputs: the requirement fills %3")
            .arg(widthText(row.width), fixedText(row.capacity, 2),
                 percentText(fillText(in.requiredCapacity, row.capacity)));
    }
    const CapacityRow& widest = widestRow(table);
    QString text = QStringLiteral("No standard width carries %1 t/h at these inputs: the widest, "
                                  "%2 mm, carries %3 t/h")
                       .arg(generalText(in.requiredCapacity), widthText(widest.width),
                            fixedText(widest.capacity, 2));
    const QString speed = speedToCarryText(in, widest.width);
    if (!speed.isEmpty())
        text += QStringLiteral(", and would carry it at a belt speed of %1 m/s").arg(speed);
    return text;
}

QString volumeMeaning(const SizingInputs& in, const QString& volume) {
    return QStringLiteral("%1 t/h at %2 t/m³ is %3 m³/h of material")
        .arg(generalText(in.requiredCapacity), generalText(in.density), volume);
}

QString capacitySummary(const SizingInputs& in, const CapacityTable& table, const QString& volume) {
    const bool found = table.selectedWidth != 0;
    const CapacityRow& row = found ? rowOf(table, table.selectedWidth) : widestRow(table);
    const QString width = found ? widthText(row.width) + QStringLiteral(" mm")
                                : QStringLiteral("%1 (no standard width carries the requirement)")
                                      .arg(QLatin1String(kNoWidthText));
    const QString capacityTitle = found
                                      ? QStringLiteral("Capacity at %1 mm").arg(row.width)
                                      : QStringLiteral("Capacity at %1 mm (widest)").arg(row.width);
    QList<std::pair<QString, QString>> lines{
        {QStringLiteral("Material density"), generalText(in.density) + QStringLiteral(" t/m³")},
        {QStringLiteral("Surcharge angle"), generalText(in.surchargeAngle) + QStringLiteral("°")},
        {QStringLiteral("Required capacity"),
         generalText(in.requiredCapacity) + QStringLiteral(" t/h")},
        {QStringLiteral("Belt speed"), generalText(in.beltSpeed) + QStringLiteral(" m/s")},
        {QStringLiteral("Trough angle"), generalText(in.troughAngle) + QStringLiteral("°")},
        {QStringLiteral("Belt width"), width},
        {QStringLiteral("Volume flow"), volume + QStringLiteral(" m³/h")},
        {capacityTitle, fixedText(row.capacity, 2) + QStringLiteral(" t/h")},
        {QStringLiteral("Fill"), percentText(fillText(in.requiredCapacity, row.capacity))},
    };
    if (!found) {
        const QString speed = speedToCarryText(in, row.width);
        if (!speed.isEmpty())
            lines.append({QStringLiteral("Belt speed needed at %1 mm").arg(row.width),
                          speed + QStringLiteral(" m/s")});
    }
    qsizetype titleWidth = 0;
    for (const auto& line : lines)
        titleWidth = std::max(titleWidth, line.first.size());
    QString text = QStringLiteral("Belt conveyor size\n");
    for (const auto& [title, value] : lines)
        text +=
            (title + QLatin1Char(':')).leftJustified(titleWidth + 2) + value + QLatin1Char('\n');
    return text;
}

} // namespace beltsizer
