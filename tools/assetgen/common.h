// SPDX-License-Identifier: GPL-3.0-or-later
// Shared pieces of the asset generator: the palette, fonts and writing the pictures.
#pragma once

#include <QColor>
#include <QDir>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QString>

#include <functional>

namespace assetgen {

// One family of colours for the three windows.
namespace palette {
inline const QColor brand{31, 73, 89};      // deep blue-grey, the material window's colour
inline const QColor brandDark{20, 48, 60};  // shadowed brand
inline const QColor steel{70, 130, 160};    // lighter steel blue
inline const QColor cyan{150, 215, 235};    // blueprint line colour
inline const QColor surface{244, 242, 236}; // off-white work surface
inline const QColor green{46, 160, 67};     // gallery arrows
inline const QColor red{200, 30, 30};       // width result
inline const QColor yellow{255, 220, 0};    // version mark
} // namespace palette

// Where the pictures go and at which scales they are drawn.
struct Output {
    QDir root; // the assets/ folder
};

// A picture drawn by `draw` on a canvas of the logical size w × h. The painter is
// already scaled, so `draw` works in logical pixels. The picture is drawn at
// 2 × scale and reduced, for smooth edges.
using DrawFn = std::function<void(QPainter&, int w, int h)>;
QImage render(int w, int h, int scale, const DrawFn& draw, const QColor& ground = Qt::white);

// Writes `relPath` (e.g. "main/schematic.jpg") at scale 1 and its "@2x" twin at scale 2.
// JPEGs are written at quality 95; .bmp as 24-bit bitmaps; .png with alpha.
void writePicture(const Output& out, const QString& relPath, int w, int h, const DrawFn& draw,
                  const QColor& ground = Qt::white);

// Fonts by family name from the Debian packages the project installs.
QFont persianFont(int pixelSize, bool bold = true); // a face that joins Persian letters
QFont serifFont(int pixelSize, bool bold = false);  // Liberation Serif
QFont sansFont(int pixelSize, bool bold = false);   // Liberation Sans

void drawMainAssets(const Output& out);
void drawMaterialAssets(const Output& out);
void drawPortfolioAssets(const Output& out);

} // namespace assetgen
