// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/drivepage.h"

#include "drive/drive_outputs.h"
#include "driveview/drivetext.h"
#include "driveview/tensionpainter.h"
#include "report/reportpaint.h"
#include "widgets/stdtext.h"

#include <QFontMetricsF>
#include <QPicture>

#include <algorithm>

namespace beltsizer {

namespace {

using namespace reportpaint;

// The two tables are long: a smaller face and closer lines than the first page's.
const Type kRow{"Liberation Sans", 9};
const Type kRowBold{"Liberation Sans", 9, true};
const Type kMark{"Liberation Sans", 8, false, colour::muted};
const Type kAlert{"Liberation Sans", 9, true, colour::result};
// The diagram's height where the page has room for it, and the least it is given.
constexpr double kDiagramHeight = 170;
constexpr double kLeastDiagramHeight = 110;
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

// The width picked in the drive window, when it is not the one the sizing selects: both
// named, on a line of their own. Empty when the drive is at the sizing's width.
QString widthChoice(const ReportData& data) {
    const std::int32_t chosen = data.drive->used.beltWidth;
    const std::int32_t sized = data.run.table.selectedWidth;
    if (chosen == sized)
        return {};
    const QString selected = sized != 0 ? QStringLiteral("%1 mm").arg(sized)
                                        : QStringLiteral("none (%1)").arg(widthText(data));
    return QStringLiteral("%1 mm, chosen; the sizing selects %2").arg(chosen).arg(selected);
}

double paintInputs(QPainter& p, const Frame& f, double y, const ReportData& data) {
    const drive::DriveResult& r = *data.drive;
    const double left = f.left;
    const double width = f.split - 18 - left;
    y = paintHeading(p, left, width, y, QStringLiteral("Inputs"));
    const QString choice = widthChoice(data);
    for (const DriveInputText& in : driveInputTexts(r.used)) {
        if (in.input == drive::DriveInput::BeltWidth && !choice.isEmpty()) {
            drawText(p, QRectF(left, y, width, 12), Qt::AlignLeft | Qt::AlignTop, in.label, kRow);
            drawText(p, QRectF(left, y, width, 12), Qt::AlignRight | Qt::AlignTop, choice,
                     kRowBold);
            y += kRowHeight;
            continue;
        }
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
    y = paintHeading(p, left, width, y, QStringLiteral("Results"));
    for (const DriveResultText& row : driveResultTexts(r)) {
        // The units' column, wider where a unit comes with a note ("kW (regenerative)").
        const double unitWidth = std::max(30.0, advance(kRow, row.unit));
        const double valueRight = width - unitWidth - 4;
        drawText(p, QRectF(left, y, width, 12), Qt::AlignLeft | Qt::AlignTop, row.quantity, kRow);
        // A value in words that does not fit beside its quantity goes on a line of its own.
        if (advance(kRow, row.quantity) + advance(kRowBold, row.value) + 8 > valueRight)
            y += kRowHeight;
        drawText(p, QRectF(left, y, valueRight, 12), Qt::AlignRight | Qt::AlignTop, row.value,
                 kRowBold);
        drawText(p, QRectF(left + valueRight + 4, y, unitWidth, 12), Qt::AlignLeft | Qt::AlignTop,
                 row.unit, kRow);
        y += kRowHeight;
    }
    return y;
}

QRectF paintDiagram(QPainter& p, const Frame& f, double y, double height,
                    const drive::DriveResult& r) {
    y = paintHeading(p, f.left, f.width(), y, QStringLiteral("Tension along the belt loop"));
    const QRectF box(f.left, y, f.width(), height);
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

// The warnings and the sources of the model, from `y`; gives where they end.
double paintNotes(QPainter& p, const Frame& f, double y, const drive::DriveResult& r) {
    y = paintHeading(p, f.left, f.width(), y, QStringLiteral("Warnings"));
    const QStringList warnings = driveWarningTexts(r);
    y = paintWrapped(p, f, y, warnings.isEmpty() ? QStringList{QStringLiteral("None.")} : warnings,
                     kRow);
    y = paintHeading(p, f.left, f.width(), y + 6, QStringLiteral("Sources of the drive model"));
    return paintWrapped(p, f, y, driveModelSources(), kSmall);
}

// How much of the page the notes take, painted aside.
double notesHeight(const Frame& f, const drive::DriveResult& r) {
    QPicture aside;
    QPainter p(&aside);
    return paintNotes(p, f, 0, r);
}

// The diagram takes what the page leaves above the notes and the footer, up to its height:
// long warnings or an overloaded belt's message make it lower rather than run off the page.
double diagramHeight(const Frame& f, double top, const drive::DriveResult& r) {
    const double room = f.bottom - 18 - notesHeight(f, r) - 8 - (top + 17);
    return std::clamp(room, kLeastDiagramHeight, kDiagramHeight);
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
    // A belt that does not carry the duty is said before any figure.
    if (drive::isOverloaded(r)) {
        y += drawText(painter, QRectF(f.left, y - 6, f.width(), 40),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                      QStringLiteral("%1 Below: %2.")
                          .arg(driveWarningTexts(r).constFirst(), fromStd(drive::kOverloadedMark)),
                      kAlert)
                 .height() +
             4;
    }
    y = std::max(paintInputs(painter, f, y, data), paintResults(painter, f, y, r));
    rule(painter, f.left, f.right, y + 3);
    const QRectF diagram = paintDiagram(painter, f, y + 10, diagramHeight(f, y + 10, r), r);
    paintNotes(painter, f, diagram.bottom() + 8, r);
    paintFooter(painter, f, data);
    painter.restore();
    return diagram;
}

} // namespace beltsizer
