// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the list of duties: any bytes as the CSV file given to --batch.
//
// For every input, with the usual record limit and with a small one: a file is refused
// with a message naming it and nothing written, and a quote never closed (as the reader
// finds it) is exactly what refuses it with "the quote opened here is never closed".
// Otherwise every input record comes back as one output record whose leading fields are
// the input's fields, with the five result fields after them (and the drive's, with a
// length column) (a blank line stays one), and the output is no larger than the input, its
// quotes and separators quoted again and a bounded result per record. The CSV reader alone, with a
// small record limit, gives records within the limit. Never a crash, a hang or memory beyond a few
// copies of the input.
#include "cli/batch.h"
#include "cli/csv_reader.h"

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

using Records = std::vector<std::vector<std::string>>;

constexpr std::size_t kResultFields = 5;
// The most a record's results take: the five fields with the longest error message (a
// quoted text of at most 60 characters of up to 4 bytes, "\0" for a NUL).
constexpr std::size_t kResultBytes = 512;
// With a length column, the drive's 29 more: 28 figures of at most 24 bytes and the
// warnings, seven sentences at most.
constexpr std::size_t kDriveResultBytes = 28 * 25 + 7 * 200;

[[noreturn]] void finding(const char* what, std::size_t size) {
    std::fprintf(stderr, "finding: %s (input of %zu bytes)\n", what, size);
    std::abort();
}

struct Reading {
    Records records;
    std::vector<bool> blank;
    bool unclosedQuote = false;
    bool quotedTooLong = false;
};

Reading readAll(std::string_view text, std::size_t limit) {
    std::istringstream in{std::string(text)};
    CsvReader reader(in, limit);
    Reading reading;
    std::vector<std::string> fields;
    while (reader.next(fields)) {
        if (reader.tooLong()) {
            // The rest of the record, field by field.
            reader.drain([&](std::string_view bytes, bool newField) {
                if (newField) {
                    fields.emplace_back();
                }
                fields.back() += bytes;
            });
        }
        reading.records.push_back(fields);
        reading.blank.push_back(reader.blank());
    }
    reading.unclosedQuote = reader.unclosedQuote();
    reading.quotedTooLong = reader.quotedTooLong();
    return reading;
}

// Whether the input's header is one the batch takes (names every input column once).
bool refusedForItsHeader(const std::string& message) {
    return message.find(": the header ") != std::string::npos ||
           message.find(": the file is empty") != std::string::npos;
}

void checkRoundTrip(std::string_view input, const std::string& results, const Reading& in) {
    const Reading out = readAll(results, CsvReader::kDefaultRecordLimit);
    if (out.unclosedQuote || out.records.size() != in.records.size()) {
        finding("results that are not one record per input record", input.size());
    }
    for (std::size_t r = 0; r < in.records.size(); ++r) {
        const auto& source = in.records[r];
        const auto& written = out.records[r];
        if (r > 0 && in.blank[r]) {
            if (!out.blank[r]) {
                finding("a blank line that does not stay one", input.size());
            }
            continue;
        }
        if (written.size() < source.size() + kResultFields ||
            !std::equal(source.begin(), source.end(), written.begin())) {
            finding("a record whose fields do not come back as read", input.size());
        }
    }
    const auto count = [&](char c) {
        return static_cast<std::size_t>(std::count(input.begin(), input.end(), c));
    };
    const bool drive = !out.records.empty() &&
                       std::find(out.records[0].begin(), out.records[0].end(), "inclination_deg") !=
                           out.records[0].end();
    const std::size_t perRecord = kResultBytes + (drive ? kDriveResultBytes : 0);
    const std::size_t bound = input.size() + 3 * count('"') + 2 * (count(',') + count(';')) +
                              perRecord * (in.records.size() + 1);
    if (results.size() > bound) {
        finding("results out of proportion to the input", input.size());
    }
}

void checkBatch(std::string_view input, std::size_t limit) {
    std::istringstream in{std::string(input)};
    std::ostringstream out;
    const BatchOutcome outcome = runBatch(in, out, "fuzz.csv", {}, limit);
    const std::string results = out.str();
    const Reading reading = readAll(input, limit);
    const bool quoteRefusal =
        outcome.message.find(": the quote opened here is never closed") != std::string::npos;
    if (reading.unclosedQuote != quoteRefusal) {
        finding("a quote never closed that is not what refuses the file", input.size());
    }
    const bool lengthRefusal =
        outcome.message.find(": the record starting on line ") != std::string::npos;
    if (reading.quotedTooLong && !lengthRefusal) {
        finding("a record too long to read that is not what refuses the file", input.size());
    }
    switch (outcome.status) {
    case BatchStatus::Unreadable:
        if (outcome.message.rfind("fuzz.csv:", 0) != 0 || !results.empty()) {
            finding("a refused file without its message, or with results", input.size());
        }
        if (!quoteRefusal && !lengthRefusal && !refusedForItsHeader(outcome.message)) {
            finding("a file refused for no reason the batch gives", input.size());
        }
        break;
    case BatchStatus::AllSized:
    case BatchStatus::SomeRowFailed:
        if ((outcome.failedRows != 0) != (outcome.status == BatchStatus::SomeRowFailed) ||
            outcome.failedRows > outcome.rows) {
            finding("results that do not match the outcome", input.size());
        }
        checkRoundTrip(input, results, reading);
        break;
    default:
        finding("an unknown status", input.size());
    }
}

void checkReader(std::string_view input) {
    constexpr std::size_t kLimit = 64;
    std::istringstream in{std::string(input)};
    CsvReader reader(in, kLimit);
    std::vector<std::string> fields;
    std::size_t records = 0;
    while (reader.next(fields)) {
        std::size_t bytes = 0;
        for (const std::string& f : fields) {
            bytes += f.size();
        }
        if (bytes > kLimit || (reader.tooLong() && fields.empty())) {
            finding("a record beyond the limit", input.size());
        }
        if (++records > input.size() + 1) {
            finding("more records than bytes", input.size());
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    checkBatch(input, CsvReader::kDefaultRecordLimit);
    checkBatch(input, 64);
    checkReader(input);
    return 0;
}
