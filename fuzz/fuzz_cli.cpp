// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the command line of one duty: any bytes as its arguments (split at
// NUL bytes), through the option parsing and the writers of one duty (text, CSV, JSON).
// Arguments that name files (--batch, --output, --report) are left out: this target must
// not read or write the file system, and the list has a target of its own.
//
// For every input: an exit status of 0, 1 or 2; a usage error is one line on the error
// stream and nothing on the output; a message quotes no more than a short line of what was
// given. A sized duty's JSON parses as strict JSON, its CSV has one header and every record
// as wide as it. Never a crash, a hang or memory beyond a few copies of the input.
#include "cli/command_line.h"
#include "cli/csv_reader.h"
#include "cli/options.h"
#include "strict_json.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace beltsizer::cli;

// The longest message line: the longest fixed text with two quoted texts of at most 60
// characters of up to 4 bytes ("\0" for a NUL).
constexpr std::size_t kLongestMessage = 1024;

[[noreturn]] void finding(const char* what, std::size_t size) {
    std::fprintf(stderr, "finding: %s (input of %zu bytes)\n", what, size);
    std::abort();
}

std::vector<std::string_view> argumentsOf(std::string_view input) {
    std::vector<std::string_view> args;
    std::size_t start = 0;
    for (std::size_t i = 0; i <= input.size(); ++i) {
        if (i == input.size() || input[i] == '\0') {
            args.push_back(input.substr(start, i - start));
            start = i + 1;
        }
    }
    return args;
}

bool namesAFile(std::string_view arg) {
    for (const std::string_view option : {"--batch", "--output", "--report"}) {
        if (arg.starts_with(option)) {
            return true;
        }
    }
    return false;
}

void checkCsv(const std::string& out, std::size_t size) {
    std::istringstream in(out);
    CsvReader reader(in);
    std::vector<std::string> header;
    std::vector<std::string> fields;
    if (!reader.next(header) || header.size() < 8) {
        finding("CSV without its header", size);
    }
    std::size_t records = 0;
    while (reader.next(fields)) {
        ++records;
        if (fields.size() != header.size()) {
            finding("a CSV record not as wide as its header", size);
        }
    }
    if (reader.unclosedQuote() || records == 0 || records > 9) {
        finding("CSV that is not one row, or one per standard width", size);
    }
}

void checkCommandLine(std::string_view input) {
    const std::vector<std::string_view> args = argumentsOf(input);
    if (std::any_of(args.begin(), args.end(), namesAFile)) {
        return;
    }
    std::istringstream stdIn;
    std::ostringstream out;
    std::ostringstream err;
    const int status = runCommandLine(args, stdIn, out, err);
    const std::string errText = err.str();
    if (status < kExitSized || status > kExitUsage) {
        finding("an exit status of its own", input.size());
    }
    std::istringstream errLines(errText);
    for (std::string line; std::getline(errLines, line);) {
        if (line.size() > kLongestMessage) {
            finding("a message longer than a line", input.size());
        }
    }
    if (status == kExitUsage) {
        if (!out.str().empty() || std::count(errText.begin(), errText.end(), '\n') != 1) {
            finding("a usage error that is not one line alone", input.size());
        }
        return;
    }
    Options options;
    try {
        options = parseOptions(args);
    } catch (const UsageError&) {
        finding("options refused when parsed again", input.size());
    }
    if (options.command != Command::Size) {
        return;
    }
    if (options.format == Format::Json && !beltsizer::testing_json::isStrictJson(out.str())) {
        finding("JSON that does not parse", input.size());
    }
    if (options.format == Format::Csv) {
        checkCsv(out.str(), input.size());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    checkCommandLine(std::string_view(reinterpret_cast<const char*>(data), size));
    return 0;
}
