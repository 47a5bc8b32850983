// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/reportcommand.h"

#include "cli/command_line.h"
#include "cli/duty.h"
#include "cli/duty_drive.h"
#include "cli/shown_text.h"
#include "engine/capacity_table.h"
#include "report/reportwriter.h"
#include "report/runtimefolder.h"

#include <QGuiApplication>

namespace beltsizer {

namespace {

// The run of the duty, with the texts the command line's own run gave.
SizingRun runOf(const cli::SizingOptions& s, const cli::DutyResult& result) {
    SizingRun run;
    run.inputs = s.inputs;
    run.table = capacityTable(s.inputs);
    run.widthText = result.width;
    run.volumeText = result.volume;
    return run;
}

} // namespace

int writeReportCommand(const cli::Options& options, std::ostream& err) {
    // With a profile (--length), the drive is the report's second page.
    const cli::OneDuty duty = cli::sizeOneDutyOf(options);
    if (!duty.ok()) {
        err << "beltsizer: " << duty.error() << '\n';
        return cli::kExitRunFailed;
    }
    // Fonts and painting need a GUI application; the offscreen platform needs no display.
    const PrivateRuntimeFolder runtime;
    int argc = 3;
    char program[] = "beltsizer", platform[] = "-platform", offscreen[] = "offscreen";
    char* argv[] = {program, platform, offscreen, nullptr};
    const QGuiApplication application(argc, argv);
    try {
        ReportData data = makeReportData(runOf(options.sizing, duty.sizing));
        if (duty.drive)
            data.drive = duty.drive->result;
        writeReportPdf(QString::fromStdString(options.reportFile), data);
    } catch (const ReportWriteError& failure) {
        // The message names the file as it was given: its control bytes are shown escaped.
        err << "beltsizer: " << cli::escapedText(failure.what()) << '\n';
        return cli::kExitUsage;
    }
    return cli::kExitSized;
}

} // namespace beltsizer
