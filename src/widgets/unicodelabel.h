// SPDX-License-Identifier: GPL-3.0-or-later
// A label for Persian (and mixed) text that reads left to right or right to left.
#pragma once

#include "widgets/sizewhenshown.h"

#include <QLabel>
#include <QPointF>
#include <QSize>
#include <QString>

#include <memory>

class QFont;
class QTextLayout;

namespace beltsizer {

// The vertical room a line of text needs: the distance from the top of the box to the
// baseline, and from the baseline to the bottom of the box.
struct LineExtent {
    int ascent = 0;
    int descent = 0;
};

// The line extent a face asks for in its own tables (the horizontal header and the
// Windows ascent and descent of OS/2), scaled to the font's pixel size, and never less
// than what QFontMetrics reports. For faces that carry embedded bitmap strikes with
// empty line metrics (the Persian display face Titr at 11 to 16 pixels), FreeType
// makes up an ascent of one em and no descent at those sizes, and QFontMetrics reports
// that: a box that tall cuts off everything below the baseline.
LineExtent designLineExtent(const QFont& font);

// A transparent label sized to its text on every change of text or font, however the text
// is set (in a window not on the screen, when the window is shown). Its height
// covers the line as the face designs it and every glyph's ink, its width the advance
// and the ink, so no part of a letter is ever cut off. The text is shaped (joined
// Persian letters) and laid out in the label's reading direction; its top-left corner
// stays where the layout put it.
class UnicodeLabel : public QLabel {
    Q_OBJECT
    Q_PROPERTY(bool rightToLeft READ rightToLeft WRITE setRightToLeft)
public:
    explicit UnicodeLabel(QWidget* parent = nullptr);
    ~UnicodeLabel() override;
    UnicodeLabel(const UnicodeLabel&) = delete;
    UnicodeLabel& operator=(const UnicodeLabel&) = delete;

    void setText(const QString& text);
    bool rightToLeft() const { return rightToLeft_; }
    void setRightToLeft(bool on);

    // Distance from the label's top to the text's baseline.
    int baseline() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void relayout();     // lays the text out now, or when the window is shown
    void settle() const; // lays the text out if that was left for later
    void layOut();
    void place(qreal advance, qreal layoutBaseline, const LineExtent& extent, const QRectF& ink);

    mutable SizeWhenShown sizing_;
    std::unique_ptr<QTextLayout> layout_;
    bool rightToLeft_ = false;
    QSize size_;
    QPointF origin_; // where the layout is drawn so that its baseline lands at baseline_
    int baseline_ = 0;
};

} // namespace beltsizer
