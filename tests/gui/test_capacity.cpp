// SPDX-License-Identifier: GPL-3.0-or-later
// The capacity of every width beside the main window: its table and statement for the
// start-up inputs and when no width qualifies, following the runs (and not the failed
// ones), the results' tool tips, the copied summary, the context menu and its keys, and a
// main window that looks and works as before.
#include "testsupport.h"

#include "capacity/capacitytext.h"
#include "capacity/capacityview.h"
#include "engine/capacity_table.h"
#include "engine/capacity_values.h"
#include "engine/sizing.h"

#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QTableWidget>
#include <QtTest>

#include <algorithm>

using beltsizer::testing::control;
using beltsizer::testing::watcher;

namespace {

QAction* action(const char* name) {
    const auto actions = Form1->actions();
    for (QAction* a : actions) {
        if (a->objectName() == QLatin1String(name))
            return a;
    }
    qFatal("no action %s", name);
}

void press(QWidget* window, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
}

void setField(const char* name, const QString& text) {
    control<QLineEdit>(Form1, name)->setText(text);
}

void calc() {
    QTest::mouseClick(control(Form1, "BitBtn1"), Qt::LeftButton);
}

QString labelText(const char* name) {
    return control<QLabel>(Form1, name)->text();
}

beltsizer::CapacityView* view() {
    return Form1->findChild<beltsizer::CapacityView*>();
}

QTableWidget* table() {
    return control<QTableWidget>(Form1, QStringLiteral("capacityTable"));
}

int rowOfWidth(const QString& width) {
    for (int row = 0; row < table()->rowCount(); ++row) {
        if (table()->item(row, 0)->text() == width)
            return row;
    }
    return -1;
}

QStringList selectedWidths() {
    QStringList widths;
    for (int row = 0; row < table()->rowCount(); ++row) {
        if (table()->item(row, 0)->data(Qt::UserRole).toBool())
            widths.append(table()->item(row, 0)->text());
    }
    return widths;
}

QString meaning() {
    return control<QLabel>(view(), QStringLiteral("capacityMeaning"))->text();
}

QString inputsShown() {
    return control<QLabel>(view(), QStringLiteral("capacityInputs"))->text();
}

// The summary of a run at the start-up inputs, and with 5000 t/h, which no width carries.
const QString kStartupSummary = QStringLiteral("Belt conveyor size\n"
                                               "Material density:   1.25 t/m³\n"
                                               "Surcharge angle:    20°\n"
                                               "Required capacity:  200 t/h\n"
                                               "Belt speed:         1 m/s\n"
                                               "Trough angle:       35°\n"
                                               "Belt width:         800 mm\n"
                                               "Volume flow:        160 m³/h\n"
                                               "Capacity at 800 mm: 307.66 t/h\n"
                                               "Fill:               65 %\n");
const QString kTooMuchSummary = QStringLiteral(
    "Belt conveyor size\n"
    "Material density:             1.25 t/m³\n"
    "Surcharge angle:              20°\n"
    "Required capacity:            5000 t/h\n"
    "Belt speed:                   1 m/s\n"
    "Trough angle:                 35°\n"
    "Belt width:                   ---- (no standard width carries the requirement)\n"
    "Volume flow:                  4000 m³/h\n"
    "Capacity at 2000 mm (widest): 2109.58 t/h\n"
    "Fill:                         237 %\n"
    "Belt speed needed at 2000 mm: 2.38 m/s\n");

} // namespace

class Test_capacity : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        Form1->show();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
    }
    void init() {
        beltsizer::testing::typeStartupFields(Form1);
        Form1->activateWindow();
        control(Form1, "BitBtn1")->setFocus();
    }
    void cleanup() {
        if (view() != nullptr)
            view()->close();
        QCOMPARE(watcher().takeBoxes().size(), 0);
    }

    // The actions are the window's, with keys the window did not use; the view itself is
    // made only when first asked for.
    void actionsAndKeys() {
        QVERIFY(view() == nullptr);
        QCOMPARE(action("actionCapacityTable")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_T));
        QCOMPARE(action("actionCopySummary")->shortcut(), QKeySequence(QKeySequence::Copy));
        for (const char* name : {"actionCapacityTable", "actionCopySummary"})
            QVERIFY(action(name)->isShortcutVisibleInContextMenu());
    }

    // Before any run the view shows the inputs the window starts with: the capacity of
    // each width at 35°, 20°, 1.25 t/m³ and 1 m/s, and how much of it 200 t/h takes.
    // The rows at the start-up inputs are those of the capacity values at a 35° trough.
    void startupTable_data() {
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("capacity");
        QTest::addColumn<QString>("fill");
        const auto& values = *std::find_if(
            beltsizer::testing_values::kCapacityValues.begin(),
            beltsizer::testing_values::kCapacityValues.end(),
            [](const beltsizer::testing_values::CapacityValues& row) { return row.trough == 35; });
        for (std::size_t i = 0; i < beltsizer::StandardBeltWidths.size(); ++i) {
            const QString width = QString::number(beltsizer::StandardBeltWidths[i]);
            const double capacity = static_cast<double>(values.centiTonnes[i]) / 100;
            QTest::newRow(qPrintable(width)) << width << QString::number(capacity, 'f', 2)
                                             << QString::number(qRound(200 / capacity * 100));
        }
    }
    void startupTable() {
        QFETCH(QString, width);
        QFETCH(QString, capacity);
        QFETCH(QString, fill);
        QCOMPARE(labelText("Label15"), QStringLiteral("0000"));
        press(Form1, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(view() != nullptr && view()->isVisible());
        QCOMPARE(table()->rowCount(), 9);
        QCOMPARE(table()->item(0, 0)->text(), QStringLiteral("500")); // narrowest first
        const int row = rowOfWidth(width);
        QVERIFY(row >= 0);
        QCOMPARE(table()->item(row, 2)->text(), capacity);
        QCOMPARE(table()->item(row, 3)->text(), fill);
        // The cross-section is the capacity at 1 m/s and 1.25 t/m³: Q = A / 10⁴ × 3600 × 1.25.
        const double area = table()->item(row, 1)->text().toDouble();
        QVERIFY(qAbs(area * 0.45 - capacity.toDouble()) < 0.01);
        QCOMPARE(selectedWidths(), QStringList{"800"});
        QVERIFY(table()->item(rowOfWidth("800"), 2)->font().bold());
        QCOMPARE(meaning(),
                 QStringLiteral(
                     "800 mm carries 307.66 t/h at these inputs: the requirement fills 65 %."));
    }

    // A tool window beside the main one: the main window goes on working (Enter runs the
    // sizing, the keys reach it), the view stays on the screen and Escape closes it.
    void toolWindowBesideTheMainOne() {
        control(Form1, "ComboBox1")->setFocus(); // its key reaches the window from a field too
        press(Form1, Qt::Key_T, Qt::ControlModifier);
        QVERIFY(view()->isVisible());
        QVERIFY(QTest::qWaitForWindowExposed(view()));
        QVERIFY(view()->windowFlags().testFlag(Qt::Tool));
        QCOMPARE(view()->parentWidget(), static_cast<QWidget*>(Form1));
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        const QRect room = view()->screen()->availableGeometry();
        QVERIFY2(room.contains(view()->frameGeometry()), "the view leaves the screen");

        // Every row and column whole, no scroll bars.
        QVERIFY(table()->viewport()->height() >=
                table()->rowViewportPosition(8) + table()->rowHeight(8));
        QVERIFY(table()->viewport()->width() >=
                table()->columnViewportPosition(3) + table()->columnWidth(3));

        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        setField("Edit2", QStringLiteral("400"));
        control(Form1, "Edit2")->setFocus();
        press(Form1, Qt::Key_Return);
        QCOMPARE(labelText("Label15"), QStringLiteral("1000"));
        QCOMPARE(selectedWidths(), QStringList{"1000"});

        view()->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(view()));
        press(view(), Qt::Key_Escape);
        QVERIFY(!view()->isVisible());
        QCOMPARE(labelText("Label15"), QStringLiteral("1000"));
    }

    // The view and the tips follow each run that shows its width and its volume. A run
    // that fails leaves them on the last one that did; when it fails after the width was
    // shown, the width labels lose their tips, which would describe another width.
    void followsRuns() {
        action("actionCapacityTable")->trigger();
        calc();
        QCOMPARE(control<QLabel>(Form1, "Label15")->toolTip(),
                 QStringLiteral(
                     "800 mm carries 307.66 t/h at these inputs: the requirement fills 65 %"));
        QCOMPARE(control<QLabel>(Form1, "Label21")->toolTip(),
                 control<QLabel>(Form1, "Label15")->toolTip());
        QCOMPARE(control<QLabel>(Form1, "Label19")->toolTip(),
                 QStringLiteral("200 t/h at 1.25 t/m³ is 160 m³/h of material"));

        setField("Edit2", QStringLiteral("400"));
        calc();
        QCOMPARE(selectedWidths(), QStringList{"1000"});
        QCOMPARE(table()->item(rowOfWidth("1000"), 3)->text(), QStringLiteral("81"));
        QCOMPARE(inputsShown(),
                 QStringLiteral("Inputs: 1.25 t/m³, surcharge 20°, trough 35°, 400 t/h at 1 m/s"));
        QVERIFY(meaning().startsWith(QStringLiteral("1000 mm carries 496.11 t/h")));
        const QString volumeTip = QStringLiteral("400 t/h at 1.25 t/m³ is 320 m³/h of material");
        QCOMPARE(control<QLabel>(Form1, "Label19")->toolTip(), volumeTip);

        // Fails before the width: nothing changes.
        setField("Edit3", QStringLiteral("abc"));
        watcher().expectBoxes(1);
        calc();
        QCOMPARE(watcher().takeBoxes().size(), 1);
        QCOMPARE(selectedWidths(), QStringList{"1000"});
        QVERIFY(control<QLabel>(Form1, "Label15")->toolTip().startsWith(QStringLiteral("1000 mm")));

        // Fails in the volume, after the width labels took "----".
        setField("Edit3", QStringLiteral("1"));
        setField("Edit1", QStringLiteral("0"));
        watcher().expectBoxes(1);
        calc();
        const auto boxes = watcher().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.first().text, QStringLiteral("Floating point division by zero."));
        QCOMPARE(labelText("Label15"), QStringLiteral("----"));
        QCOMPARE(labelText("Label19"), QStringLiteral("320"));
        QCOMPARE(selectedWidths(), QStringList{"1000"});
        QVERIFY(inputsShown().contains(QStringLiteral("400 t/h")));
        QCOMPARE(control<QLabel>(Form1, "Label15")->toolTip(), QString());
        QCOMPARE(control<QLabel>(Form1, "Label21")->toolTip(), QString());
        QCOMPARE(control<QLabel>(Form1, "Label19")->toolTip(), volumeTip);

        // Closed, it still follows: it opens on the last run.
        view()->close();
        setField("Edit1", QStringLiteral("1.25"));
        setField("Edit2", QStringLiteral("600"));
        calc();
        action("actionCapacityTable")->trigger();
        QCOMPARE(selectedWidths(), QStringList{"1200"});
    }

    // When no width carries the requirement the view says so, with the capacity of the
    // widest belt and the speed at which it would carry the requirement.
    void noWidthExplained_data() {
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("expected");
        QTest::newRow("5000 t/h") << "5000"
                                  << "1"
                                  << "No standard width carries 5000 t/h at these inputs: the "
                                     "widest, 2000 mm, carries 2109.58 t/h, and would carry it at "
                                     "a belt speed of 2.38 m/s";
        QTest::newRow("10000 t/h") << "10000"
                                   << "1"
                                   << "No standard width carries 10000 t/h at these inputs: the "
                                      "widest, 2000 mm, carries 2109.58 t/h, and would carry it "
                                      "at a belt speed of 4.75 m/s";
        QTest::newRow("belt standing") << "200"
                                       << "0"
                                       << "No standard width carries 200 t/h at these inputs: the "
                                          "widest, 2000 mm, carries 0.00 t/h, and would carry it "
                                          "at a belt speed of 0.10 m/s";
    }
    void noWidthExplained() {
        QFETCH(QString, required);
        QFETCH(QString, speed);
        QFETCH(QString, expected);
        setField("Edit2", required);
        setField("Edit3", speed);
        calc();
        QCOMPARE(labelText("Label15"), QString::fromLatin1(beltsizer::kNoWidthText));
        action("actionCapacityTable")->trigger();
        QCOMPARE(selectedWidths(), QStringList{});
        QCOMPARE(meaning(), expected + QLatin1Char('.'));
        QCOMPARE(control<QLabel>(Form1, "Label15")->toolTip(), expected);
        QCOMPARE(control<QLabel>(Form1, "Label21")->toolTip(), expected);
    }

    // Runs far from the usual inputs still give a readable view: a table whose texts fit
    // their cells, and a chart that draws.
    void unusualRuns_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("capacity2000"); // t/h
        QTest::newRow("fast belt") << "Edit3"
                                   << "1e300"
                                   << "2.10958272327126E303";
        QTest::newRow("belt running backwards") << "Edit3"
                                                << "-1"
                                                << "-2109.58";
        QTest::newRow("crawling belt") << "Edit3"
                                       << "1e-300"
                                       << "0.00";
        QTest::newRow("negative requirement") << "Edit2"
                                              << "-5"
                                              << "2109.58";
        QTest::newRow("nothing required, belt standing") << "Edit3"
                                                         << "0"
                                                         << "0.00";
    }
    void unusualRuns() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, capacity2000);
        if (QString(QTest::currentDataTag()).startsWith(QLatin1String("nothing")))
            setField("Edit2", QStringLiteral("0"));
        setField(field.toLatin1().constData(), text);
        calc();
        action("actionCapacityTable")->trigger();
        QCOMPARE(table()->item(rowOfWidth("2000"), 2)->text(), capacity2000);
        QVERIFY(!view()->grab().isNull());
        for (int row = 0; row < table()->rowCount(); ++row) {
            for (int column = 0; column < table()->columnCount(); ++column) {
                const QString cellText = table()->item(row, column)->text();
                QVERIFY2(table()->fontMetrics().horizontalAdvance(cellText) <
                             table()->columnWidth(column),
                         qPrintable(cellText));
            }
        }
    }

    // Ctrl+C copies the summary of the last run, unless the keyboard is on a selected
    // result or in a field, which copy their selection as before; the menu's entry copies
    // the summary too.
    void copySummary_data() {
        QTest::addColumn<QString>("required");
        QTest::addColumn<QString>("expected");
        QTest::newRow("800 mm") << "200" << kStartupSummary;
        QTest::newRow("no width") << "5000" << kTooMuchSummary;
    }
    void copySummary() {
        QFETCH(QString, required);
        QFETCH(QString, expected);
        setField("Edit2", required);
        calc();
        control(Form1, "BitBtn1")->setFocus();
        QApplication::clipboard()->clear();
        press(Form1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), expected);

        QApplication::clipboard()->clear();
        action("actionCopySummary")->trigger();
        QCOMPARE(QApplication::clipboard()->text(), expected);

        // Copying runs the sizing first: a failed run shows its message and copies nothing.
        setField("Edit2", QStringLiteral("x"));
        watcher().expectBoxes(1);
        press(Form1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(watcher().takeBoxes().size(), 1);
        QCOMPARE(QApplication::clipboard()->text(), expected);
    }

    void copySelectionStillWorks() {
        calc();
        auto* width = control<QLabel>(Form1, "Label15");
        QTest::mouseDClick(width, Qt::LeftButton, {}, width->rect().center());
        QCOMPARE(width->selectedText(), QStringLiteral("800"));
        QApplication::clipboard()->clear();
        press(Form1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("800"));

        auto* capacity = control<QLineEdit>(Form1, "Edit2");
        capacity->setFocus();
        capacity->selectAll();
        press(Form1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("200"));

        control(Form1, "BitBtn1")->setFocus();
        press(Form1, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(QApplication::clipboard()->text(), kStartupSummary);
    }

    // The right button anywhere on the window (pictures, labels, results, buttons) brings
    // the menu with both entries and their keys.
    void contextMenuAnywhere_data() {
        QTest::addColumn<QString>("target");
        for (const char* name : {"Image2", "Image4", "Label24", "Label15", "Label19", "Label21",
                                 "BitBtn1", "BitBtn2", "Image11"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void contextMenuAnywhere() {
        QFETCH(QString, target);
        QWidget* widget = control<QWidget>(Form1, target);
        QStringList entries;
        QTimer::singleShot(50, [&] {
            if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
                const auto actions = menu->actions();
                for (QAction* a : actions) {
                    if (!a->isSeparator())
                        entries.append(a->objectName() + QLatin1Char(' ') +
                                       a->shortcut().toString());
                }
                menu->close();
            }
        });
        const QPoint at = widget->rect().center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
        QApplication::sendEvent(widget, &event);
        QCOMPARE(entries, (QStringList{"actionCapacityTable Ctrl+T", "actionCopySummary Ctrl+C",
                                       "actionDrive Ctrl+D", "actionSaveReport Ctrl+S",
                                       "actionPrintReport Ctrl+P", "actionAbout F1"}));
        QVERIFY(view() == nullptr || !view()->isVisible());
    }

    // The window looks as it did once the menu and the view have come and gone.
    void restingWindowUnchanged() {
        calc();
        const QImage before = Form1->grab().toImage();
        action("actionCapacityTable")->trigger();
        QVERIFY(QTest::qWaitForWindowExposed(view()));
        view()->close();
        Form1->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(Form1));
        control(Form1, "BitBtn1")->setFocus();
        QCOMPARE(Form1->grab().toImage(), before);
    }

    // Numbers in the view, the tips and the summary use the locale's separator.
    void localeSeparator() {
        beltsizer::setDecimalSeparator(U',');
        const beltsizer::SizingInputs in = beltsizer::startupInputs();
        const beltsizer::CapacityTable capacities = beltsizer::capacityTable(in);
        const auto rows = beltsizer::capacityRowsText(capacities, in.requiredCapacity);
        const QString meaningText = beltsizer::widthMeaning(in, capacities);
        const QString summary = beltsizer::capacitySummary(in, capacities, QStringLiteral("160"));
        beltsizer::setDecimalSeparator(U'.');
        QCOMPARE(rows.at(2).capacity, QStringLiteral("307,66"));
        QVERIFY(meaningText.contains(QStringLiteral("307,66 t/h")));
        QVERIFY(summary.contains(QStringLiteral("1,25 t/m³")));
        QVERIFY(summary.contains(QStringLiteral("307,66 t/h")));
    }
};

BELTSIZER_TEST_MAIN(Test_capacity)
#include "test_capacity.moc"
