// SPDX-License-Identifier: GPL-3.0-or-later
// The drive's outputs, each described once, in the order they are written: the key (the
// CSV column and the JSON member), the label and unit people read, the decimals they read
// it with, and where the result holds it. The window, the report's page, the command
// line's text, CSV and JSON all write a result from this table, so a figure reads the same
// wherever it is shown; CSV and JSON add the outputs for programs. A row without a key is
// for people only: programs read the same from the figures. The warnings follow the
// figures everywhere, under kWarningsKey.
#pragma once

#include "drive/drive_model.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace beltsizer::drive {

// A rating of a series is written as the series writes it ("7.5", "0.55"), not rounded.
inline constexpr int kAsTheSeries = -1;

struct DriveOutput {
    std::string_view key{};   // "main_resistance_n"; empty: for people only
    std::string_view label{}; // "Main resistance F_H"
    std::string_view unit{};  // "N"; empty for pure numbers and words
    int decimals = 0;         // as people read it; or kAsTheSeries
    // The figure, or nothing where it does not exist (nullptr: a word, below).
    std::optional<double> (*number)(const DriveResult&) = nullptr;
    // What people read where the figure does not exist; empty: the line is left out.
    std::string_view absent{};
    // A negative figure that means something else: its size under this label, with this
    // note after the unit ("Braking power 17.99 kW (regenerative)").
    std::string_view negativeLabel{};
    std::string_view negativeNote{};
    // A word instead of a figure: for programs, and in full for people.
    std::string_view (*word)(const DriveResult&) = nullptr;
    std::string_view (*words)(const DriveResult&) = nullptr;
    // A name for programs that may not exist (a loading case: "loaded to curve 2").
    std::optional<std::string> (*name)(const DriveResult&) = nullptr;
};

// Every row; those with a key, the figures programs read, are kKeyedDriveOutputCount.
inline constexpr std::size_t kDriveOutputCount = 29;
inline constexpr std::size_t kKeyedDriveOutputCount = 28;
const std::array<DriveOutput, kDriveOutputCount>& driveOutputs();
inline constexpr std::string_view kWarningsKey = "warnings";
// Said beside the figures of a belt that does not carry the requirement (isOverloaded).
inline constexpr std::string_view kOverloadedMark = "figures for an overloaded belt";

// The outputs for programs alone (JSON, CSV, a list's columns), written after
// driveOutputs() and before the warnings: the profile's totals, the take-up, where the
// extremes are and which loading case gives each governing figure. People read these in
// the lines of the cases and curves instead.
inline constexpr std::size_t kProgramOutputCount = 25;
const std::array<DriveOutput, kProgramOutputCount>& programOutputs();
// After the warnings, their keys (warningKey) separated by single spaces.
inline constexpr std::string_view kWarningKeysKey = "warning_keys";
std::string warningKeys(const DriveResult& r);

// One output as people read it, the decimal separator ".": its label, the value ("2 941",
// "7.5", "adhesion on the drive pulley") and what to write after it: the unit (none after
// words), with the row's note where it has one ("kW (regenerative)").
struct ShownOutput {
    std::string_view label{};
    std::string value;
    std::string unit{};
};
// Nothing where the output has no line for people (a figure that does not exist and has
// no words for it).
std::optional<ShownOutput> shownOutput(const DriveOutput& output, const DriveResult& r);

} // namespace beltsizer::drive
