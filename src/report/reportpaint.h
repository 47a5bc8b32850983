// SPDX-License-Identifier: GPL-3.0-or-later
// What the report's pages share: the type faces and colours, drawing a text in a box, the
// rules, the page's frame and its footer.
#pragma once

#include "report/reportdata.h"

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRectF>
#include <QString>

namespace beltsizer::reportpaint {

// Fonts are set in whole pixels; the text is drawn in tenths of a point, so that a size
// of 9 points is 90 pixels and the glyphs' advances keep their fractions.
inline constexpr int kSubdivision = 10;

namespace colour {
inline const QColor ink{0, 0, 0};
inline const QColor muted{88, 96, 104};
inline const QColor heading{31, 73, 89}; // the program's blue-grey
inline const QColor result{200, 30, 30}; // the red of the width result
inline const QColor rule{170, 180, 186};
inline const QColor band{255, 244, 196}; // behind the selected width
inline const QColor labelOnDrawing{255, 255, 255};
} // namespace colour

struct Type {
    const char* family;
    int size; // points (pixels of the current coordinates)
    bool bold = false;
    QColor colour = colour::ink;
};

inline const Type kTitle{"Liberation Sans", 18, true, colour::heading};
inline const Type kHeading{"Liberation Sans", 11, true, colour::heading};
inline const Type kBody{"Liberation Sans", 10};
inline const Type kBodyBold{"Liberation Sans", 10, true};
inline const Type kSmall{"Liberation Sans", 8, false, colour::muted};
inline const Type kText{"Liberation Serif", 10};
inline const Type kResult{"Liberation Sans", 14, true, colour::result};
inline const Type kPersian{"Noto Naskh Arabic", 9, false, colour::muted};
// The drawing's labels, in the main window's look, in drawing pixels.
inline const Type kOnDrawing{"Liberation Sans Narrow", 15, false, colour::labelOnDrawing};

// The face of `type`, at kSubdivision times its size.
QFont fontOf(const Type& type);

// Draws `text` in `box` (current coordinates) and returns the rectangle it took.
QRectF drawText(QPainter& p, const QRectF& box, int flags, const QString& text, const Type& type,
                Qt::LayoutDirection direction = Qt::LeftToRight);

void rule(QPainter& p, double left, double right, double y);

// The page's frame: margins and the two columns.
struct Frame {
    double left = 42;
    double right = 0;
    double top = 40;
    double bottom = 0;
    double split = 0; // left edge of the right-hand column
    double width() const { return right - left; }
};

// The frame of a portrait page of `pagePoints`.
Frame frameOf(const QSizeF& pagePoints);

void paintFooter(QPainter& p, const Frame& f, const ReportData& data);

} // namespace beltsizer::reportpaint
