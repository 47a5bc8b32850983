// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of a run that need no window (Qt Core only): what the capacity texts say when
// no width carries the requirement, and the report's data made from a run.
#include "capacity/capacitytext.h"
#include "engine/capacity_table.h"
#include "engine/sizing_run.h"
#include "report/reportdata.h"
#include "report/reporttexts.h"

#include <QtTest>

namespace {

using beltsizer::Real;

// The start-up inputs with a requirement of `factor` times what the widest belt carries at
// 1 m/s, at half the speed that would carry it: no width qualifies.
beltsizer::SizingInputs beyondTheWidest(Real factor) {
    beltsizer::SizingInputs in = beltsizer::startupInputs();
    beltsizer::SizingInputs atUnitSpeed = in;
    atUnitSpeed.beltSpeed = 1;
    in.requiredCapacity =
        factor * beltsizer::modelForWidth(atUnitSpeed, beltsizer::kWidestBelt).capacity;
    in.beltSpeed = factor / 2;
    return in;
}

Real widestCapacityAt(beltsizer::SizingInputs in, Real speed) {
    in.beltSpeed = speed;
    return beltsizer::modelForWidth(in, beltsizer::kWidestBelt).capacity;
}

} // namespace

class TestTexts : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { beltsizer::setDecimalSeparator(U'.'); }

    // The speed offered is the first hundredth of a m/s at which the widest belt carries
    // strictly more than the requirement. A requirement that needs exactly a hundredth step
    // (2 m/s, 0.5 m/s) is only equalled there, so the text gives the next hundredth.
    void speedToCarryIsTheNextHundredth_data() {
        QTest::addColumn<double>("factor");
        QTest::addColumn<QString>("speed");
        QTest::newRow("exactly 2 m/s") << 2.0 << "2.01";
        QTest::newRow("exactly 0.5 m/s") << 0.5 << "0.51";
        QTest::newRow("exactly 4 m/s") << 4.0 << "4.01";
        QTest::newRow("between steps") << 1.234 << "1.24";
    }
    void speedToCarryIsTheNextHundredth() {
        QFETCH(double, factor);
        QFETCH(QString, speed);
        const beltsizer::SizingInputs in = beyondTheWidest(factor);
        const beltsizer::CapacityTable table = beltsizer::capacityTable(in);
        QCOMPARE(table.selectedWidth, 0);

        const QString meaning = beltsizer::widthMeaning(in, table);
        QVERIFY2(meaning.endsWith(
                     QStringLiteral(", and would carry it at a belt speed of %1 m/s").arg(speed)),
                 qPrintable(meaning));
        const QString summary = beltsizer::capacitySummary(in, table, QStringLiteral("160"));
        QVERIFY2(
            summary.contains(QStringLiteral("Belt speed needed at 2000 mm: %1 m/s\n").arg(speed)),
            qPrintable(summary));

        // What the text promises: that speed carries the requirement, a hundredth less not.
        const Real offered = beltsizer::parseDecimal(speed.toStdString(), U'.');
        QVERIFY(widestCapacityAt(in, offered) > in.requiredCapacity);
        QVERIFY(!(widestCapacityAt(in, offered - 0.01L) > in.requiredCapacity));
    }

    // The report shows the run it is given: its inputs, table and texts, and is named after
    // its width.
    void reportDataIsTheRuns_data() {
        QTest::addColumn<double>("capacity");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QString>("volume");
        QTest::addColumn<QString>("fileName");
        QTest::newRow("800 mm") << 200.0 << "800"
                                << "160"
                                << "belt-sizing-800mm.pdf";
        QTest::newRow("500 mm") << 100.0 << "500"
                                << "80"
                                << "belt-sizing-500mm.pdf";
        QTest::newRow("no width") << 5000.0 << "----"
                                  << "4000"
                                  << "belt-sizing.pdf";
    }
    void reportDataIsTheRuns() {
        QFETCH(double, capacity);
        QFETCH(QString, width);
        QFETCH(QString, volume);
        QFETCH(QString, fileName);
        beltsizer::SizingInputs in = beltsizer::startupInputs();
        in.requiredCapacity = capacity;
        const beltsizer::SizingRun run = beltsizer::sizingRunOf(in);
        const beltsizer::ReportData data = beltsizer::makeReportData(run);
        QCOMPARE(beltsizer::widthText(data), width);
        QCOMPARE(beltsizer::volumeText(data), volume);
        QCOMPARE(beltsizer::suggestedReportName(data), fileName);
        QCOMPARE(data.run.inputs.requiredCapacity, in.requiredCapacity);
        QCOMPARE(data.run.table.selectedWidth, run.table.selectedWidth);
        QVERIFY(!data.version.isEmpty());
        QVERIFY(data.createdAt.isValid());
        QVERIFY(!data.material);
    }

    // The model paragraph names the standard widths narrowest first and the radian factor
    // the table is built on, as the engine has them.
    void modelParagraphNamesTheEnginesFacts() {
        const QString paragraph = beltsizer::modelParagraph();
        QVERIFY2(paragraph.contains(QStringLiteral("The nine standard widths 500, 650, 800, 1000, "
                                                   "1200, 1400, 1600, 1800 and 2000 mm are tried")),
                 qPrintable(paragraph));
        QVERIFY2(paragraph.contains(QStringLiteral("with the factor 3.14 / 180 (not")),
                 qPrintable(paragraph));
        QCOMPARE(beltsizer::standardWidthRange(), QStringLiteral("500 to 2000 mm"));
    }
};

QTEST_GUILESS_MAIN(TestTexts)
#include "test_texts.moc"
