// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reportdata.h"

#include "beltsizer_version.h"

namespace beltsizer {

// Builds the report data of a run and derives its texts and file name; material and drive stay
// empty until a caller sets them.
ReportData makeReportData(const SizingRun& run) {
    ReportData data;
    data.version = QStringLiteral(BELTSIZER_VERSION);
    // Local time, fixed here, so that painting the same data again prints the same time.
    data.createdAt = QDateTime::currentDateTime();
    data.run = run;
    return data;
}

QString widthText(const ReportData& data) {
    return QString::fromStdString(data.run.widthText);
}

QString volumeText(const ReportData& data) {
    return QString::fromStdString(data.run.volumeText);
}

QString suggestedReportName(const ReportData& data) {
    const std::optional<std::int32_t> width = data.run.selectedWidth();
    if (!width)
        return QStringLiteral("belt-sizing.pdf");
    return QStringLiteral("belt-sizing-%1mm.pdf").arg(*width);
}

} // namespace beltsizer
