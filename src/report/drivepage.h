// SPDX-License-Identifier: GPL-3.0-or-later
// The report's second page, "Drive and belt tension", when the run has a drive: the inputs
// as used (defaults and estimates marked), the results, the tension along the belt loop
// as a vector drawing, the warnings and the sources of the drive model.
#pragma once

#include "report/reportdata.h"

#include <QSizeF>

class QPainter;

namespace beltsizer {

// Paints the page on a portrait page of `pagePoints` (origin at the paper's corner, one
// unit one point); nothing when the data has no drive. Returns where the diagram went.
QRectF paintDrivePage(QPainter& painter, const QSizeF& pagePoints, const ReportData& data);

// The pages of the report: 2 with a drive, else 1.
int reportPageCount(const ReportData& data);

} // namespace beltsizer
