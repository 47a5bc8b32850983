// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/duty_report.h"

#include "cli/csv_writer.h"
#include "cli/drive_report.h"
#include "cli/json_text.h"
#include "drive/sizing_figures.h"
#include "engine/no_width_text.h"

#include <fmt/format.h>

#include <algorithm>

namespace beltsizer::cli {

namespace {

// An empty text means that the run did not get as far as computing it, which null tells a program
// more plainly than "".
std::string jsonTextOrNull(const std::string& s) {
    return s.empty() ? "null" : jsonString(s);
}

// A figure of the table as people read it.
std::string shown(Real x, int decimals) {
    return fixedText(x, decimals, kProgramNumbers);
}

// The shortest text that reads back to x, as the files and JSON write every figure.
std::string exactText(Real x) {
    return shortestText(x, kProgramNumbers);
}

// Required capacity against the row's capacity, in per cent: 400 t/h on a belt that carries 500 is
// a fill of 80. The result is optional, and each format writes its own sign for none.
std::optional<Real> fillOf(const SizingInputs& in, const CapacityRow& row) {
    return fillPercent(in.requiredCapacity, row.capacity);
}

// The ISO 5048 figures of each standard width, narrowest first like the table's rows.
using IsoColumn = std::array<drive::IsoCapacity, 9>;

IsoColumn isoColumnOf(const Options& options, const DutyDrive* driveRun) {
    IsoColumn column =
        drive::isoCapacityTable(drive::isoSectionOf(options.sizing.inputs), isoIncline(driveRun));
    // The table comes widest first. Turned round, its entry i belongs to row i of
    // rowsNarrowestFirst, and the three writers pair the two by index only.
    std::reverse(column.begin(), column.end());
    return column;
}

// The text block of the drive: its figures, or nothing when it failed (the error says why).
void writeDriveBlock(std::ostream& out, const DutyDrive* driveRun) {
    // Nothing is written in place of a failed drive, and the text format does not print its
    // message either; CSV and JSON carry it in their error field.
    if (driveRun != nullptr && driveRun->result) {
        writeDriveText(out, *driveRun->result);
    }
}

void writeText(std::ostream& out, const Options& options, const DutyResult& result,
               const std::optional<CapacityTable>& table, const DutyDrive* driveRun) {
    // The width text is empty when the search did not finish, and "----" when it finished without
    // finding a width; the latter takes no unit.
    if (!result.width.empty()) {
        out << "Belt width:  " << result.width << (result.width == kNoWidthText ? "" : " mm")
            << '\n';
    }
    if (!result.volume.empty()) {
        out << "Volume flow: " << result.volume << " m\u00b3/h\n";
    }
    if (result.ok() && result.width == kNoWidthText) {
        // What "----" means, as the windows and the report say it.
        out << noWidthExplanation(result.inputs, capacityTable(result.inputs)) << ".\n";
    }
    // Without the widths the drive block follows at once; with them it comes after the table.
    if (!table) {
        writeDriveBlock(out, driveRun);
        return;
    }
    // The headings are spaced by hand to the row format below, right-aligned in 6, 15, 10, 8 and
    // 10 characters; a change to one needs the same change to the other.
    out << "\n Width  Cross-section  Capacity    Fill  ISO 5048\n"
        << "  (mm)          (cm\u00b2)     (t/h)     (%)     (t/h)\n";
    const IsoColumn iso = isoColumnOf(options, driveRun);
    const auto rows = rowsNarrowestFirst(*table);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CapacityRow& row = rows[i];
        const auto fill = fillOf(options.sizing.inputs, row);
        const auto isoCapacity = iso[i].capacity;
        // Figures are rounded to two decimals here, while CSV and JSON give the same ones in full.
        // A dash stands for a fill or an ISO capacity that does not exist.
        out << fmt::format("{:>6}{:>15}{:>10}{:>8}{:>10}{}\n", row.width,
                           shown(row.crossSectionArea, 2), shown(row.capacity, 2),
                           fill ? shown(*fill, kShownFillDecimals) : "-",
                           isoCapacity ? shown(*isoCapacity, 2) : "-",
                           row.width == table->selectedWidth ? "  <- selected" : "");
    }
    writeDriveBlock(out, driveRun);
}

// Same order as the fields of writeDutyFields, which writes them without looking at these names.
constexpr std::array<const char*, 8> kDutyColumns{"capacity", "speed", "density", "surcharge",
                                                  "trough",   "width", "volume",  "error"};
// Same order as the fields each row writes in writeCsv. The number of names is also the number of
// empty fields written when there is no table.
constexpr std::array<const char*, 7> kTableColumns{
    "standard_width", "cross_section", "capacity_at_standard_width", "fill",
    "selected",       "iso_capacity",  "iso_difference_percent"};

std::string exactOrEmpty(const std::optional<double>& x) {
    return x ? shortestText(*x, kProgramNumbers) : std::string();
}

// The drive's result, when there is one.
const drive::DriveResult* driveResultOf(const DutyDrive* driveRun) {
    // A null result is how the field writers below learn that the drive failed; they then write
    // the inputs as given and leave the outputs empty.
    return driveRun != nullptr && driveRun->result ? &*driveRun->result : nullptr;
}

// What failed: the sizing, or else the drive.
const std::string& errorOf(const DutyResult& result, const DutyDrive* driveRun) {
    // The sizing's message comes first, since no drive is computed after a failed sizing. This
    // gives a reference into one of the two arguments, so it must not outlive them.
    return result.error.empty() && driveRun != nullptr ? driveRun->error : result.error;
}

void writeDutyFields(CsvWriter& csv, const SizingOptions& s, const DutyResult& result,
                     const DutyDrive* driveRun) {
    // The inputs are repeated as they were typed, not as the numbers read from them. The views
    // point into the options and the results, so no text is copied for the rows.
    for (const std::string_view field :
         {std::string_view(s.capacity), std::string_view(s.speed), std::string_view(s.density),
          std::string_view(s.surcharge), std::string_view(s.trough), std::string_view(result.width),
          std::string_view(result.volume), std::string_view(errorOf(result, driveRun))}) {
        csv.field(field);
    }
}

// One table: the duty's columns, then, with the widths asked for, a row per standard width
// repeating the duty with that width's figures and whether it is the selected one (a run
// that failed has no widths: one row with those columns empty).
// With a profile, the drive's outputs follow on every row.
void writeCsv(std::ostream& out, const Options& options, const DutyResult& result,
              const std::optional<CapacityTable>& table, const DutyDrive* driveRun) {
    CsvWriter csv(out, ',', false);
    // One for all rows: the drive is the same on each of them, so its figures and warnings are
    // asked for again with every standard width.
    DriveFieldTexts texts;
    for (const char* name : kDutyColumns) {
        csv.field(name);
    }
    // Depends on the widths being asked for, not on the table being there, so the header has the
    // same columns whether or not the run succeeded.
    if (options.table) {
        for (const char* name : kTableColumns) {
            csv.field(name);
        }
    }
    // With a profile, its inputs, so that a line can be traced back, then the drive's outputs.
    if (driveRun != nullptr) {
        writeDriveInputsHeader(csv);
        writeDriveHeader(csv);
    }
    csv.endRecord();
    // Tests the same condition as the header did. Every record must end through this, or it would
    // lack the drive's columns.
    const auto endRow = [&] {
        if (driveRun != nullptr) {
            writeDriveInputFields(csv, driveResultOf(driveRun), options.drive.inputs,
                                  kProgramNumbers);
            writeDriveFields(csv, driveResultOf(driveRun), kProgramNumbers, texts);
        }
        csv.endRecord();
    };
    if (!table) {
        writeDutyFields(csv, options.sizing, result, driveRun);
        // The test of options.table sits in the loop's condition: the empty fields are written
        // only when the header has those columns, which is the case of a run that failed with the
        // widths asked for.
        for (std::size_t i = 0; options.table && i < kTableColumns.size(); ++i) {
            csv.field({});
        }
        endRow();
        return;
    }
    const IsoColumn iso = isoColumnOf(options, driveRun);
    const auto rows = rowsNarrowestFirst(*table);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const CapacityRow& row = rows[i];
        // The duty is repeated on each row, so that every line can be read or filtered by itself.
        writeDutyFields(csv, options.sizing, result, driveRun);
        const auto fill = fillOf(options.sizing.inputs, row);
        csv.field(formatInteger(row.width));
        csv.field(exactText(row.crossSectionArea));
        csv.field(exactText(row.capacity));
        csv.field(fill ? exactText(*fill) : std::string());
        csv.field(row.width == table->selectedWidth ? "yes" : "no");
        csv.field(exactOrEmpty(iso[i].capacity));
        csv.field(exactOrEmpty(iso[i].differencePercent));
        endRow();
    }
}

void writeJson(std::ostream& out, const Options& options, const DutyResult& result,
               const std::optional<CapacityTable>& table, const DutyDrive* driveRun) {
    const drive::DriveResult* driveResult = driveResultOf(driveRun);
    const SizingInputs& in = options.sizing.inputs;
    // Both tests are needed: an unfinished search has no text, and a finished one without a width
    // has the text "----" but the width 0. In the second case "width" is null while "width_text"
    // still says "----".
    const bool hasWidth = !result.width.empty() && result.selectedWidth != 0;
    // Numbers, taken from the inputs as the options hold them; the CSV repeats the typed texts
    // instead.
    out << "{\n  \"inputs\": {\"capacity\": " << jsonNumber(in.requiredCapacity)
        << ", \"speed\": " << jsonNumber(in.beltSpeed)
        << ", \"density\": " << jsonNumber(in.density)
        << ", \"surcharge\": " << jsonNumber(in.surchargeAngle)
        << ", \"trough\": " << jsonNumber(in.troughAngle);
    // The inputs as used exist only with a result, so a failed drive adds none of its inputs here.
    if (driveResult != nullptr) {
        writeDriveInputsJson(out, driveResult->used);
    }
    out << "},\n"
        << "  \"width\": " << (hasWidth ? formatInteger(result.selectedWidth) : "null") << ",\n"
        << "  \"width_text\": " << jsonTextOrNull(result.width) << ",\n"
        << "  \"volume\": " << jsonNumberOrNull(result.volumeValue) << ",\n"
        << "  \"volume_text\": " << jsonTextOrNull(result.volume) << ",\n"
        << "  \"error\": " << jsonTextOrNull(errorOf(result, driveRun));
    // The "table" member is left out altogether when there is none, rather than written as null or
    // as an empty list.
    if (table) {
        out << ",\n  \"table\": [";
        const char* separator = "\n";
        const IsoColumn iso = isoColumnOf(options, driveRun);
        const auto rows = rowsNarrowestFirst(*table);
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const CapacityRow& row = rows[i];
            const auto fill = fillOf(in, row);
            out << separator << "    {\"width\": " << row.width
                << ", \"cross_section\": " << jsonNumber(row.crossSectionArea)
                << ", \"capacity\": " << jsonNumber(row.capacity)
                << ", \"fill\": " << jsonNumberOrNull(fill)
                << ", \"selected\": " << (row.width == table->selectedWidth ? "true" : "false")
                << ", \"iso_capacity\": " << jsonNumberOrNull(iso[i].capacity)
                << ", \"iso_difference_percent\": " << jsonNumberOrNull(iso[i].differencePercent)
                << "}";
            separator = ",\n";
        }
        out << "\n  ]";
    }
    // Without a profile there is no "drive" member at all. A null one means that the drive was
    // asked for and has no result, with the reason in "error" above.
    if (driveRun != nullptr) {
        out << ",\n  \"drive\": ";
        if (driveResult != nullptr) {
            writeDriveJson(out, *driveResult);
        } else {
            out << "null";
        }
    }
    out << "\n}\n";
}

} // namespace

void writeDutyReport(std::ostream& out, const Options& options, const DutyResult& result,
                     const std::optional<CapacityTable>& table, const DutyDrive* driveRun) {
    // The three writers take the same arguments. A null `driveRun` means no drive, and an empty
    // `table` that the widths were not asked for or that the run had none to give.
    switch (options.format) {
    case Format::Text:
        writeText(out, options, result, table, driveRun);
        break;
    case Format::Csv:
        writeCsv(out, options, result, table, driveRun);
        break;
    case Format::Json:
        writeJson(out, options, result, table, driveRun);
        break;
    }
}

} // namespace beltsizer::cli
