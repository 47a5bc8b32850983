// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QEvent;
class QLabel;
class QWidget;

namespace beltsizer {

// Labels sized to their text size themselves when they can be seen: at once in a window
// on the screen; in a window being built or hidden, when the window is next shown (the
// Show event every label gets before the window is painted). Building a
// window thus sizes each label once, to its final font and text, and the windows hidden at
// start-up lay out their texts (and load their faces) only when first opened.
//
// The size follows the text however it is set. QLabel::setText is not virtual, so a text
// set through a QLabel pointer never reaches the label's own setText; it does tell the
// layout system, by a layout request to the label's parent, which comes before the
// window is painted again. Watching the parent for it, the label sizes itself to the text
// it holds whenever that is not the text it was sized for. In a window not on the screen
// the request is not sent; the Show event catches up.
class SizeWhenShown : public QObject {
public:
    // `sizeNow` sizes the label to its text and font.
    SizeWhenShown(QLabel* label, std::function<void()> sizeNow);

    // The text or font changed: sizes the label now if its window is on the screen;
    // otherwise remembers to.
    void request();
    // Sizes the label if that was left for now or its text changed behind its back (its
    // Show event, or anyone asking for its size).
    void settle();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void sizeNow();
    void watchParent();
    QLabel* label_;
    std::function<void()> sizeNow_;
    QPointer<QWidget> parent_;
    QString sizedFor_; // the text of the last sizing
    bool pending_ = false;
};

} // namespace beltsizer
