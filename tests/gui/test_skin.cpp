// SPDX-License-Identifier: GPL-3.0-or-later
// The three windows are a skin: the same colours on a dark desktop as on a light one, so
// every text keeps its contrast against what lies behind it.
#include "fixtures/darkdesktoppalette.h"
#include "testsupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using beltsizer::fixtures::darkDesktopPalette;

// Relative luminance and contrast ratio as the web's accessibility guidelines define them.
double luminance(QRgb rgb) {
    auto channel = [](int value) {
        const double c = value / 255.0;
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(qRed(rgb)) + 0.7152 * channel(qGreen(rgb)) +
           0.0722 * channel(qBlue(rgb));
}

double contrast(double a, double b) {
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

// What lies behind a text: the median luminance of the window's pixels under its
// control, the text left out. A control that paints its own face (a field, a button) is
// drawn with its text in the colour of its face.
double backgroundLuminance(QWidget* window, QWidget* control, const QRect& area) {
    QImage behind;
    if (qobject_cast<QLabel*>(control) != nullptr) {
        control->hide();
        behind = window->grab(area).toImage();
        control->show();
    } else {
        const QPalette original = control->palette();
        QPalette blank = original;
        for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
            blank.setColor(group, control->foregroundRole(),
                           original.color(group, control->backgroundRole()));
        control->setPalette(blank);
        behind = window->grab(area).toImage();
        control->setPalette(original);
    }
    std::vector<double> values;
    for (int y = 0; y < behind.height(); ++y)
        for (int x = 0; x < behind.width(); ++x)
            values.push_back(luminance(behind.pixel(x, y)));
    std::nth_element(values.begin(), values.begin() + values.size() / 2, values.end());
    return values[values.size() / 2];
}

// 4.5:1, or 3:1 for large text (24 pixels, or 18.66 pixels bold: 18 and 14 points), as
// the accessibility guidelines ask. The large red result on the light panel has 3.6:1.
double neededContrast(const QFont& font) {
    const int pixels = QFontInfo(font).pixelSize();
    const bool large = pixels >= 24 || (font.bold() && pixels * 3 >= 56);
    return large ? 3.0 : 4.5;
}

QString textOf(const QWidget* control) {
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* field = qobject_cast<const QLineEdit*>(control))
        return field->text();
    if (auto* list = qobject_cast<const QComboBox*>(control))
        return list->isEditable() ? QString() : list->currentText(); // else: its field
    return {};
}

QList<QWidget*> windows() {
    return {Form1, Form2, Form3};
}

} // namespace

class Test_skin : public QObject {
    Q_OBJECT

private:
    QList<QImage> grabAll() {
        QList<QImage> images;
        for (QWidget* window : windows())
            images << window->grab().toImage();
        return images;
    }

private slots:
    void initTestCase() {
        QApplication::setCursorFlashTime(0); // a text cursor that does not blink
        for (QWidget* window : windows()) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
    }
    void cleanupTestCase() {
        for (QWidget* window : {static_cast<QWidget*>(Form3), static_cast<QWidget*>(Form2)})
            window->hide();
    }

    // Under a dark desktop palette the windows are drawn pixel for pixel as under the
    // light one, and every text keeps at least 4.5:1 against what lies behind it.
    void darkDesktop() {
        const QPalette desktop = QApplication::palette();
        const QList<QImage> light = grabAll();
        QApplication::setPalette(darkDesktopPalette());
        QCoreApplication::processEvents();
        const QList<QImage> dark = grabAll();

        int texts = 0;
        for (qsizetype i = 0; i < windows().size(); ++i) {
            QWidget* window = windows().at(i);
            for (QWidget* control : window->findChildren<QWidget*>()) {
                const QString text = textOf(control);
                if (text.trimmed().isEmpty() || !control->isVisibleTo(window))
                    continue;
                const QRect area =
                    QRect(control->mapTo(window, QPoint()), control->size()) & window->rect();
                if (area.isEmpty())
                    continue;
                const double ink =
                    luminance(control->palette().color(control->foregroundRole()).rgb());
                const double ratio = contrast(ink, backgroundLuminance(window, control, area));
                QVERIFY2(ratio >= neededContrast(control->font()),
                         qPrintable(QStringLiteral("%1 \"%2\": %3:1")
                                        .arg(control->objectName(), text.left(20))
                                        .arg(ratio, 0, 'f', 1)));
                ++texts;
            }
        }
        QVERIFY(texts > 30);
        for (qsizetype i = 0; i < windows().size(); ++i)
            QVERIFY2(light.at(i) == dark.at(i), qPrintable(windows().at(i)->objectName()));
        QApplication::setPalette(desktop);
    }
};

BELTSIZER_TEST_MAIN(Test_skin)
#include "test_skin.moc"
