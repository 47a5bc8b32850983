// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reportdata.h"

#include "beltsizer_version.h"

namespace beltsizer {

ReportData makeReportData(const SizingInputs& inputs, const QString& volumeText) {
    ReportData data;
    data.version = QStringLiteral(BELTSIZER_VERSION);
    data.createdAt = QDateTime::currentDateTime();
    data.inputs = inputs;
    data.volumeText = volumeText;
    data.table = capacityTable(inputs);
    return data;
}

QString widthText(const ReportData& data) {
    if (data.table.selectedWidth == 0)
        return QString::fromLatin1(kNoWidthText);
    return QString::number(data.table.selectedWidth);
}

QString suggestedReportName(const ReportData& data) {
    if (data.table.selectedWidth == 0)
        return QStringLiteral("belt-sizing.pdf");
    return QStringLiteral("belt-sizing-%1mm.pdf").arg(data.table.selectedWidth);
}

} // namespace beltsizer
