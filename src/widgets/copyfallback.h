// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C in a text field copies the field's selection; with nothing selected the field
// would copy nothing, so the key goes to a copy action of the window instead (the main
// window's "Copy summary").
#pragma once

#include <QObject>

class QAction;
class QLineEdit;

namespace beltsizer {

class CopyFallback : public QObject {
    Q_OBJECT
public:
    // Watches every text field and editable list inside `area`.
    CopyFallback(QWidget* area, QAction* copy);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* copy_;
};

} // namespace beltsizer
