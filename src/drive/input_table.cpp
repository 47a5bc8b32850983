// SPDX-License-Identifier: GPL-3.0-or-later
// The table of the drive's inputs. Ranges and defaults are those of the published method
// and of the makers' manuals the defaults come from (see drive_tables.h).
#include "drive/input_table.h"

#include "drive/drive_tables.h"
#include "drive/input_check.h"
#include "drive/number_text.h"
#include "drive/profile.h"
#include "engine/sizing_types.h"

#include <algorithm>
#include <cmath>

namespace beltsizer::drive {

namespace {

using U = DriveInputsUsed;
using I = DriveInputs;

// Both ends belong to the range: closed(3, 20000) accepts 3 and 20000 themselves.
constexpr InputRange closed(double low, double high) {
    return {low, high};
}
// The upper end keeps its default of infinity, and marking it excluded refuses an infinite value
// while setting no other upper limit. rangeText recognises the infinite end and writes "above 0"
// instead of two bounds.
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
// Flattens the friction tables at compile time into one list, surface by surface and, within each,
// condition by condition. The size must equal the number of surfaces times the number of
// conditions. Too small a size makes the initialiser write past the array, which a constant
// expression does not allow; too large a one would leave blank presets at the end.
constexpr std::array<InputPreset, 12> kPulleyFrictionPresets = [] {
    std::array<InputPreset, 12> presets{};
    std::size_t i = 0;
    for (const PulleySurface& s : kPulleySurfaces) {
        for (std::size_t c = 0; c < kBeltConditions.size(); ++c) {
            // The surface's name goes into the meaning and the belt's condition into the
            // condition, which presetText joins with a comma.
            presets[i++] = {s.friction[c], s.name, kBeltConditions[c]};
        }
    }
    return presets;
}();
// Presets with an empty meaning are written by presetText as the bare figure with its unit.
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
    // Both ends are excluded, so a conveyor 200 m long takes lifts between -200 m and 200 m but
    // neither bound. The length must already be in u, which the order of the table sees to.
    return {-u.length, u.length, true, true};
}
// Skirt boards may run the whole conveyor: at 50 m of length the range is 0 to 50 m, both ends
// included. Like the lift's range, it needs the length stored first.
InputRange skirtLengthRange(const U& u) {
    return closed(0, u.length);
}
// From a tenth of the belt width to all of it, divided from the whole millimetres so that a
// bound reads as its decimals (0.065 m).
InputRange skirtWidthRange(const U& u) {
    // A 650 mm belt allows 0.065 m to 0.65 m. The two divisors also turn the millimetres of the
    // width into the metres of the skirt width. The default of two thirds of the width, 0.433 m
    // for that belt, lies between these bounds.
    return closed(u.beltWidth / 10000.0, u.beltWidth / 1000.0);
}

// The order is a rule, not a matter of layout. inputRow users rely on the position, and a
// defaultRule or boundBy may read only what earlier rows have stored: the length coefficient and
// skirt length need the length, the spacings and masses the belt width. A number row needs given
// and either used or usedIfAny; with used it also needs fixedDefault or defaultRule, the length
// excepted because checkProfile demands it first. Where boundBy is set, boundWords must say the
// same range in words, since the description shows the words and the check calls the function.
constexpr std::array<InputRow, kDriveInputCount> kInputs{{
    {.input = DriveInput::RequiredCapacity,
     .kind = InputKind::Sizing,
     .key = "capacity",
     .label = "required capacity",
     .unit = "t/h",
     .symbol = "Q_m",
     .meaning = "the mass flow the conveyor must carry, from the sizing",
     .source = "the sizing",
     // An empty belt is a duty as well: the drive's figures without load.
     .range = {.low = 0, .highExcluded = true}},
    {.input = DriveInput::BeltSpeed,
     .kind = InputKind::Sizing,
     .key = "speed",
     .label = "belt speed",
     .unit = "m/s",
     .symbol = "v",
     .meaning = "the belt speed, from the sizing",
     .source = "the sizing",
     .range = above(0)},
    {.input = DriveInput::Density,
     .kind = InputKind::Sizing,
     .key = "density",
     .label = "bulk density",
     .unit = "t/m³",
     .symbol = "ρ",
     .meaning = "the bulk density of the material, from the sizing",
     .source = "the sizing",
     .range = above(0)},
    {.input = DriveInput::SurchargeAngle,
     .kind = InputKind::Sizing,
     .key = "surcharge",
     .label = "surcharge angle",
     .unit = "°",
     .symbol = "β",
     .meaning = "the angle of the load's surface across the belt, from the sizing",
     .source = "the sizing",
     .range = {0, 90, false, true}},
    {.input = DriveInput::TroughAngle,
     .kind = InputKind::Sizing,
     .key = "trough",
     .label = "trough angle",
     .unit = "°",
     .symbol = "λ",
     .meaning = "the angle of the wing rolls of the three-roll idler set, from the sizing",
     .source = "the sizing",
     .range = closed(0, 90)},
    {.input = DriveInput::BeltWidth,
     .kind = InputKind::Width,
     .key = "belt_width",
     .label = "belt width",
     .unit = "mm",
     .symbol = "B",
     .meaning = "the belt width the drive is computed for",
     .source = "DIN 22101, its standard widths",
     .range = {.standardWidths = true},
     .ruleWords = "the width the sizing selects",
     .metavar = "MM",
     .help = "a standard width:"},
    {.input = DriveInput::Length,
     .key = "length",
     .label = "conveyor length",
     .unit = "m",
     .symbol = "L",
     .meaning = "the conveyor length between the centres of the terminal pulleys",
     .source = "ISO 5048",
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
     .symbol = "H",
     .meaning = "the height of the head pulley above the tail pulley; negative for a conveyor "
                "running downhill",
     .source = "ISO 5048",
     .boundBy = liftRange,
     .boundWords = "-L to L, ends excluded",
     .fixedDefault = 0,
     .metavar = "M",
     .help = "head above tail, negative downhill",
     .given = &I::lift,
     .used = &U::lift},
    {.input = DriveInput::FrictionFactor,
     .key = "friction_factor",
     .label = "friction factor",
     .symbol = "f",
     .meaning = "the artificial friction factor: the running resistance of the idlers and of the "
                "belt and load flexing between them, as a share of the moving weight",
     .source = "ISO 5048, DIN 22101",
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
     .symbol = "C",
     .meaning = "the length coefficient that adds the secondary resistances at the loading point "
                "and the pulleys to the main resistance",
     .source = "ISO 5048",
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
     .symbol = "a_o",
     .meaning = "the distance between the carrying idler sets",
     .source = "belt makers' design manuals",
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
     .symbol = "a_u",
     .meaning = "the distance between the return idlers",
     .source = "belt makers' design manuals",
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
     .symbol = "m_RO",
     .meaning = "the rotating mass of one carrying idler set (all its rolls)",
     .source = "idler makers' catalogues",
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
     .symbol = "m_RU",
     .meaning = "the rotating mass of one return idler",
     .source = "idler makers' catalogues",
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
     .symbol = "q_B",
     .meaning = "the mass of one metre of belt",
     .source = "belt makers' design manuals",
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
     .symbol = "φ",
     .meaning = "the angle the belt wraps round the drive pulley (or pulleys)",
     .source = "ISO 5048, DIN 22101",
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
     .symbol = "μ",
     .meaning = "the friction between the belt and the drive pulley's surface",
     .source = "DIN 22101, belt makers' design manuals",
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
     .symbol = "η",
     .meaning =
         "the efficiency of the gearbox, couplings and motor between the motor and the pulley",
     .source = "makers' figures",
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
     .symbol = "(h/a)_adm",
     .meaning = "the belt sag between two idlers allowed, as a share of their distance",
     .source = "DIN 22101",
     .range = closed(0.2, 5),
     .fixedDefault = 1,
     .metavar = "PERCENT",
     .help = "allowed belt sag between idlers",
     .given = &I::sag,
     .used = &U::sag},
    {.input = DriveInput::SafetyFactor,
     .key = "safety_factor",
     .label = "safety factor",
     .symbol = "S",
     .meaning = "the ratio of the belt's breaking strength to its highest working tension",
     .source = "DIN 22101, belt makers' design manuals",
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
     .symbol = "D",
     .meaning = "the diameter of the drive pulley, for its torque and speed",
     .source = "DIN 22101",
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
     .symbol = "T_2",
     .meaning = "the tension on the slack side set by the take-up; left empty, the least tension "
                "that grips and keeps the sag",
     .source = "ISO 5048",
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
     .symbol = "l_b",
     .meaning = "the length of the skirt boards beyond the loading point",
     .source = "ISO 5048",
     .boundBy = skirtLengthRange,
     .boundWords = "0 to L",
     .fixedDefault = 0,
     .metavar = "M",
     .help = "skirt boards beyond the loading point, 0 to the length",
     .given = &I::skirtLength,
     .used = &U::skirtLength},
    {.input = DriveInput::SkirtWidth,
     .key = "skirt_width",
     .label = "skirt width",
     .unit = "m",
     .symbol = "b_1",
     .meaning = "the clear width between the skirt boards",
     .source = "ISO 5048",
     .boundBy = skirtWidthRange,
     .boundWords = "B/10 to B",
     .defaultRule = [](const U& u) { return 2.0 * u.beltWidth / 3000.0; },
     .ruleWords = "2/3 of the belt width",
     .metavar = "M",
     .help = "clear width between the skirt boards",
     .given = &I::skirtWidth,
     .used = &U::skirtWidth},
    {.input = DriveInput::Cleaners,
     .key = "cleaners",
     .label = "belt cleaners",
     .symbol = "n",
     .meaning = "the number of belt cleaners (scrapers) bearing on the belt",
     .source = "ISO 5048",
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
     .symbol = "F_S",
     .meaning = "further special resistances the method does not count (ploughs, tilted idlers)",
     .source = "ISO 5048",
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
     .symbol = "",
     .meaning = "how abrasive and lumpy the material is, for the recommended largest belt speed",
     .source = "belt makers' design manuals",
     .help = "material class for the recommended belt speed"},
    {.input = DriveInput::Lump,
     .key = "lump",
     .label = "largest lump",
     .unit = "mm",
     .symbol = "k",
     .meaning = "the largest lump's edge, for the check of the belt width",
     .source = "DIN 22101",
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
     .symbol = "",
     .meaning = "whether the largest lumps are a few (at most 10 % of the load) or all of it",
     .source = "DIN 22101",
     .help = "share of the largest lumps"},
    {.input = DriveInput::Sections,
     .kind = InputKind::Profile,
     .key = "sections",
     .label = "sections",
     .unit = "m",
     .symbol = "L_i:H_i",
     .meaning = "the profile from the tail to the head, each section's length and lift, in "
                "place of one length and lift",
     .source = "DIN 22101",
     .ruleWords = "or --length and --lift",
     .empty = "one of the length and the lift",
     .metavar = "\"L:H ...\"",
     .help = "tail to head, each LENGTH:LIFT in m"},
    {.input = DriveInput::TakeUp,
     .kind = InputKind::Profile,
     .key = "take_up",
     .label = "take-up",
     .meaning = "where the gravity take-up hangs: at the drive, on the slack side, or at the tail",
     .source = "DIN 22101",
     .metavar = "drive|tail",
     .help = "where the gravity take-up hangs"},
}};

// Compares each row's input with its own position. It is constexpr so that the assertion below can
// run it during compilation, and a row moved or inserted at the wrong place stops the build.
constexpr bool inEnumOrder() {
    for (std::size_t i = 0; i < kInputs.size(); ++i) {
        if (kInputs[i].input != static_cast<DriveInput>(i)) {
            return false;
        }
    }
    return true;
}
// Without this, a misplaced row would give one input the range, the default and the label of
// another with no sign of it at run time. Code that indexes by DriveInput, as the source array in
// DriveInputsUsed does, counts on the same order.
static_assert(inEnumOrder(), "the table is indexed by DriveInput");

} // namespace

// The one test of a value against a range. A value that is not a number fails it whatever the
// flags, because its comparisons with the bounds, or with a standard width, are false. Callers
// therefore need no separate test for it.
bool InputRange::holds(double x) const {
    // For a standard width the bounds and the other flags play no part; the value must equal an
    // entry of the list. The widths are whole millimetres, which a double holds exactly, so
    // comparing for equality is sound: 650 is found and 700 is not.
    if (standardWidths) {
        return std::find(StandardBeltWidths.begin(), StandardBeltWidths.end(), x) !=
               StandardBeltWidths.end();
    }
    // Each end has its own flag, so a range can be open on one side. The lump's range of 0 to 2000
    // with the low end excluded refuses 0 and accepts 2000.
    const bool aboveLow = lowExcluded ? x > low : x >= low;
    const bool belowHigh = highExcluded ? x < high : x <= high;
    // The whole-number test adds to the bounds and does not replace them. For the cleaners' range
    // of 0 to 10, 2.5 lies inside but differs from its floor of 2 and is refused, while 3 passes.
    return aboveLow && belowHigh && (!whole || x == std::floor(x));
}

// Words a range so that it can follow "outside the range" in an error or "Range:" in a
// description. It has to agree with holds(): a flag added to the one needs its words in the other.
std::string rangeText(const InputRange& r, std::string_view unit) {
    if (r.standardWidths) {
        std::string widths;
        // The list is walked backwards so that the widths read from the narrowest to the widest.
        for (auto it = StandardBeltWidths.rbegin(); it != StandardBeltWidths.rend(); ++it) {
            // The separator goes before each width but the first, so none is left hanging at the
            // end. The unit is added once, after the whole list.
            widths += (widths.empty() ? "" : ", ") + std::to_string(*it);
        }
        return "of standard widths " + withUnit(widths, unit);
    }
    // A range without an upper end is worded by its low end alone, as "above 0 N" or "0 t/h and
    // above". This must come before the text with two bounds, which would otherwise write out
    // infinity. That the infinite end is excluded is not mentioned.
    if (std::isinf(r.high)) {
        const std::string low = withUnit(shortestText(r.low), unit);
        return r.lowExcluded ? "above " + low : low + " and above";
    }
    // The unit follows the upper bound only, as in "3 to 20 000 m".
    std::string text = shortestText(r.low) + " to " + withUnit(shortestText(r.high), unit);
    // Both flags are tested together first, because either of the single tests would also be true
    // then and would name just one end. A range of 0 to 90 with the high end excluded adds "90
    // excluded"; the lift's range adds "ends excluded".
    if (r.lowExcluded && r.highExcluded) {
        text += ", ends excluded";
    } else if (r.highExcluded) {
        text += ", " + shortestText(r.high) + " excluded";
    } else if (r.lowExcluded) {
        text += ", " + shortestText(r.low) + " excluded";
    }
    // Added last, after any excluded ends, as in "0 to 10, whole numbers". A range without an
    // upper end has returned by now and does not get these words.
    if (r.whole) {
        text += ", whole numbers";
    }
    return text;
}

// The figure comes in as finished text, so the caller decides on its decimals; the preset's own
// number is not read here. Two spaces set the meaning apart from the figure, and the condition
// follows after a comma. Either part is left out when empty, without its separator.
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

// The reference is to the constant table itself, so rows and pointers to them stay valid while the
// program runs. Those who walk it, like checkSizing and checkProfile, get the inputs in the order
// in which they depend on one another.
const std::array<InputRow, kDriveInputCount>& inputTable() {
    return kInputs;
}

namespace {

// Changes the first character only if it is a plain letter from a to z, with no use of the locale.
// The first byte of a longer UTF-8 character is outside that span and is left alone, so such a
// character is not damaged. Empty text comes back empty.
std::string capitalised(std::string_view text) {
    std::string s(text);
    if (!s.empty() && s[0] >= 'a' && s[0] <= 'z')
        s[0] = static_cast<char>(s[0] - 'a' + 'A');
    return s;
}

std::string rangeLine(const InputRow& row) {
    // The words go first because rows bounded by a function, such as the lift, leave their range
    // field unset. Writing that field would describe limits that are not the ones checked.
    if (!row.boundWords.empty())
        return "Range: " + std::string(row.boundWords);
    // Choices and profile inputs have no single number to bound, so they get no line, and
    // inputDescription skips the empty text.
    if (row.kind == InputKind::Choice || row.kind == InputKind::Profile)
        return {};
    return "Range: " + rangeText(row.range, row.unit);
}

// The value taken where the input is left empty, and whether it is an estimate.
std::string defaultLine(const InputRow& row) {
    // The two choices and the take-up have their defaults as enumerators, which fixedDefault
    // cannot hold. They are therefore recognised by input and worded from the same constants that
    // checkInputs falls back on, so that text and calculation agree.
    if (row.input == DriveInput::MaterialClass)
        return "Default: " + std::string(materialClassName(kDefaultMaterialClass));
    if (row.input == DriveInput::Lumps)
        return "Default: " + std::string(lumpShareName(kDefaultLumpShare));
    if (row.input == DriveInput::TakeUp)
        return "Default: " + std::string(takeUpName(kDefaultTakeUp));
    // What an empty field means comes before any default, as for the length's "required" or the
    // slack-side tension's "computed". The sections have ruleWords too, but these are not reached
    // from here.
    if (!row.empty.empty())
        return "Left empty: " + std::string(row.empty);
    // A fixed default is written from the number that take() uses, so changing it in the table
    // changes the description as well.
    if (row.fixedDefault)
        return "Default: " + withUnit(shortestText(*row.fixedDefault), row.unit);
    // What is left has a rule or no default at all. The rule's result depends on other inputs, so
    // it can be described here but not given as a figure.
    switch (row.estimated) {
    case Estimated::Always:
        // The row's own ruleWords, just "estimate", are passed over for this fuller sentence. It
        // speaks of the belt width and the maker's figure, which suits the idler masses; another
        // input marked Always would get the same words.
        return "Default: an estimate by the belt width; the maker's figure should replace it";
    case Estimated::BelowTableLengths:
        // The limit is read from kShortConveyor, the constant defaultSource compares with, so the
        // description and the reported source change together.
        return "Default: " + std::string(row.ruleWords) + " (an estimate below " +
               shortestText(kShortConveyor) + " m)";
    case Estimated::Never:
        break;
    }
    // The sizing figures have no rule words and so get no default line. The belt width arrives
    // here as well and reads "Default: the width the sizing selects".
    return row.ruleWords.empty() ? std::string() : "Default: " + std::string(row.ruleWords);
}

} // namespace

// Builds the description as a sentence on the meaning, followed by the range, the default and the
// source, each on a line of its own if there is one. For the wrap angle these are its symbol and
// meaning, the range of 90 to 480, the default of 180 and the standards named as source.
std::string inputDescription(const InputRow& row) {
    // After a symbol and a colon the meaning keeps its small letter, as in "L: the conveyor
    // length"; without a symbol it opens the sentence and is capitalised. The two choices and the
    // take-up take the second form.
    std::string text = row.symbol.empty()
                           ? capitalised(row.meaning)
                           : std::string(row.symbol) + ": " + std::string(row.meaning);
    text += '.';
    // Both helpers return their line without a full stop or a line break, which are added here,
    // and return empty text when there is nothing to say. Testing for that avoids a line holding
    // only a full stop.
    for (const std::string& line : {rangeLine(row), defaultLine(row)}) {
        if (!line.empty())
            text += '\n' + line + '.';
    }
    if (!row.source.empty())
        text += "\nSource: " + std::string(row.source) + '.';
    return text;
}

} // namespace beltsizer::drive
