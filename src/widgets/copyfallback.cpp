// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/copyfallback.h"

#include <QAction>
#include <QKeyEvent>
#include <QLineEdit>

namespace beltsizer {

CopyFallback::CopyFallback(QWidget* area, QAction* copy) : QObject(area), copy_(copy) {
    const auto fields = area->findChildren<QLineEdit*>();
    for (QLineEdit* field : fields)
        field->installEventFilter(this);
}

bool CopyFallback::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        const auto* field = qobject_cast<QLineEdit*>(watched);
        if (field != nullptr && !field->hasSelectedText() && copy_->isEnabled()) {
            copy_->trigger();
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

} // namespace beltsizer
