// SPDX-License-Identifier: GPL-3.0-or-later
// How a drive result is written: a block of text for people (figures rounded, units
// given, the inputs used marked as defaults or estimates), the outputs as CSV fields or as
// a JSON object for programs (every figure the shortest text that reads back to the same
// double, null or an empty field where a figure does not exist).
#pragma once

#include "cli/csv_writer.h"
#include "cli/drive_field_texts.h"
#include "drive/drive_model.h"

#include <array>
#include <ostream>
#include <string>
#include <string_view>

namespace beltsizer::cli {

// The outputs' names, in the order they are written (the JSON keys and CSV columns).
inline constexpr std::array<std::string_view, 29> kDriveOutputKeys{"inclination_deg",
                                                                   "load_mass_kg_m",
                                                                   "idler_mass_carry_kg_m",
                                                                   "idler_mass_return_kg_m",
                                                                   "belt_mass_kg_m",
                                                                   "length_coefficient",
                                                                   "main_resistance_n",
                                                                   "secondary_resistance_n",
                                                                   "slope_resistance_n",
                                                                   "special_resistance_n",
                                                                   "peripheral_force_n",
                                                                   "pulley_power_kw",
                                                                   "motor_power_kw",
                                                                   "motor_rating_kw",
                                                                   "pulley_torque_nm",
                                                                   "pulley_speed_rpm",
                                                                   "wrap_factor",
                                                                   "t1_n",
                                                                   "t2_n",
                                                                   "t3_n",
                                                                   "t2_governed_by",
                                                                   "takeup_mass_kg",
                                                                   "max_tension_n",
                                                                   "belt_strength_n_mm",
                                                                   "belt_rating_n_mm",
                                                                   "iso_capacity_t_h",
                                                                   "iso_slope_factor",
                                                                   "iso_difference_percent",
                                                                   "warnings"};

// The shortest text that reads back to x, with `decimal` as its decimal separator.
std::string exactDoubleText(double x, char32_t decimal = U'.');

// The "Drive" block of the text output.
void writeDriveText(std::ostream& out, const drive::DriveResult& r);

// The outputs as fields, one per key of kDriveOutputKeys (warnings joined by "; "); empty
// fields without a result. `texts` writes the figures and words the warnings (a list keeps
// one for its rows).
void writeDriveFields(CsvWriter& csv, const drive::DriveResult* r, char32_t decimal,
                      DriveFieldTexts& texts);

// The profile inputs as used, as more members of the JSON "inputs" object: ", "key": value"
// for each.
void writeDriveInputsJson(std::ostream& out, const drive::DriveInputsUsed& used);
// The "drive" object.
void writeDriveJson(std::ostream& out, const drive::DriveResult& r);

} // namespace beltsizer::cli
