// SPDX-License-Identifier: GPL-3.0-or-later
// The drive's outputs, each described once, in the order they are written: the key (the
// CSV column and the JSON member), the label and unit people read, the decimals they read
// it with, and where the result holds it. The window, the report's page, the command
// line's text, CSV and JSON all write a result from this table, so a figure reads the same
// wherever it is shown; CSV and JSON add the outputs for programs. The warnings follow the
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
    std::string_view key{};   // "main_resistance_n"
    std::string_view label{}; // "Main resistance F_H"
    std::string_view unit{};  // "N"; empty for pure numbers and words
    int decimals = 0;         // as people read it; or kAsTheSeries
    // The figure, or nothing where it does not exist (nullptr: a word, below).
    std::optional<double> (*number)(const DriveResult&) = nullptr;
    // What people read where the figure does not exist; empty: the line is left out.
    std::string_view absent{};
    // Said before the size of a negative figure, instead of its sign.
    std::string_view negative{};
    // A word instead of a figure: for programs, and in full for people.
    std::string_view (*word)(const DriveResult&) = nullptr;
    std::string_view (*words)(const DriveResult&) = nullptr;
    // A name for programs that may not exist (a loading case: "loaded to curve 2").
    std::optional<std::string> (*name)(const DriveResult&) = nullptr;
};

inline constexpr std::size_t kDriveOutputCount = 28;
const std::array<DriveOutput, kDriveOutputCount>& driveOutputs();
inline constexpr std::string_view kWarningsKey = "warnings";

// The outputs for programs alone (JSON, CSV, a list's columns), written after
// driveOutputs() and before the warnings: the profile's totals, the take-up, where the
// extremes are and which loading case gives each governing figure. People read these in
// the lines of the cases and curves instead.
inline constexpr std::size_t kProgramOutputCount = 25;
const std::array<DriveOutput, kProgramOutputCount>& programOutputs();
// After the warnings, their keys (warningKey) separated by single spaces.
inline constexpr std::string_view kWarningKeysKey = "warning_keys";
std::string warningKeys(const DriveResult& r);

// One output as people read it, the decimal separator ".": the value ("2 941", "7.5",
// "adhesion on the drive pulley") and the unit to write after it (none after words).
struct ShownOutput {
    std::string value;
    std::string_view unit{};
};
// Nothing where the output has no line for people (a figure that does not exist and has
// no words for it).
std::optional<ShownOutput> shownOutput(const DriveOutput& output, const DriveResult& r);

} // namespace beltsizer::drive
