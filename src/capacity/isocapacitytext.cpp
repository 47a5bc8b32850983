// SPDX-License-Identifier: GPL-3.0-or-later
#include "capacity/isocapacitytext.h"

#include "capacity/capacitytext.h"
#include "drive/drive_warning.h"
#include "drive/iso_capacity.h"

#include <algorithm>
#include <cmath>

namespace beltsizer {

namespace {

drive::IsoSection sectionOf(const SizingInputs& in) {
    return {static_cast<double>(in.beltSpeed), static_cast<double>(in.density),
            static_cast<double>(in.surchargeAngle), static_cast<double>(in.troughAngle)};
}

QString optionalText(const std::optional<double>& x, int decimals, bool sign) {
    if (!x)
        return QStringLiteral("–");
    const QString text = fixedText(*x, decimals);
    return sign && *x > 0 && text != fixedText(0, decimals) ? QStringLiteral("+") + text : text;
}

} // namespace

QStringList isoColumnTitles() {
    return {QStringLiteral("ISO 5048\n(t/h)"), QStringLiteral("ISO diff.\n(%)")};
}

QList<IsoRowText> isoRowsText(const SizingInputs& in, double inclineDeg) {
    QList<IsoRowText> rows;
    for (const drive::IsoCapacity& iso : drive::isoCapacityTable(sectionOf(in), inclineDeg))
        rows.append({iso.width, optionalText(iso.capacity, 2, false),
                     optionalText(iso.differencePercent, 1, true)});
    std::sort(rows.begin(), rows.end(),
              [](const IsoRowText& a, const IsoRowText& b) { return a.width < b.width; });
    return rows;
}

QString isoInclineText(const std::optional<double>& inclineDeg) {
    if (!inclineDeg)
        return QStringLiteral("ISO 5048 capacity on the level (no drive profile set)");
    return QStringLiteral("ISO 5048 capacity at the drive profile's incline of %1°")
        .arg(fixedText(*inclineDeg, 1));
}

QString isoWarningText(const SizingInputs& in, std::int32_t selectedWidth, double inclineDeg) {
    if (selectedWidth == 0)
        return {};
    const drive::IsoCapacity iso = drive::isoCapacity(sectionOf(in), selectedWidth, inclineDeg);
    drive::DriveWarning warning;
    warning.beltWidth = selectedWidth;
    if (!iso.capacity) {
        warning.kind = drive::DriveWarningKind::InclineAboveSurcharge;
        warning.figure = inclineDeg;
        warning.limit = static_cast<double>(in.surchargeAngle);
    } else if (*iso.capacity <= static_cast<double>(in.requiredCapacity)) {
        warning.kind = drive::DriveWarningKind::IsoCapacityShort;
        warning.figure = *iso.capacity;
        warning.limit = static_cast<double>(in.requiredCapacity);
    } else {
        return {};
    }
    return QString::fromStdString(drive::warningText(warning));
}

} // namespace beltsizer
