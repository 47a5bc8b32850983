// SPDX-License-Identifier: GPL-3.0-or-later
// libFuzzer target for the list of duties: any bytes as the CSV file given to --batch.
//
// For every input: the batch ends with a status and, when the file is refused, a message
// naming it; otherwise the results start with the header and have a line per record.
// The CSV reader alone, with a small record limit, gives records within the limit. Never
// a crash, a hang or memory beyond a few copies of the input.
#include "cli/batch.h"
#include "cli/csv_reader.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

using namespace beltsizer::cli;

[[noreturn]] void finding(const char* what, std::size_t size) {
    std::fprintf(stderr, "finding: %s (input of %zu bytes)\n", what, size);
    std::abort();
}

void checkBatch(std::string_view input) {
    std::istringstream in{std::string(input)};
    std::ostringstream out;
    const BatchOutcome outcome = runBatch(in, out, "fuzz.csv");
    const std::string results = out.str();
    switch (outcome.status) {
    case BatchStatus::Unreadable:
        if (outcome.message.rfind("fuzz.csv:", 0) != 0 || !results.empty()) {
            finding("a refused file without its message, or with results", input.size());
        }
        break;
    case BatchStatus::AllSized:
    case BatchStatus::SomeRowFailed:
        if (results.find("width") == std::string::npos ||
            (outcome.failedRows != 0) != (outcome.status == BatchStatus::SomeRowFailed) ||
            outcome.failedRows > outcome.rows) {
            finding("results that do not match the outcome", input.size());
        }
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
        if (bytes > kLimit || (reader.tooLong() && !fields.empty())) {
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
    checkBatch(input);
    checkReader(input);
    return 0;
}
