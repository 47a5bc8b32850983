// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/command_line.h"

#include "beltsizer_version.h"
#include "cli/batch.h"
#include "cli/duty.h"
#include "cli/duty_report.h"
#include "cli/options.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace beltsizer::cli {

namespace {

void complain(std::ostream& err, std::string_view message) {
    err << "beltsizer: " << message << '\n';
}

int sizeOneDuty(const Options& options, std::ostream& out, std::ostream& err) {
    const SizingOptions& s = options.sizing;
    const DutyResult result =
        sizeDuty({{s.capacity}, {s.speed}, {s.density}, {s.surcharge}, {s.trough}});
    std::optional<CapacityTable> table;
    if (options.table && result.ok()) {
        table = capacityTable(s.inputs);
    }
    writeDutyReport(out, options, result, table);
    out.flush();
    if (!result.ok()) {
        complain(err, result.error);
        return kExitRunFailed;
    }
    return kExitSized;
}

// A file written beside its final name and renamed over it once complete, so a failure
// leaves no part of it.
class AtomicFile {
public:
    explicit AtomicFile(std::string path) : path_(std::move(path)) {}
    ~AtomicFile() {
        if (!temporary_.empty()) {
            stream_.close();
            ::unlink(temporary_.c_str());
        }
    }
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    // Creates the temporary file; false with errno set when it cannot be.
    bool open() {
        std::string name = path_ + ".XXXXXX";
        const int fd = ::mkstemp(name.data());
        if (fd < 0) {
            return false;
        }
        // mkstemp makes it private; a results file gets the usual permissions.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
        ::close(fd);
        temporary_ = name;
        stream_.open(temporary_, std::ios::binary | std::ios::trunc);
        return stream_.is_open();
    }
    std::ostream& stream() { return stream_; }
    // Closes and renames; false with errno set when that fails.
    bool commit() {
        stream_.close();
        if (stream_.fail()) {
            errno = EIO;
            return false;
        }
        if (::rename(temporary_.c_str(), path_.c_str()) != 0) {
            return false;
        }
        temporary_.clear();
        return true;
    }

private:
    std::string path_;
    std::string temporary_;
    std::ofstream stream_;
};

std::string fileError(std::string_view path, std::string_view what) {
    return std::string(path) + ": " + std::string(what) + ": " + std::strerror(errno);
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

// The results' file when one is named; false, said on `err`, when it cannot be made.
bool openBatchOutput(const std::optional<std::string>& path, std::optional<AtomicFile>& output,
                     std::ostream& err) {
    if (!path) {
        return true;
    }
    output.emplace(*path);
    if (!output->open()) {
        complain(err, fileError(*path, "cannot be written"));
        return false;
    }
    return true;
}

// The exit status of a run that read its list; the results' file is kept only when the
// whole list was read.
int batchExit(const BatchOutcome& outcome, std::optional<AtomicFile>& output,
              const Options& options, std::ostream& err) {
    if (outcome.status == BatchStatus::Unreadable) {
        complain(err, outcome.message);
        return kExitUsage;
    }
    if (output && !output->commit()) {
        complain(err, fileError(*options.outputFile, "cannot be written"));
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
    std::optional<AtomicFile> output;
    if (!openBatchOutput(options.outputFile, output, err)) {
        return kExitUsage;
    }
    const BatchOutcome outcome =
        runBatch(in, output ? output->stream() : out, name, columnDefaults(options.sizing));
    return batchExit(outcome, output, options, err);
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

int commandLineMain(int argc, char** argv, ReportWriter writeReport) {
    std::vector<std::string_view> args(argv + 1, argv + argc);
    const int status = runCommandLine(args, std::cin, std::cout, std::cerr, writeReport);
    std::cout.flush();
    if (!std::cout) {
        std::fputs("beltsizer: cannot write to the standard output\n", stderr);
        return kExitUsage;
    }
    return status;
}

} // namespace beltsizer::cli
