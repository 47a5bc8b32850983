// SPDX-License-Identifier: GPL-3.0-or-later
// The inks and pens of the main window's pictures, and the pictures drawn in files of
// their own: the schematic (main_schematic.cpp) and the button pictures (main_buttons.cpp).
#pragma once

#include "common.h"
#include "drawing.h"

namespace assetgen::mainwin {

// Colours and pens of the blueprint drawings.
namespace ink {
inline const QColor sheet = palette::brand;  // drawing ground, same as the panel's dark block
inline const QColor line{236, 246, 250};     // visible outlines
inline const QColor thin = palette::cyan;    // dimension, centre and hatch lines
inline const QColor part{40, 92, 112};       // faces of steel parts
inline const QColor partDark{33, 79, 97};    // parts further back
inline const QColor belt{226, 238, 242};     // the belt, seen in section
inline const QColor load{206, 160, 88};      // bulk material
inline const QColor loadDot{236, 200, 138};  // its grains
inline const QColor loadShade{150, 112, 58}; // darker grains
inline const QColor background = palette::brandDark;
} // namespace ink

inline QPen outlinePen(double width = 1.2, const QColor& c = ink::line) {
    return roundPen(width, c);
}

inline QPen thinPen(double width = 0.7, const QColor& c = ink::thin) {
    return flatPen(width, c);
}

// Long dash, gap, dot, gap: the centre line of drawings.
inline QPen centrePen(double width = 0.6) {
    QPen pen(ink::thin, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({12.0 / width, 2.5 / width, 2.0 / width, 2.5 / width});
    return pen;
}

inline QPen dashedPen(double width = 0.7) {
    QPen pen(ink::thin, width);
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({4.0 / width, 2.5 / width});
    return pen;
}

// The schematic: section through a troughed belt conveyor with its three-roll idler set.
namespace schematic {
constexpr int W = 371;
constexpr int H = 341;
void draw(QPainter& p, int w, int h);
} // namespace schematic

// Button pictures, drawn on whole pixels so that they stay crisp.
void drawCalculator(QPainter& p, int w, int h); // 34 × 34
void drawComputer(QPainter& p, int w, int h);   // 48 × 48

} // namespace assetgen::mainwin
