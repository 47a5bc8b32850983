// SPDX-License-Identifier: GPL-3.0-or-later
// The report's one page: the inputs, the result, the annotated idler drawing, the capacity
// of every width, the model and the sources of the material data. Painted with a painter,
// so the same page goes to a PDF file and to a printer.
#pragma once

#include "report/reportdata.h"

#include <QPageSize>
#include <QRectF>
#include <QSizeF>

class QPainter;

namespace beltsizer {

// Letter where the paper is Letter-sized (216 × 279 mm), A4 otherwise.
QPageSize pageSizeForPaper(int widthMillimetres, int heightMillimetres);

// The paper of the user's locale (its LC_PAPER setting): A4, or Letter.
QPageSize localePageSize();

// Paints the report on a portrait page of `pagePoints` (1/72 inch). The painter's origin
// is the paper's top-left corner and one unit of its coordinates is one point. Returns
// where the idler drawing went.
QRectF paintReport(QPainter& painter, const QSizeF& pagePoints, const ReportData& data);

// Where the annotations of the idler drawing lie, as the main window places its labels on
// the drawing (drawing pixels, from its top-left corner).
struct DrawingLabel {
    const char* name; // the main window's label
    double x;
    double y;
};
inline constexpr DrawingLabel kDrawingLabels[] = {
    {"Label17", 78, 12},   // "Surcharge angle"
    {"Label27", 177, 22},  // surcharge angle value
    {"Label22", 88, 111},  // trough angle value
    {"Label28", 69, 159},  // "Trough Angle"
    {"Label21", 206, 184}, // belt width
    {"Label23", 246, 184}, // "mm"
};

} // namespace beltsizer
