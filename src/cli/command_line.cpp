// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "beltsizer_version.h"
#include "cli/batch.h"
#include "cli/duty.h"
#include "cli/duty_drive.h"
#include "cli/duty_report.h"
#include "cli/options.h"
#include "cli/shown_text.h"
#include "cli/window_arguments.h"
#include "files/output_file.h"
#include "files/write_buffer.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include <ext/stdio_filebuf.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
    return shownFileName(path) + ": " + std::string(what) + ": " + std::strerror(errno);
}

std::string writeError(const files::OutputFile& output) {
    return shownFileName(output.path()) + ": cannot be written: " + output.reason();
}

// The list's input: its file opened by descriptor, so that the file read is the one whose
// status the output is checked against, or the standard input ("-").
class BatchInput {
public:
    // False, said on `err`, when the file cannot be opened. The standard input's status is
    // known only when `in` is the process's own.
    bool open(const std::string& path, std::istream& stdIn, bool standardStreams,
              std::ostream& err) {
        if (path == "-") {
            stream_ = &stdIn;
            if (standardStreams && ::fstat(STDIN_FILENO, &status_) != 0) {
                status_ = {};
            }
            return true;
        }
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            complain(err, fileError(path, "cannot be read"));
            return false;
        }
        if (::fstat(fd, &status_) != 0) {
            status_ = {};
        }
        buffer_.emplace(fd, std::ios::in);
        file_.emplace(&*buffer_);
        stream_ = &*file_;
        return true;
    }
    std::istream& stream() { return *stream_; }
    const struct stat& status() const { return status_; }

private:
    std::optional<__gnu_cxx::stdio_filebuf<char>> buffer_; // closes the descriptor
    std::optional<std::istream> file_;
    std::istream* stream_ = nullptr;
    struct stat status_ {};
};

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

// Whether the results would be written over the list while it is read (the same regular
// file, written in place or appended to): the run would read its own results for ever.
bool outputIsInput(const BatchInput& input, const std::optional<files::OutputFile>& output,
                   bool standardStreams) {
    if (output) {
        return output->overwrites(input.status());
    }
    struct stat status {};
    return standardStreams && ::fstat(STDOUT_FILENO, &status) == 0 &&
           files::sameRegularFile(status, input.status());
}

int sizeBatch(const Options& options, std::istream& stdIn, std::ostream& out, std::ostream& err,
              bool standardStreams) {
    BatchInput input;
    if (!input.open(options.batchFile, stdIn, standardStreams, err)) {
        return kExitUsage;
    }
    std::istream& in = input.stream();
    const std::string name =
        options.batchFile == "-" ? "standard input" : shownFileName(options.batchFile);
    std::optional<files::OutputFile> output;
    if (!openBatchOutput(options.outputFile, output, err)) {
        return kExitUsage;
    }
    if (outputIsInput(input, output, standardStreams)) {
        complain(err, name + ": input file is output file");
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
                   std::ostream& err, ReportWriter writeReport, bool standardStreams) {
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
        return sizeBatch(options, in, out, err, standardStreams);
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
    const int status = runCommandLine(args, std::cin, out, std::cerr, writeReport, true);
    out.flush();
    if (!out) {
        std::cerr << "beltsizer: cannot write to the standard output: "
                  << std::strerror(standardOutput.error()) << '\n';
        return kExitUsage;
    }
    return status;
}

} // namespace beltsizer::cli
