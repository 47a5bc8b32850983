// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar: each entry in its menu with its text, key and state; the
// bar above the client area, which keeps its size; the entries that open windows; Copy
// summary running the sizing first and Ctrl+C in a field; the notes that saving and
// copying leave.
#include "conveyor/conveyor.h"
#include "drive/input_table.h"
#include "driveview/drivewindow.h"
#include "menu/mainmenu.h"
#include "menu/readmewindow.h"
#include "report/reportactions.h"
#include "testsupport.h"
#include "widgets/statusnote.h"
#include "widgets/stdtext.h"
#include "windows/aboutbox.h"

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

using beltsizer::testing::control;
using beltsizer::testing::watcher;

namespace {

QAction* action(const QString& name) {
    return control<QAction>(Form1, name);
}

void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
}

void setField(const char* name, const QString& text) {
    control<QLineEdit>(Form1, name)->setText(text);
}

QString labelText(const char* name) {
    return control<QLabel>(Form1, name)->text();
}

beltsizer::StatusNote* note() {
    return control<beltsizer::StatusNote>(Form1, QStringLiteral("statusNote"));
}

// The width the drive window takes from the run it follows.
QString sizedWidth(const beltsizer::DriveWindow* drive) {
    return control<QComboBox>(drive, QStringLiteral("driveWidth"))->itemText(0);
}

beltsizer::MainMenu* mainMenu() {
    return control<beltsizer::MainMenu>(Form1, QStringLiteral("mainMenu"));
}

} // namespace

class Test_menu : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }
    void init() {
        beltsizer::testing::typeStartupFields(Form1);
        control(Form1, "BitBtn1")->setFocus();
    }
    void cleanup() { QCOMPARE(watcher().takeBoxes().size(), 0); }

    void entriesInTheirMenus_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QKeySequence>("key");
        QTest::addColumn<bool>("enabled");
        const auto row = [](const char* menu, const char* name, const QString& text,
                            const QKeySequence& key, bool enabled = true) {
            QTest::newRow(name) << menu << name << text << key << enabled;
        };
        row("menuFile", "actionSaveReport", "Save report as PDF…", Qt::CTRL | Qt::Key_S);
        row("menuFile", "actionPrintReport", "Print…", Qt::CTRL | Qt::Key_P);
        row("menuFile", "actionQuit", "Quit", Qt::CTRL | Qt::Key_Q);
        row("menuEdit", "actionCopySummary", "Copy summary", QKeySequence::Copy);
        row("menuView", "actionCapacityTable", "Capacity of every width…", Qt::CTRL | Qt::Key_T);
        row("menuView", "actionDrive", "Drive and belt tension…", Qt::CTRL | Qt::Key_D, true);
        row("menuView", "actionMaterials", "Material reference", {});
        row("menuView", "actionPortfolio", "Portfolio", {});
        row("menuHelp", "actionAbout", "About beltsizer", Qt::Key_F1);
        row("menuHelp", "actionGuide", "User guide", {});
        row("menuHelp", "actionReadme", "README", {});
    }
    void entriesInTheirMenus() {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        QFETCH(QString, text);
        QFETCH(QKeySequence, key);
        QFETCH(bool, enabled);
        auto* bar = control<QMenuBar>(Form1, QStringLiteral("menuBar"));
        auto* holder = control<QMenu>(bar, menu);
        QVERIFY(bar->actions().contains(holder->menuAction()));
        QAction* entry = action(name);
        QVERIFY(holder->actions().contains(entry));
        QCOMPARE(entry->text(), text);
        QCOMPARE(entry->shortcut(), key);
        QCOMPARE(entry->isEnabled(), enabled);
    }

    // The menus come in the order of a desktop program's, and the right button's menu keeps
    // the window's own actions (the bar's new entries are not added to it).
    void menusInOrderAndTheContextMenuAsItWas() {
        auto* bar = control<QMenuBar>(Form1, QStringLiteral("menuBar"));
        QStringList titles;
        for (const QAction* menu : bar->actions())
            titles << menu->text();
        QCOMPARE(titles, (QStringList{"&File", "&Edit", "&View", "&Help"}));
        QStringList own;
        for (const QAction* each : Form1->actions())
            own << each->objectName();
        QCOMPARE(own, (QStringList{"actionCapacityTable", "actionCopySummary", "actionSaveReport",
                                   "actionPrintReport", "actionAbout"}));
    }

    // The bar lies above the client area, which keeps its size and place in the scroll
    // area: the window grew by the bar's height, so nothing scrolls.
    void barAboveAnUnchangedClientArea() {
        auto* bar = control<QMenuBar>(Form1, QStringLiteral("menuBar"));
        auto* scroll = control<QScrollArea>(Form1, QStringLiteral("scrollArea"));
        QWidget* client = control(Form1, QStringLiteral("client"));
        QVERIFY(bar->isVisible());
        QCOMPARE(bar->geometry().top(), 0);
        QCOMPARE(scroll->geometry().top(), bar->geometry().bottom() + 1);
        QCOMPARE(client->size(), QSize(713, 529));
        QCOMPARE(client->pos(), QPoint(0, 0));
        const QRect room = Form1->screen()->availableGeometry();
        if (room.height() >= Form1->frameGeometry().height()) {
            QCOMPARE(Form1->height(), 529 + bar->height());
            QVERIFY(!scroll->verticalScrollBar()->isVisible());
            QVERIFY(!scroll->horizontalScrollBar()->isVisible());
        }
    }

    // Ctrl+D makes the drive window on first use, beside the main window, and shows the same
    // one again; it follows each run that shows a width (before the first, it has none, as
    // the main window shows none), and a failed run leaves it on the last good one.
    void driveEntryOpensTheDriveWindowThatFollowsTheRuns() {
        QVERIFY(Form1->findChild<beltsizer::DriveWindow*>() == nullptr);
        press(Form1, Qt::Key_D, Qt::ControlModifier);
        auto* drive = Form1->findChild<beltsizer::DriveWindow*>();
        QVERIFY(drive != nullptr);
        QCOMPARE(drive->objectName(), QStringLiteral("driveWindow"));
        QVERIFY(drive->isVisible());
        QVERIFY(!drive->isModal());
        QCOMPARE(sizedWidth(drive), QStringLiteral("sized: not yet"));
        const auto* sizing = control<QLabel>(drive, QStringLiteral("driveSizing"));
        QVERIFY2(sizing->text().endsWith(QStringLiteral("; not sized yet")),
                 qPrintable(sizing->text()));
        press(Form1, Qt::Key_Return);
        QCOMPARE(sizedWidth(drive), QStringLiteral("sized: 800"));
        QVERIFY2(sizing->text().endsWith(QStringLiteral("; sized width 800 mm")),
                 qPrintable(sizing->text()));

        setField("Edit2", QStringLiteral("1000"));
        press(Form1, Qt::Key_Return);
        QCOMPARE(sizedWidth(drive), QStringLiteral("sized: 1400"));
        QCOMPARE(static_cast<double>(Form1->conveyor()->run().inputs.requiredCapacity), 1000.0);

        setField("Edit3", QStringLiteral("abc"));
        watcher().expectBoxes(1);
        press(Form1, Qt::Key_Return);
        QCOMPARE(watcher().takeBoxes().size(), 1);
        QCOMPARE(sizedWidth(drive), QStringLiteral("sized: 1400"));
        setField("Edit3", QStringLiteral("1"));
        setField("Edit2", QStringLiteral("200"));
        press(Form1, Qt::Key_Return);

        // Not kept above the main window: the main window is clicked first.
        drive->hide();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        press(Form1, Qt::Key_D, Qt::ControlModifier);
        QCOMPARE(Form1->findChildren<beltsizer::DriveWindow*>().size(), 1);
        QVERIFY(drive->isVisible());
        drive->hide();
    }

    void entriesOpenTheirWindows_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("window");
        QTest::newRow("material reference") << "actionMaterials"
                                            << "Form2";
        QTest::newRow("portfolio") << "actionPortfolio"
                                   << "Form3";
    }
    void entriesOpenTheirWindows() {
        QFETCH(QString, name);
        QFETCH(QString, window);
        QWidget* expected = window == QLatin1String("Form2") ? static_cast<QWidget*>(Form2)
                                                             : static_cast<QWidget*>(Form3);
        QVERIFY(watcher().whileModal(expected, [&] { action(name)->trigger(); }));
        QVERIFY(!expected->isVisible());
    }

    // The README, rendered in a window of the program: its headings and text, not its
    // Markdown, and no picture (the pictures are not installed) but its description.
    void readmeShownInside() {
        action(QStringLiteral("actionReadme"))->trigger();
        beltsizer::ReadmeWindow* window = mainMenu()->readmeWindow();
        QVERIFY(window != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(window));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        const QString shown = control<QTextBrowser>(window, "readmeText")->toPlainText();
        QVERIFY(shown.startsWith(QLatin1String("beltsizer\n")));
        QVERIFY(shown.contains(QLatin1String("Finding a material")));
        QVERIFY(shown.contains(QLatin1String("The main window after a sizing run")));
        QVERIFY(!shown.contains(QLatin1String("## ")));
        QVERIFY(!shown.contains(QLatin1String(".png")));
        // A link to a file of the source tree leaves the page as it is.
        auto* browser = control<QTextBrowser>(window, "readmeText");
        QTextCursor link = browser->document()->find(QStringLiteral("sample report"));
        QVERIFY(!link.isNull());
        QVERIFY(link.charFormat().isAnchor());
        link.setPosition(link.selectionStart() + 3);
        browser->setTextCursor(link);
        browser->ensureCursorVisible();
        const QPoint onLink = browser->cursorRect(link).center() + QPoint(2, 0);
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, onLink);
        QCOMPARE(browser->toPlainText(), shown);
        // Asked again: the same window, not a second one.
        action(QStringLiteral("actionReadme"))->trigger();
        QCOMPARE(mainMenu()->readmeWindow(), window);
        window->close();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }

    // The README's table of pictures alone (which are not installed) is left out, not
    // shown as their descriptions in an empty table; a table with text keeps its pictures'
    // descriptions.
    void readmeLeavesOutTablesOfPicturesAlone() {
        const QString shown = beltsizer::readmeMarkdown();
        QVERIFY(!shown.contains(QLatin1String("| Material reference | Portfolio |")));
        QVERIFY(!shown.contains(QLatin1String("*Material reference window*")));
        QVERIFY(shown.contains(QLatin1String("*The main window after a sizing run*")));
        QVERIFY(shown.contains(QLatin1String("|---")));
        QVERIFY(!shown.contains(QLatin1String("<!--")));
    }

    // The user's guide: in the Help menu, and by F1 from a window with no help of its own
    // (the drive window); F1 in the main window stays About. It explains every drive input
    // the table has, by its label and symbol.
    void guideOpensFromTheMenuAndF1() {
        action(QStringLiteral("actionGuide"))->trigger();
        beltsizer::ReadmeWindow* guide = mainMenu()->guideWindow();
        QVERIFY(guide != nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(guide));
        QCOMPARE(guide->objectName(), QStringLiteral("guideWindow"));
        const QString shown = control<QTextBrowser>(guide, "guideText")->toPlainText();
        for (const char* heading :
             {"Sizing a belt", "The drive inputs", "Reading the tension diagram", "The warnings",
              "What the program does not model"})
            QVERIFY2(shown.contains(QLatin1String(heading)), heading);
        guide->close();

        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        press(Form1, Qt::Key_D, Qt::ControlModifier);
        auto* drive = Form1->findChild<beltsizer::DriveWindow*>();
        QVERIFY(QTest::qWaitForWindowExposed(drive));
        QTest::keyClick(control<QLineEdit>(drive, "driveLength"), Qt::Key_F1);
        QTRY_VERIFY(guide->isVisible());
        guide->close();
        drive->hide();
    }

    // About's link opens the README in the program's own window, at the model's section.
    void aboutLinkOpensTheReadmeWindow() {
        beltsizer::AboutBox* box = Form1->aboutBox();
        QVERIFY(watcher().whileModalByKeys([box](QWidget* w) { return w == box; },
                                           [] { action(QStringLiteral("actionAbout"))->trigger(); },
                                           [&] {
                                               auto* link = control<QLabel>(box, "aboutLink");
                                               QVERIFY(!link->openExternalLinks());
                                               emit link->linkActivated(link->text());
                                           }));
        QVERIFY(!box->isVisible());
        beltsizer::ReadmeWindow* readme = mainMenu()->readmeWindow();
        QVERIFY(readme != nullptr);
        QTRY_VERIFY(readme->isVisible());
        QCOMPARE(readme->browser()->textCursor().selectedText(),
                 QStringLiteral("How the sizing works"));
        readme->close();
    }

    void guideExplainsEveryDriveInput() {
        const QString guide = beltsizer::documentMarkdown(beltsizer::Document::Guide);
        for (const beltsizer::drive::InputRow& row : beltsizer::drive::inputTable()) {
            if (row.kind == beltsizer::drive::InputKind::Sizing)
                continue;
            QString label = beltsizer::fromStd(row.label);
            label[0] = label[0].toUpper();
            const QString line =
                QStringLiteral("| %1 | %2 | %3 |")
                    .arg(label, beltsizer::fromStd(row.symbol), beltsizer::fromStd(row.unit))
                    .replace(QRegularExpression(QStringLiteral("\\|  (?=\\|)")),
                             QStringLiteral("| "));
            QVERIFY2(guide.contains(line), qPrintable(line));
        }
    }

    // Copy summary copies what the fields give, as Save and Print do: the sizing runs
    // first, and the note says it is done.
    void copyRunsTheSizingFirst() {
        setField("Edit2", QStringLiteral("1000"));
        QApplication::clipboard()->clear();
        action(QStringLiteral("actionCopySummary"))->trigger();
        QCOMPARE(labelText("Label15"), QStringLiteral("1400"));
        QVERIFY2(QApplication::clipboard()->text().contains(
                     QLatin1String("Belt width:          1400 mm\n")),
                 qPrintable(QApplication::clipboard()->text()));
        QVERIFY(note()->isVisible());
        QCOMPARE(note()->text(), QStringLiteral("Summary copied to the clipboard."));
        QVERIFY(Form1->rect().contains(note()->geometry()));
    }

    // Ctrl+C in a field: its selection when there is one, else the summary.
    void ctrlCInAField_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("expected");
        QTest::newRow("capacity, selected") << "Edit2" << true << "200";
        QTest::newRow("capacity, nothing selected") << "Edit2" << false << "summary";
        QTest::newRow("speed, nothing selected") << "Edit3" << false << "summary";
        QTest::newRow("trough list, nothing selected") << "ComboBox1" << false << "summary";
    }
    void ctrlCInAField() {
        QFETCH(QString, field);
        QFETCH(bool, selected);
        QFETCH(QString, expected);
        QWidget* control = beltsizer::testing::control(Form1, field);
        auto* edit = qobject_cast<QLineEdit*>(control);
        if (edit == nullptr)
            edit = control->findChild<QLineEdit*>();
        QVERIFY(edit != nullptr);
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        edit->setFocus();
        if (selected)
            edit->selectAll();
        else
            edit->deselect();
        QApplication::clipboard()->setText(QStringLiteral("before"));
        press(Form1, Qt::Key_C, Qt::ControlModifier);
        const QString copied = QApplication::clipboard()->text();
        if (expected == QLatin1String("summary"))
            QVERIFY2(copied.startsWith(QLatin1String("Belt conveyor size\n")), qPrintable(copied));
        else
            QCOMPARE(copied, expected);
    }

    // Saving says where the report went, in a note that leaves the window as it was.
    void savingSaysSo() {
        QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("my-report.pdf"));
        auto* report = control<beltsizer::ReportActions>(Form1, QStringLiteral("reportActions"));
        report->setFileChooser([&](QWidget*, const QString&) { return path; });
        action(QStringLiteral("actionSaveReport"))->trigger();
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(note()->isVisible());
        QCOMPARE(note()->text(), QStringLiteral("Report saved as my-report.pdf."));
        // The note goes by itself.
        QTRY_VERIFY_WITH_TIMEOUT(!note()->isVisible(), beltsizer::StatusNote::kShownMs + 2000);
    }

    // Quit closes the main window (the program ends with its last window).
    void quitClosesTheMainWindow() {
        press(Form1, Qt::Key_Q, Qt::ControlModifier);
        QVERIFY(!Form1->isVisible());
        Form1->show();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
    }
};

BELTSIZER_TEST_MAIN(Test_menu)
#include "test_menu.moc"
