// SPDX-License-Identifier: GPL-3.0-or-later
#include "materials_pages.h"

#include "common.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

namespace assetgen::materials {

namespace {

// Page geometry beyond the grid of the column groups (page_geometry.h), in pixels of the
// 679 × 457 page.
constexpr qreal kBandHeight = 30; // dark title band across the page
constexpr qreal kNoteBaseline = 431;
constexpr qreal kSourceBaseline = 446;
constexpr qreal kTextInset = 5;   // padding left of a name
constexpr qreal kNumberInset = 4; // padding right of a number or a numeric header

// Colours: the brand band, a darker steel for the column headers, banded rows on the
// off-white page.
const QColor kHeaderFill{52, 104, 128};
const QColor kRowLight{255, 255, 255};
const QColor kRowTint{230, 238, 242};
const QColor kRule{200, 212, 219};
const QColor kHeaderRule{96, 146, 170};
const QColor kInk{26, 36, 42};
const QColor kDashInk{120, 132, 138};
const QColor kNoteInk{58, 68, 74};
const QColor kSourceInk{104, 114, 120};
const QColor kBandText{255, 255, 255};
const QColor kBandSubtext{196, 222, 232};

QFont titleFont() {
    return sansFont(17, true);
}
QFont subtitleFont() {
    return sansFont(12);
}
QFont headerFont() {
    return sansFont(11);
}
QFont bodyFont() {
    return sansFont(12);
}
QFont noteFont() {
    return sansFont(11);
}

const QString kSubtitle = QStringLiteral("Bulk materials \u2014 density and surcharge angle");
const QString kNote = QStringLiteral(
    "Typical values. Surcharge angles from the angle of repose (CEMA Table 3-1, conservative); "
    "confirm with a test of the actual material.");
const QString kSources = QStringLiteral(
    "Sources: Rulmeca catalogue, Tab. 2 \u00b7 FH Merseburg, F\u00f6rdertechnik sheet 3-1-1 "
    "\u00b7 CEMA, Belt Conveyors for Bulk Materials, Table 3-3");

QString q(const std::string& s) {
    return QString::fromStdString(s);
}

qreal advance(const QFont& font, const QString& text) {
    return QFontMetricsF(font).horizontalAdvance(text);
}

TextCell cell(TextCell::Role role, const QString& text, const QFont& font, const QColor& ink,
              const QRectF& box, qreal baseline, Qt::Alignment align) {
    return TextCell{role, text, font, ink, box, baseline, align};
}

// The baseline that centres capitals in the slot [top, top + height], on a whole pixel.
qreal centredBaseline(const QFont& font, qreal top, qreal height) {
    return std::round(top + (height + QFontMetricsF(font).capHeight()) / 2);
}

// The left edges of a column group and of its number columns.
struct GroupColumns {
    qreal x;
    qreal densityX = x + kMaterialWidth;
    qreal surchargeX = densityX + kDensityWidth;
};

// Column headers: "Material" on one line, the other two over two lines, right-aligned like
// the numbers below them.
void layoutHeaders(PageLayout& page, const GroupColumns& col) {
    const QFont hf = headerFont();
    const QColor white(255, 255, 255);
    const qreal line1 = kHeaderTop + 13, line2 = kHeaderTop + 25;
    const qreal split = kHeaderTop + 16;
    using R = TextCell::Role;
    page.cells.push_back(
        cell(R::Header, "Material", hf, white,
             {col.x + kTextInset, kHeaderTop, kMaterialWidth - 2 * kTextInset, kHeaderHeight},
             centredBaseline(hf, kHeaderTop, kHeaderHeight), Qt::AlignLeft));
    auto twoLines = [&](qreal left, qreal width, const QString& a, const QString& b) {
        const qreal boxLeft = left + 3, boxWidth = width - 3 - kNumberInset;
        page.cells.push_back(cell(R::Header, a, hf, white,
                                  {boxLeft, kHeaderTop, boxWidth, split - kHeaderTop}, line1,
                                  Qt::AlignRight));
        page.cells.push_back(cell(R::Header, b, hf, white,
                                  {boxLeft, split, boxWidth, kHeaderTop + kHeaderHeight - split},
                                  line2, Qt::AlignRight));
    };
    twoLines(col.densityX, kDensityWidth, "Bulk Density", QStringLiteral("\u03c1 (t/m\u00b3)"));
    twoLines(col.surchargeX, kSurchargeWidth, "Surcharge", QStringLiteral("Angle \u03b2 (\u00b0)"));
}

// Rules between the columns: light over the rows, a lighter steel in the header strip.
void layoutColumnRules(PageLayout& page, const GroupColumns& col) {
    page.columnRules.emplace_back(col.densityX, kRowsTop, 1, kRowsBottom - kRowsTop);
    page.columnRules.emplace_back(col.surchargeX, kRowsTop, 1, kRowsBottom - kRowsTop);
    page.headerRules.emplace_back(col.densityX, kHeaderTop + 4, 1, kHeaderHeight - 8);
    page.headerRules.emplace_back(col.surchargeX, kHeaderTop + 4, 1, kHeaderHeight - 8);
}

// The name as the file has it, or the first shorter spelling that fits its cell.
TextCell nameCell(const MaterialRow& row, const QRectF& nameBox, qreal baseline) {
    TextCell name =
        cell(TextCell::Role::Material, {}, bodyFont(), kInk, nameBox, baseline, Qt::AlignLeft);
    for (const auto& candidate : nameCandidates(row.material)) {
        name.text = q(candidate); // the last one stays if none fits; the check reports it
        if (inkRect(name).width() <= nameBox.width())
            break;
    }
    return name;
}

TextCell surchargeCell(const MaterialRow& row, const GroupColumns& col, qreal top, qreal baseline) {
    const QFont bf = bodyFont();
    TextCell surcharge =
        cell(TextCell::Role::Surcharge, q(surchargeText(row)), bf, kInk,
             {col.surchargeX + 3, top, kSurchargeWidth - 3 - kNumberInset, kRowHeight}, baseline,
             Qt::AlignRight);
    if (row.surcharge.empty()) {
        // the dash stands centred where a two-digit angle would
        surcharge.box.setLeft(surcharge.box.right() - QFontMetricsF(bf).horizontalAdvance("00"));
        surcharge.align = Qt::AlignHCenter;
        surcharge.ink = kDashInk;
    }
    return surcharge;
}

// The cells of row `r` of the file, in the row slot starting at `top`.
void layoutRow(PageLayout& page, const std::vector<MaterialRow>& rows, std::size_t r,
               const GroupColumns& col, qreal top) {
    const MaterialRow& row = rows[r];
    const qreal baseline = centredBaseline(bodyFont(), top, kRowHeight);
    const QRectF nameBox(col.x + kTextInset, top, kMaterialWidth - kTextInset - 2, kRowHeight);
    TextCell name = nameCell(row, nameBox, baseline);
    TextCell density = cell(TextCell::Role::Density, q(densityText(row)), bodyFont(), kInk,
                            {col.densityX + 3, top, kDensityWidth - 3 - kNumberInset, kRowHeight},
                            baseline, Qt::AlignRight);
    TextCell surcharge = surchargeCell(row, col, top, baseline);
    for (TextCell* c : {&name, &density, &surcharge}) {
        c->row = r;
        page.cells.push_back(*c);
    }
}

// Fills one column group: its header strip, row slots and cells.
void layoutGroup(PageLayout& page, const std::vector<MaterialRow>& rows, RowSpan span,
                 std::size_t group) {
    const GroupColumns col{groupLeft(group)};
    page.groupRects.emplace_back(col.x, kHeaderTop, kGroupWidth, kRowsBottom - kHeaderTop);
    page.headerRects.emplace_back(col.x, kHeaderTop, kGroupWidth, kHeaderHeight);
    layoutHeaders(page, col);
    layoutColumnRules(page, col);
    for (std::size_t i = 0; i < kRowsPerGroup; ++i) {
        const Box slot = rowSlot(group, i);
        page.rowRects.emplace_back(slot.left, slot.top, slot.width, slot.height);
        if (i < span.count)
            layoutRow(page, rows, span.first + i, col, slot.top);
    }
}

// The dark band across the top: the page number, the letters its materials start with, and
// the subtitle on the right.
void layoutBand(PageLayout& page, const std::vector<MaterialRow>& rows, const PageSplit& split) {
    using R = TextCell::Role;
    const QFont tf = titleFont();
    const qreal titleBaseline = centredBaseline(tf, 0, kBandHeight);
    const QString title = QStringLiteral("Page %1").arg(page.number);
    const qreal titleX = 12;
    const qreal titleWidth = advance(tf, title);
    page.cells.push_back(cell(R::Title, title, tf, kBandText,
                              {titleX, 0, titleWidth + 1, kBandHeight}, titleBaseline,
                              Qt::AlignLeft));
    if (split.count() > 0) {
        const QString letters = q(letterSpan(rows[split.first()].material,
                                             rows[split.first() + split.count() - 1].material));
        const qreal lettersX = titleX + titleWidth + 16; // a thin rule stands in the gap
        page.cells.push_back(cell(R::Letters, letters, tf, palette::cyan,
                                  {lettersX, 0, advance(tf, letters) + 1, kBandHeight},
                                  titleBaseline, Qt::AlignLeft));
    }
    const QFont sf = subtitleFont();
    const qreal subtitleWidth = advance(sf, kSubtitle);
    page.cells.push_back(
        cell(R::Subtitle, kSubtitle, sf, kBandSubtext,
             {kPageWidth - 12 - subtitleWidth - 1, 0, subtitleWidth + 1, kBandHeight},
             titleBaseline, Qt::AlignRight));
}

// The footnote on the values and the line naming their sources, under the tables.
void layoutNotes(PageLayout& page) {
    const QFont nf = noteFont();
    const qreal noteLeft = kMargin + kTextInset, noteWidth = kPageWidth - kMargin - 2 - noteLeft;
    page.cells.push_back(cell(TextCell::Role::Note, kNote, nf, kNoteInk,
                              {noteLeft, kRowsBottom + 3, noteWidth, 20}, kNoteBaseline,
                              Qt::AlignLeft));
    page.cells.push_back(cell(TextCell::Role::Note, kSources, nf, kSourceInk,
                              {noteLeft, kRowsBottom + 23, noteWidth, 18}, kSourceBaseline,
                              Qt::AlignLeft));
}

PageLayout layoutPage(const std::vector<MaterialRow>& rows, const PageSplit& split, int number) {
    PageLayout page;
    page.number = number;
    layoutBand(page, rows, split);
    layoutGroup(page, rows, split.left, 0);
    layoutGroup(page, rows, split.right, 1);
    layoutNotes(page);
    return page;
}

const char* roleName(TextCell::Role role) {
    switch (role) {
    case TextCell::Role::Title:
        return "title";
    case TextCell::Role::Letters:
        return "letters";
    case TextCell::Role::Subtitle:
        return "subtitle";
    case TextCell::Role::Header:
        return "column header";
    case TextCell::Role::Material:
        return "material";
    case TextCell::Role::Density:
        return "density";
    case TextCell::Role::Surcharge:
        return "surcharge angle";
    case TextCell::Role::Note:
        return "footnote";
    case TextCell::Role::Banner:
        return "banner";
    }
    return "?";
}

// What is wrong with the face of `c`: not installed, or lacking a character of its text.
void addFaceFaults(const TextCell& c, std::vector<QString>& faults) {
    const QFontInfo info(c.font);
    if (info.family() != c.font.family())
        faults.push_back(QStringLiteral("face %1 is not installed (got %2)")
                             .arg(c.font.family(), info.family()));
    const QFontMetricsF fm(c.font);
    for (const char32_t ch : c.text.toUcs4()) {
        if (ch != U' ' && !fm.inFontUcs4(ch))
            faults.push_back(QStringLiteral("%1 lacks U+%2")
                                 .arg(c.font.family())
                                 .arg(static_cast<uint>(ch), 4, 16, QLatin1Char('0')));
    }
}

// What is wrong with where the ink of `c` lies: wider than its cell, out of it, or off the
// picture.
void addPlaceFaults(const TextCell& c, const QRectF& canvas, std::vector<QString>& faults) {
    const QRectF ink = inkRect(c);
    const qreal slack = 0.01; // rounding in the font metrics
    if (ink.width() > c.box.width() + slack)
        faults.push_back(QStringLiteral("%1 px wide, its cell %2 px")
                             .arg(ink.width(), 0, 'f', 1)
                             .arg(c.box.width(), 0, 'f', 1));
    else if (!c.box.adjusted(-slack, -slack, slack, slack).contains(ink))
        faults.push_back(QStringLiteral("runs out of its cell"));
    if (!canvas.contains(ink))
        faults.push_back(QStringLiteral("runs off the picture"));
}

void paintTexts(QPainter& p, const std::vector<TextCell>& cells) {
    for (const TextCell& c : cells) {
        p.setFont(c.font);
        p.setPen(c.ink);
        p.drawText(QPointF(textX(c), c.baseline), c.text);
    }
}

// The banner's mark: the load's surcharge arc over a belt troughed on three rolls.
void paintBannerMark(QPainter& p) {
    const qreal cx = 27, beltY = 33;
    const qreal flat = 8;               // half the centre roll
    const qreal wingX = 11, wingY = 14; // run of each inclined roll
    const QPointF l0(cx - flat - wingX, beltY - wingY), l1(cx - flat, beltY);
    const QPointF r1(cx + flat, beltY), r0(cx + flat + wingX, beltY - wingY);
    QPainterPath load;
    load.moveTo(l0);
    load.lineTo(l1);
    load.lineTo(r1);
    load.lineTo(r0);
    load.quadTo(QPointF(cx, beltY - wingY - 13), l0);
    p.setPen(Qt::NoPen);
    p.setBrush(palette::steel);
    p.drawPath(load);
    QPen belt(QColor(255, 255, 255), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(belt);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({l0, l1, r1, r0}));
    QPen roll(palette::cyan, 3.2, Qt::SolidLine, Qt::RoundCap);
    p.setPen(roll);
    const QPointF down(0, 3.6);
    const qreal t = 0.12; // rolls stop short of the belt's corners
    auto along = [](QPointF a, QPointF b, qreal f) { return a + (b - a) * f; };
    p.drawLine(along(l0, l1, t) + QPointF(-2.4, 2.0), along(l0, l1, 1 - t) + QPointF(-2.4, 2.0));
    p.drawLine(along(l1, r1, t) + down, along(l1, r1, 1 - t) + down);
    p.drawLine(along(r1, r0, t) + QPointF(2.4, 2.0), along(r1, r0, 1 - t) + QPointF(2.4, 2.0));
}

} // namespace

std::vector<PageLayout> layoutPages(const std::vector<MaterialRow>& rows) {
    const auto splits = paginate(rows.size(), kPageCount, kRowsPerGroup);
    std::vector<PageLayout> pages;
    for (std::size_t i = 0; i < splits.size(); ++i)
        pages.push_back(layoutPage(rows, splits[i], static_cast<int>(i + 1)));
    return pages;
}

qreal textX(const TextCell& c) {
    const qreal w = advance(c.font, c.text);
    if (c.align & Qt::AlignRight)
        return c.box.right() - w;
    if (c.align & Qt::AlignHCenter)
        return c.box.center().x() - w / 2;
    return c.box.left();
}

QRectF inkRect(const TextCell& c) {
    // The outline's exact extent (font-metric boxes are rounded out to whole pixels),
    // widened to the pen's advance so the spacing around the text counts as well.
    const qreal x = textX(c);
    QPainterPath outline;
    outline.addText(QPointF(x, c.baseline), c.font, c.text);
    const QRectF ink = outline.boundingRect();
    return ink.united(QRectF(x, ink.top(), advance(c.font, c.text), ink.height()));
}

std::vector<std::string> cellProblems(const std::vector<TextCell>& cells, const QRectF& canvas,
                                      const QString& where) {
    std::vector<std::string> problems;
    auto say = [&](const TextCell& c, const QString& what) {
        problems.push_back(QStringLiteral("%1, %2 \"%3\": %4")
                               .arg(where, roleName(c.role), c.text, what)
                               .toStdString());
    };
    for (const TextCell& c : cells) {
        std::vector<QString> faults;
        addFaceFaults(c, faults);
        addPlaceFaults(c, canvas, faults);
        for (const QString& what : faults)
            say(c, what);
    }
    std::vector<QRectF> inks;
    for (const TextCell& c : cells)
        inks.push_back(inkRect(c));
    for (std::size_t i = 0; i < cells.size(); ++i)
        for (std::size_t j = i + 1; j < cells.size(); ++j)
            if (inks[i].intersects(inks[j]))
                say(cells[i], QStringLiteral("runs into \"%1\"").arg(cells[j].text));
    return problems;
}

std::vector<std::string> fitProblems(const PageLayout& page) {
    return cellProblems(page.cells, QRectF(0, 0, kPageWidth, kPageHeight),
                        QStringLiteral("page %1").arg(page.number));
}

void paintPage(QPainter& p, const PageLayout& page) {
    p.fillRect(QRectF(0, 0, kPageWidth, kPageHeight), palette::surface);
    p.fillRect(QRectF(0, 0, kPageWidth, kBandHeight), palette::brand);
    p.fillRect(QRectF(0, kBandHeight - 2, kPageWidth, 2), palette::brandDark);

    // a thin rule between the page number and the letters
    for (const TextCell& c : page.cells)
        if (c.role == TextCell::Role::Letters)
            p.fillRect(QRectF(c.box.left() - 9, 9, 1, kBandHeight - 18), palette::steel);

    for (const QRectF& r : page.headerRects)
        p.fillRect(r, kHeaderFill);
    for (std::size_t i = 0; i < page.rowRects.size(); ++i)
        p.fillRect(page.rowRects[i], (i % kRowsPerGroup) % 2 == 0 ? kRowLight : kRowTint);
    for (const QRectF& r : page.columnRules)
        p.fillRect(r, kRule);
    for (const QRectF& r : page.headerRules)
        p.fillRect(r, kHeaderRule);
    for (const QRectF& g : page.groupRects)
        p.fillRect(QRectF(g.left(), g.bottom(), g.width(), 1), palette::brand);

    paintTexts(p, page.cells);
}

// The banner: a small mark (a loaded troughed idler set), the maker's name, a rule, and two
// lines naming the line of business.
std::vector<TextCell> bannerCells() {
    using R = TextCell::Role;
    std::vector<TextCell> cells;
    const qreal shown = kBannerShownHeight;

    QFont name = sansFont(28, true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 2);
    const QString maker = QStringLiteral("VORLAN");
    const qreal nameX = 56;
    const qreal nameWidth = advance(name, maker);
    cells.push_back(cell(R::Banner, maker, name, QColor(255, 255, 255),
                         {nameX, 0, nameWidth + 1, shown}, centredBaseline(name, 0, shown),
                         Qt::AlignLeft));

    const qreal textLeft = nameX + nameWidth + 22; // the rule stands in the middle of the gap
    const qreal textWidth = kBannerWidth - 4 - textLeft;
    cells.push_back(cell(R::Banner, QStringLiteral("Bulk Material Handling Engineering"),
                         sansFont(15, true), QColor(255, 255, 255), {textLeft, 2, textWidth, 22},
                         20, Qt::AlignLeft));
    cells.push_back(cell(R::Banner,
                         QStringLiteral("Belt conveyors \u00b7 Screw conveyors \u00b7 Bucket "
                                        "elevators"),
                         sansFont(12), kBandSubtext, {textLeft, 24, textWidth, 20}, 37,
                         Qt::AlignLeft));
    return cells;
}

void paintBanner(QPainter& p, const std::vector<TextCell>& cells) {
    p.fillRect(QRectF(0, 0, kBannerWidth, kBannerHeight), kBannerKey);

    paintBannerMark(p);

    // the rule between the name and the line of business
    const TextCell& maker = cells.front();
    const qreal ruleX = std::round(maker.box.right() + 10);
    p.fillRect(QRectF(ruleX, 9, 1, kBannerShownHeight - 18), palette::cyan);

    paintTexts(p, cells);
}

} // namespace assetgen::materials
