// SPDX-License-Identifier: GPL-3.0-or-later
// Checking the drive inputs against their ranges and filling in the defaults, as the
// table of inputs (input_table.h) gives them. The first input out of range, in the order
// of DriveInput, is the error; it carries the input, the value and the range, and is
// worded in one pattern for every input, under the name the caller gives it:
//   "conveyor length: 2 m is outside the range 3 to 20 000 m"
//   "lift: 250 m is outside the range -200 to 200 m, ends excluded"
//   "slack-side tension: 0 N is outside the range above 0 N"
//   "required capacity: -1 t/h is outside the range 0 t/h and above"
//   "belt cleaners: 2.5 is outside the range 0 to 10, whole numbers"
//   "belt width: 700 mm is outside the range of standard widths 500, 650, …, 2000 mm"
// and, for the one required input, "conveyor length: required, in the range 3 to 20 000 m".
// A figure that would not be finite is "the drive cannot be computed: the … is not a finite
// number".
#pragma once

#include "drive/drive_inputs.h"
#include "drive/input_table.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace beltsizer::drive {

// Where a value of DriveInputsUsed came from: the user, a fixed default or table, or an
// estimate (the idler masses when not given; C from the table below 80 m).
enum class InputSource { Given, Default, Estimate };
// "given", "default", "estimate".
std::string_view inputSourceName(InputSource s);

// The inputs as the calculation uses them, each with its source.
struct DriveInputsUsed {
    double requiredCapacity = 0; // t/h
    double beltSpeed = 0;        // m/s
    double density = 0;          // t/m³
    double surchargeAngle = 0;   // °
    double troughAngle = 0;      // °
    std::int32_t beltWidth = 0;  // mm
    double length = 0;           // m, the sections' total
    double lift = 0;             // m, the sections' total
    double frictionFactor = 0;
    double lengthCoefficient = 0;
    double carrySpacing = 0;    // m
    double returnSpacing = 0;   // m
    double carryIdlerMass = 0;  // kg
    double returnIdlerMass = 0; // kg
    double beltMass = 0;        // kg/m
    double wrap = 0;            // °
    double pulleyFriction = 0;
    double efficiency = 0;
    double sag = 0; // %
    double safetyFactor = 0;
    double pulleyDiameter = 0;          // mm
    std::optional<double> slackTension; // N; nothing: computed from the minima
    double skirtLength = 0;             // m
    double skirtWidth = 0;              // m
    double cleaners = 0;
    double specialResistance = 0; // N
    MaterialClass materialClass = kDefaultMaterialClass;
    std::optional<double> lump; // mm; nothing: no lump check
    LumpShare lumps = kDefaultLumpShare;
    std::vector<Section> sections; // at least one: the length and the lift make one
    drive::TakeUp takeUp = kDefaultTakeUp;

    std::array<InputSource, kDriveInputCount> source{}; // by DriveInput
    InputSource sourceOf(DriveInput input) const { return source[static_cast<std::size_t>(input)]; }
    // The value of a numeric input as used: nothing for the slack tension and the lump when
    // there are none, nor for the width and the two choices (they are not numbers here).
    std::optional<double> numberOf(DriveInput input) const;
};

// Why there is no result: an input out of its range (or the length left out), or, with
// no input, a figure of the calculation that would not be finite.
struct DriveError {
    std::optional<DriveInput> input{};
    std::optional<double> value{}; // nothing: the required input was left out
    InputRange range{};
    std::string_view figure{}; // without an input: the figure, "tight-side tension"
    // Why the value will not do where its range is not the reason (a slack-side tension
    // that leaves the belt without tension), worded after the input's name.
    std::string reason{};
    // A section out of its range (or of the profile's: none), numbered from 1; the input is
    // then the sections.
    std::optional<int> section{};

    // The one wording, with the input named `name` (an option, a column, a label of the
    // window), or by its label where `name` is empty.
    std::string message(std::string_view name = {}) const;
};

std::variant<DriveInputsUsed, DriveError> checkInputs(const DriveInputs& in);

} // namespace beltsizer::drive
