// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/sizewhenshown.h"

#include <QEvent>
#include <QLabel>

#include <utility>

namespace beltsizer {

SizeWhenShown::SizeWhenShown(QLabel* label, std::function<void()> sizeNow)
    : label_(label), sizeNow_(std::move(sizeNow)), sizedFor_(label->text()) {
    label_->installEventFilter(this);
    watchParent();
}

void SizeWhenShown::request() {
    pending_ = !label_->window()->isVisible();
    if (!pending_)
        sizeNow();
}

void SizeWhenShown::settle() {
    if (pending_ || label_->text() != sizedFor_) {
        pending_ = false;
        sizeNow();
    }
}

void SizeWhenShown::sizeNow() {
    sizedFor_ = label_->text();
    sizeNow_();
}

void SizeWhenShown::watchParent() {
    if (parent_ != nullptr)
        parent_->removeEventFilter(this);
    parent_ = label_->parentWidget();
    if (parent_ != nullptr)
        parent_->installEventFilter(this);
}

bool SizeWhenShown::eventFilter(QObject* watched, QEvent* event) {
    if (watched == label_) {
        // Not the Polish event: a scroll area polishes its contents when they are put in
        // it, while the window is still being built.
        if (event->type() == QEvent::Show)
            settle();
        else if (event->type() == QEvent::ParentChange)
            watchParent();
    } else if (watched == parent_ && event->type() == QEvent::LayoutRequest &&
               label_->text() != sizedFor_) {
        request();
    }
    return false;
}

} // namespace beltsizer
