// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QEvent;
class QWidget;

namespace beltsizer {

// Labels sized to their text size themselves when they can be seen: at once in a window
// on the screen; in a window being built or hidden, when the window is next shown (the
// Show event every label gets before the window is painted). Building a
// window thus sizes each label once, to its final font and text, and the windows hidden at
// start-up lay out their texts (and load their faces) only when first opened.
class SizeWhenShown {
public:
    // Sizes the label now if its window is on the screen; otherwise remembers to.
    template <class SizeNow> void request(const QWidget* label, SizeNow sizeNow) {
        pending_ = !isOnScreen(label);
        if (!pending_)
            sizeNow();
    }
    // Sizes the label if that was left for now (its Show event, or anyone asking for its
    // size).
    template <class SizeNow> void settle(SizeNow sizeNow) {
        if (pending_) {
            pending_ = false;
            sizeNow();
        }
    }
    static bool isShowing(const QEvent* event);

private:
    static bool isOnScreen(const QWidget* label);
    bool pending_ = false;
};

} // namespace beltsizer
