// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/bitbtn.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace beltsizer {

// Paints a push button whose picture and caption form one centred block. layOut is the one place
// where that block is worked out: sizeHint takes its total size and paintEvent its two rectangles,
// so the space asked for matches what is drawn. The glyph, placement and spacing setters each
// change an input of layOut, hence both a geometry update and a repaint.
BitBtn::BitBtn(QWidget* parent) : QPushButton(parent) {}

void BitBtn::setGlyphPath(const QString& resourcePath) {
    glyph_.set(resourcePath);
    updateGeometry();
    update();
}

void BitBtn::setGlyphBelow(bool on) {
    glyphBelow_ = on;
    updateGeometry();
    update();
}

void BitBtn::setSpacing(int pixels) {
    spacing_ = pixels;
    updateGeometry();
    update();
}

BitBtn::Layout BitBtn::layOut(const QRect& area) const {
    // Device-independent size, so a 64 pixel picture with a pixel ratio of 2 takes up 32.
    const QSize glyph = this->glyph().deviceIndependentSize().toSize();
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    // The gap only separates two things; a picture or a caption alone is centred without it.
    const int gap = this->glyph().isNull() || this->text().isEmpty() ? 0 : spacing_;
    Layout layout;
    if (glyphBelow_) {
        layout.contents =
            QSize(qMax(glyph.width(), text.width()), glyph.height() + gap + text.height());
        // With a 32x32 picture, a 60x16 caption and a gap of 4, the contents are 60x52; in an area
        // 60 high the caption starts at 4 and the picture at 24.
        const int top = area.top() + (area.height() - layout.contents.height()) / 2;
        // Takes the full width; paintEvent's centred alignment places the text within it.
        layout.caption = QRect(area.left(), top, area.width(), text.height());
        layout.glyph = QRect(area.left() + (area.width() - glyph.width()) / 2,
                             top + text.height() + gap, glyph.width(), glyph.height());
    } else {
        layout.contents =
            QSize(glyph.width() + gap + text.width(), qMax(glyph.height(), text.height()));
        const int left = area.left() + (area.width() - layout.contents.width()) / 2;
        layout.glyph = QRect(left, area.top() + (area.height() - glyph.height()) / 2, glyph.width(),
                             glyph.height());
        layout.caption = QRect(left + glyph.width() + gap, area.top(), text.width(), area.height());
    }
    return layout;
}

QSize BitBtn::sizeHint() const {
    QStyleOptionButton option;
    initStyleOption(&option);
    // An empty area will do, because the contents size does not depend on it.
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, layOut(QRect()).contents,
                                     this);
}

void BitBtn::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // With Ctrl, Shift or Alt held it is not a press (the push button's own handling
        // would press a default button whatever the modifiers).
        if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
            // Ignored, the event goes on to the parent widget. The keypad modifier is masked out
            // above because the keypad's Enter carries it.
            event->ignore();
            return;
        }
        event->accept();
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

void BitBtn::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    // The style draws the bevel only; caption and picture are painted below, where layOut puts
    // them.
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown() || isChecked()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }

    // Laid out after the pressed shift, so picture and caption move together.
    const Layout layout = layOut(area);
    const QPixmap& picture = glyph();
    if (!picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawPixmap(layout.glyph.topLeft(), picture);
    }
    if (!text().isEmpty()) {
        style()->drawItemText(&painter, layout.caption,
                              Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                              palette(), isEnabled(), text(), QPalette::ButtonText);
    }

    if (hasFocus()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        focus.backgroundColor = palette().color(QPalette::Button);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

} // namespace beltsizer
