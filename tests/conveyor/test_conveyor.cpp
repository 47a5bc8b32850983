// SPDX-License-Identifier: GPL-3.0-or-later
// The conveyor the windows share: its drive belongs to the run whose belt it was computed
// for (a run on the same fields keeps it, one that sizes another belt drops it), the last
// drive and its incline stay for the drive window and the capacity view, every run is
// told, and sizeAgain() says whether the run it asked for succeeded.
#include "conveyor/conveyor.h"

#include <QSignalSpy>
#include <QtTest>

namespace {

beltsizer::SizingRun runOf(beltsizer::Real capacity, beltsizer::Real trough = 35) {
    beltsizer::SizingInputs in = beltsizer::kStartupInputs;
    in.requiredCapacity = capacity;
    in.troughAngle = trough;
    return beltsizer::sizingRunOf(in);
}

beltsizer::drive::DriveResult driveAt(double incline) {
    beltsizer::drive::DriveResult drive;
    drive.inclination = incline;
    return drive;
}

} // namespace

class TestConveyor : public QObject {
    Q_OBJECT

private slots:
    void driveBelongsToTheBeltItWasComputedFor_data() {
        QTest::addColumn<beltsizer::Real>("capacity");
        QTest::addColumn<beltsizer::Real>("trough");
        QTest::addColumn<bool>("kept");
        QTest::newRow("the same fields again")
            << beltsizer::Real(200) << beltsizer::Real(35) << true;
        QTest::newRow("another capacity, the same width")
            << beltsizer::Real(250) << beltsizer::Real(35) << false;
        QTest::newRow("another width") << beltsizer::Real(1000) << beltsizer::Real(35) << false;
        QTest::newRow("another trough angle")
            << beltsizer::Real(200) << beltsizer::Real(40) << false;
    }
    void driveBelongsToTheBeltItWasComputedFor() {
        QFETCH(beltsizer::Real, capacity);
        QFETCH(beltsizer::Real, trough);
        QFETCH(bool, kept);
        beltsizer::Conveyor conveyor;
        conveyor.setRun(runOf(200));
        QVERIFY(!conveyor.drive());
        QVERIFY(!conveyor.incline());
        conveyor.setDrive(driveAt(4));
        QVERIFY(conveyor.drive());

        conveyor.setRun(runOf(capacity, trough));
        QCOMPARE(conveyor.drive().has_value(), kept);
        // What the drive window shows and the capacity view's incline stay either way.
        QVERIFY(conveyor.lastDrive());
        QCOMPARE(conveyor.incline(), std::optional<double>(4));
        // Computed again for the new belt, it is the run's.
        conveyor.setDrive(driveAt(5));
        QCOMPARE(conveyor.drive()->inclination, 5.0);
    }

    // A run on unchanged fields is told too: the drive window computes again on each.
    void everyRunAndEveryDriveIsTold() {
        beltsizer::Conveyor conveyor;
        QSignalSpy sized(&conveyor, &beltsizer::Conveyor::sized);
        QSignalSpy driveChanged(&conveyor, &beltsizer::Conveyor::driveChanged);
        conveyor.setRun(runOf(200));
        conveyor.setRun(runOf(200));
        QCOMPARE(sized.count(), 2);
        QCOMPARE(sized.last().first().value<beltsizer::SizingRun>().table.selectedWidth, 800);
        QCOMPARE(driveChanged.count(), 0);
        conveyor.setDrive(driveAt(0));
        QCOMPARE(driveChanged.count(), 1);
    }

    void sizeAgainSaysWhetherTheRunSucceeded_data() {
        QTest::addColumn<int>("answer"); // 0: nobody asked, 1: a run, 2: a failed run
        QTest::addColumn<bool>("succeeded");
        QTest::newRow("no main window") << 0 << false;
        QTest::newRow("the run succeeds") << 1 << true;
        QTest::newRow("the run fails") << 2 << false;
    }
    void sizeAgainSaysWhetherTheRunSucceeded() {
        QFETCH(int, answer);
        QFETCH(bool, succeeded);
        beltsizer::Conveyor conveyor;
        conveyor.setRun(runOf(200));
        if (answer != 0)
            connect(&conveyor, &beltsizer::Conveyor::sizingWanted, &conveyor, [&] {
                if (answer == 1)
                    conveyor.setRun(runOf(1000));
            });
        QCOMPARE(conveyor.sizeAgain(), succeeded);
        QCOMPARE(conveyor.run().table.selectedWidth, succeeded ? 1400 : 800);
    }
};

Q_DECLARE_METATYPE(beltsizer::SizingRun)

QTEST_GUILESS_MAIN(TestConveyor)
#include "test_conveyor.moc"
