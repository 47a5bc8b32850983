// SPDX-License-Identifier: GPL-3.0-or-later
// Sizing a list of duties: a CSV file with the columns capacity, speed, density,
// surcharge and trough (in any order, among any others) in, the same file with the
// columns width, volume and error appended out. Each row is an independent run; a row
// that fails says why in its error column and the next row goes on. The file is read and
// written as a stream, one row at a time.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace beltsizer::cli {

enum class BatchStatus {
    AllSized = 0,      // every row sized
    SomeRowFailed = 1, // at least one row has an error
    Unreadable = 2,    // the input could not be read or its header is wrong
};

struct BatchOutcome {
    BatchStatus status = BatchStatus::AllSized;
    std::string message; // for Unreadable: "<file>:<line>: <what>"
    std::size_t rows = 0;
    std::size_t failedRows = 0;
};

// `fileName` names the input in messages.
BatchOutcome runBatch(std::istream& in, std::ostream& out, std::string_view fileName);

} // namespace beltsizer::cli
