// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges of the drive inputs and their defaults. A range test is written so that it
// fails for NaN and for infinities, which therefore need no test of their own.
#include "drive/input_check.h"

#include "drive/drive_tables.h"
#include "drive/number_text.h"
#include "engine/sizing.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace beltsizer::drive {

namespace {

constexpr double kNoLimit = std::numeric_limits<double>::infinity();

struct Range {
    double low = 0;
    double high = 0;
    bool lowExcluded = false;
    bool highExcluded = false;
    bool whole = false;

    bool holds(double x) const {
        const bool aboveLow = lowExcluded ? x > low : x >= low;
        const bool belowHigh = highExcluded ? x < high : x <= high;
        return aboveLow && belowHigh && (!whole || x == std::floor(x));
    }
};

constexpr Range closed(double low, double high) {
    return {low, high, false, false, false};
}
constexpr Range above(double low) {
    return {low, kNoLimit, true, true, false};
}
constexpr Range atLeast(double low) {
    return {low, kNoLimit, false, true, false};
}

std::string rangeText(const Range& r, DriveInput input) {
    if (r.high == kNoLimit) {
        const std::string low = withUnit(shortestText(r.low), inputUnit(input));
        return r.lowExcluded ? "above " + low : low + " and above";
    }
    std::string text =
        shortestText(r.low) + " to " + withUnit(shortestText(r.high), inputUnit(input));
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

// A value that is not a number, or an infinity, is written without a unit.
DriveError outside(DriveInput input, double value, const std::string& range) {
    const std::string figure = shortestText(value);
    return {input, std::string(inputLabel(input)) + ": " +
                       (std::isfinite(value) ? withUnit(figure, inputUnit(input)) : figure) +
                       " is outside the range " + range};
}

std::optional<DriveError> check(DriveInput input, double value, const Range& r) {
    if (r.holds(value)) {
        return std::nullopt;
    }
    return outside(input, value, rangeText(r, input));
}

std::optional<DriveError> checkWidth(std::int32_t width) {
    if (std::find(StandardBeltWidths.begin(), StandardBeltWidths.end(), width) !=
        StandardBeltWidths.end()) {
        return std::nullopt;
    }
    std::string widths;
    for (auto it = StandardBeltWidths.rbegin(); it != StandardBeltWidths.rend(); ++it) {
        widths += (widths.empty() ? "" : ", ") + std::to_string(*it);
    }
    return outside(DriveInput::BeltWidth, width, "of standard widths " + widths + " mm");
}

// Fills in a value and its source, and checks a given value against its range.
class Resolver {
public:
    explicit Resolver(DriveInputsUsed& used) : used_(used) {}

    std::optional<DriveError> take(DriveInput input, double& out,
                                   const std::optional<double>& given, double fallback,
                                   const Range& r, InputSource fallbackSource) {
        if (!given) {
            out = fallback;
            sourceOf(input) = fallbackSource;
            return std::nullopt;
        }
        out = *given;
        sourceOf(input) = InputSource::Given;
        return check(input, *given, r);
    }
    std::optional<DriveError> take(DriveInput input, double& out,
                                   const std::optional<double>& given, double fallback,
                                   const Range& r) {
        return take(input, out, given, fallback, r, InputSource::Default);
    }
    std::optional<DriveError> takeOptional(DriveInput input, std::optional<double>& out,
                                           const std::optional<double>& given, const Range& r) {
        out = given;
        sourceOf(input) = given ? InputSource::Given : InputSource::Default;
        return given ? check(input, *given, r) : std::nullopt;
    }
    template <class E> void takeChoice(DriveInput input, E& out, const std::optional<E>& given) {
        out = given.value_or(out);
        sourceOf(input) = given ? InputSource::Given : InputSource::Default;
    }

private:
    InputSource& sourceOf(DriveInput input) {
        return used_.source[static_cast<std::size_t>(input)];
    }
    DriveInputsUsed& used_;
};

std::optional<DriveError> checkSizing(const DriveInputs& in) {
    // An empty belt is a duty as well: the drive's figures without load.
    if (auto e = check(DriveInput::RequiredCapacity, in.requiredCapacity, atLeast(0))) {
        return e;
    }
    if (auto e = check(DriveInput::BeltSpeed, in.beltSpeed, above(0))) {
        return e;
    }
    if (auto e = check(DriveInput::Density, in.density, above(0))) {
        return e;
    }
    if (auto e = check(DriveInput::SurchargeAngle, in.surchargeAngle, {0, 90, false, true})) {
        return e;
    }
    if (auto e = check(DriveInput::TroughAngle, in.troughAngle, closed(0, 90))) {
        return e;
    }
    return checkWidth(in.beltWidth);
}

void copySizing(const DriveInputs& in, DriveInputsUsed& used) {
    used.requiredCapacity = in.requiredCapacity;
    used.beltSpeed = in.beltSpeed;
    used.density = in.density;
    used.surchargeAngle = in.surchargeAngle;
    used.troughAngle = in.troughAngle;
    used.beltWidth = in.beltWidth;
}

std::optional<DriveError> checkLength(const DriveInputs& in, DriveInputsUsed& used) {
    const Range r = closed(3, 20000);
    if (!in.length) {
        return DriveError{DriveInput::Length, std::string(inputLabel(DriveInput::Length)) +
                                                  ": required, in the range " +
                                                  rangeText(r, DriveInput::Length)};
    }
    used.length = *in.length;
    return check(DriveInput::Length, *in.length, r);
}

// The inputs of the run and its idlers, up to the belt.
std::optional<DriveError> resolveRun(const DriveInputs& in, DriveInputsUsed& u, Resolver& r) {
    const double L = u.length;
    const std::int32_t B = u.beltWidth;
    if (auto e = r.take(DriveInput::Lift, u.lift, in.lift, 0, {-L, L, true, true})) {
        return e;
    }
    if (auto e = r.take(DriveInput::FrictionFactor, u.frictionFactor, in.frictionFactor, 0.020,
                        closed(0.010, 0.060))) {
        return e;
    }
    const InputSource tableC = L < kShortConveyor ? InputSource::Estimate : InputSource::Default;
    if (auto e = r.take(DriveInput::LengthCoefficient, u.lengthCoefficient, in.lengthCoefficient,
                        lengthCoefficientFor(L), closed(1, 10), tableC)) {
        return e;
    }
    if (auto e = r.take(DriveInput::CarrySpacing, u.carrySpacing, in.carrySpacing,
                        carrySpacingFor(B, u.density), closed(0.3, 3))) {
        return e;
    }
    if (auto e = r.take(DriveInput::ReturnSpacing, u.returnSpacing, in.returnSpacing,
                        returnSpacingFor(B), closed(0.5, 6))) {
        return e;
    }
    if (auto e = r.take(DriveInput::CarryIdlerMass, u.carryIdlerMass, in.carryIdlerMass,
                        idlerMassEstimate(B), closed(0, 500), InputSource::Estimate)) {
        return e;
    }
    if (auto e = r.take(DriveInput::ReturnIdlerMass, u.returnIdlerMass, in.returnIdlerMass,
                        idlerMassEstimate(B), closed(0, 500), InputSource::Estimate)) {
        return e;
    }
    return r.take(DriveInput::BeltMass, u.beltMass, in.beltMass, beltMassFor(B), closed(0.5, 300));
}

// The drive pulley, its motor and the belt's tension.
std::optional<DriveError> resolveDrive(const DriveInputs& in, DriveInputsUsed& u, Resolver& r) {
    if (auto e = r.take(DriveInput::Wrap, u.wrap, in.wrap, 180, closed(90, 480))) {
        return e;
    }
    if (auto e = r.take(DriveInput::PulleyFriction, u.pulleyFriction, in.pulleyFriction, 0.35,
                        closed(0.05, 1))) {
        return e;
    }
    if (auto e =
            r.take(DriveInput::Efficiency, u.efficiency, in.efficiency, 0.90, closed(0.5, 1))) {
        return e;
    }
    if (auto e = r.take(DriveInput::Sag, u.sag, in.sag, 1, closed(0.2, 5))) {
        return e;
    }
    if (auto e =
            r.take(DriveInput::SafetyFactor, u.safetyFactor, in.safetyFactor, 10, closed(3, 20))) {
        return e;
    }
    if (auto e = r.take(DriveInput::PulleyDiameter, u.pulleyDiameter, in.pulleyDiameter, 500,
                        closed(100, 3000))) {
        return e;
    }
    return r.takeOptional(DriveInput::SlackTension, u.slackTension, in.slackTension, above(0));
}

// The loading point, cleaners and other special resistances, and the material checks.
std::optional<DriveError> resolveSpecial(const DriveInputs& in, DriveInputsUsed& u, Resolver& r) {
    // Divided from the whole millimetres, so that a bound reads as its decimals (0.065 m).
    const double widthM = u.beltWidth / 1000.0;
    const double narrowest = u.beltWidth / 10000.0;
    if (auto e = r.take(DriveInput::SkirtLength, u.skirtLength, in.skirtLength, 0,
                        closed(0, u.length))) {
        return e;
    }
    if (auto e = r.take(DriveInput::SkirtWidth, u.skirtWidth, in.skirtWidth,
                        2.0 * u.beltWidth / 3000.0, closed(narrowest, widthM))) {
        return e;
    }
    if (auto e =
            r.take(DriveInput::Cleaners, u.cleaners, in.cleaners, 0, {0, 10, false, false, true})) {
        return e;
    }
    if (auto e = r.take(DriveInput::SpecialResistance, u.specialResistance, in.specialResistance, 0,
                        closed(0, 1e7))) {
        return e;
    }
    r.takeChoice(DriveInput::MaterialClass, u.materialClass, in.materialClass);
    // Three times the largest lump the widest belt carries: a figure beyond it is a slip
    // (1e308), not a lump.
    if (auto e = r.takeOptional(DriveInput::Lump, u.lump, in.lump, {0, 2000, true, false})) {
        return e;
    }
    r.takeChoice(DriveInput::Lumps, u.lumps, in.lumps);
    return std::nullopt;
}

} // namespace

std::string_view inputSourceName(InputSource s) {
    switch (s) {
    case InputSource::Given:
        return "given";
    case InputSource::Default:
        return "default";
    case InputSource::Estimate:
        break;
    }
    return "estimate";
}

std::variant<DriveInputsUsed, DriveError> checkInputs(const DriveInputs& in) {
    if (auto e = checkSizing(in)) {
        return *e;
    }
    DriveInputsUsed used; // every source "given" until a default replaces it
    copySizing(in, used);
    if (auto e = checkLength(in, used)) {
        return *e;
    }
    Resolver resolver(used);
    if (auto e = resolveRun(in, used, resolver)) {
        return *e;
    }
    if (auto e = resolveDrive(in, used, resolver)) {
        return *e;
    }
    if (auto e = resolveSpecial(in, used, resolver)) {
        return *e;
    }
    return used;
}

std::optional<double> DriveInputsUsed::numberOf(DriveInput input) const {
    const DriveInputsUsed& u = *this;
    switch (input) {
    case DriveInput::Length:
        return u.length;
    case DriveInput::Lift:
        return u.lift;
    case DriveInput::FrictionFactor:
        return u.frictionFactor;
    case DriveInput::LengthCoefficient:
        return u.lengthCoefficient;
    case DriveInput::CarrySpacing:
        return u.carrySpacing;
    case DriveInput::ReturnSpacing:
        return u.returnSpacing;
    case DriveInput::CarryIdlerMass:
        return u.carryIdlerMass;
    case DriveInput::ReturnIdlerMass:
        return u.returnIdlerMass;
    case DriveInput::BeltMass:
        return u.beltMass;
    case DriveInput::Wrap:
        return u.wrap;
    case DriveInput::PulleyFriction:
        return u.pulleyFriction;
    case DriveInput::Efficiency:
        return u.efficiency;
    case DriveInput::Sag:
        return u.sag;
    case DriveInput::SafetyFactor:
        return u.safetyFactor;
    case DriveInput::PulleyDiameter:
        return u.pulleyDiameter;
    case DriveInput::SlackTension:
        return u.slackTension;
    case DriveInput::SkirtLength:
        return u.skirtLength;
    case DriveInput::SkirtWidth:
        return u.skirtWidth;
    case DriveInput::Cleaners:
        return u.cleaners;
    case DriveInput::SpecialResistance:
        return u.specialResistance;
    case DriveInput::Lump:
        return u.lump;
    default:
        return std::nullopt;
    }
}

} // namespace beltsizer::drive
