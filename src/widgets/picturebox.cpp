// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/picturebox.h"

#include "imaging/picturefile.h"

#include <QMouseEvent>
#include <QPainter>

namespace beltsizer {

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
        covers =
            !size.isEmpty() && (stretch_ || (size.width() >= width() && size.height() >= height()));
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

} // namespace beltsizer
