// SPDX-License-Identifier: GPL-3.0-or-later
// Sizing a list of duties: a CSV file with the columns capacity, speed, density,
// surcharge and trough (in any order, among any others; a column it lacks can be given one
// value for every row) in, the same file with the columns width, volume, error,
// capacity_at_width and fill appended out. Each row is an independent run; a row that
// fails says why in its error column and the next row goes on. The file is read and
// written as a stream, one row at a time; every field of a row comes back as it was read.
#pragma once

#include "cli/csv_reader.h"
#include "drive/drive_inputs.h"

#include <array>
#include <istream>
#include <optional>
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

// The value of each input column for a file without it, in the order capacity, speed,
// density, surcharge, trough: a number text with "." (the sizing options); none where a
// file must have the column.
using ColumnDefaults = std::array<std::optional<std::string>, 5>;

// `fileName` names the input in messages. A seekable input is checked for a quote never
// closed before anything is written. `recordLimit` is the CSV reader's (a row longer than
// it fails, its fields written back as read).
BatchOutcome runBatch(std::istream& in, std::ostream& out, std::string_view fileName,
                      const ColumnDefaults& defaults = {},
                      std::size_t recordLimit = CsvReader::kDefaultRecordLimit);

// The same with profile columns (length, lift, …, named like the drive inputs' keys):
// `profileDefaults` holds the values of those the file lacks. With a length column, or a
// length among the defaults, each row gets the drive's outputs after the result columns;
// a row with an empty length gets them empty, a row whose profile will not do fails.
BatchOutcome runBatch(std::istream& in, std::ostream& out, std::string_view fileName,
                      const ColumnDefaults& defaults, const drive::DriveInputs& profileDefaults,
                      std::size_t recordLimit = CsvReader::kDefaultRecordLimit);

} // namespace beltsizer::cli
