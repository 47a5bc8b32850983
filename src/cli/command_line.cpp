// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "beltsizer_version.h"
#include "cli/batch.h"
#include "cli/duty.h"
#include "cli/duty_drive.h"
#include "cli/duty_report.h"
#include "cli/options.h"
#include "cli/window_arguments.h"
#include "files/output_file.h"
#include "files/write_buffer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

namespace beltsizer::cli {

namespace {

void complain(std::ostream& err, std::string_view message) {
    err << "beltsizer: " << message << '\n';
}

int sizeOneDuty(const Options& options, std::ostream& out, std::ostream& err) {
    const OneDuty duty = sizeOneDutyOf(options);
    std::optional<CapacityTable> table;
    if (options.table && duty.ok()) {
        table = capacityTable(options.sizing.inputs);
    }
    writeDutyReport(out, options, duty.sizing, table, duty.drive ? &*duty.drive : nullptr);
    out.flush();
    if (!duty.ok()) {
        complain(err, duty.error());
        return kExitRunFailed;
    }
    return kExitSized;
}

std::string fileError(std::string_view path, std::string_view what) {
    return std::string(path) + ": " + std::string(what) + ": " + std::strerror(errno);
}

std::string writeError(const files::OutputFile& output) {
    return output.path() + ": cannot be written: " + std::strerror(output.error());
}

// The list's file, unless it is the standard input ("-"); false, said on `err`, when it
// cannot be opened.
bool openBatchInput(const std::string& path, std::ifstream& file, std::ostream& err) {
    if (path == "-") {
        return true;
    }
    file.open(path, std::ios::binary);
    if (!file.is_open()) {
        complain(err, fileError(path, "cannot be read"));
        return false;
    }
    return true;
}

// The results' file when one is named (other than "-", the standard output); false, said
// on `err`, when it cannot be opened.
bool openBatchOutput(const std::optional<std::string>& path,
                     std::optional<files::OutputFile>& output, std::ostream& err) {
    if (!path || *path == "-") {
        return true;
    }
    output.emplace(*path);
    if (!output->open()) {
        complain(err, writeError(*output));
        return false;
    }
    return true;
}

// The exit status of a run that read its list. A failed output is what went wrong when
// there is one (the reading may have given up because of it); a failed standard output is
// left to its owner to report, once. The results' file is kept only when the whole list
// was read and written; a list that could not be read sends no more of its results on, so
// a file written in place keeps what the output has not reached yet.
int batchExit(const BatchOutcome& outcome, std::ostream& results,
              std::optional<files::OutputFile>& output, std::ostream& err) {
    if (outcome.status == BatchStatus::Unreadable && results) {
        complain(err, outcome.message);
        return kExitUsage;
    }
    results.flush();
    if (!results) {
        if (output) {
            complain(err, writeError(*output));
        }
        return kExitUsage;
    }
    if (output && !output->commit()) {
        complain(err, writeError(*output));
        return kExitUsage;
    }
    if (outcome.failedRows != 0) {
        complain(err, std::to_string(outcome.failedRows) + " of " + std::to_string(outcome.rows) +
                          " rows failed; see the error column");
        return kExitRunFailed;
    }
    return kExitSized;
}

// The sizing options given, as the values of the columns a list lacks.
ColumnDefaults columnDefaults(const SizingOptions& s) {
    const std::array<const std::string*, 5> texts{&s.capacity, &s.speed, &s.density, &s.surcharge,
                                                  &s.trough};
    ColumnDefaults defaults;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        if (s.given[k]) {
            defaults[k] = *texts[k];
        }
    }
    return defaults;
}

int sizeBatch(const Options& options, std::istream& stdIn, std::ostream& out, std::ostream& err) {
    std::ifstream file;
    if (!openBatchInput(options.batchFile, file, err)) {
        return kExitUsage;
    }
    const bool fromStdin = options.batchFile == "-";
    std::istream& in = fromStdin ? stdIn : file;
    const std::string name = fromStdin ? "standard input" : options.batchFile;
    std::optional<files::OutputFile> output;
    if (!openBatchOutput(options.outputFile, output, err)) {
        return kExitUsage;
    }
    const ColumnDefaults defaults = columnDefaults(options.sizing);
    if (!output) {
        return batchExit(runBatch(in, out, name, defaults, options.drive.inputs), out, output, err);
    }
    files::WriteBuffer buffer([&output](std::string_view bytes) { return output->write(bytes); });
    std::ostream results(&buffer);
    return batchExit(runBatch(in, results, name, defaults, options.drive.inputs), results, output,
                     err);
}

} // namespace

int runCommandLine(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                   std::ostream& err, ReportWriter writeReport) {
    Options options;
    try {
        options = parseOptions(args);
    } catch (const UsageError& e) {
        complain(err, e.what());
        return kExitUsage;
    }
    switch (options.command) {
    case Command::Help:
        out << usageText();
        return kExitSized;
    case Command::Version:
        out << "beltsizer " BELTSIZER_VERSION "\n";
        return kExitSized;
    case Command::Batch:
        return sizeBatch(options, in, out, err);
    case Command::Report:
        if (writeReport == nullptr) {
            complain(err, "--report is not available in this build");
            return kExitUsage;
        }
        return writeReport(options, err);
    case Command::Size:
    case Command::Window:
        break;
    }
    return sizeOneDuty(options, out, err);
}

bool hasOptions(int argc, char** argv) {
    const std::vector<std::string_view> args(argv + 1, argv + argc);
    return !startsWindows(args);
}

int commandLineMain(int argc, char** argv, ReportWriter writeReport) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    files::OutputFile standardOutput("-");
    standardOutput.open();
    files::WriteBuffer buffer(
        [&standardOutput](std::string_view bytes) { return standardOutput.write(bytes); });
    std::ostream out(&buffer);
    const int status = runCommandLine(args, std::cin, out, std::cerr, writeReport);
    out.flush();
    if (!out) {
        std::cerr << "beltsizer: cannot write to the standard output: "
                  << std::strerror(standardOutput.error()) << '\n';
        return kExitUsage;
    }
    return status;
}

} // namespace beltsizer::cli
