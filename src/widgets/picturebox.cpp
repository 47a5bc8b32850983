// SPDX-License-Identifier: GPL-3.0-or-later
#include "controls.h"

#include "shell/pictures.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStylePainter>

namespace beltsizer {

// ---------------------------------------------------------------------------------------
// SizeWhenShown

// Not the Polish event: a scroll area polishes its contents when they are put in it,
// while the window is still being built.
bool SizeWhenShown::isShowing(const QEvent* event) {
    return event->type() == QEvent::Show;
}

// ---------------------------------------------------------------------------------------

QPalette skinPalette() {
    const QPalette standard = QApplication::style()->standardPalette();
    // Set role by role, so that each one is the window's own and none follows the
    // application's palette.
    QPalette skin;
    for (const QPalette::ColorGroup group :
         {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        for (int role = 0; role < QPalette::NColorRoles; ++role) {
            if (role == QPalette::NoRole)
                continue;
            const auto colorRole = static_cast<QPalette::ColorRole>(role);
            skin.setBrush(group, colorRole, standard.brush(group, colorRole));
        }
    }
    return skin;
}

// ---------------------------------------------------------------------------------------

PixelFontSizes::PixelFontSizes() {
    QCoreApplication::instance()->installEventFilter(this);
}

PixelFontSizes::~PixelFontSizes() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PixelFontSizes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "fontPixelSize") {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            const QVariant pixels = widget->property("fontPixelSize");
            if (pixels.isValid() && pixels.toInt() > 0) {
                QFont font = widget->font();
                font.setPixelSize(pixels.toInt());
                widget->setFont(font);
            }
        }
    }
    return false;
}

// ---------------------------------------------------------------------------------------
// AutoSizeLabel

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
}

void AutoSizeLabel::setText(const QString& text) {
    QLabel::setText(text);
    sizeToText();
}

void AutoSizeLabel::keepWithin(const QWidget* room) {
    room_ = room;
    sizeToText();
}

bool AutoSizeLabel::event(QEvent* event) {
    if (SizeWhenShown::isShowing(event))
        sizing_.settle([this] { fitToText(); });
    return QLabel::event(event);
}

void AutoSizeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        sizeToText();
}

void AutoSizeLabel::sizeToText() {
    sizing_.request(this, [this] { fitToText(); });
}

void AutoSizeLabel::fitToText() {
    adjustSize();
    if (room_ != nullptr)
        setGeometry(geometry().intersected(room_->geometry()));
}

// ---------------------------------------------------------------------------------------
// PictureOnDemand

void PictureOnDemand::set(const QString& resourcePath, bool transparent) {
    path_ = resourcePath;
    transparent_ = transparent;
    pixmap_ = QPixmap();
    decoded_ = path_.isEmpty();
    pictureWanted(path_);
}

const QPixmap& PictureOnDemand::pixmap() const {
    if (!decoded_) {
        pixmap_ = loadPicture(path_, transparent_);
        decoded_ = true;
    }
    return pixmap_;
}

// ---------------------------------------------------------------------------------------
// PictureBox

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {}

void PictureBox::setPicturePath(const QString& resourcePath) {
    reload(resourcePath, picture_.transparent());
}

void PictureBox::setStretch(bool on) {
    stretch_ = on;
    updateOpaque();
    update();
}

void PictureBox::setTransparent(bool on) {
    if (picture_.transparent() == on)
        return;
    reload(picture_.path(), on);
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    sizeToPicture();
}

void PictureBox::reload(const QString& resourcePath, bool transparent) {
    picture_.set(resourcePath, transparent);
    pictureSize_ = QSize();
    sizeKnown_ = resourcePath.isEmpty();
    sizeToPicture();
    updateOpaque();
    update();
}

// Read from the file's header when first needed: reading it brings that part of the
// program file into memory, which for the windows hidden at start-up can wait.
QSize PictureBox::headerSize() const {
    if (!sizeKnown_) {
        pictureSize_ = pictureSize(picture_.path());
        sizeKnown_ = true;
    }
    return pictureSize_;
}

void PictureBox::sizeToPicture() {
    if (!autoSize_ || picture_.path().isEmpty())
        return;
    const QSize size =
        picture_.decoded() ? picture_.pixmap().deviceIndependentSize().toSize() : headerSize();
    if (!size.isEmpty())
        resize(size);
}

// Photographs and bitmaps shown without a transparent colour have no see-through pixel;
// one that fills the control (stretched, or at least as large) hides all beneath it.
// Worked out when the control is about to be seen, and kept up to date while it is.
void PictureBox::updateOpaque() {
    if (!isVisible())
        return; // the Show event comes before the first paint
    bool covers = false;
    const QString& path = picture_.path();
    if (!path.isEmpty() && !picture_.transparent() && pictureIsOpaque(path)) {
        const QSize size = headerSize();
        covers = !size.isEmpty() &&
                 (stretch_ || (size.width() >= width() && size.height() >= height()));
    }
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void PictureBox::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    updateOpaque();
}

const QPixmap& PictureBox::pixmap() const {
    return picture_.pixmap();
}

void PictureBox::paintEvent(QPaintEvent*) {
    const QPixmap& picture = pixmap();
    QPainter painter(this);
    if (picture.isNull()) {
        // Promised to cover what is beneath, yet nothing to show (a damaged file).
        if (testAttribute(Qt::WA_OpaquePaintEvent))
            painter.fillRect(rect(), palette().brush(QPalette::Button));
        return;
    }
    // Also unscaled pictures are resampled on screens scaled by other than 1 or 2 (a
    // "@2x" twin drawn at 150 %): filtered, not pixel-dropped.
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    if (stretch_) {
        painter.drawPixmap(rect(), picture);
    } else {
        painter.drawPixmap(0, 0, picture); // clipped to the control: the top-left part shows
    }
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    updateOpaque();
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        event->accept();
        return;
    }
    QWidget::mousePressEvent(event);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && pressed_) {
        pressed_ = false;
        event->accept();
        if (rect().contains(event->position().toPoint()))
            emit clicked();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

// ---------------------------------------------------------------------------------------
// BitBtn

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
