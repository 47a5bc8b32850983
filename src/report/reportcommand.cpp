// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reportcommand.h"

#include "cli/command_line.h"
#include "cli/duty.h"
#include "report/reportwriter.h"

#include <QGuiApplication>

namespace beltsizer {

// Sizes the duty given on the command line and, when that succeeds, writes its report as a PDF. A
// failed sizing returns before the Qt application is made; a ReportWriteError becomes a message on
// err and the usage exit code.
int writeReportCommand(const cli::Options& options, std::ostream& err) {
    const cli::SizingOptions& s = options.sizing;
    const cli::DutyResult result =
        cli::sizeDuty({{s.capacity}, {s.speed}, {s.density}, {s.surcharge}, {s.trough}});
    if (!result.ok()) {
        err << "beltsizer: " << result.error << '\n';
        return cli::kExitRunFailed;
    }
    // Fonts and painting need a GUI application; the offscreen platform needs no display.
    int argc = 3;
    char program[] = "beltsizer", platform[] = "-platform", offscreen[] = "offscreen";
    // QGuiApplication keeps referring to argc and argv, so these locals are declared before it and
    // outlive it.
    char* argv[] = {program, platform, offscreen, nullptr};
    const QGuiApplication application(argc, argv);
    try {
        writeReportPdf(QString::fromStdString(options.reportFile),
                       makeReportData(s.inputs, QString::fromStdString(result.volume)));
    } catch (const ReportWriteError& failure) {
        err << "beltsizer: " << failure.what() << '\n';
        return cli::kExitUsage;
    }
    return cli::kExitSized;
}

} // namespace beltsizer
