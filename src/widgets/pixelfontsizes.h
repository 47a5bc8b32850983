// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

namespace beltsizer {

// Font heights are given in pixels in the layouts: the .ui files carry them as the
// dynamic property "fontPixelSize" (Designer files only know point sizes). While one of
// these is alive (a window's construction), each control's pixel size is applied the
// moment the layout sets it, right after its font and before its own controls are built:
// they are born with their final font, and no text is laid out (and no face loaded) in
// the sizes a font passes through on the way.
class PixelFontSizes : public QObject {
public:
    PixelFontSizes();
    ~PixelFontSizes() override;
    PixelFontSizes(const PixelFontSizes&) = delete;
    PixelFontSizes& operator=(const PixelFontSizes&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace beltsizer
