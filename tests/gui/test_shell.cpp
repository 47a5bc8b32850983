// SPDX-License-Identifier: GPL-3.0-or-later
// The application shell: title, error box and its guard, decimal separator from the
// locale, the window set and modal showing.
#include "testsupport.h"

#include "engine/sizing.h"
#include "numbers/numbers.h"
#include "shell/errorbox.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

#include <stdexcept>

using beltsizer::testing::watcher;

using beltsizer::testing::control;

namespace {

// Derived from the running executable's path, so the caption check holds whatever the test binary
// is called. The naming rule itself is pinned with literal values in applicationTitle().
QString expectedTitle() {
    return beltsizer::applicationTitleFor(QCoreApplication::applicationFilePath());
}

// A top-level window with one button whose click handler runs `failure`, connected as
// the program's windows connect their handlers.
class FailingWindow : public QWidget {
public:
    // The callables passed in by the tests capture locals by reference, so those locals have to be
    // declared before the window and thus outlive it.
    explicit FailingWindow(std::function<void()> failure) : failure_(std::move(failure)) {
        button_ = new QPushButton(QStringLiteral("fail"), this);
        button_->setGeometry(10, 10, 80, 30);
        resize(200, 100);
        beltsizer::connectHandler(button_, &QPushButton::clicked, this, &FailingWindow::clicked);
    }
    QPushButton* button() const { return button_; }
    // Catches nothing: whatever failure_ throws leaves through the signal connection, which is the
    // path under test.
    void clicked() { failure_(); }

private:
    std::function<void()> failure_;
    QPushButton* button_;
};

// An object whose own event handling fails, as a failure inside the toolkit would.
class FailingObject : public QObject {
public:
    // QEvent::User is the first value Qt leaves to applications, so QObject::event has no handling
    // of its own for it.
    static constexpr QEvent::Type kFail = QEvent::User;

protected:
    // Throws for kFail alone. Other events go on to the base class, which QObject needs for its
    // own bookkeeping.
    bool event(QEvent* event) override {
        if (event->type() == kFail)
            throw std::runtime_error("toolkit failure");
        return QObject::event(event);
    }
};

// Clicks through the window system, the way a user's click arrives.
void clickAsUser(QWidget* widget) {
    // The window handle takes coordinates of the whole window, not of the widget. For the 80 by 30
    // button at (10, 10) the centre (39, 14) becomes (49, 24).
    const QPoint inWindow = widget->mapTo(widget->window(), widget->rect().center());
    // The QWindow overload sends the click through Qt's window system input queue, where modal
    // blocking applies. The QWidget overload would hand it straight to the widget. windowHandle()
    // is null until the native window exists, so callers show the window first.
    QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {}, inWindow);
}

} // namespace

// Qt Test runs the private slots in order, with a _data slot supplying rows to the slot of the
// same name. The tests share Form1, Form2 and Form3, so state left in one can reach the next.
// Where a box is due, a test announces it with expectBoxes() before the action and collects it
// with takeBoxes() afterwards.
class Test_shell : public QObject {
    Q_OBJECT

private slots:
    // Runs after every row of every test. A box that a test did not collect itself is still in the
    // watcher here and fails that row.
    void cleanup() { QCOMPARE(watcher().takeBoxes().size(), 0); }

    // The rows pin a rule in order: drop the directory, cut at the first dot, keep the first
    // character and lower-case the rest. Cutting before dropping the directory would turn
    // /opt/belt.tools/BELTSIZER into something ending at "belt".
    void applicationTitle_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("title");
        QTest::newRow("windows name") << "SIZER.EXE"
                                      << "Sizer";
        QTest::newRow("directory dropped") << "/opt/belt.tools/BELTSIZER"
                                           << "Beltsizer";
        QTest::newRow("cut at the first dot") << "/usr/bin/Belt.Sizer.exe"
                                              << "Belt";
        // The first letter is kept, not capitalised: "sIZER" gives "sizer", while "SIZER.EXE"
        // gives "Sizer".
        QTest::newRow("first letter kept") << "sIZER"
                                           << "sizer";
        QTest::newRow("one letter") << "x.exe"
                                    << "x";
        // The first dot is at position 0, so nothing remains and the title is empty.
        QTest::newRow("no name before the dot") << ".hidden"
                                                << "";
    }
    void applicationTitle() {
        QFETCH(QString, path);
        QFETCH(QString, title);
        QCOMPARE(beltsizer::applicationTitleFor(path), title);
    }

    void noDisplayNameIsSet() {
        // Qt appends a display name to every caption on Linux; the captions are our own.
        QVERIFY(Form1 != nullptr);
        QCOMPARE(Form1->windowTitle(), QStringLiteral("Belt Conveyor Size ( VORLAN )"));
        // With no display name set, Qt returns the application name from applicationDisplayName(),
        // so equality here means that none was set.
        QCOMPARE(QGuiApplication::applicationDisplayName(), QCoreApplication::applicationName());
    }

    // A full stop is added after a letter, digit or colon. Text that ends in a full stop, space,
    // quote or bracket stays as it is, and so does empty text, which has no last character to look
    // at.
    void errorBoxText_data() {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("digit") << "code 7"
                               << "code 7.";
        QTest::newRow("colon") << "reason:"
                               << "reason:.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("space") << "trailing "
                               << "trailing ";
        QTest::newRow("closing quote") << "'abc'"
                                       << "'abc'";
        QTest::newRow("bracket") << "(x)"
                                 << "(x)";
        QTest::newRow("empty") << ""
                               << "";
        // The letter test has to cover Unicode letters, not just ASCII ones.
        QTest::newRow("persian letter") << QString::fromUtf8("خطا") << QString::fromUtf8("خطا.");
    }
    void errorBoxText() {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(beltsizer::errorBoxText(message), shown);
    }

    // A failure thrown by a click handler reaches the guard through the toolkit's own
    // dispatch: one box per failure, shown as plain text, and the program goes on.
    void failureInHandlerShowsOneBox_data() {
        // The kind selects the exception: 0 throws ConversionError, 1 ArithmeticFault, and 2 a
        // plain std::runtime_error, which stands for exceptions the program does not define.
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("conversion") << 0 << "'abc' is not a valid floating point value"
                                    << "'abc' is not a valid floating point value.";
        QTest::newRow("arithmetic") << 1 << "Floating point division by zero"
                                    << "Floating point division by zero.";
        QTest::newRow("other exception") << 2 << "bad things"
                                         << "bad things.";
        // A message box left to detect the format itself could render the tags as bold text, so
        // user input would change how the box looks. The format check below guards the same point.
        QTest::newRow("markup stays text") << 0 << "'<b>x</b>' is not a valid floating point value"
                                           << "'<b>x</b>' is not a valid floating point value.";
    }
    void failureInHandlerShowsOneBox() {
        QFETCH(int, kind);
        QFETCH(QString, message);
        QFETCH(QString, shown);
        const std::string what = message.toStdString();
        FailingWindow window([&] {
            if (kind == 0)
                throw beltsizer::ConversionError(what);
            if (kind == 1)
                throw beltsizer::ArithmeticFault(what);
            throw std::runtime_error(what);
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        // Announced before the click, because the box comes and goes while the click is being
        // handled. The boxes are collected straight afterwards without any wait.
        watcher().expectBoxes(1);
        clickAsUser(window.button());
        const auto boxes = watcher().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        const auto& box = boxes.first();
        QCOMPARE(box.text, shown);
        QCOMPARE(box.format, Qt::PlainText);
        QCOMPARE(box.caption, expectedTitle());
        QCOMPARE(box.icon, QMessageBox::Critical);
        QCOMPARE(box.buttonCount, 1);
        QCOMPARE(box.buttonText, QStringLiteral("OK"));
    }

    // A message of any length leaves the box on the screen, every line of it readable
    // within the box; the box's text, and what Ctrl+C copies, is the whole message.
    void longMessagesStayOnScreen_data() {
        // wholeOnScreen tells whether the labels must show the entire message or may leave out its
        // middle. The rows mix text with spaces to wrap at and unbroken runs, which need breaks of
        // their own.
        QTest::addColumn<QString>("quoted");
        QTest::addColumn<bool>("wholeOnScreen");
        QTest::newRow("300 letters") << QString(300, QLatin1Char('W')) << true;
        QTest::newRow("300 Persian letters") << QString(300, QChar(0x0636)) << true;
        QTest::newRow("300 in words") << QStringLiteral("1234 ").repeated(60) << true;
        QTest::newRow("100000 letters") << QString(100000, QLatin1Char('W')) << false;
        // Five characters repeated 20000 times make 100000, with punctuation but no space.
        QTest::newRow("100000 digits and separators")
            << QStringLiteral("12,5.").repeated(20000) << false;
    }
    void longMessagesStayOnScreen() {
        QFETCH(QString, quoted);
        QFETCH(bool, wholeOnScreen);
        const QString message =
            QLatin1Char('\'') + quoted + QLatin1String("' is not a valid floating point value");
        // The message ends in a letter, so the box adds a full stop to it.
        const QString shown = message + QLatin1Char('.');
        FailingWindow window([&] { throw beltsizer::ConversionError(message.toStdString()); });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        QString onScreen;
        QString copied;
        // A failed QVERIFY inside the callback leaves just the callback, and a callback that is
        // not run checks nothing. This flag lets the test body tell that the inspection took
        // place.
        bool inspected = false;
        watcher().expectBoxes(1);
        watcher().inspectNextBox([&](QMessageBox* box) {
            inspected = true;
            // availableGeometry() leaves out panels and docks, and frameGeometry() includes the
            // title bar, so the box must fit with its frame in the usable area.
            const QRect screen = box->screen()->availableGeometry();
            QVERIFY2(screen.contains(box->frameGeometry()), "the box leaves the screen");
            for (const QLabel* label : box->findChildren<QLabel*>()) {
                // Labels without text, such as one holding the icon, have no wording to check.
                if (!label->isVisible() || label->text().isEmpty())
                    continue;
                QVERIFY(box->rect().contains(QRect(label->mapTo(box, QPoint()), label->size())));
                // For a wrapping label the minimum width is that of its longest unbreakable piece,
                // and the height needed depends on the width it was given. A label without
                // wrapping simply needs its size hint.
                if (label->wordWrap()) {
                    QVERIFY2(label->minimumSizeHint().width() <= label->width(),
                             "a word is cut off");
                    QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                             "lines are cut off");
                } else {
                    QVERIFY2(label->sizeHint().width() <= label->width(), "a line is cut off");
                    QVERIFY2(label->sizeHint().height() <= label->height(), "lines are cut off");
                }
                // Pieces are joined in the order findChildren() returns them, so the comparison
                // after the box closes expects the labels to be created in reading order.
                onScreen += label->text();
            }
            QCOMPARE(box->text(), shown);
            // Emptied first, so that text left by an earlier row cannot pass for a successful
            // copy.
            QApplication::clipboard()->clear();
            // The keys go to the active window. (QTest::qWaitForWindowActive would not wait:
            // a window counts as active there while its transient parent is.)
            QTRY_COMPARE(QApplication::activeWindow(), box);
            QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
            copied = QApplication::clipboard()->text();
        });
        clickAsUser(window.button());
        const auto boxes = watcher().takeBoxes();
        QVERIFY(inspected);
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, shown);
        QCOMPARE(copied, shown); // Ctrl+C copies the whole message as worded

        // Line breaks in the labels are layout and not part of the message, which contains none
        // itself.
        onScreen.remove(QLatin1Char('\n'));
        if (wholeOnScreen) {
            QCOMPARE(onScreen, shown);
        } else {
            // U+2026 marks the gap. A result of -1 means there is none, and 0 would mean that
            // nothing of the beginning is shown.
            const qsizetype cut = onScreen.indexOf(QChar(0x2026));
            QVERIFY2(cut > 0, "no ellipsis where the middle is left out");
            QVERIFY(shown.startsWith(onScreen.left(cut)));
            QVERIFY(shown.endsWith(onScreen.mid(cut + 1)));
            QVERIFY(shown.endsWith(QLatin1String("' is not a valid floating point value.")));
            // Needed besides the suffix check above: if the ellipsis came last, the text after it
            // would be empty, and every string ends with the empty string.
            QVERIFY(onScreen.endsWith(QLatin1String("' is not a valid floating point value.")));
        }
    }

    void twoFailuresShowTwoBoxesAndTheLoopGoesOn() {
        int clicks = 0;
        FailingWindow window([&] {
            // Counted before the throw, so the count shows that the handler ran even though it did
            // not finish.
            ++clicks;
            throw beltsizer::ConversionError("'' is not a valid floating point value");
        });
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));

        watcher().expectBoxes(2);
        clickAsUser(window.button());
        clickAsUser(window.button());
        const auto boxes = watcher().takeBoxes();
        QCOMPARE(clicks, 2);
        QCOMPARE(boxes.size(), 2);
        for (const auto& box : boxes)
            QCOMPARE(box.text, QStringLiteral("'' is not a valid floating point value."));

        // The event loop still dispatches: a timer fires, and a later click still works.
        bool fired = false;
        // A zero timer fires from the event loop, which QTRY_VERIFY keeps running, so the flag
        // stays false if dispatching stopped after the failures.
        QTimer::singleShot(0, &window, [&] { fired = true; });
        QTRY_VERIFY(fired);
        watcher().expectBoxes(1);
        QTest::mouseClick(window.button(), Qt::LeftButton);
        QCOMPARE(watcher().takeBoxes().size(), 1);
        QCOMPARE(clicks, 3);
    }

    void failureInToolkitEventHandler() {
        FailingObject object;
        bool after = false;
        watcher().expectBoxes(1);
        // Posted rather than sent, so the exception rises from the event loop and not through a
        // call made by this test. Qt takes ownership of the event, which therefore has to come
        // from the heap.
        QCoreApplication::postEvent(&object, new QEvent(FailingObject::kFail));
        QTimer::singleShot(0, this, [&] { after = true; });
        QTRY_VERIFY(after);
        const auto boxes = watcher().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("toolkit failure."));
    }

    void failureInPostedEvent() {
        bool after = false;
        watcher().expectBoxes(1);
        QTimer::singleShot(0, this,
                           [] { throw beltsizer::ArithmeticFault("Floating point overflow"); });
        // Due one millisecond after the failing timer, so it shows that timers still fire once the
        // exception has been handled.
        QTimer::singleShot(1, this, [&] { after = true; });
        QTRY_VERIFY(after);
        const auto boxes = watcher().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("Floating point overflow."));
    }

    // The decimal separator comes from the locale the process starts in, so each locale
    // runs in a child process of this test program.
    void decimalSeparatorFromLocale_data() {
        QTest::addColumn<QString>("locale");
        QTest::addColumn<QString>("separator");
        QTest::newRow("German") << "de_DE.UTF-8"
                                << ",";
        // U+066B takes more than one byte in UTF-8, so this row also covers code that would treat
        // the separator as a single char.
        QTest::newRow("Persian") << "fa_IR.UTF-8" << QString(QChar(0x066B));
        QTest::newRow("English") << "en_US.UTF-8"
                                 << ".";
    }
    void decimalSeparatorFromLocale() {
        QFETCH(QString, locale);
        QFETCH(QString, separator);
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // LC_ALL takes precedence over the other locale variables, so a setting inherited from the
        // caller's environment cannot win over the row's locale.
        environment.insert(QStringLiteral("LC_ALL"), locale);
        environment.insert(QStringLiteral("LANG"), locale);
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        // Serves both as the expected value and as the switch: without it separatorInThisProcess()
        // skips itself.
        environment.insert(QStringLiteral("BELTSIZER_TEST_SEPARATOR"), separator);
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::MergedChannels);
        // Naming one test function makes the child run that function alone, so it does not start
        // further children.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("separatorInThisProcess")});
        QVERIFY(child.waitForFinished(120000));
        const QByteArray output = child.readAll();
        // Printed before the comparisons, which would report just a status or a code and hide what
        // went wrong in the child.
        if (child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
            qWarning("%s", output.constData());
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
        // The exit code is not enough, since a skipped test also ends with 0. The PASS line proves
        // that the checks were run.
        QVERIFY2(output.contains("PASS   : Test_shell::separatorInThisProcess()"),
                 output.constData());
    }

    // Runs in the child started above.
    void separatorInThisProcess() {
        const QString expected = qEnvironmentVariable("BELTSIZER_TEST_SEPARATOR");
        if (expected.isEmpty())
            QSKIP("runs in a child process with a locale of its own");
        // Taken as a full code point. The skip above ensures there is a first element.
        const char32_t separator = expected.toUcs4().front();
        QCOMPARE(beltsizer::decimalSeparator(), separator);
        const std::string sep = expected.toStdString();

        // The program's own start-up density is written in this locale, so the untouched
        // start-up texts size as in any other: no error box.
        QLineEdit* density = control<QLineEdit>(Form1, QStringLiteral("Edit1"));
        auto* calc = control<QAbstractButton>(Form1, QStringLiteral("BitBtn1"));
        auto result = [](const char* name) {
            return control<QLabel>(Form1, QString::fromLatin1(name))->text();
        };
        QCOMPARE(density->text(), QString::fromStdString("1" + sep + "25"));
        QTest::mouseClick(calc, Qt::LeftButton);
        // The results agree with an inverse relation to density: 160 at 1.25 and 222 at 0.9, as
        // 160 × 1.25 / 0.9 is about 222. Label15 stays at 800 for both.
        QCOMPARE(result("Label15"), QStringLiteral("800"));
        QCOMPARE(result("Label21"), QStringLiteral("800"));
        QCOMPARE(result("Label19"), QStringLiteral("160"));
        density->setText(QString::fromStdString("0" + sep + "9"));
        QTest::mouseClick(calc, Qt::LeftButton);
        QCOMPARE(result("Label15"), QStringLiteral("800"));
        QCOMPARE(result("Label19"), QStringLiteral("222"));
        QCOMPARE(watcher().takeBoxes().size(), 0);

        // 1.25 is exactly representable in binary, so an exact comparison is sound.
        QCOMPARE(beltsizer::parseDecimal("1" + sep + "25"), 1.25L);
        // Left out for English, where "1.25" is valid input. Elsewhere the full stop must be
        // refused, not accepted as a second separator.
        if (sep != ".") {
            try {
                beltsizer::parseDecimal("1.25");
                QFAIL("1.25 parsed with a locale separator other than the full stop");
            } catch (const beltsizer::ConversionError& failure) {
                QCOMPARE(QString::fromUtf8(failure.what()),
                         QStringLiteral("'1.25' is not a valid floating point value"));
            }
        }

        // The main window reads the same separator: the start-up sizing with the density
        // written in this locale.
        density->setText(QString::fromStdString("1" + sep + "25"));
        QTest::mouseClick(calc, Qt::LeftButton);
        QCOMPARE(control<QLabel>(Form1, QStringLiteral("Label15"))->text(), QStringLiteral("800"));
        QCOMPARE(control<QLabel>(Form1, QStringLiteral("Label19"))->text(), QStringLiteral("160"));
        if (sep != ".") {
            density->setText(QStringLiteral("1.25"));
            watcher().expectBoxes(1);
            QTest::mouseClick(calc, Qt::LeftButton);
            const auto boxes = watcher().takeBoxes();
            QCOMPARE(boxes.size(), 1);
            QCOMPARE(boxes.first().text,
                     QStringLiteral("'1.25' is not a valid floating point value."));
        }

        // A notice of changed regional settings reads the separator again.
        beltsizer::setDecimalSeparator(U'#');
        QEvent change(QEvent::LocaleChange);
        // sendEvent() delivers before it returns, so the event can live on the stack and the
        // result can be checked at once.
        QCoreApplication::sendEvent(qApp, &change);
        QCOMPARE(beltsizer::decimalSeparator(), separator);
    }

    void windowSet_data() {
        QTest::addColumn<QWidget*>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("minimise");
        // The pointers are read when the rows are built, so the windows must exist by then. Only
        // the main window is expected to have a minimise button.
        QTest::newRow("main") << static_cast<QWidget*>(Form1) << "Form1" << true;
        QTest::newRow("reference") << static_cast<QWidget*>(Form2) << "Form2" << false;
        QTest::newRow("portfolio") << static_cast<QWidget*>(Form3) << "Form3" << false;
    }
    void windowSet() {
        QFETCH(QWidget*, window);
        QFETCH(QString, name);
        QFETCH(bool, minimise);
        QVERIFY(window != nullptr);
        QCOMPARE(window->objectName(), name);
        QVERIFY(window->isWindow());
        // The windows are reused after closing, so Qt must not delete them on close.
        QVERIFY(!window->testAttribute(Qt::WA_DeleteOnClose));
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        // This hint switches off the default title bar buttons, leaving just those asked for
        // explicitly.
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        QCOMPARE(flags.testFlag(Qt::WindowMinimizeButtonHint), minimise);
        // The icon, at the sizes title bars and window lists ask for, and drawn at others.
        const QIcon icon = window->windowIcon();
        QCOMPARE(icon.availableSizes(), QList<QSize>({{32, 32}, {48, 48}, {64, 64}}));
        // 16 and 128 are not among the stored sizes, so these two check that the icon yields a
        // picture of exactly the requested size by drawing it.
        for (const int size : {16, 32, 48, 64, 128}) {
            const QImage picture = icon.pixmap(QSize(size, size)).toImage();
            QCOMPARE(picture.size(), QSize(size, size));
            QCOMPARE(qAlpha(picture.pixel(size / 2, size / 2)), 255); // drawn, not empty
        }
        // Only the main window is shown at start-up.
        QVERIFY(!(window == Form2 || window == Form3) || !window->isVisible());
    }

    void createWindowsOnce() {
        QWidget* first = Form1;
        // A repeated call must leave the existing window in place, because a replacement would
        // invalidate pointers already held to it.
        beltsizer::createWindows();
        QCOMPARE(static_cast<QWidget*>(Form1), first);
    }

    // A secondary window is modal above the main window; the main window reacts to
    // neither mouse nor keyboard until it is closed, and closing only hides it.
    void modalWindowBlocksMainWindow() {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        auto* calc = control<QAbstractButton>(Form1, QStringLiteral("BitBtn1"));
        auto* width = control<QLabel>(Form1, QStringLiteral("Label15"));
        // A marker that a calculation would overwrite. If it is still there later, neither the
        // click nor the key got through.
        width->setText(QStringLiteral("0000"));
        QWidget* shownWindow = Form2;
        bool returned = false;
        // The first callable opens the window and blocks inside showModal(); the second runs while
        // it is open. The returned flag, false in the second and true afterwards, shows that
        // showModal() waits for the window to close.
        const bool opened = watcher().whileModal(
            shownWindow,
            [&] {
                beltsizer::showModal(shownWindow, Form1);
                returned = true;
            },
            [&] {
                QVERIFY(!returned);
                QCOMPARE(QApplication::activeModalWidget(), shownWindow);
                QVERIFY(shownWindow->isVisible());
                clickAsUser(calc);
                QTest::keyClick(Form1->windowHandle(), Qt::Key_Return);
                // Lets queued input be handled before the check, so a late reaction would be
                // noticed.
                QCoreApplication::processEvents();
                QCOMPARE(width->text(), QStringLiteral("0000"));
            });
        QVERIFY(opened);
        QVERIFY(returned);
        QVERIFY(!shownWindow->isVisible());
        QCOMPARE(static_cast<QWidget*>(Form2), shownWindow); // hidden, not destroyed

        // With the window closed the main window works again.
        clickAsUser(calc);
        // 800 is the result for the start-up inputs, so this relies on earlier tests in the same
        // process leaving them unchanged.
        QCOMPARE(width->text(), QStringLiteral("800"));
        Form1->hide();
    }

    // The event loop runs until the main window is closed (after a secondary window was
    // shown and closed, so it does not count).
    void closingMainWindowEndsTheLoop() {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        QVERIFY(watcher().whileModal(Form3, [] { beltsizer::showModal(Form3, Form1); }));
        // Nothing runs the event loop between here and exec(), so the close happens inside exec()
        // and is what has to end it.
        QTimer::singleShot(0, Form1, [] { Form1->close(); });
        QTimer stuck; // only so that a broken quit fails instead of hanging
        stuck.setSingleShot(true);
        // Exit code 7 differs from the 0 of a normal quit, so a loop still running after a minute
        // fails the comparison below.
        connect(&stuck, &QTimer::timeout, qApp, [] { QCoreApplication::exit(7); });
        stuck.start(60000);
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY(!Form1->isVisible());
        QVERIFY(Form1 != nullptr); // closed, not destroyed
    }
};

BELTSIZER_TEST_MAIN(Test_shell)
#include "test_shell.moc"
