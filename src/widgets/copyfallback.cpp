// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/copyfallback.h"

#include <QAction>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>

namespace beltsizer {

CopyFallback::CopyFallback(QWidget* area, QAction* copy) : QObject(area), copy_(copy) {
    const auto fields = area->findChildren<QLineEdit*>();
    for (QLineEdit* field : fields)
        field->installEventFilter(this);
    // A list hands its keys straight to its text field, past the field's filters.
    const auto lists = area->findChildren<QComboBox*>();
    for (QComboBox* list : lists)
        list->installEventFilter(this);
}

namespace {

// The text field a key in `watched` goes to.
const QLineEdit* fieldOf(QObject* watched) {
    if (const auto* list = qobject_cast<QComboBox*>(watched))
        return list->lineEdit();
    return qobject_cast<QLineEdit*>(watched);
}

} // namespace

bool CopyFallback::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        const QLineEdit* field = fieldOf(watched);
        if (field != nullptr && !field->hasSelectedText() && copy_->isEnabled()) {
            copy_->trigger();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace beltsizer
