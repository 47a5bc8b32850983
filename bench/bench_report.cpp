// SPDX-License-Identifier: GPL-3.0-or-later
// How long writing the sizing report as a PDF takes (target: under 300 ms), on Qt's
// offscreen platform: the first report of the process (fonts loaded, drawing read) and
// the median of the next ones. Also the headless command, beltsizer --report, end to end
// when its path is given:  bench_report [RUNS] [PROGRAM]
#include "report/reportwriter.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const QStringList args = application.arguments();
    const int runs = args.size() > 1 ? std::max(1, args.at(1).toInt()) : 20;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("report.pdf"));
    const beltsizer::ReportData data =
        beltsizer::makeReportData(beltsizer::sizingRunOf(beltsizer::startupInputs()));

    std::vector<double> times;
    for (int i = 0; i <= runs; ++i) {
        QElapsedTimer timer;
        timer.start();
        beltsizer::writeReportPdf(path, data);
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    const double first = times.front();
    times.erase(times.begin());
    std::printf("report written: first %.1f ms, then median %.1f ms of %d (target < 300 ms)\n",
                first, median(times), runs);

    if (args.size() > 2) {
        std::vector<double> commands;
        for (int i = 0; i < std::min(runs, 10); ++i) {
            QElapsedTimer timer;
            timer.start();
            QProcess::execute(args.at(2), {QStringLiteral("--report"), path});
            commands.push_back(timer.nsecsElapsed() / 1e6);
        }
        std::printf("beltsizer --report: median %.1f ms of %zu, process start to exit\n",
                    median(commands), commands.size());
    }
    return 0;
}
