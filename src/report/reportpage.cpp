// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reportpage.h"

#include "capacity/capacitytext.h"
#include "capacity/isocapacitytext.h"
#include "engine/no_width_text.h"
#include "numbers/numbers.h"
#include "report/reportpaint.h"
#include "report/reporttexts.h"
#include "widgets/stdtext.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPicture>

#include <algorithm>
#include <array>
#include <cstdint>
#include <langinfo.h>
#include <optional>

namespace beltsizer {

QPageSize pageSizeForPaper(int widthMillimetres, int heightMillimetres) {
    if (widthMillimetres == 216 && heightMillimetres == 279)
        return QPageSize(QPageSize::Letter);
    return QPageSize(QPageSize::A4);
}

QPageSize localePageSize() {
    // The C library gives the paper's sides in millimetres as numbers carried in the
    // returned pointer (the program's locale is the user's since the application object
    // set it).
    const auto millimetres = [](nl_item item) {
        return static_cast<int>(reinterpret_cast<std::uintptr_t>(nl_langinfo(item)) & 0xffffffffu);
    };
    return pageSizeForPaper(millimetres(_NL_PAPER_WIDTH), millimetres(_NL_PAPER_HEIGHT));
}

namespace {

using namespace reportpaint;

// The capacity table is long and wide: a smaller face than the page's.
const Type kTable{"Liberation Sans", 9};
const Type kTableBold{"Liberation Sans", 9, true};
const QString kSelectedMark = QStringLiteral("\u25c0 selected");

// A line of values: its units' column starts kUnitsLeft points into the line and is
// kUnitsWidth wide; the Persian captions stand right-aligned right of it. The lines are
// kLinePitch points apart.
constexpr double kUnitsLeft = 155;
constexpr double kUnitsWidth = 40;
constexpr double kCaptionGap = 5;
constexpr double kLinePitch = 17;

// A Persian caption in `box`, right-aligned and centred, in Noto Naskh Arabic (which the
// package brings). Where that face is missing, fontconfig's choice for Persian text
// stands in, and it is often wider or taller: the caption is then set smaller until its
// ink fits between the units and the end of the line and within one line's height, so
// that the page keeps its layout.
void drawCaption(QPainter& p, const QRectF& box, double lineLeft, const QString& text) {
    QFont font = fontOf(kPersian);
    const QRectF ink = QFontMetricsF(font).tightBoundingRect(text);
    const double room = box.right() - (lineLeft + kUnitsLeft + kUnitsWidth + kCaptionGap);
    const double fit = std::min(
        {1.0, room * kSubdivision / ink.width(), kLinePitch * kSubdivision / ink.height()});
    if (fit < 1.0)
        font.setPixelSize(std::max(1, static_cast<int>(font.pixelSize() * fit)));
    p.save();
    p.scale(1.0 / kSubdivision, 1.0 / kSubdivision);
    p.setFont(font);
    p.setPen(kPersian.colour);
    p.setLayoutDirection(Qt::RightToLeft);
    p.drawText(QRectF(box.topLeft() * kSubdivision, box.size() * kSubdivision),
               Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, text);
    p.restore();
}

// The table's texts as the capacity view shows them, narrowest width first.
QList<CapacityRowText> rowTexts(const ReportData& data) {
    return capacityRowsText(data.run.table, data.run.inputs.requiredCapacity);
}

// The incline of the drive's profile, when the report has a drive.
std::optional<double> inclineOf(const ReportData& data) {
    if (!data.drive)
        return std::nullopt;
    return data.drive->inclination;
}

// The cells of the table's rows: the program's capacity, then the ISO 5048 columns as the
// capacity view has them, at the profile's incline.
struct TableRow {
    bool selected = false;
    std::array<QString, 6> cells;
};

// Both lists run over the nine widths, narrowest first.
QList<TableRow> tableRows(const ReportData& data) {
    const QList<CapacityRowText> own = rowTexts(data);
    const QList<IsoRowText> iso = isoRowsText(data.run.inputs, inclineOf(data).value_or(0.0));
    QList<TableRow> rows;
    for (qsizetype i = 0; i < own.size(); ++i) {
        const auto cells = own[i].cells();
        rows.append({own[i].selected,
                     {cells[0], cells[1], cells[2], cells[3], iso[i].capacity, iso[i].difference}});
    }
    return rows;
}

// The selected width's texts; none when no width carries the requirement.
std::optional<CapacityRowText> selectedRowText(const ReportData& data) {
    for (const CapacityRowText& row : rowTexts(data))
        if (row.selected)
            return row;
    return std::nullopt;
}

void paintHeader(QPainter& p, const Frame& f, const ReportData& data) {
    const QRectF band(f.left, f.top, f.width(), 24);
    drawText(p, band, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Belt conveyor sizing"), kTitle);
    drawText(p, band, Qt::AlignRight | Qt::AlignTop,
             QStringLiteral("beltsizer %1").arg(data.version), kBodyBold);
    drawText(p, band.translated(0, 13), Qt::AlignRight | Qt::AlignTop,
             data.createdAt.toString(QStringLiteral("yyyy-MM-dd HH:mm")), kBody);
    drawText(p, QRectF(f.left, f.top + 25, f.width(), 12), Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("Troughed three-roll belt conveyor: the narrowest standard belt "
                            "width that carries the required capacity"),
             kSmall);
    rule(p, f.left, f.right, f.top + 44);
}

struct Line {
    QString label;
    QString value;
    QString unit;
    QString persian; // the main window's caption of the field
};

// A block of labelled values under a heading (if any): label, value (right-aligned), unit
// and the Persian caption of the main window.
double paintLines(QPainter& p, double left, double width, double y, const QString& heading,
                  const std::vector<Line>& lines) {
    if (!heading.isEmpty()) {
        drawText(p, QRectF(left, y, width, 14), Qt::AlignLeft | Qt::AlignTop, heading, kHeading);
        y += 19;
    }
    for (const Line& line : lines) {
        const QRectF row(left, y, width, 14);
        drawText(p, row, Qt::AlignLeft | Qt::AlignTop, line.label, kBody);
        drawText(p, QRectF(left, y, 150, 14), Qt::AlignRight | Qt::AlignTop, line.value, kBodyBold);
        drawText(p, QRectF(left + kUnitsLeft, y, kUnitsWidth, 14), Qt::AlignLeft | Qt::AlignTop,
                 line.unit, kBody);
        if (!line.persian.isEmpty())
            drawCaption(p, row.adjusted(0, -2, 0, 2), left, line.persian);
        y += kLinePitch;
    }
    return y;
}

// A small note under a block of values; gives where the next goes.
double paintNote(QPainter& p, double left, double width, double y, const QString& note) {
    return y + (drawText(p, QRectF(left, y + 2, width, 40), Qt::AlignLeft | Qt::TextWordWrap, note,
                         kSmall)
                    .height() +
                2);
}

double paintInputs(QPainter& p, const Frame& f, double y, const ReportData& data) {
    const SizingInputs& in = data.run.inputs;
    const double width = f.split - 18 - f.left;
    y = paintLines(
        p, f.left, width, y, QStringLiteral("Inputs"),
        {
            {QStringLiteral("Bulk density"), fromStd(formatGeneral(in.density)),
             QStringLiteral("t/m³"), QStringLiteral("چگالی مواد")},
            {QStringLiteral("Surcharge angle"), fromStd(formatGeneral(in.surchargeAngle)),
             QStringLiteral("°"), QStringLiteral("زاویه مواد")},
            {QStringLiteral("Required capacity"), fromStd(formatGeneral(in.requiredCapacity)),
             QStringLiteral("t/h"), QStringLiteral("ظرفیت نوار")},
            {QStringLiteral("Belt speed"), fromStd(formatGeneral(in.beltSpeed)),
             QStringLiteral("m/s"), QStringLiteral("سرعت نوار")},
            {QStringLiteral("Trough angle"), fromStd(formatGeneral(in.troughAngle)),
             QStringLiteral("°"), QStringLiteral("زاویه رولیک ها")},
        });
    if (data.material)
        y = paintNote(p, f.left, width, y,
                      QStringLiteral("Density of %1 (%2), from the material reference.")
                          .arg(data.material->name, data.material->densityRange));
    return y;
}

// The belt width, large and in the result's red, on a line of its own.
double paintWidthLine(QPainter& p, double left, double width, double y, const ReportData& data) {
    const QRectF widthRow(left, y, width, 20);
    drawText(p, widthRow.adjusted(0, 3, 0, 0), Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("Belt width"), kBody);
    drawText(p, QRectF(left, y, 150, 20), Qt::AlignRight | Qt::AlignTop, widthText(data), kResult);
    drawText(p, QRectF(left + kUnitsLeft, y + 3, kUnitsWidth, 14), Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("mm"), kBody);
    drawCaption(p, widthRow, left, QStringLiteral("عرض نوار نقاله"));
    return y + 21;
}

// The values under the width: the volume flow, and the capacity and fill of the width
// selected when there is one.
std::vector<Line> resultLines(const ReportData& data,
                              const std::optional<CapacityRowText>& selected) {
    std::vector<Line> lines{{QStringLiteral("Volume flow"), volumeText(data),
                             QStringLiteral("m³/h"), QStringLiteral("حجم مواد")}};
    if (selected) {
        lines.push_back({QStringLiteral("Capacity at %1 mm").arg(selected->widthText),
                         selected->capacity,
                         QStringLiteral("t/h"),
                         {}});
        lines.push_back({QStringLiteral("Fill at %1 mm").arg(selected->widthText),
                         selected->fill,
                         QStringLiteral("%"),
                         {}});
    }
    return lines;
}

double paintResult(QPainter& p, const Frame& f, double y, const ReportData& data) {
    const double left = f.split;
    const double width = f.right - left;
    drawText(p, QRectF(left, y, width, 14), Qt::AlignLeft | Qt::AlignTop, QStringLiteral("Result"),
             kHeading);
    y += 17;
    y = paintWidthLine(p, left, width, y, data);
    const std::optional<CapacityRowText> selected = selectedRowText(data);
    // The lines go on under the width.
    y = paintLines(p, left, width, y, QString(), resultLines(data, selected));
    if (!selected)
        y = paintNote(p, left, width, y,
                      QStringLiteral("No standard width from %1 carries the required capacity: %2.")
                          .arg(standardWidthRange(),
                               fromStd(widestWidthText(data.run.inputs, data.run.table))));
    return y;
}

const QPicture& schematic() {
    static const QPicture picture = [] {
        QPicture loaded;
        loaded.load(QStringLiteral(":/report/schematic.qpic"));
        return loaded;
    }();
    return picture;
}

// The idler drawing with its annotations, as the main window shows them after the run.
void paintDrawing(QPainter& p, const QRectF& box, const ReportData& data) {
    const QPicture& picture = schematic();
    const QRect bounds = picture.boundingRect();
    p.save();
    p.translate(box.topLeft());
    p.scale(box.width() / bounds.width(), box.width() / bounds.width());
    p.setClipRect(QRectF(0, 0, bounds.width(), bounds.height()));
    // A picture played on a device keeps its physical size: it scales itself by the
    // device's resolution over its own. Here the painter's scale sets the size.
    p.save();
    const QPaintDevice* device = p.device();
    p.scale(qreal(picture.logicalDpiX()) / device->logicalDpiX(),
            qreal(picture.logicalDpiY()) / device->logicalDpiY());
    p.drawPicture(0, 0, picture);
    p.restore();
    const QString texts[] = {
        QStringLiteral("Surcharge angle"),
        fromStd(formatGeneral(data.run.inputs.surchargeAngle)),
        fromStd(formatGeneral(data.run.inputs.troughAngle)),
        QStringLiteral("Trough Angle"),
        widthText(data),
        QStringLiteral("mm"),
    };
    for (std::size_t i = 0; i < std::size(kDrawingLabels); ++i) {
        const DrawingLabel& label = kDrawingLabels[i];
        drawText(p, QRectF(label.x, label.y, 200, 20), Qt::AlignLeft | Qt::AlignTop, texts[i],
                 kOnDrawing);
    }
    p.restore();
}

// Where the capacity table goes: its left edge and width, and the right edges of its six
// number columns (the last is also where the mark of the selection starts).
struct TablePlace {
    static constexpr double kColumnWidth = 70;

    double left;
    double width;
    std::array<double, 6> edges;

    double right() const { return left + width; }
    // Column `c` of a line at `y`.
    QRectF cell(std::size_t c, double y, double height) const {
        return QRectF(edges[c] - kColumnWidth, y, kColumnWidth, height);
    }
};

double paintTableHead(QPainter& p, const TablePlace& place, double y) {
    drawText(p, QRectF(place.left, y, place.width, 14), Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("Capacity of every width"), kHeading);
    y += 19;
    QStringList headers = capacityColumnTitles() + isoColumnTitles();
    for (qsizetype c = 0; c < headers.size(); ++c) {
        headers[c].remove(QLatin1Char('(')).remove(QLatin1Char(')'));
        drawText(p, place.cell(static_cast<std::size_t>(c), y, 24), Qt::AlignRight | Qt::AlignTop,
                 headers[c], kTableBold);
    }
    y += 25;
    rule(p, place.left, place.right(), y);
    return y + 3;
}

// One width's line; the selected one in bold on a band, and marked.
double paintTableRow(QPainter& p, const TablePlace& place, double y, const TableRow& row) {
    const bool selected = row.selected;
    if (selected)
        p.fillRect(QRectF(place.left, y - 1.5, place.width, 16), colour::band);
    for (std::size_t c = 0; c < row.cells.size(); ++c)
        drawText(p, place.cell(c, y, 14), Qt::AlignRight | Qt::AlignTop, row.cells[c],
                 selected ? kTableBold : kTable);
    if (selected)
        drawText(p, QRectF(place.edges.back() + 6, y, place.right() - place.edges.back() - 6, 14),
                 Qt::AlignLeft | Qt::AlignTop, kSelectedMark, kTable);
    return y + 17;
}

// The right edges of the number columns: where the page puts them, each moved right (with
// the columns after it) as far as its widest text needs, so that a fill of thousands of per
// cent or a capacity of millions of t/h does not run into the column before it.
std::array<double, 6> columnEdges(const QPainter& p, double left, const QList<TableRow>& rows) {
    constexpr double kGap = 5;
    // Bold, as the selected row is drawn: the widest a text can be.
    const QFontMetricsF metrics(fontOf(kTableBold), p.device());
    std::array<double, 6> edges{left + 28,  left + 95,  left + 140,
                                left + 163, left + 207, left + 247};
    double shift = 0;
    for (std::size_t c = 0; c < edges.size(); ++c) {
        double widest = 0;
        for (const TableRow& row : rows)
            widest = std::max(widest, metrics.horizontalAdvance(row.cells[c]) / kSubdivision);
        edges[c] += shift;
        const double start = c == 0 ? left : edges[c - 1];
        if (edges[c] - start < widest + kGap) {
            shift += widest + kGap - (edges[c] - start);
            edges[c] = start + widest + kGap;
        }
    }
    return edges;
}

// The table's place at the right of the page: as wide as its columns and the mark need,
// the right column's width at least.
TablePlace tablePlace(const QPainter& p, const Frame& f, const QList<TableRow>& rows) {
    const std::array<double, 6> edges = columnEdges(p, 0, rows);
    const QFontMetricsF metrics(fontOf(kTable), p.device());
    const double needed =
        edges.back() + 6 + metrics.horizontalAdvance(kSelectedMark) / kSubdivision;
    const double left = std::min(f.split, f.right - needed);
    std::array<double, 6> placed = edges;
    for (double& edge : placed)
        edge += left;
    return {left, f.right - left, placed};
}

double paintTable(QPainter& p, const TablePlace& place, double y, const ReportData& data) {
    const double left = place.left;
    const double width = place.width;
    y = paintTableHead(p, place, y);
    for (const TableRow& row : tableRows(data))
        y = paintTableRow(p, place, y, row);
    rule(p, left, left + width, y);
    y += 4;
    y += drawText(p, QRectF(left, y, width, 40), Qt::AlignLeft | Qt::TextWordWrap,
                  QStringLiteral("Fill: the required capacity as a share of the width's "
                                 "capacity. Selected: the narrowest width whose capacity is "
                                 "strictly greater than the required capacity. %1.")
                      .arg(isoInclineText(inclineOf(data))),
                  kSmall)
             .height();
    return y;
}

double paintParagraphs(QPainter& p, const Frame& f, double y) {
    const QRectF column(f.left, y, f.width(), 200);
    drawText(p, column, Qt::AlignLeft | Qt::AlignTop, QStringLiteral("The model"), kHeading);
    y += 18;
    y += drawText(p, QRectF(f.left, y, f.width(), 200),
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, modelParagraph(), kText)
             .height();
    y += 12;
    drawText(p, QRectF(f.left, y, f.width(), 14), Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("Sources of the material data"), kHeading);
    y += 18;
    for (const QString& source : materialSources()) {
        drawText(p, QRectF(f.left, y, 10, 14), Qt::AlignLeft | Qt::AlignTop,
                 QStringLiteral("\u2022"), kText);
        y += drawText(p, QRectF(f.left + 10, y, f.width() - 10, 200),
                      Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, source, kText)
                 .height() +
             3;
    }
    y += drawText(p, QRectF(f.left, y + 2, f.width(), 200),
                  Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, materialCaution(), kSmall)
             .height();
    return y;
}

} // namespace

QRectF paintReport(QPainter& painter, const QSizeF& pagePoints, const ReportData& data) {
    const Frame f = frameOf(pagePoints);

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    paintHeader(painter, f, data);

    double y = f.top + 56;
    y = std::max(paintInputs(painter, f, y, data), paintResult(painter, f, y, data));
    rule(painter, f.left, f.right, y + 4);
    y += 14;

    // The table takes the room its columns need; the drawing the rest of the line.
    const TablePlace table = tablePlace(painter, f, tableRows(data));
    const double drawingWidth = table.left - 18 - f.left;
    const QSizeF drawingSize(drawingWidth, drawingWidth * schematic().boundingRect().height() /
                                               schematic().boundingRect().width());
    drawText(painter, QRectF(f.left, y, drawingWidth, 14), Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("Idler set"), kHeading);
    const QRectF drawing(QPointF(f.left, y + 19), drawingSize);
    paintDrawing(painter, drawing, data);
    const double below =
        std::max(y + 19 + drawingSize.height(), paintTable(painter, table, y, data));
    rule(painter, f.left, f.right, below + 10);

    paintParagraphs(painter, f, below + 20);
    paintFooter(painter, f, data);
    painter.restore();
    return drawing;
}

} // namespace beltsizer
