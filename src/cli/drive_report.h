// SPDX-License-Identifier: GPL-3.0-or-later
// How a drive result is written: a block of text for people (figures rounded, units
// given, the inputs used marked as defaults or estimates), the outputs as CSV fields or as
// a JSON object for programs (every figure the shortest text that reads back to the same
// double, null or an empty field where a figure does not exist).
#pragma once

#include "cli/csv_writer.h"
#include "cli/drive_field_texts.h"
#include "drive/drive_outputs.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace beltsizer::cli {

// The outputs' names, in the order they are written (the JSON keys and CSV columns): the
// figures' keys, those for programs, then the warnings' and their keys'.
inline constexpr std::size_t kDriveColumnCount =
    drive::kKeyedDriveOutputCount + drive::kProgramOutputCount + 2;
const std::array<std::string_view, kDriveColumnCount>& driveOutputKeys();

// The drive's columns of a CSV header.
void writeDriveHeader(CsvWriter& csv);

// The "Drive" block of the text output.
void writeDriveText(std::ostream& out, const drive::DriveResult& r);

// The outputs as fields, one per key of driveOutputKeys() (warnings joined by "; ", each
// without its full stop but the last); empty fields without a result. `texts` writes the
// figures and words the warnings (a list keeps one for its rows).
void writeDriveFields(CsvWriter& csv, const drive::DriveResult* r, const NumberStyle& style,
                      DriveFieldTexts& texts);

// The profile inputs as columns: their names (as the list's columns), and their values as
// used, or as given (empty where not) when there is no result.
void writeDriveInputsHeader(CsvWriter& csv);
void writeDriveInputFields(CsvWriter& csv, const drive::DriveResult* r,
                           const drive::DriveInputs& given, const NumberStyle& style);

// The profile inputs as used, as more members of the JSON "inputs" object: ", "key": value"
// for each.
void writeDriveInputsJson(std::ostream& out, const drive::DriveInputsUsed& used);
// The "drive" object.
void writeDriveJson(std::ostream& out, const drive::DriveResult& r);

} // namespace beltsizer::cli
