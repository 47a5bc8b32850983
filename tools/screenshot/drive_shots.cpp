// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the drive window for a level, an uphill and a downhill conveyor, the
// capacity view at the uphill profile's incline, and the report of the uphill one as a
// PDF (its second page is the drive's):
//
//   beltsizer-drive-screenshot OUTPUT_DIR
//
// writes drive-empty.png (before the first computation), drive-level.png, drive-uphill.png,
// drive-downhill.png, capacity-incline.png, capacity-steep.png (at 15°, where the ISO
// capacity falls short) and report-drive.pdf. Meant to run under xvfb-run (QT_SCALE_FACTOR=2 for a
// doubled screen).
#include "capacity/capacityview.h"
#include "conveyor/conveyor.h"
#include "driveview/drivewindow.h"
#include "report/reportwriter.h"
#include "shell/application.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPixmap>
#include <QThread>

#include <cstdio>

namespace {

struct Case {
    const char* name;
    const char* length;
    const char* lift;
    const char* friction; // empty: the default
};

void settle() {
    for (int i = 0; i < 30; ++i) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
}

beltsizer::SizingRun sizing() {
    beltsizer::SizingInputs in;
    in.requiredCapacity = 500;
    in.beltSpeed = 2;
    in.density = 1.6L;
    in.surchargeAngle = 20;
    in.troughAngle = 35;
    return beltsizer::sizingRunOf(in);
}

bool save(QWidget* window, const QString& path) {
    window->show();
    settle();
    const bool ok = window->grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "could not write", qPrintable(path));
    return ok;
}

} // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: beltsizer-drive-screenshot OUTPUT_DIR\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    QDir().mkpath(out.path());
    beltsizer::Conveyor conveyor;
    beltsizer::DriveWindow window(&conveyor);
    conveyor.setRun(sizing());
    bool ok = save(&window, out.filePath(QStringLiteral("drive-empty.png")));
    const Case cases[] = {{"level", "200", "0", ""},
                          {"uphill", "300", "30", ""},
                          {"downhill", "400", "-40", "0.012"}};
    std::optional<beltsizer::drive::DriveResult> uphill;
    for (const Case& c : cases) {
        window.findChild<QLineEdit*>(QStringLiteral("driveLength"))->setText(c.length);
        window.findChild<QLineEdit*>(QStringLiteral("driveLift"))->setText(c.lift);
        window.findChild<QLineEdit*>(QStringLiteral("driveFrictionFactor"))->setText(c.friction);
        ok = window.compute() && ok;
        ok = save(&window, out.filePath(QStringLiteral("drive-%1.png").arg(c.name))) && ok;
        if (QString::fromLatin1(c.name) == QStringLiteral("uphill"))
            uphill = window.result();
    }
    beltsizer::CapacityView view(nullptr);
    view.setIncline(uphill->inclination);
    view.showRun(sizing());
    view.adjustSize();
    ok = save(&view, out.filePath(QStringLiteral("capacity-incline.png"))) && ok;
    view.setIncline(15); // steeper than the uphill: the ISO capacity falls short
    ok = save(&view, out.filePath(QStringLiteral("capacity-steep.png"))) && ok;

    beltsizer::SizingRun run = sizing();
    run.volumeText = "312.5";
    beltsizer::ReportData data = beltsizer::makeReportData(run);
    data.drive = uphill;
    beltsizer::writeReportPdf(out.filePath(QStringLiteral("report-drive.pdf")), data);
    return ok ? 0 : 1;
}
