// SPDX-License-Identifier: GPL-3.0-or-later
// The ISO 5048 capacity beside the program's own, as the capacity view shows it: each
// width's ISO capacity and its difference to the program's model, at the incline of the
// drive's profile (0° without one), and the warning when the selected width's ISO capacity
// on that incline does not carry the requirement. Qt Core only, like capacitytext.h.
#pragma once

#include "engine/capacity_table.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace beltsizer {

struct IsoRowText {
    std::int32_t width = 0;
    QString capacity;   // t/h, 2 decimals; "–" where the incline is steeper than the surcharge
    QString difference; // %, 1 decimal, signed; "–" where there is none
};

// The two column titles, with their units.
QStringList isoColumnTitles();
// The nine widths, narrowest first.
QList<IsoRowText> isoRowsText(const SizingInputs& in, double inclineDeg);
// Which incline the ISO column is at: "ISO 5048 capacity at the drive profile's incline of
// 5.7°" or "ISO 5048 capacity on the level (no drive profile set)".
QString isoInclineText(const std::optional<double>& inclineDeg);
// The warning for the selected width (none: empty) on the incline: its ISO capacity is not
// above the requirement, or the incline is steeper than the surcharge angle; empty when
// the ISO capacity carries the requirement.
QString isoWarningText(const SizingInputs& in, std::int32_t selectedWidth, double inclineDeg);

} // namespace beltsizer
