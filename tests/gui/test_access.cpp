// SPDX-License-Identifier: GPL-3.0-or-later
// Using the program without the mouse and without seeing its pictures: names and tool
// tips of the pictures that carry captions, result labels that can be selected and
// copied, and whole sessions driven by the keyboard alone, error box and secondary
// windows included.
//
// The boxes and windows opened here must be closed by the keys the test presses
// (whileModalByKeys); the watcher only closes what they leave open, and fails the test.
#include "testsupport.h"

#include "app/windowset.h"
#include "widgets/picturebox.h"

#include <QAccessible>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

using beltsizer::testing::control;
using beltsizer::testing::watcher;

namespace {

// Presses a key as the user does: into the window that has the keyboard.
void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
}

QString focusName() {
    QWidget* focus = QApplication::focusWidget();
    return focus != nullptr ? focus->objectName() : QString();
}

// The secondary windows are waited for with QTRY_COMPARE on QApplication::activeWindow():
// QTest::qWaitForWindowActive returns at once for them, because a window counts as active
// there while its transient parent (the main window) is.

bool isMessageBox(QWidget* w) {
    return qobject_cast<QMessageBox*>(w) != nullptr;
}

} // namespace

class Test_access : public QObject {
    Q_OBJECT

private slots:
    void init() {
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    // The windows belong to our desktop entry, so the task bar shows its name and icon.
    // The id is the name of the installed entry, icon and metadata: it never changes.
    void desktopEntryNamed() {
        QCOMPARE(QGuiApplication::desktopFileName(), QStringLiteral("io.github.vorlan.beltsizer"));
    }

    // The pictures whose captions are Persian lettering, and the pictures of the gallery,
    // tell their meaning in English to a screen reader and in a tool tip.
    void captionPicturesAreNamed_data() {
        QTest::addColumn<QWidget*>("window");
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QString>("meaning");
        auto row = [](const char* tag, QWidget* window, const char* picture, const char* text) {
            QTest::newRow(tag) << window << QString::fromLatin1(picture) << QString::fromUtf8(text);
        };
        row("material density", Form1, "Image10", "material density");
        row("material angle", Form1, "Image5", "material angle");
        row("belt capacity", Form1, "Image6", "belt capacity");
        row("belt speed", Form1, "Image7", "belt speed");
        row("idler angle", Form1, "Image8", "idler angle");
        row("material volume", Form1, "Image9", "material volume");
        row("conveyor belt width", Form1, "Image11", "conveyor belt width");
        row("tagline", Form1, "Image12",
            "design and construction of bulk material handling systems");
        row("gallery 1", Form3, "Image1", "Belt conveyor");
        row("gallery 2", Form3, "Image3", "Screw Conveyor");
        row("gallery 5", Form3, "Image6", "Bin silo");
        row("gallery 9", Form3, "Image10", "Weld inspection: VT_RTi_UT_MT");
        row("gallery 10", Form3, "Image11", "3D Drawing");
    }
    void captionPicturesAreNamed() {
        QFETCH(QWidget*, window);
        QFETCH(QString, picture);
        QFETCH(QString, meaning);
        QWidget* w = control<QWidget>(window, picture);
        QCOMPARE(w->toolTip(), meaning);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(w);
        QVERIFY(accessible != nullptr);
        QCOMPARE(accessible->text(QAccessible::Name), meaning);
    }

    // No picture with lettering on it is left without a name: the transparent captions
    // and banners, the gallery's pictures and the material pages.
    void everyLetteredPictureIsNamed() {
        int named = 0;
        for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2),
                                static_cast<QWidget*>(Form3)}) {
            for (auto* picture : window->findChildren<beltsizer::PictureBox*>()) {
                const QString path = picture->picturePath();
                const bool lettered = picture->transparent() ||
                                      path.contains(QLatin1String("/work")) ||
                                      path.contains(QLatin1String("/page")) ||
                                      path.endsWith(QLatin1String("banner.jpg"));
                if (!lettered)
                    continue;
                QVERIFY2(!picture->accessibleName().isEmpty(), qPrintable(path));
                if (!path.contains(QLatin1String("/page"))) // a tip over a whole page would hide it
                    QVERIFY2(!picture->toolTip().isEmpty(), qPrintable(path));
                ++named;
            }
        }
        QCOMPARE(named, 9 + 7 + 12); // main window, material reference, portfolio
    }

    // The results can be selected with the mouse and copied; the labels still grow with
    // their texts, stay out of the focus order, and Enter still runs the sizing.
    void resultsCanBeCopied() {
        press(Form1, Qt::Key_Return);
        for (const char* name : {"Label15", "Label19", "Label21"}) {
            auto* label = control<QLabel>(Form1, name);
            QVERIFY(label->textInteractionFlags() & Qt::TextSelectableByMouse);
            QCOMPARE(label->focusPolicy() & Qt::TabFocus, 0);
            QTest::mouseDClick(label, Qt::LeftButton, {}, label->rect().center());
            QCOMPARE(label->selectedText(), label->text());
            QApplication::clipboard()->clear();
            QTest::keyClick(label, Qt::Key_C, Qt::ControlModifier);
            QCOMPARE(QApplication::clipboard()->text(), label->text());
        }
        QCOMPARE(control<QLabel>(Form1, "Label15")->text(), QStringLiteral("800"));

        // The last click left the keyboard on a label.
        QCOMPARE(focusName(), QStringLiteral("Label21"));
        control<QLineEdit>(Form1, "Edit2")->setText(QStringLiteral("123456789"));
        control<QLineEdit>(Form1, "Edit1")->setText(QStringLiteral("1"));
        press(Form1, Qt::Key_Return);
        auto* volume = control<QLabel>(Form1, "Label19");
        QCOMPARE(volume->text(), QStringLiteral("123456789"));
        QVERIFY(volume->width() >= volume->fontMetrics().horizontalAdvance(volume->text()));
        QCOMPARE(volume->pos(), QPoint(519, 354));

        control<QLineEdit>(Form1, "Edit2")->setText(QStringLiteral("200"));
        control<QLineEdit>(Form1, "Edit1")->setText(QStringLiteral("1.25"));
        press(Form1, Qt::Key_Return);
        QCOMPARE(volume->text(), QStringLiteral("160"));
    }

    // A failed run's box is dismissed by Enter, Space or Escape; the keyboard is back
    // in the field it was in, and the next run goes on from there.
    void errorBoxByKeyboard_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Escape") << int(Qt::Key_Escape) << int(Qt::NoModifier);
    }
    void errorBoxByKeyboard() {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        auto* speed = control<QLineEdit>(Form1, "Edit3");
        speed->setFocus();
        speed->selectAll();
        QTest::keyClicks(speed, QStringLiteral("abc"));

        QString shown;
        bool dismissed = false;
        const bool came = watcher().whileModalByKeys(
            isMessageBox, [&] { press(Form1, Qt::Key_Return); },
            [&] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                shown = box->text();
                QTest::keyClick(box->windowHandle(), Qt::Key(key),
                                Qt::KeyboardModifiers(modifiers));
                dismissed = !box->isVisible();
            });
        QVERIFY(came);
        QCOMPARE(shown, QStringLiteral("'abc' is not a valid floating point value."));
        QVERIFY(dismissed);

        QTRY_COMPARE(focusName(), QStringLiteral("Edit3"));
        speed->selectAll();
        QTest::keyClicks(speed, QStringLiteral("1"));
        press(Form1, Qt::Key_Return);
        QCOMPARE(control<QLabel>(Form1, "Label15")->text(), QStringLiteral("800"));
    }

    // The material reference by keyboard: Tab to "ton/(m^3)", Space opens it with the
    // keyboard in the find field, Shift+Tab goes to the page list, whose arrow keys turn
    // the pages, Tab keeps to the window, Escape closes it and the keyboard is back on the
    // button.
    void materialReferenceByKeyboard() {
        control<QWidget>(Form1, "BitBtn1")->setFocus();
        for (int i = 0; i < 3; ++i)
            press(Form1, Qt::Key_Tab);
        QCOMPARE(focusName(), QStringLiteral("Button2"));

        auto* pages = control<QComboBox>(Form2, "ComboBox1");
        const QString before = pages->currentText();
        QString afterDown;
        QWidget* focusAfterTab = nullptr;
        const bool came = watcher().whileModalByKeys(
            [](QWidget* w) { return w == Form2; }, [&] { press(Form1, Qt::Key_Space); },
            [&] {
                QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form2));
                QTRY_COMPARE(focusName(), QStringLiteral("materialFind"));
                press(Form2, Qt::Key_Backtab, Qt::ShiftModifier);
                QCOMPARE(focusName(), QStringLiteral("ComboBox1"));
                press(Form2, pages->currentIndex() < 5 ? Qt::Key_Down : Qt::Key_Up);
                afterDown = pages->currentText();
                press(Form2, Qt::Key_Tab);
                focusAfterTab = QApplication::focusWidget();
                press(Form2, Qt::Key_Escape);
            });
        QVERIFY(came);
        QVERIFY(!Form2->isVisible());
        QVERIFY(afterDown != before);
        QVERIFY(afterDown.startsWith(QLatin1String("Page ")));
        QVERIFY(focusAfterTab != nullptr && focusAfterTab->window() == Form2);
        QTRY_COMPARE(focusName(), QStringLiteral("Button2"));
    }

    // The portfolio by keyboard: Shift+Tab from "  Calc." to "VORLAN", Enter opens it,
    // Space on the arrows steps through the pictures, Tab goes from one arrow to the
    // other and round, Escape closes it.
    void portfolioByKeyboard() {
        control<QWidget>(Form1, "BitBtn1")->setFocus();
        press(Form1, Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusName(), QStringLiteral("BitBtn2"));

        auto* subtitle = control<QLabel>(Form3, "TntLabel3");
        QStringList headers;
        QStringList focusRing;
        const bool came = watcher().whileModalByKeys(
            [](QWidget* w) { return w == Form3; }, [&] { press(Form1, Qt::Key_Return); },
            [&] {
                QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form3));
                // The window's first focus comes with its activation, once that is handled.
                QTRY_VERIFY(Form3->isAncestorOf(QApplication::focusWidget()));
                focusRing << focusName(); // the first control in the focus order

                press(Form3, Qt::Key_Space); // next: picture 1
                headers << subtitle->text();
                press(Form3, Qt::Key_Tab);
                focusRing << focusName();
                press(Form3, Qt::Key_Space); // previous: picture 10
                headers << subtitle->text();
                press(Form3, Qt::Key_Tab);
                focusRing << focusName();
                press(Form3, Qt::Key_Escape);
            });
        QVERIFY(came);
        QVERIFY(!Form3->isVisible());
        QCOMPARE(headers, QStringList({QStringLiteral("( Belt conveyor )"),
                                       QStringLiteral("( 3D Drawing )")}));
        QCOMPARE(focusRing, QStringList({QStringLiteral("BitBtn1"), QStringLiteral("BitBtn2"),
                                         QStringLiteral("BitBtn1")}));
        QTRY_COMPARE(focusName(), QStringLiteral("BitBtn2"));
    }

    // Escape does not close the main window: that would end the program.
    void escapeKeepsTheMainWindow() {
        control<QWidget>(Form1, "Edit1")->setFocus();
        press(Form1, Qt::Key_Escape);
        QVERIFY(Form1->isVisible());
    }
};

BELTSIZER_TEST_MAIN(Test_access)

#include "test_access.moc"
