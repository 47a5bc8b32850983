// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the drive's inputs. Ranges and defaults are those of the published method
// and of the makers' manuals the defaults come from (see drive_tables.h).
#include "drive/input_table.h"

#include "drive/drive_tables.h"
#include "drive/input_check.h"
#include "drive/number_text.h"
#include "engine/sizing_types.h"

#include <algorithm>
#include <cmath>

namespace beltsizer::drive {

namespace {

using U = DriveInputsUsed;
using I = DriveInputs;

constexpr InputRange closed(double low, double high) {
    return {low, high};
}
constexpr InputRange above(double low) {
    return {.low = low, .lowExcluded = true, .highExcluded = true};
}

// The friction factor's published values, with what each stands for.
constexpr std::array<InputPreset, 5> kFrictionFactorPresets{{
    {0.016, "favourable: well aligned, good idlers, warm"},
    {0.020, "normal"},
    {0.025, "dusty or poorly maintained"},
    {0.030, "very unfavourable: overload, cold"},
    {0.012, "downhill conveyor that must brake"},
}};
constexpr std::array<InputPreset, 12> kPulleyFrictionPresets = [] {
    std::array<InputPreset, 12> presets{};
    std::size_t i = 0;
    for (const PulleySurface& s : kPulleySurfaces) {
        for (std::size_t c = 0; c < kBeltConditions.size(); ++c) {
            presets[i++] = {s.friction[c], s.name, kBeltConditions[c]};
        }
    }
    return presets;
}();
constexpr std::array<InputPreset, 7> kWrapPresets{{{180, {}},
                                                   {200, {}},
                                                   {210, {}},
                                                   {220, {}},
                                                   {240, "snub pulley"},
                                                   {360, "two drive pulleys"},
                                                   {420, "two drive pulleys"}}};
constexpr std::array<InputPreset, 13> kPulleyDiameters{{{200},
                                                        {250},
                                                        {315},
                                                        {400},
                                                        {500},
                                                        {630},
                                                        {800},
                                                        {1000},
                                                        {1250},
                                                        {1400},
                                                        {1600},
                                                        {1800},
                                                        {2000}}};

// A lift steeper than the length is no profile.
InputRange liftRange(const U& u) {
    return {-u.length, u.length, true, true};
}
InputRange skirtLengthRange(const U& u) {
    return closed(0, u.length);
}
// From a tenth of the belt width to all of it, divided from the whole millimetres so that a
// bound reads as its decimals (0.065 m).
InputRange skirtWidthRange(const U& u) {
    return closed(u.beltWidth / 10000.0, u.beltWidth / 1000.0);
}

constexpr std::array<InputRow, kDriveInputCount> kInputs{{
    {.input = DriveInput::RequiredCapacity,
     .kind = InputKind::Sizing,
     .key = "capacity",
     .label = "required capacity",
     .unit = "t/h",
     // An empty belt is a duty as well: the drive's figures without load.
     .range = {.low = 0, .highExcluded = true}},
    {.input = DriveInput::BeltSpeed,
     .kind = InputKind::Sizing,
     .key = "speed",
     .label = "belt speed",
     .unit = "m/s",
     .range = above(0)},
    {.input = DriveInput::Density,
     .kind = InputKind::Sizing,
     .key = "density",
     .label = "bulk density",
     .unit = "t/m³",
     .range = above(0)},
    {.input = DriveInput::SurchargeAngle,
     .kind = InputKind::Sizing,
     .key = "surcharge",
     .label = "surcharge angle",
     .unit = "°",
     .range = {0, 90, false, true}},
    {.input = DriveInput::TroughAngle,
     .kind = InputKind::Sizing,
     .key = "trough",
     .label = "trough angle",
     .unit = "°",
     .range = closed(0, 90)},
    {.input = DriveInput::BeltWidth,
     .kind = InputKind::Width,
     .key = "belt_width",
     .label = "belt width",
     .unit = "mm",
     .range = {.standardWidths = true},
     .ruleWords = "the width the sizing selects",
     .metavar = "MM",
     .help = "a standard width:"},
    {.input = DriveInput::Length,
     .key = "length",
     .label = "conveyor length",
     .unit = "m",
     .range = closed(3, 20000),
     .empty = "required",
     .metavar = "M",
     .help = "conveyor length between the terminal pulleys",
     .given = &I::length,
     .used = &U::length},
    {.input = DriveInput::Lift,
     .key = "lift",
     .label = "lift",
     .unit = "m",
     .boundBy = liftRange,
     .fixedDefault = 0,
     .metavar = "M",
     .help = "head above tail, negative downhill",
     .given = &I::lift,
     .used = &U::lift},
    {.input = DriveInput::FrictionFactor,
     .key = "friction_factor",
     .label = "friction factor",
     .range = closed(0.010, 0.060),
     .fixedDefault = 0.020,
     .metavar = "F",
     .help = "artificial friction factor",
     .helpDecimals = 3,
     .presets = kFrictionFactorPresets,
     .given = &I::frictionFactor,
     .used = &U::frictionFactor},
    {.input = DriveInput::LengthCoefficient,
     .key = "length_coefficient",
     .label = "length coefficient",
     .range = closed(1, 10),
     .defaultRule = [](const U& u) { return lengthCoefficientFor(u.length); },
     .estimated = Estimated::BelowTableLengths,
     .ruleWords = "from its table by length",
     .beforeAResult = "from the length",
     .metavar = "C",
     .help = "length coefficient C",
     .given = &I::lengthCoefficient,
     .used = &U::lengthCoefficient},
    {.input = DriveInput::CarrySpacing,
     .key = "carry_spacing",
     .label = "carrying idler spacing",
     .unit = "m",
     .range = closed(0.3, 3),
     .defaultRule = [](const U& u) { return carrySpacingFor(u.beltWidth, u.density); },
     .ruleWords = "by width and density",
     .metavar = "M",
     .help = "carrying idler spacing",
     .given = &I::carrySpacing,
     .used = &U::carrySpacing},
    {.input = DriveInput::ReturnSpacing,
     .key = "return_spacing",
     .label = "return idler spacing",
     .unit = "m",
     .range = closed(0.5, 6),
     .defaultRule = [](const U& u) { return returnSpacingFor(u.beltWidth); },
     .ruleWords = "by width",
     .metavar = "M",
     .help = "return idler spacing",
     .given = &I::returnSpacing,
     .used = &U::returnSpacing},
    {.input = DriveInput::CarryIdlerMass,
     .key = "carry_idler_mass",
     .label = "carrying idler mass",
     .unit = "kg",
     .range = closed(0, 500),
     .defaultRule = [](const U& u) { return idlerMassEstimate(u.beltWidth); },
     .estimated = Estimated::Always,
     .ruleWords = "estimate",
     .metavar = "KG",
     .help = "rotating mass of one carrying idler set",
     .given = &I::carryIdlerMass,
     .used = &U::carryIdlerMass},
    {.input = DriveInput::ReturnIdlerMass,
     .key = "return_idler_mass",
     .label = "return idler mass",
     .unit = "kg",
     .range = closed(0, 500),
     .defaultRule = [](const U& u) { return idlerMassEstimate(u.beltWidth); },
     .estimated = Estimated::Always,
     .ruleWords = "estimate",
     .metavar = "KG",
     .help = "rotating mass of one return idler",
     .given = &I::returnIdlerMass,
     .used = &U::returnIdlerMass},
    {.input = DriveInput::BeltMass,
     .key = "belt_mass",
     .label = "belt mass",
     .unit = "kg/m",
     .range = closed(0.5, 300),
     .defaultRule = [](const U& u) { return beltMassFor(u.beltWidth); },
     .ruleWords = "by width",
     .metavar = "KG/M",
     .help = "belt mass per metre",
     .given = &I::beltMass,
     .used = &U::beltMass},
    {.input = DriveInput::Wrap,
     .key = "wrap",
     .label = "wrap angle",
     .unit = "°",
     .range = closed(90, 480),
     .fixedDefault = 180,
     .metavar = "DEG",
     .help = "wrap angle on the drive pulley",
     .presets = kWrapPresets,
     .given = &I::wrap,
     .used = &U::wrap},
    {.input = DriveInput::PulleyFriction,
     .key = "pulley_friction",
     .label = "pulley friction",
     .range = closed(0.05, 1),
     .fixedDefault = 0.35,
     .metavar = "MU",
     .help = "friction between belt and drive pulley",
     .presets = kPulleyFrictionPresets,
     .given = &I::pulleyFriction,
     .used = &U::pulleyFriction},
    {.input = DriveInput::Efficiency,
     .key = "efficiency",
     .label = "drive efficiency",
     .range = closed(0.5, 1),
     .fixedDefault = 0.90,
     .metavar = "ETA",
     .help = "drive efficiency",
     .given = &I::efficiency,
     .used = &U::efficiency},
    {.input = DriveInput::Sag,
     .key = "sag",
     .label = "belt sag",
     .unit = "%",
     .range = closed(0.2, 5),
     .fixedDefault = 1,
     .metavar = "PERCENT",
     .help = "allowed belt sag between idlers",
     .given = &I::sag,
     .used = &U::sag},
    {.input = DriveInput::SafetyFactor,
     .key = "safety_factor",
     .label = "safety factor",
     .range = closed(3, 20),
     .fixedDefault = 10,
     .metavar = "S",
     .help = "belt safety factor",
     .given = &I::safetyFactor,
     .used = &U::safetyFactor},
    {.input = DriveInput::PulleyDiameter,
     .key = "pulley_diameter",
     .label = "pulley diameter",
     .unit = "mm",
     .range = closed(100, 3000),
     .fixedDefault = 500,
     .metavar = "MM",
     .help = "drive pulley diameter",
     .presets = kPulleyDiameters,
     .given = &I::pulleyDiameter,
     .used = &U::pulleyDiameter},
    {.input = DriveInput::SlackTension,
     .key = "slack_tension",
     .label = "slack-side tension",
     .unit = "N",
     .range = above(0),
     .empty = "computed",
     .unset = "computed",
     .metavar = "N",
     .help = "tension the take-up sets: T2, or T3 at the tail",
     .given = &I::slackTension,
     .usedIfAny = &U::slackTension},
    {.input = DriveInput::SkirtLength,
     .key = "skirt_length",
     .label = "skirt length",
     .unit = "m",
     .boundBy = skirtLengthRange,
     .fixedDefault = 0,
     .metavar = "M",
     .help = "skirt boards beyond the loading point, 0 to the length",
     .given = &I::skirtLength,
     .used = &U::skirtLength},
    {.input = DriveInput::SkirtWidth,
     .key = "skirt_width",
     .label = "skirt width",
     .unit = "m",
     .boundBy = skirtWidthRange,
     .defaultRule = [](const U& u) { return 2.0 * u.beltWidth / 3000.0; },
     .ruleWords = "2/3 of the belt width",
     .metavar = "M",
     .help = "clear width between the skirt boards",
     .given = &I::skirtWidth,
     .used = &U::skirtWidth},
    {.input = DriveInput::Cleaners,
     .key = "cleaners",
     .label = "belt cleaners",
     .range = {0, 10, false, false, true},
     .fixedDefault = 0,
     .metavar = "N",
     .help = "belt cleaners",
     .given = &I::cleaners,
     .used = &U::cleaners},
    {.input = DriveInput::SpecialResistance,
     .key = "special_resistance",
     .label = "special resistances",
     .unit = "N",
     .range = closed(0, 1e7),
     .fixedDefault = 0,
     .metavar = "N",
     .help = "other special resistances",
     .given = &I::specialResistance,
     .used = &U::specialResistance},
    {.input = DriveInput::MaterialClass,
     .kind = InputKind::Choice,
     .key = "material_class",
     .label = "material class",
     .help = "material class for the recommended belt speed"},
    {.input = DriveInput::Lump,
     .key = "lump",
     .label = "largest lump",
     .unit = "mm",
     // Three times the largest lump the widest belt carries: a figure beyond it is a slip
     // (1e308), not a lump.
     .range = {0, 2000, true, false},
     .empty = "no check",
     .unset = "not checked",
     .metavar = "MM",
     .help = "largest lump edge up to 2000, for the belt width check",
     .given = &I::lump,
     .usedIfAny = &U::lump},
    {.input = DriveInput::Lumps,
     .kind = InputKind::Choice,
     .key = "lumps",
     .label = "largest lumps",
     .help = "share of the largest lumps"},
    {.input = DriveInput::Sections,
     .kind = InputKind::Profile,
     .key = "sections",
     .label = "sections",
     .unit = "m",
     .ruleWords = "or --length and --lift",
     .empty = "one of the length and the lift",
     .metavar = "\"L:H ...\"",
     .help = "tail to head, each LENGTH:LIFT in m"},
    {.input = DriveInput::TakeUp,
     .kind = InputKind::Profile,
     .key = "take_up",
     .label = "take-up",
     .metavar = "drive|tail",
     .help = "where the gravity take-up hangs"},
}};

constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        if (kInputs[i].input != static_cast<DriveInput>(i)) {
            return false;
        }
    }
    return true;
}
static_assert(inEnumOrder(), "the table is indexed by DriveInput");

} // namespace

bool InputRange::holds(double x) const {
    if (standardWidths) {
        return std::find(StandardBeltWidths.begin(), StandardBeltWidths.end(), x) !=
               StandardBeltWidths.end();
    }
    const bool aboveLow = lowExcluded ? x > low : x >= low;
    const bool belowHigh = highExcluded ? x < high : x <= high;
    return aboveLow && belowHigh && (!whole || x == std::floor(x));
}

std::string rangeText(const InputRange& r, std::string_view unit) {
    if (r.standardWidths) {
        std::string widths;
        for (auto it = StandardBeltWidths.rbegin(); it != StandardBeltWidths.rend(); ++it) {
            widths += (widths.empty() ? "" : ", ") + std::to_string(*it);
        }
        return "of standard widths " + withUnit(widths, unit);
    }
    if (std::isinf(r.high)) {
        const std::string low = withUnit(shortestText(r.low), unit);
        return r.lowExcluded ? "above " + low : low + " and above";
    }
    std::string text = shortestText(r.low) + " to " + withUnit(shortestText(r.high), unit);
    if (r.lowExcluded && r.highExcluded) {
        text += ", ends excluded";
    } else if (r.highExcluded) {
        text += ", " + shortestText(r.high) + " excluded";
    } else if (r.lowExcluded) {
        text += ", " + shortestText(r.low) + " excluded";
    }
    if (r.whole) {
        text += ", whole numbers";
    }
    return text;
}

std::string presetText(const InputPreset& preset, std::string_view figure, std::string_view unit) {
    std::string text = withUnit(figure, unit);
    if (!preset.meaning.empty()) {
        text += "  ";
        text += preset.meaning;
    }
    if (!preset.condition.empty()) {
        text += ", ";
        text += preset.condition;
    }
    return text;
}

const std::array<InputRow, kDriveInputCount>& inputTable() {
    return kInputs;
}

} // namespace beltsizer::drive
