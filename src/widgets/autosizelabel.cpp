// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/autosizelabel.h"

#include <QEvent>

namespace beltsizer {

// Keeps the label's geometry fitted to its text: text, font, style and room changes all go through
// sizeToText, which makes a request to sizing_, and fitToText is the callback that does the
// resizing.
AutoSizeLabel::AutoSizeLabel(QWidget* parent)
    : QLabel(parent), sizing_(this, [this] { fitToText(); }) {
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

void AutoSizeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        sizeToText();
}

void AutoSizeLabel::sizeToText() {
    sizing_.request();
}

void AutoSizeLabel::fitToText() {
    adjustSize();
    // Both geometries are in parent coordinates, which is why the room must be a sibling.
    if (room_ != nullptr)
        setGeometry(geometry().intersected(room_->geometry()));
}

} // namespace beltsizer
