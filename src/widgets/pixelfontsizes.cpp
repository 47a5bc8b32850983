// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pixelfontsizes.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QVariant>
#include <QWidget>

namespace beltsizer {

PixelFontSizes::PixelFontSizes() {
    // Filtering at the application reaches widgets that don't exist yet; the application object
    // must be there first and outlive this one.
    QCoreApplication::instance()->installEventFilter(this);
}

PixelFontSizes::~PixelFontSizes() {
    QCoreApplication::instance()->removeEventFilter(this);
}

bool PixelFontSizes::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::DynamicPropertyChange &&
        static_cast<QDynamicPropertyChangeEvent*>(event)->propertyName() == "fontPixelSize") {
        if (auto* widget = qobject_cast<QWidget*>(watched)) {
            const QVariant pixels = widget->property("fontPixelSize");
            // Removing the property sends this event too, with an invalid value; QFont takes no
            // pixel size of zero or less.
            if (pixels.isValid() && pixels.toInt() > 0) {
                QFont font = widget->font();
                font.setPixelSize(pixels.toInt());
                widget->setFont(font);
            }
        }
    }
    // The widget still gets the event.
    return false;
}

} // namespace beltsizer
