// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/sizewhenshown.h"

#include <QLabel>
#include <QPointer>

namespace beltsizer {

// A label that sizes itself to its text every time the text or font changes (in a window
// not on the screen, when the window is shown), however the text is set; its top-left
// corner stays where the layout put it. A label kept within a room (a sibling control) grows no
// further than the room's edges: a longer text is cut off there, and nothing outside the room is
// painted over.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoSizeLabel(QWidget* parent = nullptr);
    void setText(const QString& text);
    void keepWithin(const QWidget* room);

protected:
    void changeEvent(QEvent* event) override;

private:
    void sizeToText();
    void fitToText();
    SizeWhenShown sizing_;
    QPointer<const QWidget> room_;
};

} // namespace beltsizer
