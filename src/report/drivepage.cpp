// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/drivepage.h"

#include "driveview/drivetext.h"
#include "driveview/tensionpainter.h"
#include "report/reportpaint.h"

#include <QFontMetricsF>

#include <algorithm>

namespace beltsizer {

namespace {

using namespace reportpaint;

// The two tables are long: a smaller face and closer lines than the first page's.
const Type kRow{"Liberation Sans", 9};
const Type kRowBold{"Liberation Sans", 9, true};
const Type kMark{"Liberation Sans", 8, false, colour::muted};
constexpr double kRowHeight = 11.5;
constexpr int kDiagramFontPoints = 7;

double advance(const Type& type, const QString& text) {
    return QFontMetricsF(fontOf(type)).horizontalAdvance(text) / kSubdivision;
}

void paintHeader(QPainter& p, const Frame& f, const ReportData& data) {
    const QRectF band(f.left, f.top, f.width(), 24);
    drawText(p, band, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Drive and belt tension"),
             kTitle);
    drawText(p, band, Qt::AlignRight | Qt::AlignTop,
             QStringLiteral("beltsizer %1").arg(data.version), kBodyBold);
    drawText(p, band.translated(0, 13), Qt::AlignRight | Qt::AlignTop,
             data.createdAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")), kBody);
    const drive::DriveInputsUsed& u = data.drive->used;
    drawText(p, QRectF(f.left, f.top + 25, f.width(), 12), Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("Belt of %1 mm on a conveyor %2 m long with a lift of %3 m: "
                            "resistances, power and belt tensions by the ISO 5048 / DIN 22101 "
                            "method")
                 .arg(QString::number(u.beltWidth), driveShortest(u.length), driveShortest(u.lift)),
             kSmall);
    rule(p, f.left, f.right, f.top + 44);
}

double paintHeading(QPainter& p, double left, double width, double y, const QString& text) {
    drawText(p, QRectF(left, y, width, 14), Qt::AlignLeft | Qt::AlignTop, text, kHeading);
    return y + 17;
}

double paintInputs(QPainter& p, const Frame& f, double y, const drive::DriveResult& r) {
    const double left = f.left;
    const double width = f.split - 18 - left;
    y = paintHeading(p, left, width, y, QStringLiteral("Inputs"));
    for (const DriveInputText& in : driveInputTexts(r.used)) {
        drawText(p, QRectF(left, y, width, 12), Qt::AlignLeft | Qt::AlignTop, in.label, kRow);
        drawText(p, QRectF(left, y, 162, 12), Qt::AlignRight | Qt::AlignTop, in.value, kRowBold);
        drawText(p, QRectF(left + 166, y, 32, 12), Qt::AlignLeft | Qt::AlignTop, in.unit, kRow);
        drawText(p, QRectF(left + 166, y + 1, width - 166, 12), Qt::AlignRight | Qt::AlignTop,
                 in.mark(), kMark);
        y += kRowHeight;
    }
    return y;
}

double paintResults(QPainter& p, const Frame& f, double y, const drive::DriveResult& r) {
    const double left = f.split;
    const double width = f.right - left;
    const double valueRight = width - 34;
    y = paintHeading(p, left, width, y, QStringLiteral("Results"));
    for (const DriveResultText& row : driveResultTexts(r)) {
        drawText(p, QRectF(left, y, width, 12), Qt::AlignLeft | Qt::AlignTop, row.quantity, kRow);
        // A value in words that does not fit beside its quantity goes on a line of its own.
        if (advance(kRow, row.quantity) + advance(kRowBold, row.value) + 8 > valueRight)
            y += kRowHeight;
        drawText(p, QRectF(left, y, valueRight, 12), Qt::AlignRight | Qt::AlignTop, row.value,
                 kRowBold);
        drawText(p, QRectF(left + valueRight + 4, y, 30, 12), Qt::AlignLeft | Qt::AlignTop,
                 row.unit, kRow);
        y += kRowHeight;
    }
    return y;
}

QRectF paintDiagram(QPainter& p, const Frame& f, double y, const drive::DriveResult& r) {
    y = paintHeading(p, f.left, f.width(), y, QStringLiteral("Tension along the belt loop"));
    const QRectF box(f.left, y, f.width(), 170);
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(kDiagramFontPoints);
    font.setHintingPreference(QFont::PreferNoHinting);
    p.save();
    p.setPen(colour::ink);
    paintTensionDiagram(p, box, tensionProfile(r), font);
    p.restore();
    return box;
}

double paintWrapped(QPainter& p, const Frame& f, double y, const QStringList& lines,
                    const Type& type) {
    for (const QString& line : lines) {
        drawText(p, QRectF(f.left, y, 10, 12), Qt::AlignLeft | Qt::AlignTop,
                 QStringLiteral("\u2022"), type);
        y += drawText(p, QRectF(f.left + 10, y, f.width() - 10, 100),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, line, type)
                 .height() +
             2;
    }
    return y;
}

} // namespace

int reportPageCount(const ReportData& data) {
    return data.drive ? 2 : 1;
}

QRectF paintDrivePage(QPainter& painter, const QSizeF& pagePoints, const ReportData& data) {
    if (!data.drive)
        return {};
    const drive::DriveResult& r = *data.drive;
    const Frame f = frameOf(pagePoints);
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintHeader(painter, f, data);
    double y = f.top + 56;
    y = std::max(paintInputs(painter, f, y, r), paintResults(painter, f, y, r));
    rule(painter, f.left, f.right, y + 3);
    const QRectF diagram = paintDiagram(painter, f, y + 10, r);
    y = diagram.bottom() + 8;
    y = paintHeading(painter, f.left, f.width(), y, QStringLiteral("Warnings"));
    const QStringList warnings = driveWarningTexts(r);
    y = paintWrapped(painter, f, y,
                     warnings.isEmpty() ? QStringList{QStringLiteral("None.")} : warnings, kRow);
    y = paintHeading(painter, f.left, f.width(), y + 6,
                     QStringLiteral("Sources of the drive model"));
    paintWrapped(painter, f, y, driveModelSources(), kSmall);
    paintFooter(painter, f, data);
    painter.restore();
    return diagram;
}

} // namespace beltsizer
