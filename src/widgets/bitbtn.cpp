// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/bitbtn.h"

#include <QKeyEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace beltsizer {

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

QSize BitBtn::sizeHint() const {
    const QSize glyph = this->glyph().deviceIndependentSize().toSize();
    const QSize text = fontMetrics().size(Qt::TextShowMnemonic, this->text());
    const int gap = this->glyph().isNull() || this->text().isEmpty() ? 0 : spacing_;
    QSize contents =
        glyphBelow_
            ? QSize(qMax(glyph.width(), text.width()), glyph.height() + gap + text.height())
            : QSize(glyph.width() + gap + text.width(), qMax(glyph.height(), text.height()));
    QStyleOptionButton option;
    initStyleOption(&option);
    return style()->sizeFromContents(QStyle::CT_PushButton, &option, contents, this);
}

void BitBtn::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // With Ctrl, Shift or Alt held it is not a press (the push button's own handling
        // would press a default button whatever the modifiers).
        if ((event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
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
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButtonBevel, option);

    QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    if (isDown() || isChecked()) {
        area.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                       style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    }

    const QString caption = text();
    const QPixmap& picture = this->glyph();
    const QSize glyph = picture.deviceIndependentSize().toSize();
    const QSize textSize = fontMetrics().size(Qt::TextShowMnemonic, caption);
    const int gap = picture.isNull() || caption.isEmpty() ? 0 : spacing_;

    QRect glyphRect;
    QRect textRect;
    if (glyphBelow_) {
        const int total = textSize.height() + gap + glyph.height();
        const int top = area.top() + (area.height() - total) / 2;
        textRect = QRect(area.left(), top, area.width(), textSize.height());
        glyphRect = QRect(area.left() + (area.width() - glyph.width()) / 2,
                          top + textSize.height() + gap, glyph.width(), glyph.height());
    } else {
        const int total = glyph.width() + gap + textSize.width();
        const int left = area.left() + (area.width() - total) / 2;
        glyphRect = QRect(left, area.top() + (area.height() - glyph.height()) / 2, glyph.width(),
                          glyph.height());
        textRect = QRect(left + glyph.width() + gap, area.top(), textSize.width(), area.height());
    }

    if (!picture.isNull()) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        const QPixmap shown =
            isEnabled() ? picture : style()->generatedIconPixmap(QIcon::Disabled, picture, &option);
        painter.drawPixmap(glyphRect.topLeft(), shown);
    }
    if (!caption.isEmpty()) {
        style()->drawItemText(&painter, textRect,
                              Qt::AlignCenter | Qt::TextShowMnemonic | Qt::TextSingleLine,
                              palette(), isEnabled(), caption, QPalette::ButtonText);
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
