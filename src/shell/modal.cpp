// SPDX-License-Identifier: GPL-3.0-or-later
#include "shell/modal.h"

#include <QDialog>
#include <QWindow>

namespace beltsizer {

void showModal(QWidget* window, QWidget* owner) {
    auto* dialog = qobject_cast<QDialog*>(window);
    if (dialog == nullptr)
        return;
    dialog->setWindowModality(Qt::ApplicationModal);
    if (owner != nullptr && dialog != owner) {
        dialog->winId(); // creates the native window so it can be kept above the main one
        if (QWindow* handle = dialog->windowHandle())
            handle->setTransientParent(owner->windowHandle());
    }
    dialog->show();
    dialog->raise();
    dialog->activateWindow();
    dialog->exec(); // until it is hidden
    // The keyboard goes back to the main window, whatever the window manager does.
    if (owner != nullptr && dialog != owner && owner->isVisible())
        owner->activateWindow();
}

} // namespace beltsizer
