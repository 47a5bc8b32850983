// SPDX-License-Identifier: GPL-3.0-or-later
// The main sizing window: start-up state, the Enter key and the focus order, the
// handlers and their failures, the layout's labels, fonts, pictures and stacking order.
#include "testsupport.h"

#include "conveyor/conveyor.h"
#include "engine/sizing.h"
#include "numbers/numbers.h"
#include "widgets/picturebox.h"

#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QtTest>

#include <memory>

using beltsizer::sizingState;
using beltsizer::testing::watcher;

namespace {

// Works the title out from the path of the running executable, as the form does not share its text
// here; the error boxes are compared with it.
QString expectedTitle() {
    return beltsizer::applicationTitleFor(QCoreApplication::applicationFilePath());
}

} // namespace

// Drives the main window with key and mouse events, then reads back its labels, its pixels and the
// global sizingState. The labels tell two things apart: Label22 and Label27 show the angles on the
// drawing at once, while Label15, Label21 and Label19 change when a sizing runs. With the start-up
// fields, capacity 200 and density 1.25, a run gives the volume 200 / 1.25 = 160, which the window
// already shows before any run.
class Test_unit1 : public QObject {
    Q_OBJECT

private:
    // Each test gets a freshly created main window on a conveyor of its own, as start-up
    // creates them.
    std::unique_ptr<beltsizer::Conveyor> conveyor;
    // Declared after the conveyor, so it is destroyed before it: the form is built with a bare
    // pointer to the conveyor.
    std::unique_ptr<TForm1> form;

    // Finds a child by its object name, so the tests depend on the names given in the layout. The
    // type defaults to QWidget where geometry or focus is enough.
    template <typename T = QWidget> T* control(const QString& name) const {
        return beltsizer::testing::control<T>(form.get(), name);
    }
    QString text(const char* label) const { return control<QLabel>(label)->text(); }
    QLineEdit* edit(const char* name) const { return control<QLineEdit>(name); }
    QComboBox* list() const { return control<QComboBox>("ComboBox1"); }

    // The key goes to the native window, not to a chosen widget, so Qt delivers it to whatever has
    // the focus, as it does for a real keyboard. Set the focus first; the window has to be active.
    void press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(form->windowHandle(), Qt::Key(key), modifiers);
    }
    void typeInto(QWidget* widget, const QString& keys) {
        widget->setFocus();
        QTest::keyClicks(widget, keys);
    }
    // Selecting everything first makes the first key replace the old text. The keys count as the
    // user's editing, which matters where the window tells its own texts from typed ones.
    void replaceText(QLineEdit* field, const QString& keys) {
        field->setFocus();
        field->selectAll();
        QTest::keyClicks(field, keys);
    }
    void calc() { QTest::mouseClick(control("BitBtn1"), Qt::LeftButton); }
    // The width is written to two labels, so both must agree. A failed comparison returns from
    // this helper alone: the test is marked as failed, but its remaining lines still run.
    void expectResults(const QString& width, const QString& volume) {
        QCOMPARE(text("Label15"), width);
        QCOMPARE(text("Label21"), width);
        QCOMPARE(text("Label19"), volume);
    }

private slots:
    // Runs before each test and each data row. The old form has to go before its conveyor is
    // replaced, as it was given a pointer to it. Form2 and Form3 are not recreated: they are
    // shared by the tests and connected to each new form.
    void init() {
        form.reset();
        conveyor = std::make_unique<beltsizer::Conveyor>();
        form = std::make_unique<TForm1>(conveyor.get());
        beltsizer::connectWindows(form.get(), Form2, Form3);
        form->show();
        form->activateWindow();
        // Keys sent to the window reach a focused control once the window is active, so no test
        // may start before that.
        QVERIFY(QTest::qWaitForWindowActive(form.get()));
    }
    // A message box that a test has not collected fails it here, so a test that provokes boxes
    // must call takeBoxes itself. The form is destroyed first, so a box raised while it closes is
    // counted too.
    void cleanup() {
        form.reset();
        QCOMPARE(watcher().takeBoxes().size(), 0);
    }

    void startUp() {
        expectResults("0000", "160");
        QCOMPARE(text("Label22"), QStringLiteral("35"));
        QCOMPARE(text("Label27"), QStringLiteral("20"));
        QCOMPARE(list()->currentText(), QStringLiteral("35"));
        QCOMPARE(list()->count(), 6);
        QCOMPARE(sizingState.troughAngle, 35.0L);
        QCOMPARE(sizingState.surchargeAngle, 20.0L);
        QCOMPARE(sizingState.density, 1.25L);
        // Capacity and speed are still zero although the capacity field already holds 200: a run
        // reads the fields, creating the window does not.
        QCOMPARE(sizingState.requiredCapacity, 0.0L);
        QCOMPARE(sizingState.beltSpeed, 0.0L);
        // The first focus comes with the window's activation, once that is handled.
        QTRY_COMPARE(QApplication::focusWidget(), control("BitBtn1"));
        QCOMPARE(form->windowTitle(), QStringLiteral("Belt Conveyor Size ( VORLAN )"));
        QCOMPARE(form->pos(),
                 beltsizer::testing::designedPlaceOnScreen(form.get(), QPoint(231, 89)));
    }

    // The rows cover each number field, the list and the button itself, since each could treat
    // Return in its own way. The key is stored as int because QtTest checks a value's type against
    // its column.
    void enterRunsSizing_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::newRow("density") << "Edit1" << int(Qt::Key_Return);
        QTest::newRow("surcharge") << "Edit4" << int(Qt::Key_Return);
        QTest::newRow("capacity") << "Edit2" << int(Qt::Key_Return);
        QTest::newRow("speed") << "Edit3" << int(Qt::Key_Return);
        QTest::newRow("trough list") << "ComboBox1" << int(Qt::Key_Return);
        QTest::newRow("keypad enter") << "Edit2" << int(Qt::Key_Enter);
        QTest::newRow("calc button") << "BitBtn1" << int(Qt::Key_Return);
    }
    // Keypad Enter is sent with the keypad modifier, as a keyboard reports it. The width going
    // from 0000 to 800 proves the run; the volume is 160 before and after.
    void enterRunsSizing() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        control<QWidget>(focus)->setFocus();
        press(key, key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);
        expectResults("800", "160");
        // By default an editable QComboBox adds its text as a new entry on Return; the count of
        // six shows that this does not happen here.
        QCOMPARE(list()->count(), 6);
    }

    // Only Return and keypad Enter run the sizing: with Ctrl, Shift or Alt held they do
    // nothing, from a field, the list or "  Calc." itself.
    void modifiedEnterDoesNothing_data() {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("Ctrl+Return in a field")
            << "Edit2" << int(Qt::Key_Return) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Return in a field")
            << "Edit2" << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("Alt+Return in a field")
            << "Edit1" << int(Qt::Key_Return) << int(Qt::AltModifier);
        QTest::newRow("Ctrl+keypad Enter")
            << "Edit3" << int(Qt::Key_Enter) << int(keypad | Qt::ControlModifier);
        QTest::newRow("Shift+keypad Enter")
            << "Edit4" << int(Qt::Key_Enter) << int(keypad | Qt::ShiftModifier);
        QTest::newRow("Ctrl+Return in the list")
            << "ComboBox1" << int(Qt::Key_Return) << int(Qt::ControlModifier);
        QTest::newRow("Shift+Return on Calc")
            << "BitBtn1" << int(Qt::Key_Return) << int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+Return on Calc")
            << "BitBtn1" << int(Qt::Key_Return) << int(Qt::ControlModifier);
    }
    // Presses the key twice from the same focus. The first press must leave the width at 0000; the
    // second, without Ctrl, Shift or Alt, must give 800, which shows that the focus was right and
    // the first press was really ignored.
    void modifiedEnterDoesNothing() {
        QFETCH(QString, focus);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        control<QWidget>(focus)->setFocus();
        press(key, Qt::KeyboardModifiers(modifiers));
        expectResults("0000", "160");
        // The mask keeps nothing but the keypad bit: keypad with Ctrl becomes keypad, and Ctrl
        // alone becomes no modifier. Keypad Enter thus stays a keypad key in the second press.
        press(key, Qt::KeyboardModifiers(modifiers) & Qt::KeypadModifier); // the key alone runs it
        expectResults("800", "160");
    }

    // Enter on another button presses that button, not "  Calc.".
    void enterOnOtherButtons_data() {
        QTest::addColumn<QString>("button");
        // The casts in the rows are needed because the value's type must match this column
        // exactly. Rows are built before init runs, so they name the shared windows and not a
        // control of the form.
        QTest::addColumn<QWidget*>("opens");
        QTest::newRow("degree") << "Button1" << static_cast<QWidget*>(Form2);
        QTest::newRow("ton/(m^3)") << "Button2" << static_cast<QWidget*>(Form2);
        QTest::newRow("VORLAN") << "BitBtn2" << static_cast<QWidget*>(Form3);
    }
    // The button is tried with Return and then with the mouse. The unchanged width of 0000 shows
    // that Return did not also start a sizing.
    void enterOnOtherButtons() {
        QFETCH(QString, button);
        QFETCH(QWidget*, opens);
        QWidget* target = control<QWidget>(button);
        target->setFocus();
        QVERIFY(watcher().whileModal(opens, [&] { press(Qt::Key_Return); }));
        expectResults("0000", "160");
        // A click opens the same window.
        QVERIFY(watcher().whileModal(
            opens, [&] { QTest::mouseClick(target, Qt::LeftButton); },
            [&] { QCOMPARE(QApplication::activeModalWidget(), opens); }));
        // The window has to be closed again, or it would stay modal and block the input of the
        // tests that follow.
        QVERIFY(!opens->isVisible());
    }

    void focusOrder() {
        // The first name is repeated at the end, so the ninth Tab checks that the focus wraps
        // round from the last control to the first.
        const QStringList order{"BitBtn1", "Edit1", "Edit4",     "Button2", "Button1",
                                "Edit2",   "Edit3", "ComboBox1", "BitBtn2", "BitBtn1"};
        QTRY_VERIFY(QApplication::focusWidget() != nullptr); // comes with the activation
        QCOMPARE(QApplication::focusWidget()->objectName(), order.first());
        for (qsizetype i = 1; i < order.size(); ++i) {
            press(Qt::Key_Tab);
            QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i));
        }
        // The focus already stands on the last of the ten names, index 9, so the way back starts
        // at index 8 and ends at index 0. Backtab is sent with Shift, as a keyboard does.
        for (qsizetype i = order.size() - 2; i >= 0; --i) {
            press(Qt::Key_Backtab, Qt::ShiftModifier);
            QCOMPARE(QApplication::focusWidget()->objectName(), order.at(i));
        }
    }

    // Each keystroke reaches the label on the drawing, first 2 and then 25, while sizingState
    // keeps the surcharge angle of 20 and the results stay as they were, since no run has taken
    // the field over.
    void typingSurchargeUpdatesDrawingOnly() {
        QLineEdit* surcharge = edit("Edit4");
        surcharge->setFocus();
        surcharge->selectAll();
        QTest::keyClick(surcharge, Qt::Key_2);
        QCOMPARE(text("Label27"), QStringLiteral("2"));
        QTest::keyClick(surcharge, Qt::Key_5);
        QCOMPARE(text("Label27"), QStringLiteral("25"));
        expectResults("0000", "160");
        QCOMPARE(sizingState.surchargeAngle, 20.0L);

        // Shown as typed, even a text the next run rejects.
        QTest::keyClicks(surcharge, QStringLiteral("x"));
        QCOMPARE(text("Label27"), QStringLiteral("25x"));
    }

    // The surcharge text is shown as typed, however long, on the drawing only: nothing
    // outside the drawing changes but the field itself.
    void longSurchargeStaysOnTheDrawing_data() {
        // The texts are far wider than the drawing: 300 wide letters without a break, many words
        // with spaces, and a right-to-left script, which could run out at the other side.
        QTest::addColumn<QString>("typed");
        QTest::newRow("300 letters") << QString(300, QLatin1Char('W'));
        QTest::newRow("words") << QStringLiteral("12 degrees and more ").repeated(10);
        QTest::newRow("Persian") << QString::fromUtf8("زاویه مواد ").repeated(20);
    }
    void longSurchargeStaysOnTheDrawing() {
        QFETCH(QString, typed);
        QWidget* client = control("client");
        QLineEdit* surcharge = edit("Edit4");
        surcharge->setFocus();
        surcharge->selectAll();
        // Taken after the focus and the selection are set, so the inserted text is the one thing
        // that differs between the two pictures.
        const QImage before = client->grab().toImage();
        surcharge->insert(typed); // as pasted: the key clicks know no Persian letters
        QCOMPARE(text("Label27"), typed);
        const QImage after = client->grab().toImage();

        // Image2 and the field are direct children of client, so their geometry is in the same
        // coordinates as the pixels of the grabbed picture.
        const QRect drawing = control("Image2")->geometry();
        const QRect field = surcharge->geometry();
        int changedOutside = 0;
        for (int y = 0; y < before.height(); ++y) {
            for (int x = 0; x < before.width(); ++x) {
                const QPoint p(x, y);
                if (!drawing.contains(p) && !field.contains(p) && before.pixel(p) != after.pixel(p))
                    ++changedOutside;
            }
        }
        QCOMPARE(changedOutside, 0);
        QVERIFY(before.copy(drawing) != after.copy(drawing)); // the text is on the drawing
    }

    void troughAngleFromList_data() {
        // The start entry 35 has index 3 of six: two steps down reach 45 at index 5, the last, and
        // three steps up reach 20 at index 0. A negative number means Up.
        QTest::addColumn<int>("downs"); // Up/Down presses from "35"
        QTest::addColumn<QString>("angle");
        QTest::addColumn<QString>("width");
        QTest::newRow("45") << 2 << "45"
                            << "650";
        QTest::newRow("40") << 1 << "40"
                            << "650";
        QTest::newRow("20") << -3 << "20"
                            << "800";
    }
    // Choosing an entry changes Label22 and sizingState.troughAngle without a run, but the results
    // wait for Return. The steeper angles 40 and 45 then give 650 instead of 800.
    void troughAngleFromList() {
        QFETCH(int, downs);
        QFETCH(QString, angle);
        QFETCH(QString, width);
        list()->setFocus();
        for (int i = 0; i < qAbs(downs); ++i)
            press(downs > 0 ? Qt::Key_Down : Qt::Key_Up);
        QCOMPARE(list()->currentText(), angle);
        QCOMPARE(text("Label22"), angle); // at once, before any run
        QCOMPARE(sizingState.troughAngle, static_cast<beltsizer::Real>(angle.toInt()));
        expectResults("0000", "160");
        press(Qt::Key_Return);
        expectResults(width, "160");
    }

    void typedTextInTroughList() {
        list()->setFocus();
        // Moves away from the start value, so that an angle kept at 40 can be told from one reset
        // to 35.
        press(Qt::Key_Down); // 40
        QCOMPARE(text("Label22"), QStringLiteral("40"));

        // A text that matches no entry leaves the angle and the drawing as they were.
        list()->lineEdit()->selectAll();
        QTest::keyClicks(list(), QStringLiteral("33"));
        QCOMPARE(list()->currentText(), QStringLiteral("33"));
        QCOMPARE(text("Label22"), QStringLiteral("40"));
        QCOMPARE(sizingState.troughAngle, 40.0L);
        press(Qt::Key_Return); // runs the sizing with 40, inserts nothing
        // The width proves which angle was used: 40 gives 650, while 35 would give 800.
        expectResults("650", "160");
        QCOMPARE(list()->count(), 6);
        QCOMPARE(list()->currentText(), QStringLiteral("33"));

        // A text equal to an entry selects it, keystroke by keystroke.
        list()->lineEdit()->selectAll();
        // The text 2 alone equals no entry, so the drawing keeps 40; with the 0 it becomes 20, the
        // entry at index 0, and the angle follows.
        QTest::keyClick(list(), Qt::Key_2);
        QCOMPARE(text("Label22"), QStringLiteral("40"));
        QTest::keyClick(list(), Qt::Key_0);
        QCOMPARE(list()->currentIndex(), 0);
        QCOMPARE(text("Label22"), QStringLiteral("20"));
        QCOMPARE(sizingState.troughAngle, 20.0L);
        press(Qt::Key_Return);
        expectResults("800", "160");
    }

    void failuresShowTheErrorBox_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("speed abc") << "Edit3"
                                   << "abc"
                                   << "'abc' is not a valid floating point value.";
        QTest::newRow("empty capacity") << "Edit2"
                                        << ""
                                        << "'' is not a valid floating point value.";
        // Markup has to appear in the message literally; as rich text the tags would vanish and
        // the x would turn bold. The check for the plain text format belongs to this row above
        // all.
        QTest::newRow("markup") << "Edit2"
                                << "<b>x</b>"
                                << "'<b>x</b>' is not a valid floating point value.";
        // A surcharge of 0 is a valid number, so it passes the reading of the fields and fails
        // later, in the calculation.
        QTest::newRow("surcharge 0") << "Edit4"
                                     << "0"
                                     << "Floating point division by zero.";
        QTest::newRow("comma in a full-stop locale")
            << "Edit1"
            << "1,25"
            << "'1,25' is not a valid floating point value.";
    }
    // Runs the same bad input through Return and through a click, and each must raise its own box.
    // The results keep their start texts, so these failures come before any result label is
    // written.
    void failuresShowTheErrorBox() {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QLineEdit* input = control<QLineEdit>(field);
        input->setFocus();
        input->selectAll();
        // Typing an empty text sends no key at all and would leave the old number in place, so the
        // selected text is deleted instead.
        if (typed.isEmpty())
            QTest::keyClick(input, Qt::Key_Delete);
        else
            QTest::keyClicks(input, typed);

        // The number of boxes is announced before the actions that raise them.
        watcher().expectBoxes(2);
        press(Qt::Key_Return);
        calc();
        const auto boxes = watcher().takeBoxes();
        QCOMPARE(boxes.size(), 2); // one per failed action
        for (const auto& box : boxes) {
            QCOMPARE(box.text, message);
            QCOMPARE(box.caption, expectedTitle());
            QCOMPARE(box.icon, QMessageBox::Critical);
            QCOMPARE(box.format, Qt::PlainText);
            QCOMPARE(box.buttonCount, 1);
        }
        expectResults("0000", "160");
    }

    // A failure in the volume step comes after both width labels were written.
    void failedVolumeStep_data() {
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("message");
        QTest::newRow("capacity 200") << "200"
                                      << "Floating point division by zero.";
        QTest::newRow("capacity 0") << "0"
                                    << "Invalid floating point operation.";
    }
    // A good run comes first, 150 / 1.25 = 120 with the width 650, so old and new labels can be
    // told apart. With density 0 the volume step divides 200 by 0, or 0 by 0, which is an invalid
    // operation rather than a division by zero. The widths already read ---- by then, while the
    // volume keeps 120.
    void failedVolumeStep() {
        QFETCH(QString, capacity);
        QFETCH(QString, message);
        edit("Edit2")->setText(QStringLiteral("150"));
        calc();
        expectResults("650", "120");

        edit("Edit2")->setText(capacity);
        edit("Edit1")->setText(QStringLiteral("0"));
        watcher().expectBoxes(1);
        calc();
        const auto boxes = watcher().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, message);
        expectResults("----", "120");
    }

    // Labels grow with their texts: no result is cut off.
    void labelsShowWholeTexts() {
        // With density 1 the volume equals the capacity, so all nine digits end up in Label19.
        edit("Edit2")->setText(QStringLiteral("123456789"));
        edit("Edit1")->setText(QStringLiteral("1"));
        calc();
        expectResults("----", "123456789");
        for (const char* name : {"Label15", "Label21", "Label19", "Label22", "Label27"}) {
            auto* label = control<QLabel>(name);
            QVERIFY2(label->width() >= label->fontMetrics().horizontalAdvance(label->text()), name);
            QVERIFY2(label->height() >= label->fontMetrics().height(), name);
        }
        // The labels keep the top-left corner of the layout and grow to the right and downwards.
        QCOMPARE(control("Label19")->pos(), QPoint(519, 354));
        QCOMPARE(control("Label15")->pos(), QPoint(430, 463));
        // The width with nine digits is kept to show that the label also shrinks again, for the
        // volume 200 / 1 = 200.
        const int grown = control("Label19")->width();
        edit("Edit2")->setText(QStringLiteral("200"));
        calc();
        expectResults("800", "200");
        QVERIFY(control("Label19")->width() < grown);
    }

    // The program's own number texts are written in the locale's decimal separator; a
    // change of the regional settings rewrites those the user has not edited since.
    void programTextsFollowTheLocale() {
        QLineEdit* density = edit("Edit1");
        QCOMPARE(density->text(), QStringLiteral("1.25"));
        // Changes the separator first and then tells the form, because the form rewrites its texts
        // with the separator it finds when the event arrives.
        auto localeChanges = [this](char32_t separator) {
            beltsizer::setDecimalSeparator(separator);
            QEvent change(QEvent::LocaleChange);
            QCoreApplication::sendEvent(form.get(), &change);
        };
        localeChanges(U',');
        QCOMPARE(density->text(), QStringLiteral("1,25"));
        // The number reading has to follow the same separator: 1,25 still gives 200 / 1.25 = 160.
        calc();
        expectResults("800", "160");
        localeChanges(U'\u066B');
        QCOMPARE(density->text(), QString::fromUtf8("1\u066B25"));

        // A text the program writes later follows the locale the same way.
        form->setProgramText(density, QStringLiteral("0.9"));
        QCOMPARE(density->text(), QString::fromUtf8("0\u066B9"));
        calc();
        // The volume is shown without decimals: 200 / 0.9 = 222.2 becomes 222.
        expectResults("800", "222");

        // The application reads the separator of the system's locale (here ".") before
        // its windows hear of the change.
        QEvent change(QEvent::LocaleChange);
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(beltsizer::decimalSeparator(), U'.');
        QCOMPARE(density->text(), QStringLiteral("0.9"));

        // A field the user has edited keeps the user's text, and the number grammar stays
        // that of the locale.
        replaceText(density, QStringLiteral("1.25"));
        localeChanges(U',');
        QCOMPARE(density->text(), QStringLiteral("1.25"));
        // The capacity contains no separator, so the change leaves it as it was.
        QCOMPARE(edit("Edit2")->text(), QStringLiteral("200"));
        // The kept text 1.25 no longer fits the grammar once the comma is the separator, so this
        // run has to fail with one box.
        watcher().expectBoxes(1);
        calc();
        const auto boxes = watcher().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("'1.25' is not a valid floating point value."));
        // The separator belongs to the whole program, not to the form, so the system's own is read
        // again for the tests that follow.
        beltsizer::readDecimalSeparator();
    }

    // Builds a second window because the direction has to be set before the controls are created.
    // With the cursor before the first character, its rectangle lies in the left half of a
    // left-to-right field and would lie at the right in a mirrored one.
    void numberFieldsStayLeftToRight() {
        qApp->setLayoutDirection(Qt::RightToLeft);
        // Declared before the window that uses it, so it outlives that window.
        beltsizer::Conveyor own;
        TForm1 mirrored(&own);
        mirrored.show();
        QVERIFY(QTest::qWaitForWindowExposed(&mirrored));
        for (const char* name : {"Edit1", "Edit2", "Edit3", "Edit4"}) {
            auto* field =
                beltsizer::testing::control<QLineEdit>(&mirrored, QString::fromLatin1(name));
            field->setCursorPosition(0);
            QVERIFY2(field->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() <
                         field->width() / 2,
                     name);
        }
        auto* listEdit =
            beltsizer::testing::control<QComboBox>(&mirrored, QStringLiteral("ComboBox1"))
                ->lineEdit();
        listEdit->setCursorPosition(0);
        QVERIFY(listEdit->inputMethodQuery(Qt::ImCursorRectangle).toRect().left() <
                listEdit->width() / 2);
        // The direction applies to the whole application, and the windows of later tests would be
        // mirrored too.
        qApp->setLayoutDirection(Qt::LeftToRight);
    }

    // The drawing's labels keep inside their rooms in the faces that stand in for the
    // layout's Windows faces.
    void fontsAndRooms() {
        auto* annotation = control<QLabel>("Label17");
        QCOMPARE(QFontInfo(annotation->font()).family(), QStringLiteral("Liberation Sans Narrow"));
        QCOMPARE(annotation->font().pixelSize(), 15);
        auto* result = control<QLabel>("Label15");
        QCOMPARE(QFontInfo(result->font()).family(), QStringLiteral("Liberation Serif"));
        QCOMPARE(result->font().pixelSize(), 27);
        QVERIFY(result->font().bold());
        QCOMPARE(result->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(control<QLabel>("Label1")->palette().color(QPalette::WindowText),
                 QColor(Qt::yellow));

        // Each pair names a label and the neighbour to its right; a null neighbour means that the
        // right edge of the client area is the limit.
        const QList<QPair<const char*, const char*>> neighbours{
            {"Label17", "Label27"}, {"Label21", "Label23"}, {"Label15", "Label16"},
            {"Label19", "Label20"}, {"Label10", nullptr},   {"Label20", nullptr},
            {"Label24", nullptr}};
        const int clientWidth = control("client")->width();
        for (const auto& [left, right] : neighbours) {
            const QRect box = control(left)->geometry();
            const int limit = right != nullptr ? control(right)->x() : clientWidth;
            // QRect::right() is the last column inside the box, x + width - 1, so a label at 10
            // with a width of 5 ends at 14 and may touch a neighbour at 15.
            QVERIFY2(box.right() < limit, left);
        }
    }

    void picturesAtTheirSizes_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("geometry");
        // The background begins 72 pixels left of the client area, so its left strip is cut off:
        // of its 785 columns those from 72 on are in view.
        QTest::newRow("background") << "Image1" << QRect(-72, 0, 785, 529);
        QTest::newRow("panel") << "Image3" << QRect(9, 79, 696, 434);
        QTest::newRow("schematic") << "Image2" << QRect(20, 86, 371, 341);
        QTest::newRow("banner") << "Image4" << QRect(13, 4, 516, 69);
        QTest::newRow("material angle") << "Image5" << QRect(418, 124, 91, 31);
        QTest::newRow("belt capacity") << "Image6" << QRect(419, 182, 96, 32);
        QTest::newRow("belt speed") << "Image7" << QRect(419, 235, 90, 30);
        QTest::newRow("idler angle") << "Image8" << QRect(395, 286, 129, 28);
        QTest::newRow("volume") << "Image9" << QRect(419, 350, 86, 28);
        QTest::newRow("density") << "Image10" << QRect(419, 86, 99, 34);
        QTest::newRow("belt width") << "Image11" << QRect(420, 414, 129, 31);
        QTest::newRow("tagline") << "Image12" << QRect(49, 470, 315, 34);
        QTest::newRow("calc") << "BitBtn1" << QRect(581, 15, 119, 50);
        QTest::newRow("VORLAN") << "BitBtn2" << QRect(588, 394, 99, 109);
        QTest::newRow("trough list") << "ComboBox1" << QRect(538, 286, 61, 24);
        QTest::newRow("degree") << "Button1" << QRect(607, 128, 61, 21);
    }
    void picturesAtTheirSizes() {
        QFETCH(QString, name);
        QFETCH(QRect, geometry);
        QWidget* widget = control<QWidget>(name);
        QVERIFY(widget != nullptr);
        QCOMPARE(widget->geometry(), geometry);
        // The rows also hold buttons and the list; the picture check applies to PictureBox
        // controls, where a null pixmap means that the picture did not load.
        if (auto* picture = qobject_cast<beltsizer::PictureBox*>(widget))
            QVERIFY2(!picture->pixmap().isNull(), "picture missing");
    }

    // Unscaled pictures larger than their control show their top-left part; the caption
    // bitmaps' white is see-through.
    void pictureDrawing() {
        auto* panel = control<beltsizer::PictureBox>("Image3");
        const QImage source = panel->pixmap().toImage();
        // Unless the picture exceeds the control both ways, equal pixels at equal coordinates
        // would not show that it is cut off rather than scaled. The point (695, 433) is the last
        // pixel of the 696 by 434 control.
        QVERIFY(source.width() > panel->width() && source.height() > panel->height());
        const QImage shown = panel->grab().toImage();
        for (const QPoint p : {QPoint(0, 0), QPoint(695, 433), QPoint(350, 200)})
            QCOMPARE(shown.pixel(p), source.pixel(p));

        auto* caption = control<beltsizer::PictureBox>("Image10");
        const QImage bitmap = caption->pixmap().toImage();
        // The bottom-left pixel lies in the bitmap's background and must be see-through. The count
        // below makes sure that the lettering has not vanished along with it.
        QCOMPARE(qAlpha(bitmap.pixel(0, bitmap.height() - 1)), 0);
        int ink = 0;
        for (int y = 0; y < bitmap.height(); ++y)
            for (int x = 0; x < bitmap.width(); ++x)
                ink += qAlpha(bitmap.pixel(x, y)) != 0 ? 1 : 0;
        QVERIFY(ink > 0);
    }

    // The pictures that cover their control with opaque pixels spare the window painting
    // beneath them; what the window shows is the same as when everything is painted.
    void opaquePicturesHideWhatIsBeneath() {
        QStringList opaque;
        for (auto* picture : control("client")->findChildren<beltsizer::PictureBox*>()) {
            if (picture->testAttribute(Qt::WA_OpaquePaintEvent))
                opaque << picture->objectName();
        }
        opaque.sort();
        // Background, panel, schematic: photographs covering their controls. The banner is
        // smaller than its control; the caption bitmaps have a see-through colour.
        QCOMPARE(opaque, QStringList({"Image1", "Image2", "Image3"}));

        // Qt skips painting what lies beneath a widget with this attribute. The second picture is
        // grabbed with the attribute off everywhere, so a pixel that a control fails to cover
        // would differ between the two.
        const QImage painted = control("client")->grab().toImage();
        for (auto* picture : control("client")->findChildren<beltsizer::PictureBox*>())
            picture->setAttribute(Qt::WA_OpaquePaintEvent, false);
        const QImage everything = control("client")->grab().toImage();
        for (const QString& name : opaque)
            control<beltsizer::PictureBox>(qPrintable(name))
                ->setAttribute(Qt::WA_OpaquePaintEvent, true);
        QCOMPARE(painted, everything);
    }

    void opaqueOnlyWhereThePictureCovers_data() {
        QTest::addColumn<QString>("picture");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<bool>("stretch");
        QTest::addColumn<bool>("transparent");
        QTest::addColumn<bool>("opaque");
        // Opaque needs a picture without see-through pixels that covers the whole control. The
        // photograph covers 300 by 300 but not a width of 400, and stretched it fills any size. A
        // PNG is not taken as opaque, and a missing picture covers nothing even when stretched.
        QTest::newRow("photograph, larger")
            << ":/main/schematic.jpg" << QSize(300, 300) << false << false << true;
        QTest::newRow("photograph, smaller")
            << ":/main/schematic.jpg" << QSize(400, 300) << false << false << false;
        QTest::newRow("photograph, stretched")
            << ":/main/schematic.jpg" << QSize(900, 900) << true << false << true;
        QTest::newRow("bitmap") << ":/main/tagline.bmp" << QSize(315, 34) << false << false << true;
        QTest::newRow("bitmap, see-through colour")
            << ":/main/tagline.bmp" << QSize(315, 34) << false << true << false;
        QTest::newRow("PNG") << ":/main/calc.png" << QSize(34, 34) << false << false << false;
        QTest::newRow("missing") << ":/main/no-such.jpg" << QSize(10, 10) << true << false << false;
        QTest::newRow("none") << "" << QSize(10, 10) << true << false << false;
    }
    void opaqueOnlyWhereThePictureCovers() {
        QFETCH(QString, picture);
        QFETCH(QSize, size);
        QFETCH(bool, stretch);
        QFETCH(bool, transparent);
        QFETCH(bool, opaque);
        beltsizer::PictureBox box;
        box.resize(size);
        box.setStretch(stretch);
        box.setTransparent(transparent);
        box.setPicturePath(picture);
        QVERIFY(!box.testAttribute(Qt::WA_OpaquePaintEvent)); // worked out when shown
        box.show();
        QCOMPARE(box.testAttribute(Qt::WA_OpaquePaintEvent), opaque);
        // Growing the control past an unscaled picture uncovers what is beneath.
        if (opaque && !stretch) {
            box.resize(size + QSize(1000, 0));
            QVERIFY(!box.testAttribute(Qt::WA_OpaquePaintEvent));
        }
    }

    void stackingOrder() {
        // Bottom to top, as laid out; the fields, list and buttons lie above all pictures
        // and labels.
        const QStringList order{"Image1",  "Image3",  "Image2",  "Label10", "Label12",   "Label13",
                                "Label15", "Label16", "Bevel1",  "Label19", "Label20",   "Label21",
                                "Label22", "Label23", "Label24", "Bevel2",  "Label17",   "Label27",
                                "Label28", "Image4",  "Label1",  "Label2",  "Image5",    "Image6",
                                "Image7",  "Image8",  "Image9",  "Image10", "Image11",   "Image12",
                                "BitBtn1", "Edit1",   "Edit2",   "Edit3",   "ComboBox1", "BitBtn2",
                                "Edit4",   "Button1", "Button2"};
        QStringList actual;
        // Qt keeps child widgets in stacking order, the lowest first, so the list of children can
        // be compared directly. Children that are not widgets have no place in the stack and are
        // skipped.
        for (QObject* child : control("client")->children()) {
            if (child->isWidgetType())
                actual << child->objectName();
        }
        QCOMPARE(actual, order);
    }
};

BELTSIZER_TEST_MAIN(Test_unit1)
#include "test_unit1.moc"
