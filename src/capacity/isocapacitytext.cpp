// SPDX-License-Identifier: GPL-3.0-or-later
#include "capacity/isocapacitytext.h"

#include "capacity/capacitytext.h"
#include "drive/drive_warning.h"
#include "drive/iso_capacity.h"
#include "drive/sizing_figures.h"
#include "widgets/stdtext.h"

#include <algorithm>
#include <cmath>

namespace beltsizer {

namespace {

// A missing value becomes a dash, so an absent figure can't be mistaken for zero; `sign` adds a
// plus to positive values only.
QString optionalText(const std::optional<double>& x, int decimals, bool sign) {
    if (!x)
        return QStringLiteral("–");
    const QString text = windowFixed(*x, decimals);
    // The rounded text decides as well as the value: 0.04 at one decimal reads the same as zero,
    // so it gets no plus.
    return sign && *x > 0 && text != windowFixed(0, decimals) ? QStringLiteral("+") + text : text;
}

} // namespace

QStringList isoColumnTitles() {
    return {QStringLiteral("ISO 5048\n(t/h)"), QStringLiteral("ISO diff.\n(%)")};
}

QList<IsoRowText> isoRowsText(const SizingInputs& in, double inclineDeg) {
    QList<IsoRowText> rows;
    for (const drive::IsoCapacity& iso :
         drive::isoCapacityTable(drive::isoSectionOf(in), inclineDeg))
        rows.append({iso.width, optionalText(iso.capacity, 2, false),
                     optionalText(iso.differencePercent, 1, true)});
    // Sorting here keeps the narrowest-first order whatever order the table comes in.
    std::sort(rows.begin(), rows.end(),
              [](const IsoRowText& a, const IsoRowText& b) { return a.width < b.width; });
    return rows;
}

// Only an absent incline reads as level without a profile; a given 0 is still named as the
// profile's incline.
QString isoInclineText(const std::optional<double>& inclineDeg) {
    if (!inclineDeg)
        return QStringLiteral("ISO 5048 capacity on the level (no drive profile set)");
    return QStringLiteral("ISO 5048 capacity at the drive profile's incline of %1°")
        .arg(windowFixed(*inclineDeg, 1));
}

QString isoWarningText(const SizingInputs& in, std::int32_t selectedWidth, double inclineDeg) {
    // Width 0 means none was selected, so it must not reach the lookups below.
    if (selectedWidth == 0)
        return {};
    const drive::DriveInputs duty = drive::driveInputsOf(in, selectedWidth);
    const drive::IsoCapacity iso =
        drive::isoCapacity(drive::isoSectionOf(in), selectedWidth, inclineDeg);
    std::optional<drive::DriveWarning> warning =
        drive::isoCapacityShortfall(iso, duty.requiredCapacity);
    // With no ISO capacity there is no figure to compare, so this steepness warning replaces
    // whatever the shortfall check returned; it has to come after it.
    if (!iso.capacity)
        warning = drive::DriveWarning{drive::DriveWarningKind::InclineAboveSurcharge, inclineDeg,
                                      duty.surchargeAngle, selectedWidth};
    return warning ? fromStd(drive::warningText(*warning)) : QString();
}

} // namespace beltsizer
