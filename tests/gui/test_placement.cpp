// SPDX-License-Identifier: GPL-3.0-or-later
// Where the windows open (ctest runs this program at 100 %, 150 % and 200 %, on a screen
// that the larger scales make smaller than the windows): the rules for a tool window beside
// the main one, every window inside the screen's available area with the parts that do not
// fit scrolled to, the capacity view where the user left it, and the material reference
// opening with the keyboard in its find field.
#include "capacity/capacityview.h"
#include "driveview/drivewindow.h"
#include "menu/mainmenu.h"
#include "report/reportactions.h"
#include "testsupport.h"
#include "windows/aboutbox.h"

#include <QAbstractScrollArea>
#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableWidget>
#include <QWindow>

using beltsizer::besideOwner;
using beltsizer::fittedInto;
using beltsizer::testing::control;
using beltsizer::testing::typeStartupFields;
using beltsizer::testing::watcher;

namespace {

QAction* action(const QString& name) {
    return control<QAction>(Form1, name);
}

QRect room(const QWidget* window) {
    return window->screen()->availableGeometry();
}

// Whether the parts of `window` outside its view can be scrolled to: each scroll area
// whose content is larger than its view scrolls the difference.
bool scrollsToEverything(const QWidget* window) {
    const auto areas = window->findChildren<QScrollArea*>();
    for (const QScrollArea* area : areas) {
        const QWidget* content = area->widget();
        if (content == nullptr || !area->isVisible())
            continue;
        const QSize hidden = content->size() - area->viewport()->size();
        if (area->horizontalScrollBar()->maximum() < hidden.width() ||
            area->verticalScrollBar()->maximum() < hidden.height())
            return false;
    }
    return true;
}

void expectOnScreen(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    QVERIFY2(room(window).contains(frame),
             qPrintable(QStringLiteral("%1 at %2,%3 %4×%5 leaves the screen %6×%7")
                            .arg(window->objectName())
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())
                            .arg(room(window).width())
                            .arg(room(window).height())));
    QVERIFY2(scrollsToEverything(window), qPrintable(window->objectName()));
}

// Where `widget` lies in `window`'s coordinates.
QRect within(const QWidget* widget, const QWidget* window) {
    return {widget->mapTo(window, QPoint(0, 0)), widget->size()};
}

} // namespace

class Test_placement : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }

    void fitted_data() {
        QTest::addColumn<QRect>("frame");
        QTest::addColumn<QRect>("expected");
        // The screen: 0,0 to 1279,799.
        QTest::newRow("inside stays") << QRect(231, 89, 713, 551) << QRect(231, 89, 713, 551);
        QTest::newRow("over the right edge")
            << QRect(700, 89, 713, 551) << QRect(567, 89, 713, 551);
        QTest::newRow("over the bottom edge")
            << QRect(10, 500, 400, 400) << QRect(10, 400, 400, 400);
        QTest::newRow("above and left") << QRect(-50, -20, 100, 100) << QRect(0, 0, 100, 100);
        QTest::newRow("larger than the screen")
            << QRect(100, 100, 1426, 1102) << QRect(0, 0, 1280, 800);
    }
    void fitted() {
        QFETCH(QRect, frame);
        QFETCH(QRect, expected);
        QCOMPARE(fittedInto(frame, QRect(0, 0, 1280, 800)), expected);
    }

    void besideTheOwner_data() {
        QTest::addColumn<QRect>("owner");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRect>("expected");
        // The screen: 0,0 to 1279,799; the gap 8.
        QTest::newRow("right, top with the owner")
            << QRect(100, 100, 500, 400) << QSize(300, 200) << QRect(608, 100, 300, 200);
        QTest::newRow("right, kept above the bottom")
            << QRect(100, 500, 500, 200) << QSize(300, 400) << QRect(608, 400, 300, 400);
        QTest::newRow("left, no room right")
            << QRect(700, 100, 500, 400) << QSize(300, 200) << QRect(392, 100, 300, 200);
        QTest::newRow("below, no room either side")
            << QRect(200, 50, 900, 300) << QSize(400, 300) << QRect(200, 358, 400, 300);
        QTest::newRow("below, kept inside on the right")
            << QRect(1000, 50, 280, 300) << QSize(1000, 300) << QRect(280, 358, 1000, 300);
        QTest::newRow("above, no room below or beside")
            << QRect(200, 450, 900, 300) << QSize(400, 300) << QRect(200, 142, 400, 300);
        // The capacity view beside the main window on a 1280 × 800 screen: no side has
        // the room; kept on the screen at the right, it covers least of the window.
        QTest::newRow("nowhere whole: least covered")
            << QRect(231, 89, 713, 551) << QSize(746, 388) << QRect(534, 89, 746, 388);
        // No side has room for the whole window, but one has room for most of it: the
        // window is made smaller there and scrolls, rather than cover the owner.
        QTest::newRow("nowhere whole: smaller below")
            << QRect(240, 0, 800, 600) << QSize(1280, 300) << QRect(0, 608, 1280, 192);
        QTest::newRow("nowhere whole: smaller where most of it fits")
            << QRect(100, 100, 600, 400) << QSize(700, 300) << QRect(100, 508, 700, 292);
        QTest::newRow("nowhere whole: right when it keeps more")
            << QRect(100, 100, 600, 500) << QSize(700, 300) << QRect(708, 100, 572, 300);
    }
    void besideTheOwner() {
        QFETCH(QRect, owner);
        QFETCH(QSize, size);
        QFETCH(QRect, expected);
        const QRect screen(0, 0, 1280, 800);
        const QRect placed = besideOwner(owner, size, screen);
        QCOMPARE(placed, expected);
        QVERIFY(screen.contains(placed));
        QVERIFY(placed.width() <= size.width() && placed.height() <= size.height());
    }

    // Each window opens inside the screen's available area; where it is larger, it is as
    // large as that area and scrolls to the rest.
    void mainWindowOnScreen() { expectOnScreen(Form1); }

    void modalWindowsOnScreen_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("window");
        QTest::newRow("material reference") << "actionMaterials"
                                            << "Form2";
        QTest::newRow("portfolio") << "actionPortfolio"
                                   << "Form3";
        QTest::newRow("About") << "actionAbout"
                               << "AboutBox";
    }
    void modalWindowsOnScreen() {
        QFETCH(QString, opener);
        QFETCH(QString, window);
        bool checked = false;
        QVERIFY(watcher().whileModalByKeys(
            [&](QWidget* w) { return w->objectName() == window; },
            [&] { action(opener)->trigger(); },
            [&] {
                QWidget* shown = QApplication::activeModalWidget();
                // Cut in height, the About box's text scrolls down only: the box grows by
                // the scroll bar rather than cut the text's right edge, unless it already
                // is as wide as the screen.
                if (auto* scroll = shown->findChild<QScrollArea*>(QStringLiteral("aboutScroll")))
                    QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible() ||
                                shown->frameGeometry().width() >= room(shown).width());
                expectOnScreen(shown);
                // Its buttons (the About box's Close) can be reached.
                for (const auto* buttons : shown->findChildren<QDialogButtonBox*>()) {
                    const QRect global(buttons->mapToGlobal(QPoint(0, 0)), buttons->size());
                    QVERIFY(room(shown).contains(global));
                    QVERIFY(shown->rect().contains(
                        QRect(buttons->mapTo(shown, QPoint(0, 0)), buttons->size())));
                }
                checked = true;
                press(shown, Qt::Key_Escape);
                if (shown->isVisible())
                    press(shown, Qt::Key_Escape); // the reference empties its field first
            }));
        QVERIFY(checked);
    }

    void toolWindowsOnScreen() {
        action(QStringLiteral("actionCapacityTable"))->trigger();
        auto* view = Form1->findChild<beltsizer::CapacityView*>();
        QVERIFY(view != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(view));
        expectOnScreen(view);
        view->close();

        auto* menu = control<beltsizer::MainMenu>(Form1, "mainMenu");
        action(QStringLiteral("actionReadme"))->trigger();
        QWidget* readme = menu->readmeWindow();
        QVERIFY(QTest::qWaitForWindowExposed(readme));
        expectOnScreen(readme);
        readme->close();

        action(QStringLiteral("actionGuide"))->trigger();
        QWidget* guide = menu->guideWindow();
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        expectOnScreen(guide);
        guide->close();
    }

    // A main window with room around it: the view opens beside it, not over it; moved by
    // the user, it opens there again; moved off the screen (another screen gone), it
    // comes back onto it.
    void capacityViewBesideAndWhereLeft() {
        const QRect mainBefore = Form1->geometry();
        const QRect screen = room(Form1);
        Form1->setGeometry(QRect(screen.topLeft() + QPoint(10, 40), QSize(120, 80)));
        delete Form1->findChild<beltsizer::CapacityView*>(); // placed anew on first use
        action(QStringLiteral("actionCapacityTable"))->trigger();
        auto* view = Form1->findChild<beltsizer::CapacityView*>();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        const QRect frame = view->frameGeometry();
        if (screen.width() >= Form1->frameGeometry().right() + 9 + frame.width()) {
            QVERIFY(!frame.intersects(Form1->frameGeometry()));
            QCOMPARE(frame.left(), Form1->frameGeometry().right() + 1 + beltsizer::kBesideGap);
        }
        expectOnScreen(view);

        const QPoint moved = screen.topLeft();
        view->move(moved);
        view->close();
        action(QStringLiteral("actionCapacityTable"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        QCOMPARE(view->pos(), moved);

        view->close();
        view->move(screen.right() + 500, screen.bottom() + 500);
        action(QStringLiteral("actionCapacityTable"))->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(view));
        expectOnScreen(view);
        view->close();
        Form1->setGeometry(mainBefore);
    }

    // The drive window opens beside the main window where there is room, whole on the
    // screen, as tall as the screen; its results never need a sideways scroll (under the
    // inputs on a narrow screen), the messages stand above the figures, and its size stays
    // as it opened whatever it computes.
    void driveWindowKeepsItsPlaceAndSize() {
        auto* drive = openDrive();
        QVERIFY(drive != nullptr);
        expectOnScreen(drive);
        const QSize opened = drive->size();
        // (Less the title bar assumed before the window manager framed it.)
        QVERIFY(drive->frameGeometry().height() > room(drive).height() * 9 / 10);
        const QRect main = Form1->frameGeometry();
        if (room(drive).right() - main.right() - beltsizer::kBesideGap >=
            drive->frameGeometry().width())
            QVERIFY(!drive->frameGeometry().intersects(main));
        auto* scroll = control<QScrollArea>(drive, "driveScroll");
        auto* table = control<QTableWidget>(drive, "driveResults");
        const QWidget* inputs = control<QLineEdit>(drive, "driveLength")->parentWidget();
        const bool under = within(table, drive).top() > within(inputs, drive).bottom();
        if (!under)
            QVERIFY(within(table, drive).left() > within(inputs, drive).right());
        // Long figures: the longest conveyor, braking and lifting.
        Form1->findChild<QLineEdit*>("Edit2")->setText(QStringLiteral("20000"));
        Form1->findChild<QLineEdit*>("Edit3")->setText(QStringLiteral("6"));
        Form1->calc();
        auto* width = control<QComboBox>(drive, "driveWidth");
        width->setCurrentIndex(width->findData(2000));
        for (const QString& lift :
             {QStringLiteral("2000"), QStringLiteral("-2000"), QStringLiteral("0")}) {
            control<QLineEdit>(drive, "driveLength")->setText(QStringLiteral("20000"));
            control<QLineEdit>(drive, "driveLift")->setText(lift);
            control<QLineEdit>(drive, "driveFrictionFactor")->setText(QStringLiteral("0.012"));
            QVERIFY2(drive->compute(), qPrintable(control<QLabel>(drive, "driveStatus")->text()));
            QCOMPARE(drive->size(), opened);
            // (A screen narrower than the inputs alone scrolls them.)
            if (inputs->sizeHint().width() <= scroll->viewport()->width())
                QCOMPARE(scroll->horizontalScrollBar()->maximum(), 0);
            // Every figure whole in its cell.
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem* value = table->item(row, 1);
                if (table->columnSpan(row, 1) > 1)
                    continue;
                QVERIFY2(table->fontMetrics().horizontalAdvance(value->text()) <
                             table->columnWidth(1),
                         qPrintable(value->text()));
            }
            for (const char* message : {"driveStatus", "driveWarnings"})
                QVERIFY(within(control<QLabel>(drive, message), drive).bottom() <
                        within(table, drive).top());
        }
        typeStartupFields(Form1);
        Form1->calc();
        width->setCurrentIndex(0);
        drive->close();
    }

    // An ordinary window: the main window comes in front of it when clicked (Qt keeps a
    // window with a transient parent above that parent), and Ctrl+D brings it back.
    void mainWindowCanComeInFrontOfTheDriveWindow() {
        auto* drive = openDrive();
        QVERIFY(drive != nullptr);
        QCOMPARE(drive->windowType(), Qt::Window);
        QVERIFY(drive->windowHandle()->transientParent() == nullptr);
        Form1->activateWindow();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(Form1));
        action(QStringLiteral("actionDrive"))->trigger();
        QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(drive));
        drive->close();
    }

    // The material reference opens with the keyboard in its find field: typing finds.
    void referenceOpensInItsFindField() {
        auto* field = control<QLineEdit>(Form2, "materialFind");
        QString typed;
        QVERIFY(watcher().whileModalByKeys(
            [](QWidget* w) { return w == Form2; }, [] { action("actionMaterials")->trigger(); },
            [&] {
                QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(field));
                QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("coal"));
                typed = field->text();
                press(Form2, Qt::Key_Escape); // empties the field
                press(Form2, Qt::Key_Escape); // closes
            }));
        QCOMPARE(typed, QStringLiteral("coal"));
        // Not into the page list ("Page 1coal").
        QVERIFY(!control<QComboBox>(Form2, "ComboBox1")->currentText().contains("coal"));
    }

private:
    static beltsizer::DriveWindow* openDrive() {
        action(QStringLiteral("actionDrive"))->trigger();
        auto* drive = Form1->findChild<beltsizer::DriveWindow*>();
        if (drive != nullptr && !QTest::qWaitForWindowExposed(drive))
            return nullptr;
        return drive;
    }
    static void press(QWidget* window, int key) {
        QTest::keyClick(window->windowHandle(), Qt::Key(key));
    }
    static QAction* action(const char* name) { return ::action(QString::fromLatin1(name)); }
    static QAction* action(const QString& name) { return ::action(name); }
};

BELTSIZER_TEST_MAIN(Test_placement)
#include "test_placement.moc"
