// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
#include "cli/duty.h"
#include "numbers/errortext.h"
#include "numbers/numbers.h"

#include <array>
#include <optional>
#include <utility>
#include <vector>

namespace beltsizer::cli {

namespace {

// The input columns, in the order the run reads them.
constexpr std::array<std::string_view, 5> kInputColumns{"capacity", "speed", "density", "surcharge",
                                                        "trough"};
constexpr std::string_view kHeaderRule =
    "the header must name the columns capacity, speed, density, surcharge and trough";

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) {
            return false;
        }
    }
    return true;
}

// Where each input column is, or nothing when the header does not name each one once
// (names are matched without surrounding spaces and without regard to case).
std::optional<std::array<std::size_t, 5>> inputColumns(const std::vector<std::string>& header) {
    std::array<std::size_t, 5> at{};
    std::array<int, 5> seen{};
    for (std::size_t i = 0; i < header.size(); ++i) {
        for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
            if (sameName(trimmed(header[i]), kInputColumns[k])) {
                at[k] = i;
                ++seen[k];
            }
        }
    }
    for (const int n : seen) {
        if (n != 1) {
            return std::nullopt;
        }
    }
    return at;
}

std::string located(std::string_view fileName, std::size_t line, std::string_view what) {
    std::string message(fileName);
    message += ':';
    message += formatInteger(static_cast<std::int64_t>(line));
    message += ": ";
    message += what;
    return message;
}

std::string rowShapeError(std::size_t line, std::size_t fields, std::size_t headerFields) {
    return errorBoxMessage("Line " + formatInteger(static_cast<std::int64_t>(line)) + " has " +
                           formatInteger(static_cast<std::int64_t>(fields)) +
                           " fields, the header " +
                           formatInteger(static_cast<std::int64_t>(headerFields)));
}

std::string tooLongError(std::size_t line, std::size_t limit) {
    return errorBoxMessage("Line " + formatInteger(static_cast<std::int64_t>(line)) +
                           " is longer than " + formatInteger(static_cast<std::int64_t>(limit)) +
                           " bytes");
}

// The outcome of a run stopped by its input or output; the rows counted so far are kept.
BatchOutcome unreadable(BatchOutcome outcome, std::string message) {
    outcome.status = BatchStatus::Unreadable;
    outcome.message = std::move(message);
    return outcome;
}

// The header written back: the input's names, then the three result columns, behind the
// byte-order mark when the input had one (so that a spreadsheet reads it the same way).
void writeHeader(CsvWriter& writer, const CsvReader& reader,
                 const std::vector<std::string>& header) {
    if (reader.byteOrderMark()) {
        writer.raw("\xEF\xBB\xBF");
    }
    for (const std::string& name : header) {
        writer.field(name);
    }
    writer.field("width");
    writer.field("volume");
    writer.field("error");
    writer.endRecord();
}

// One row's run; a row too long or with more fields than the header fails without one.
// Fields missing at the end of a short row are read as empty.
DutyResult sizeRow(const CsvReader& reader, const std::vector<std::string>& fields,
                   const std::array<std::size_t, 5>& columns, std::size_t width, char32_t decimal,
                   WidthSearch& search) {
    DutyResult result;
    if (reader.tooLong()) {
        result.error = tooLongError(reader.line(), CsvReader::kDefaultRecordLimit);
    } else if (fields.size() > width) {
        result.error = rowShapeError(reader.line(), fields.size(), width);
    } else {
        const auto text = [&](std::size_t k) -> std::string_view {
            const std::size_t i = columns[k];
            return i < fields.size() ? std::string_view(fields[i]) : std::string_view();
        };
        result = sizeDuty({text(0), text(1), text(2), text(3), text(4)}, decimal, search);
    }
    return result;
}

// The row as read, padded to the header's width, then its result.
void writeRow(CsvWriter& writer, const std::vector<std::string>& fields, std::size_t width,
              const DutyResult& result) {
    static const std::string empty;
    for (std::size_t i = 0; i < width; ++i) {
        writer.field(i < fields.size() ? fields[i] : empty);
    }
    writer.field(result.width);
    writer.field(result.volume);
    writer.field(result.error);
    writer.endRecord();
}

// The header row and where the input columns are in it, or the outcome that stops the run.
std::optional<BatchOutcome> readHeader(CsvReader& reader, std::vector<std::string>& header,
                                       std::array<std::size_t, 5>& columns,
                                       std::string_view fileName) {
    if (!reader.next(header)) {
        return unreadable({}, located(fileName, 1,
                                      reader.readError() ? "cannot be read"
                                                         : std::string("the file is empty; ") +
                                                               std::string(kHeaderRule)));
    }
    const auto found = reader.tooLong() ? std::nullopt : inputColumns(header);
    if (!found) {
        return unreadable({}, located(fileName, reader.line(), kHeaderRule));
    }
    columns = *found;
    return std::nullopt;
}

// Sizes every row after the header, writing each back as soon as it is read. A file
// separated by ";" comes from where "," is the decimal separator.
void sizeRows(CsvReader& reader, CsvWriter& writer, const std::array<std::size_t, 5>& columns,
              std::size_t width, BatchOutcome& outcome) {
    const char32_t decimal = reader.separator() == ';' ? U',' : U'.';
    std::vector<std::string> fields;
    WidthSearch search;
    while (reader.next(fields)) {
        if (reader.blank()) {
            writer.endRecord(); // a line with nothing on it stays one
            continue;
        }
        ++outcome.rows;
        const DutyResult result = sizeRow(reader, fields, columns, width, decimal, search);
        writeRow(writer, fields, width, result);
        if (!result.ok()) {
            ++outcome.failedRows;
        }
    }
}

} // namespace

BatchOutcome runBatch(std::istream& in, std::ostream& out, std::string_view fileName) {
    CsvReader reader(in);
    std::vector<std::string> header;
    std::array<std::size_t, 5> columns{};
    if (auto stop = readHeader(reader, header, columns, fileName)) {
        return *stop;
    }
    CsvWriter writer(out, reader.separator(), reader.crlf());
    writeHeader(writer, reader, header);
    BatchOutcome outcome;
    sizeRows(reader, writer, columns, header.size(), outcome);
    if (reader.readError()) {
        return unreadable(outcome, located(fileName, reader.line(), "cannot be read"));
    }
    if (!writer.flush()) {
        return unreadable(outcome, "cannot write the results");
    }
    outcome.status = outcome.failedRows == 0 ? BatchStatus::AllSized : BatchStatus::SomeRowFailed;
    return outcome;
}

} // namespace beltsizer::cli
