// SPDX-License-Identifier: GPL-3.0-or-later
// Every drive input described once, in the order of DriveInput: its key, label and unit,
// its range, its default (a value, or a rule on the inputs before it), the words for an
// input left without a value, the values offered beside it, how --help names it, and
// where DriveInputs and DriveInputsUsed hold it. The range check, the defaults, --help,
// the list's columns, the window's fields and the tests all read this table; what is
// special stays in code: the required length, the ranges bounded by the length or the
// belt width, the standard widths and the two choices.
#pragma once

#include "drive/drive_inputs.h"

#include <array>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace beltsizer::drive {

struct DriveInputsUsed;

// The values an input may take. Written so that NaN and the infinities fall outside.
struct InputRange {
    double low = 0;
    double high = std::numeric_limits<double>::infinity();
    bool lowExcluded = false;
    bool highExcluded = false;
    bool whole = false;          // whole numbers only
    bool standardWidths = false; // one of the nine standard widths (low and high unused)

    bool holds(double x) const;
    bool closed() const { return !lowExcluded && !highExcluded && !standardWidths; }
};

// The range in words, with the unit: "3 to 20 000 m", "-200 to 200 m, ends excluded",
// "above 0 N", "0 t/h and above", "0 to 10, whole numbers", "of standard widths 2000, …".
std::string rangeText(const InputRange& range, std::string_view unit);

// A value offered beside an input, with what it stands for ("dusty or poorly maintained";
// the pulley friction's surface and its condition).
struct InputPreset {
    double value = 0;
    std::string_view meaning{};
    std::string_view condition{};
};
// "0.35  bare steel, dry", "240°  snub pulley", "500 mm": `figure` is the value as written.
std::string presetText(const InputPreset& preset, std::string_view figure, std::string_view unit);

enum class InputKind {
    Sizing,  // from the sizing run
    Width,   // a standard belt width
    Number,  // a profile input given as a number
    Choice,  // one of a few names
    Profile, // the sections and the take-up's place: a list and a choice of their own
};

// When a default that is left out counts as an estimate.
enum class Estimated { Never, Always, BelowTableLengths };

struct InputRow {
    DriveInput input{};
    InputKind kind = InputKind::Number;
    std::string_view key{};   // "carry_spacing": the column; "--carry-spacing" the option
    std::string_view label{}; // "carrying idler spacing"
    std::string_view unit{};  // "m"; empty for pure numbers and the choices
    // How the method writes it ("a_o"), what it stands for, and where its range and
    // default come from.
    std::string_view symbol{};
    std::string_view meaning{};
    std::string_view source{};
    InputRange range{};
    // A range that depends on the inputs before it (the lift and the skirt length by the
    // length, the skirt width by the belt width); `range` holds then for nothing.
    InputRange (*boundBy)(const DriveInputsUsed& before) = nullptr;
    std::string_view boundWords{}; // such a range in words ("-L to L, ends excluded")
    std::optional<double> fixedDefault{};
    // A default worked out from the inputs before it, or from a table.
    double (*defaultRule)(const DriveInputsUsed& before) = nullptr;
    Estimated estimated = Estimated::Never;
    // The default in words where it is not one value ("by width and density").
    std::string_view ruleWords{};
    // An input that may stay without a value: what that means ("computed", "no check"); for
    // the length "required".
    std::string_view empty{};
    // What a result says of such an input left without a value ("not checked").
    std::string_view unset{};
    // What a field says before the first result where the default waits for the length.
    std::string_view beforeAResult{};
    // --help: the value's name and the input described ("M", "carrying idler spacing"), and
    // the decimals its figures are written with there (-1: shortest).
    std::string_view metavar{};
    std::string_view help{};
    int helpDecimals = -1;
    std::span<const InputPreset> presets{};
    // Where the input is held: given (nothing: left out) and as used.
    std::optional<double> DriveInputs::*given = nullptr;
    double DriveInputsUsed::*used = nullptr;
    std::optional<double> DriveInputsUsed::*usedIfAny = nullptr; // inputs that may stay empty
};

const std::array<InputRow, kDriveInputCount>& inputTable();

// An input explained for people, a line each: its symbol and meaning, its range, its
// default or how it is estimated, and its source.
std::string inputDescription(const InputRow& row);
inline const InputRow& inputRow(DriveInput input) {
    return inputTable()[static_cast<std::size_t>(input)];
}

// The published friction between belt and drive pulley by the pulley's surface and the
// condition of the belt (the lowest value of each published range).
struct PulleySurface {
    std::string_view name{};
    std::array<double, 3> friction; // dry; wet and clean; wet and dirty
};
inline constexpr std::array<std::string_view, 3> kBeltConditions{"dry", "wet, clean", "wet, dirty"};
inline constexpr std::array<PulleySurface, 4> kPulleySurfaces{{
    {"bare steel", {0.35, 0.10, 0.05}},
    {"rubber lagged", {0.40, 0.35, 0.25}},
    {"polyurethane lagged", {0.35, 0.35, 0.20}},
    {"ceramic lagged", {0.40, 0.35, 0.35}},
}};

// What each material class stands for, A to D.
inline constexpr std::array<std::string_view, 4> kMaterialClassMeanings{
    "light, free flowing, not abrasive (grain)",
    "moderately abrasive, fine to medium lumps (coal, gravel)",
    "abrasive, lumpy (ores, crushed stone)", "very abrasive, heavy, sharp"};
inline constexpr MaterialClass kDefaultMaterialClass = MaterialClass::B;
inline constexpr LumpShare kDefaultLumpShare = LumpShare::Few;

} // namespace beltsizer::drive
