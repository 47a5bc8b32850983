// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/batch.h"

#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
#include "cli/drive_options.h"
#include "cli/drive_report.h"
#include "cli/duty.h"
#include "cli/duty_drive.h"
#include "cli/duty_report.h"
#include "cli/real_texts.h"
#include "cli/shown_text.h"
#include "numbers/ascii_case.h"
#include "numbers/errortext.h"
#include "numbers/number_text.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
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

// Where each input column is in a row; none for a column taken from the defaults.
using ColumnPlaces = std::array<std::optional<std::size_t>, 5>;

std::string located(std::string_view fileName, std::size_t line, std::string_view what) {
    std::string message(fileName);
    message += ':';
    message += formatInteger(static_cast<std::int64_t>(line));
    message += ": ";
    message += what;
    return message;
}

std::string named(std::string_view what, std::string_view column) {
    return std::string(what) + " '" + std::string(column) + "'";
}

// Where each input column is (names are matched without surrounding spaces and without
// regard to case), or why the header will not do: a column named twice, or missing
// without a default.
std::pair<ColumnPlaces, std::string> inputColumns(const std::vector<std::string>& header,
                                                  const ColumnDefaults& defaults) {
    ColumnPlaces at{};
    for (std::size_t i = 0; i < header.size(); ++i) {
        for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
            if (!equalIgnoringCase(trimmed(header[i]), kInputColumns[k])) {
                continue;
            }
            if (at[k]) {
                return {at, named("the header has more than one column", kInputColumns[k])};
            }
            at[k] = i;
        }
    }
    for (std::size_t k = 0; k < kInputColumns.size(); ++k) {
        if (!at[k] && !defaults[k]) {
            return {at, named("the header has no column", kInputColumns[k])};
        }
    }
    return {at, {}};
}

// Where each profile column is (by DriveInput; none for the sizing inputs and for a column
// the file lacks), or why the header will not do: a column named twice.
using ProfilePlaces = std::array<std::optional<std::size_t>, drive::kDriveInputCount>;

std::pair<ProfilePlaces, std::string> profileColumns(const std::vector<std::string>& header) {
    ProfilePlaces at{};
    for (std::size_t i = 0; i < header.size(); ++i) {
        for (std::size_t k = kFirstDriveProfileInput; k < drive::kDriveInputCount; ++k) {
            const std::string_view key = drive::inputKey(static_cast<drive::DriveInput>(k));
            if (!equalIgnoringCase(trimmed(header[i]), key)) {
                continue;
            }
            if (at[k]) {
                return {at, named("the header has more than one column", key)};
            }
            at[k] = i;
        }
    }
    return {at, {}};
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

std::string unclosedQuote(std::string_view fileName, const CsvReader& reader) {
    return located(fileName, reader.quoteLine(), "the quote opened here is never closed");
}

// A size as a message gives it: in MiB when it is a whole number of them.
std::string sizeText(std::size_t bytes) {
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    if (bytes % kMiB == 0) {
        return formatInteger(static_cast<std::int64_t>(bytes / kMiB)) + " MiB";
    }
    return formatInteger(static_cast<std::int64_t>(bytes)) + " bytes";
}

// The refusal of a file with a record that cannot be read: the header, or one whose quoted
// part closes only past the limit.
std::string recordTooLong(std::string_view fileName, const CsvReader& reader,
                          std::size_t recordLimit) {
    const std::string line = formatInteger(static_cast<std::int64_t>(reader.line()));
    return located(fileName, reader.line(),
                   "the record starting on line " + line + " is longer than " +
                       sizeText(recordLimit));
}

// Why reading stopped before the end of the input, if it did.
std::optional<std::string> readingStopped(std::string_view fileName, const CsvReader& reader,
                                          std::size_t recordLimit) {
    if (reader.unclosedQuote()) {
        return unclosedQuote(fileName, reader);
    }
    if (reader.quotedTooLong()) {
        return recordTooLong(fileName, reader, recordLimit);
    }
    return std::nullopt;
}

// The columns added to each row, in this order.
constexpr std::array<std::string_view, 5> kResultColumns{"width", "volume", "error",
                                                         "capacity_at_width", "fill"};

// The header written back: the input's names, then the result columns (and the drive's
// with a profile), behind the byte-order mark when the input had one (so that a spreadsheet
// reads it the same way).
void writeHeader(CsvWriter& writer, const CsvReader& reader, const std::vector<std::string>& header,
                 bool withDrive) {
    if (reader.byteOrderMark()) {
        writer.raw("\xEF\xBB\xBF");
    }
    for (const std::string& name : header) {
        writer.field(name);
    }
    for (const std::string_view name : kResultColumns) {
        writer.field(name);
    }
    if (withDrive) {
        writeDriveHeader(writer);
    }
    writer.endRecord();
}

// How the rows of a file are sized: where the input columns are, the values for those
// the file lacks, the header's width and the file's decimal separator.
struct RowPlan {
    ColumnPlaces columns;
    const ColumnDefaults* defaults = nullptr;
    // The profile: its columns, the values of those the file lacks, and whether the rows
    // have a drive at all (a length column or a length given).
    ProfilePlaces profileColumns{};
    const drive::DriveInputs* profileDefaults = nullptr;
    bool withDrive = false;
    DriveFieldTexts* fieldTexts = nullptr;          // the list's, for the drive's warnings
    drive::ProgramCapacities* capacities = nullptr; // the list's, for the drive's ISO figures
    RealTexts* capacityTexts = nullptr;             // the list's, for capacity_at_width
    std::size_t width = 0;
    char32_t decimal = U'.';
    std::size_t recordLimit = 0;
};

// One row's run; a row with more fields than the header fails without one. Fields missing
// at the end of a short row are read as empty.
DutyResult sizeRow(const CsvReader& reader, const std::vector<std::string>& fields,
                   const RowPlan& plan, WidthSearch& search) {
    if (fields.size() > plan.width) {
        DutyResult result;
        result.error = rowShapeError(reader.line(), fields.size(), plan.width);
        return result;
    }
    const auto text = [&](std::size_t k) -> DutyText {
        if (const auto i = plan.columns[k]) {
            return {*i < fields.size() ? std::string_view(fields[*i]) : std::string_view(),
                    plan.decimal};
        }
        return {*(*plan.defaults)[k], U'.'};
    };
    return sizeDuty({text(0), text(1), text(2), text(3), text(4)}, search);
}

// Whether the row has a field for the input that is not empty.
bool rowGives(const std::vector<std::string>& fields, const RowPlan& plan,
              drive::DriveInput input) {
    const auto at = plan.profileColumns[static_cast<std::size_t>(input)];
    return at && *at < fields.size() && !trimmed(fields[*at]).empty();
}

// A row's profile is its sections, or its length and lift, never both; either stands in
// for the other where the defaults give it.
std::optional<std::string> oneProfile(const std::vector<std::string>& fields, const RowPlan& plan,
                                      drive::DriveInputs& profile) {
    using drive::DriveInput;
    const bool sections = rowGives(fields, plan, DriveInput::Sections);
    for (const DriveInput input : {DriveInput::Length, DriveInput::Lift}) {
        if (!rowGives(fields, plan, input)) {
            continue;
        }
        if (sections) {
            return errorBoxMessage("sections cannot be used with " +
                                   std::string(drive::inputKey(input)));
        }
        profile.sections.clear();
    }
    if (sections) {
        profile.length.reset();
        profile.lift.reset();
    }
    return std::nullopt;
}

// A row's profile inputs: its columns over the defaults; an empty field is the drive's
// default (an empty length: no drive for the row). Gives why a field will not do, naming
// its column.
std::optional<std::string> readProfile(const std::vector<std::string>& fields, const RowPlan& plan,
                                       drive::DriveInputs& profile) {
    profile = *plan.profileDefaults;
    for (std::size_t k = kFirstDriveProfileInput; k < drive::kDriveInputCount; ++k) {
        const auto at = plan.profileColumns[k];
        if (!at) {
            continue;
        }
        const auto input = static_cast<drive::DriveInput>(k);
        const std::string_view field = *at < fields.size() ? std::string_view(fields[*at]) : "";
        if (trimmed(field).empty()) {
            clearDriveInput(input, profile);
        } else if (auto why = readDriveInput(input, field, plan.decimal, profile)) {
            return errorBoxMessage(std::string(drive::inputKey(input)) + ": " + *why);
        }
    }
    return oneProfile(fields, plan, profile);
}

// The drive of a sized row, when the row has a length; its failure fails the row.
std::optional<drive::DriveResult> driveRow(const std::vector<std::string>& fields,
                                           const RowPlan& plan, DutyResult& sized) {
    if (!plan.withDrive || !sized.ok()) {
        return std::nullopt;
    }
    drive::DriveInputs profile;
    if (auto why = readProfile(fields, plan, profile)) {
        sized.error = std::move(*why);
        return std::nullopt;
    }
    if (!profile.length && profile.sections.empty()) {
        return std::nullopt;
    }
    DutyDrive outcome = driveOf(sized, profile, InputNaming::Column, plan.capacities);
    if (!outcome.result) {
        sized.error = std::move(outcome.error);
    }
    return std::move(outcome.result);
}

// The result columns of a row; the capacity at the selected width and the fill as the
// model gives them, when a width was selected; then the drive's, when the rows have one.
void writeResult(CsvWriter& writer, const DutyResult& result, const RowPlan& plan,
                 const drive::DriveResult* drive = nullptr) {
    // Every figure in full precision, with the file's decimal separator.
    const NumberStyle numbers = kProgramNumbers.withDecimal(plan.decimal);
    writer.field(result.width);
    writer.field(result.volume);
    writer.field(result.error);
    const bool selected = result.selectedWidth != 0;
    const auto fill = selected ? fillPercent(result.inputs.requiredCapacity, result.capacityAtWidth)
                               : std::nullopt;
    writer.field(selected ? plan.capacityTexts->text(result.capacityAtWidth, numbers)
                          : std::string_view());
    writer.field(fill ? shortestText(*fill, numbers) : std::string());
    if (plan.withDrive) {
        writeDriveFields(writer, drive, numbers, *plan.fieldTexts);
    }
    writer.endRecord();
}

// The row as read, extra fields included, padded to the header's width, then its result.
void writeRow(CsvWriter& writer, const std::vector<std::string>& fields, const RowPlan& plan,
              const DutyResult& result, const drive::DriveResult* drive) {
    for (const std::string& field : fields) {
        writer.field(field);
    }
    for (std::size_t i = fields.size(); i < plan.width; ++i) {
        writer.field({});
    }
    writeResult(writer, result, plan, drive);
}

// A row longer than the limit, written back as it is read (each field quoted, since a
// field's first bytes go out before its last are known), then its error.
void writeLongRow(CsvWriter& writer, CsvReader& reader, const std::vector<std::string>& fields,
                  const RowPlan& plan) {
    const std::size_t line = reader.line();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        writer.openField();
        writer.quotedBytes(fields[i]);
        if (i + 1 < fields.size()) {
            writer.closeField();
        }
    }
    std::size_t count = fields.size();
    reader.drain([&](std::string_view bytes, bool newField) {
        if (newField) {
            writer.closeField();
            writer.openField();
            ++count;
        }
        writer.quotedBytes(bytes);
    });
    writer.closeField();
    for (std::size_t i = count; i < plan.width; ++i) {
        writer.field({});
    }
    DutyResult result;
    result.error = tooLongError(line, plan.recordLimit);
    writeResult(writer, result, plan);
}

// The header row and where the input columns are in it, or the outcome that stops the run.
std::optional<BatchOutcome> readHeader(CsvReader& reader, std::vector<std::string>& header,
                                       RowPlan& plan, std::string_view fileName) {
    if (!reader.next(header)) {
        if (auto stopped = readingStopped(fileName, reader, plan.recordLimit)) {
            return unreadable({}, std::move(*stopped));
        }
        return unreadable({}, located(fileName, 1,
                                      reader.readError() ? "cannot be read"
                                                         : std::string("the file is empty; ") +
                                                               std::string(kHeaderRule)));
    }
    if (reader.tooLong()) {
        return unreadable({}, recordTooLong(fileName, reader, plan.recordLimit));
    }
    auto [columns, problem] = inputColumns(header, *plan.defaults);
    if (!problem.empty()) {
        return unreadable({}, located(fileName, reader.line(), problem));
    }
    auto [profile, twice] = profileColumns(header);
    if (!twice.empty()) {
        return unreadable({}, located(fileName, reader.line(), twice));
    }
    plan.columns = columns;
    plan.profileColumns = profile;
    const auto hasColumn = [&plan](drive::DriveInput input) {
        return plan.profileColumns[static_cast<std::size_t>(input)].has_value();
    };
    plan.withDrive =
        hasColumn(drive::DriveInput::Length) || hasColumn(drive::DriveInput::Sections) ||
        plan.profileDefaults->length.has_value() || !plan.profileDefaults->sections.empty();
    plan.width = header.size();
    // A file separated by ";" comes from where "," is the decimal separator.
    plan.decimal = reader.separator() == ';' ? U',' : U'.';
    return std::nullopt;
}

// Sizes every row after the header, writing each back as soon as it is read; stops where the
// output fails, since no more of the results can reach it.
void sizeRows(CsvReader& reader, CsvWriter& writer, const RowPlan& plan, BatchOutcome& outcome) {
    std::vector<std::string> fields;
    WidthSearch search;
    while (!writer.failed() && reader.next(fields)) {
        if (reader.blank()) {
            writer.endRecord(); // a line with nothing on it stays one
            continue;
        }
        ++outcome.rows;
        if (reader.tooLong()) {
            writeLongRow(writer, reader, fields, plan);
            ++outcome.failedRows;
            continue;
        }
        DutyResult result = sizeRow(reader, fields, plan, search);
        const auto drive = driveRow(fields, plan, result);
        writeRow(writer, fields, plan, result, drive ? &*drive : nullptr);
        if (!result.ok()) {
            ++outcome.failedRows;
        }
    }
}

// Whether the rest of the input has a quote at all; most lists have none, and then none can
// be left open.
bool hasQuote(std::istream& in) {
    std::vector<char> chunk(std::size_t{64} << 10);
    while (in) {
        in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto got = static_cast<std::size_t>(in.gcount());
        if (std::memchr(chunk.data(), '"', got) != nullptr) {
            return true;
        }
    }
    return false;
}

// Where a seekable input has a quote never closed, or a record too long to read, it is
// found before anything is written (the stream is put back where it was); an input that
// cannot seek is read once, and they are found when the rows before them are written.
std::optional<std::string> refusedBeforeWriting(std::istream& in, std::string_view fileName,
                                                std::size_t recordLimit) {
    const auto start = in.tellg();
    if (start == std::istream::pos_type(-1)) {
        in.clear();
        return std::nullopt;
    }
    std::optional<std::string> message;
    if (hasQuote(in)) {
        in.clear();
        in.seekg(start);
        CsvReader reader(in, recordLimit);
        std::vector<std::string> fields;
        while (reader.next(fields)) {
        }
        message = readingStopped(fileName, reader, recordLimit);
    }
    in.clear();
    in.seekg(start);
    return message;
}

} // namespace

BatchOutcome runBatch(std::istream& in, std::ostream& out, std::string_view fileName,
                      const ColumnDefaults& defaults, std::size_t recordLimit) {
    return runBatch(in, out, fileName, defaults, drive::DriveInputs{}, recordLimit);
}

BatchOutcome runBatch(std::istream& in, std::ostream& out, std::string_view fileName,
                      const ColumnDefaults& defaults, const drive::DriveInputs& profileDefaults,
                      std::size_t recordLimit) {
    if (auto message = refusedBeforeWriting(in, fileName, recordLimit)) {
        return unreadable({}, std::move(*message));
    }
    CsvReader reader(in, recordLimit);
    std::vector<std::string> header;
    RowPlan plan;
    plan.defaults = &defaults;
    plan.profileDefaults = &profileDefaults;
    DriveFieldTexts fieldTexts;
    plan.fieldTexts = &fieldTexts;
    const auto capacities = std::make_unique<drive::ProgramCapacities>();
    plan.capacities = capacities.get();
    const auto capacityTexts = std::make_unique<RealTexts>();
    plan.capacityTexts = capacityTexts.get();
    plan.recordLimit = recordLimit;
    if (auto stop = readHeader(reader, header, plan, fileName)) {
        return *stop;
    }
    CsvWriter writer(out, reader.separator(), reader.crlf());
    writeHeader(writer, reader, header, plan.withDrive);
    BatchOutcome outcome;
    sizeRows(reader, writer, plan, outcome);
    if (auto stopped = readingStopped(fileName, reader, recordLimit)) {
        writer.discard();
        return unreadable(outcome, std::move(*stopped));
    }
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
