// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the capacity of every width: the table's cells, the sentence that says what
// the result means, the results' tool tips and the summary copied to the clipboard. They
// need no window, so a printed report can use the same texts. Numbers use the decimal
// separator of the number conversions (the locale's).
#pragma once

#include "engine/capacity_table.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

namespace beltsizer {

// One row of the table, in the order of the columns.
struct CapacityRowText {
    std::int32_t width = 0;
    QString widthText; // mm
    QString area;      // cm², 2 decimals
    QString capacity;  // t/h, 2 decimals
    QString fill;      // % of the capacity the requirement takes, no decimals; "–" for none
    bool selected = false;

    // The four texts, in the order of the columns.
    std::array<QString, 4> cells() const { return {widthText, area, capacity, fill}; }
};

// The column titles, with their units.
QStringList capacityColumnTitles();
// The nine widths, narrowest first.
QList<CapacityRowText> capacityRowsText(const CapacityTable& table, Real required);

// The inputs in one line: "1.25 t/m³, surcharge 20°, trough 35°, 200 t/h at 1 m/s".
QString inputsText(const SizingInputs& in);
// What the width result means, in one line: "800 mm carries 307.66 t/h at these inputs: the
// requirement fills 65 %", or, when no width qualifies, the capacity of the widest belt and
// the belt speed at which it would carry the requirement.
QString widthMeaning(const SizingInputs& in, const CapacityTable& table);
// What the volume result means: "200 t/h at 1.25 t/m³ is 160 m³/h".
QString volumeMeaning(const SizingInputs& in, const QString& volume);
// The plain-text summary: the inputs with their units, the width, the volume flow, the
// capacity at the chosen width and the fill. `volume` is the volume text the run showed.
QString capacitySummary(const SizingInputs& in, const CapacityTable& table, const QString& volume);

} // namespace beltsizer
