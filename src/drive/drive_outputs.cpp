// SPDX-License-Identifier: GPL-3.0-or-later
#include "drive/drive_outputs.h"

#include "drive/drive_tables.h"
#include "drive/number_text.h"

namespace beltsizer::drive {

namespace {

using R = DriveResult;

// Stands only in the capacity row. The slope factor and the difference have no such text, so on a
// steep incline this one line explains all three missing figures.
constexpr std::string_view kSteeperThanSurcharge =
    "none: the incline is steeper than the surcharge angle";

// Turns a member of DriveResult into a plain function, one instance per member, so that the
// constant tables can hold its address. Every numeric kind fits the one signature: a double or an
// int is wrapped, and an optional keeps its emptiness, so a missing rating stays missing instead
// of becoming 0.
template <auto member> std::optional<double> figure(const R& r) {
    return r.*member;
}
// The same for the members of r.iso, which a pointer to a member of DriveResult cannot reach.
template <auto member> std::optional<double> isoFigure(const R& r) {
    return r.iso.*member;
}

// The short word for programs. The row's words for people come from the same t2GovernedBy, so the
// two cannot disagree.
std::string_view governedBy(const R& r) {
    return tensionMinimumName(r.t2GovernedBy);
}
std::string_view governedByInWords(const R& r) {
    return governingMinimumText(r.t2GovernedBy);
}

// A driving pulley pulls the carrying run in; a braking one holds the return run back, and
// the load's weight pulls that side tight.
std::string_view tightSideInWords(const R& r) {
    // F_U is T1 − T2, so its sign alone tells which side is tighter: with T1 = 12000 N and T2 =
    // 3000 N it is +9000 N and T1 is named. Zero, where both are equal, counts as driving. The
    // force is that of the full case.
    return r.peripheralForce >= 0 ? "T1, carrying side (the drive pulls)"
                                  : "T2, return side (the drive brakes)";
}

// A figure that always exists, rounded for people.
constexpr DriveOutput figureOf(std::string_view key, std::string_view label, std::string_view unit,
                               int decimals, std::optional<double> (*number)(const R&)) {
    // A row made here has no absent text and no negative label: a missing figure drops its line,
    // and a negative one keeps its sign under the usual label. Rows that need either are written
    // out member by member below.
    return {.key = key, .label = label, .unit = unit, .decimals = decimals, .number = number};
}

// The order here is the order of output. A row needs either a number or words, since shownOutput
// calls one of them; a row with a word for programs carries words as well.
constexpr std::array<DriveOutput, kDriveOutputCount> kOutputs{{
    figureOf("inclination_deg", "Incline δ", "°", 2, figure<&R::inclination>),
    figureOf("load_mass_kg_m", "Load q_G", "kg/m", 2, figure<&R::loadMass>),
    figureOf("idler_mass_carry_kg_m", "Carrying idlers q_RO", "kg/m", 2,
             figure<&R::carryIdlerMassPerM>),
    figureOf("idler_mass_return_kg_m", "Return idlers q_RU", "kg/m", 2,
             figure<&R::returnIdlerMassPerM>),
    figureOf("belt_mass_kg_m", "Belt q_B", "kg/m", 2, figure<&R::beltMass>),
    figureOf("length_coefficient", "Length coefficient C", "", 2, figure<&R::lengthCoefficient>),
    figureOf("main_resistance_n", "Main resistance F_H", "N", 2, figure<&R::mainResistance>),
    figureOf("secondary_resistance_n", "Secondary resistances F_N", "N", 2,
             figure<&R::secondaryResistance>),
    figureOf("slope_resistance_n", "Slope resistance F_St", "N", 2, figure<&R::slopeResistance>),
    figureOf("special_resistance_n", "Special resistances F_S", "N", 2,
             figure<&R::specialResistance>),
    figureOf("peripheral_force_n", "Peripheral force F_U", "N", 2, figure<&R::peripheralForce>),
    figureOf("pulley_power_kw", "Power at the pulley P_A", "kW", 2, figure<&R::pulleyPower>),
    {.key = "motor_power_kw",
     .label = "Motor power P_M",
     .unit = "kW",
     .decimals = 2,
     .number = figure<&R::motorPower>,
     // A motor that brakes gives power back.
     .negativeLabel = "Braking power",
     .negativeNote = "(regenerative)"},
    {.key = "motor_rating_kw",
     .label = "Motor rating",
     .unit = "kW",
     .decimals = kAsTheSeries,
     .number = figure<&R::motorRating>,
     .absent = kMotorAboveSeries},
    figureOf("pulley_torque_nm", "Pulley torque", "N·m", 0, figure<&R::pulleyTorque>),
    figureOf("pulley_speed_rpm", "Pulley speed", "rpm", 1, figure<&R::pulleySpeed>),
    figureOf("wrap_factor", "Wrap factor e^(μφ)", "", 4, figure<&R::wrapFactor>),
    // Named by place: which of the two is the tight side depends on the drive.
    figureOf("t1_n", "T1, carrying side at the drive pulley", "N", 0, figure<&R::t1>),
    figureOf("t2_n", "T2, return side", "N", 0, figure<&R::t2>),
    figureOf("t3_n", "Tail T3", "N", 0, figure<&R::t3>),
    {.label = "Tight side", .words = tightSideInWords},
    {.key = "t2_governed_by",
     .label = "T2 governed by",
     .word = governedBy,
     .words = governedByInWords},
    figureOf("takeup_mass_kg", "Take-up mass", "kg", 0, figure<&R::takeupMass>),
    figureOf("max_tension_n", "Highest tension", "N", 0, figure<&R::maxTension>),
    figureOf("belt_strength_n_mm", "Belt strength needed", "N/mm", 1, figure<&R::beltStrength>),
    {.key = "belt_rating_n_mm",
     .label = "Belt rating",
     .unit = "N/mm",
     .decimals = kAsTheSeries,
     .number = figure<&R::beltRating>,
     .absent = kBeltAboveTextile},
    {.key = "iso_capacity_t_h",
     .label = "ISO 5048 capacity",
     .unit = "t/h",
     .decimals = 2,
     .number = isoFigure<&IsoCapacity::capacity>,
     .absent = kSteeperThanSurcharge},
    // Left out with the capacity: the incline is too steep for a slope factor.
    figureOf("iso_slope_factor", "ISO slope factor k", "", 4, isoFigure<&IsoCapacity::slopeFactor>),
    figureOf("iso_difference_percent", "ISO difference to this model", "%", 1,
             isoFigure<&IsoCapacity::differencePercent>),
}};

// The outputs for programs: figures in full precision, so no decimals for people.
template <auto member> std::optional<double> count(const R& r) {
    // The size goes through double because every figure of the table does; counts of this size are
    // exact in it.
    return static_cast<double>((r.*member).size());
}
// For the members that are a TensionPlace: its position along the conveyor, while runOf names the
// run it lies on.
template <auto member> std::optional<double> placeOf(const R& r) {
    return (r.*member).at;
}
template <auto member> std::optional<std::string> runOf(const R& r) {
    return std::string(runName((r.*member).run));
}
// The member is an index into cases, not a case. The checked at() throws on a result whose cases
// were never filled, where [] would read past the end.
template <auto member> std::optional<std::string> caseAt(const R& r) {
    return caseName(r.cases.at(r.*member).loadCase);
}
template <auto member> std::optional<std::string> caseIfAny(const R& r) {
    // Tests whether there is an index, not its value: index 0 is a real case and must still be
    // named. Without an index there is no name.
    if (const auto& index = r.*member) {
        return caseName(r.cases.at(*index).loadCase);
    }
    return std::nullopt;
}
std::optional<std::string> takeUpPlace(const R& r) {
    return std::string(takeUpName(r.takeUp));
}
std::optional<std::string> t2GoverningCase(const R& r) {
    // The explicit optional gives both branches of the conditional a common type; a bare string
    // and nullopt have none.
    return r.t2GoverningCase ? std::optional(caseName(*r.t2GoverningCase)) : std::nullopt;
}
// The lowest tension is held only inside its TensionPlace, so figure cannot read it. The highest
// has a plain member of its own, maxTension, beside its place.
std::optional<double> minTension(const R& r) {
    return r.minTension.tension;
}

// Leaves label and unit empty and decimals at 0. Such a row is not meant for shownOutput, which
// would round the figure to a whole number and show it without a name.
constexpr DriveOutput programFigure(std::string_view key,
                                    std::optional<double> (*number)(const R&)) {
    return {.key = key, .number = number};
}
// The name is an owned string, unlike the views in word and words, because some names are put
// together for the result at hand, such as a case that carries a curve number. A row made here has
// no number, so it must be read through name.
constexpr DriveOutput programName(std::string_view key,
                                  std::optional<std::string> (*name)(const R&)) {
    return {.key = key, .name = name};
}

// The length must equal the number of rows: one too many does not compile, but one too few leaves
// a blank row at the end, with no key and no function to call.
constexpr std::array<DriveOutput, kProgramOutputCount> kProgramOutputs{{
    programFigure("sections_count", count<&R::sections>),
    programFigure("total_length_m", figure<&R::totalLength>),
    programFigure("total_lift_m", figure<&R::totalLift>),
    programFigure("steepest_section", figure<&R::steepestSection>),
    programFigure("steepest_inclination_deg", figure<&R::steepestInclination>),
    programName("takeup_position", takeUpPlace),
    programFigure("takeup_tension_n", figure<&R::takeupTension>),
    programName("t2_governing_case", t2GoverningCase),
    programFigure("t2_governing_section", figure<&R::t2GoverningSection>),
    programFigure("cases_count", count<&R::cases>),
    programName("governing_case", caseAt<&R::governingCase>),
    programFigure("t_max_at_m", placeOf<&R::maxTensionPlace>),
    programName("t_max_run", runOf<&R::maxTensionPlace>),
    programFigure("t_min_n", minTension),
    programFigure("t_min_at_m", placeOf<&R::minTension>),
    programName("t_min_run", runOf<&R::minTension>),
    programName("t_min_case", caseAt<&R::minTensionCase>),
    programFigure("driving_power_kw", figure<&R::drivingPower>),
    programName("driving_case", caseAt<&R::drivingCase>),
    programFigure("regenerative_power_kw", figure<&R::regenerativePower>),
    programName("regenerative_case", caseIfAny<&R::regenerativeCase>),
    programName("motor_case", caseAt<&R::motorCase>),
    programFigure("curves_count", count<&R::curves>),
    programFigure("concave_min_radius_m", figure<&R::concaveMinRadius>),
    programFigure("concave_min_radius_at_m", figure<&R::concaveMinRadiusAt>),
}};

std::string figureText(const DriveOutput& output, double x) {
    // The marker is −1, not a count of decimals, so it has to be caught before fixedText. A rating
    // of 7.5 stays "7.5" and 11 stays "11", whatever the other rows round to.
    if (output.decimals == kAsTheSeries) {
        return shortestText(x);
    }
    return fixedText(x, output.decimals);
}

// Counts at compile time the rows that programs read. A row forgotten in kOutputs would be filled
// in blank, without a key, so the count falls short and the assertion below stops the build. A new
// row therefore means changing the constants in the header too.
constexpr std::size_t keyedCount() {
    std::size_t keyed = 0;
    for (const DriveOutput& output : kOutputs) {
        keyed += output.key.empty() ? 0 : 1;
    }
    return keyed;
}
static_assert(keyedCount() == kKeyedDriveOutputCount);

} // namespace

const std::array<DriveOutput, kDriveOutputCount>& driveOutputs() {
    return kOutputs;
}

const std::array<DriveOutput, kProgramOutputCount>& programOutputs() {
    return kProgramOutputs;
}

std::string warningKeys(const DriveResult& r) {
    std::string keys;
    for (const DriveWarning& w : r.warnings) {
        // The space goes before each key but the first, so there is none at either end, and no
        // warnings give an empty string. The keys keep the order of r.warnings.
        keys += keys.empty() ? "" : " ";
        keys += warningKey(w.kind);
    }
    return keys;
}

std::optional<ShownOutput> shownOutput(const DriveOutput& output, const DriveResult& r) {
    // Words come first because such rows have no number function, and calling the null pointer
    // below would be undefined.
    if (output.words != nullptr) {
        return ShownOutput{output.label, std::string(output.words(r))};
    }
    if (const std::optional<double> x = output.number(r)) {
        // Only a row with a negativeLabel turns the sign into words: a motor power of −17.99
        // becomes "Braking power", "17.99" and "kW (regenerative)". The sign is dropped since the
        // label already says it. Any other negative figure, such as a falling slope's resistance,
        // falls through and keeps its minus.
        if (*x < 0 && !output.negativeLabel.empty()) {
            return ShownOutput{output.negativeLabel, figureText(output, -*x),
                               std::string(output.unit) + " " + std::string(output.negativeNote)};
        }
        return ShownOutput{output.label, figureText(output, *x), std::string(output.unit)};
    }
    // Reached only when the figure does not exist. Without a text for that, the caller gets
    // nothing and leaves the line out.
    if (output.absent.empty()) {
        return std::nullopt;
    }
    // No unit here: the text stands in place of the value, and "kW" after it would make no sense.
    return ShownOutput{output.label, std::string(output.absent)};
}

} // namespace beltsizer::drive
