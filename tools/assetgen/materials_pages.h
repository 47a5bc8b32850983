// SPDX-License-Identifier: GPL-3.0-or-later
// The material reference pages as drawn: where every text stands, in which face, and the
// checks that each one fits its cell, then the painting.
#pragma once

#include "materials/materials_layout.h"
#include "materials/page_geometry.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

#include <vector>

namespace assetgen::materials {

// The table, the split over the pages and the page grid are the program's own.
using namespace beltsizer::materials;

// One text on a page and the room it has to stand in.
struct TextCell {
    enum class Role {
        Title,
        Letters,
        Subtitle,
        Header,
        Material,
        Density,
        Surcharge,
        Note,
        Banner
    };
    Role role;
    QString text;
    QFont font;
    QColor ink;
    QRectF box;                          // the cell: the text's ink must lie inside it
    qreal baseline;                      // y of the baseline
    Qt::Alignment align = Qt::AlignLeft; // AlignLeft, AlignRight or AlignHCenter in the box
    std::size_t row = 0;                 // for Material, Density, Surcharge: the row in the file
};

// A page: its number (1-based), the band rectangles to paint and its texts.
struct PageLayout {
    int number = 0;
    std::vector<QRectF> groupRects;  // the two column groups, header and rows
    std::vector<QRectF> headerRects; // the column-header strip of each group
    std::vector<QRectF> rowRects;    // every row slot, filled or not, left group first
    std::vector<QRectF> columnRules; // thin rules between columns, beside the rows
    std::vector<QRectF> headerRules; // and in the column-header strip
    std::vector<TextCell> cells;
};

// Lays out all pages of `rows`. Throws DataError if the rows do not fit on the pages.
std::vector<PageLayout> layoutPages(const std::vector<MaterialRow>& rows);

// Where the cell's text starts (x of the pen) under its alignment.
qreal textX(const TextCell& cell);
// The text's ink rectangle as it will be painted.
QRectF inkRect(const TextCell& cell);

// Everything that would spoil a picture, one line each, starting with `where`: a text whose
// ink leaves its cell or `canvas`, texts running into each other, a face that is not
// installed, a character the face lacks. Empty when all is well.
std::vector<std::string> cellProblems(const std::vector<TextCell>& cells, const QRectF& canvas,
                                      const QString& where);
// The same for a page: "page N, ...".
std::vector<std::string> fitProblems(const PageLayout& page);

void paintPage(QPainter& p, const PageLayout& page);

// The contact banner above the pages: drawn on the window's own colour, which the window
// makes transparent (the colour of the bottom-left pixel). The control shows only the top
// 46 of its 50 rows.
inline constexpr int kBannerWidth = 509;
inline constexpr int kBannerHeight = 50;
inline constexpr int kBannerShownHeight = 46;
inline const QColor kBannerKey{31, 73, 89};

std::vector<TextCell> bannerCells();
void paintBanner(QPainter& p, const std::vector<TextCell>& cells);

} // namespace assetgen::materials
