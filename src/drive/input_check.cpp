// SPDX-License-Identifier: GPL-3.0-or-later
// The ranges of the drive inputs and their defaults, input by input in the order of the
// table, so that a default may depend on the inputs before it.
#include "drive/input_check.h"

#include "drive/drive_tables.h"
#include "drive/number_text.h"

#include <cmath>

namespace beltsizer::drive {

namespace {

// The range is a parameter of its own because take() may pass one computed from earlier inputs
// instead of the row's. The row serves only to name the input in the error.
std::optional<DriveError> check(const InputRow& row, double value, const InputRange& range) {
    if (range.holds(value)) {
        return std::nullopt;
    }
    return DriveError{.input = row.input, .value = value, .range = range};
}

// Maps the sizing rows to their fields, which have no member pointer in the table. The width falls
// to the end, so a new sizing input without a case here would be checked with the belt width's
// value.
double sizingFigure(const DriveInputs& in, DriveInput input) {
    switch (input) {
    case DriveInput::RequiredCapacity:
        return in.requiredCapacity;
    case DriveInput::BeltSpeed:
        return in.beltSpeed;
    case DriveInput::Density:
        return in.density;
    case DriveInput::SurchargeAngle:
        return in.surchargeAngle;
    case DriveInput::TroughAngle:
        return in.troughAngle;
    default:
        break;
    }
    return in.beltWidth;
}

// Checks in table order and copies nothing until every figure has passed. It must run before
// checkProfile, whose defaults and bounds read the width and the density from used.
std::optional<DriveError> checkSizing(const DriveInputs& in, DriveInputsUsed& used) {
    for (const InputRow& row : inputTable()) {
        // The other kinds need used to be filled first and are left to checkProfile.
        if (row.kind != InputKind::Sizing && row.kind != InputKind::Width) {
            continue;
        }
        if (auto e = check(row, sizingFigure(in, row.input), row.range)) {
            return e;
        }
    }
    used.requiredCapacity = in.requiredCapacity;
    used.beltSpeed = in.beltSpeed;
    used.density = in.density;
    used.surchargeAngle = in.surchargeAngle;
    used.troughAngle = in.troughAngle;
    used.beltWidth = in.beltWidth;
    return std::nullopt;
}

// The source may depend on inputs already stored in before, so the length's row must come ahead of
// any row marked BelowTableLengths. A length of exactly kShortConveyor counts as a table value,
// not an estimate.
InputSource defaultSource(const InputRow& row, const DriveInputsUsed& before) {
    switch (row.estimated) {
    case Estimated::Always:
        return InputSource::Estimate;
    case Estimated::BelowTableLengths:
        return before.length < kShortConveyor ? InputSource::Estimate : InputSource::Default;
    case Estimated::Never:
        break;
    }
    return InputSource::Default;
}

// The two choices: given, or their defaults.
void takeChoice(const InputRow& row, const DriveInputs& in, DriveInputsUsed& used) {
    // A choice is an enumerator with no range to leave, so there is no error to return. The else
    // branch takes whatever is not the material class to be the lumps.
    bool given = false;
    if (row.input == DriveInput::MaterialClass) {
        given = in.materialClass.has_value();
        used.materialClass = in.materialClass.value_or(kDefaultMaterialClass);
    } else {
        given = in.lumps.has_value();
        used.lumps = in.lumps.value_or(kDefaultLumpShare);
    }
    used.source[static_cast<std::size_t>(row.input)] =
        given ? InputSource::Given : InputSource::Default;
}

// One profile input: its default when left out, else the value given within its range.
std::optional<DriveError> take(const InputRow& row, const DriveInputs& in, DriveInputsUsed& used) {
    // The table's member pointer picks the field, so each number row must have its given pointer
    // set.
    const std::optional<double>& given = in.*row.given;
    InputSource& source = used.source[static_cast<std::size_t>(row.input)];
    source = given ? InputSource::Given : defaultSource(row, used);
    // These inputs have no default: when left out they stay without a value in used, which later
    // means "computed" or "not checked" and not zero.
    if (row.usedIfAny != nullptr) {
        used.*row.usedIfAny = given;
    } else {
        // A given value wins, then the fixed default, then the rule. A row with neither default
        // would call an empty rule here, which is why checkProfile refuses a missing length
        // beforehand.
        used.*row.used =
            given ? *given : (row.fixedDefault ? *row.fixedDefault : row.defaultRule(used));
    }
    // A default is taken without a range check; the ranges bind what the user gives.
    if (!given) {
        return std::nullopt;
    }
    // The bound may be another input's value, such as a lift within plus or minus the length, so
    // it is computed from used at this point. The value is already stored there, but checkInputs
    // drops used when an error comes back.
    return check(row, *given, row.boundBy != nullptr ? row.boundBy(used) : row.range);
}

// A section's figure out of its range, worded after the name of the sections.
DriveError sectionError(std::optional<int> section, std::string_view what, double value,
                        const InputRange& range) {
    const std::string figure =
        std::isfinite(value) ? withUnit(shortestText(value), "m") : shortestText(value);
    // Without a number the text is about the profile as a whole, as for "total length".
    std::string reason = section ? "section " + std::to_string(*section) + ": " : std::string();
    reason += std::string(what) + " " + figure + " is outside the range " + rangeText(range, "m");
    return DriveError{.input = DriveInput::Sections,
                      .value = value,
                      .range = range,
                      .reason = std::move(reason),
                      .section = section};
}

// The sections one by one, then their number and their total length, which is the
// conveyor's length.
std::optional<DriveError> checkSections(const std::vector<Section>& sections) {
    // The count is tested before the loop, so an overlong profile is refused without examining its
    // sections. An empty one does not get here, as takeSections returns first.
    if (sections.size() > kMaxSections) {
        const auto count = static_cast<double>(sections.size());
        return DriveError{.input = DriveInput::Sections,
                          .value = count,
                          .range = {1, kMaxSections},
                          .reason = std::to_string(sections.size()) +
                                    " sections are more than the " + std::to_string(kMaxSections) +
                                    " a profile may have"};
    }
    double total = 0;
    for (std::size_t j = 0; j < sections.size(); ++j) {
        const Section& s = sections[j];
        const int number = static_cast<int>(j) + 1;
        // Excluding the upper end keeps out an infinite length, which is not less than infinity.
        const InputRange length{.low = 0, .lowExcluded = true, .highExcluded = true};
        if (!length.holds(s.length)) {
            return sectionError(number, "length", s.length, length);
        }
        // The length has passed by now, so the bounds are in order. With a length of 100 m, a lift
        // of 99.9 m is accepted and one of 100 m is not.
        const InputRange lift{-s.length, s.length, true, true};
        if (!lift.holds(s.lift)) {
            return sectionError(number, "lift", s.lift, lift);
        }
        total += s.length;
    }
    // Sections that pass one by one can still fail together: two of 1 m make 2 m, below the 3 m a
    // conveyor needs. The range comes from the length's own row, so the two ways of giving a
    // length share one rule.
    const InputRange& range = inputRow(DriveInput::Length).range;
    if (!range.holds(total)) {
        return sectionError(std::nullopt, "total length", total, range);
    }
    return std::nullopt;
}

// The sections make the length and the lift; without them, the length and the lift make
// the one section.
std::optional<DriveError> takeSections(const DriveInputs& in, DriveInputs& withTotals,
                                       DriveInputsUsed& used) {
    auto& source = used.source;
    // Set before the early return below, so that the take-up has its source with or without
    // sections.
    source[static_cast<std::size_t>(DriveInput::TakeUp)] =
        in.takeUp ? InputSource::Given : InputSource::Default;
    used.takeUp = in.takeUp.value_or(kDefaultTakeUp);
    if (in.sections.empty()) {
        source[static_cast<std::size_t>(DriveInput::Sections)] = InputSource::Default;
        return std::nullopt;
    }
    if (auto e = checkSections(in.sections)) {
        return e;
    }
    double length = 0;
    double lift = 0;
    for (const Section& s : in.sections) {
        length += s.length;
        lift += s.lift;
    }
    // The totals replace any length and lift given beside the sections, and then pass through the
    // table like given values. Sections 100:5 and 50:-2 make a length of 150 m and a lift of 3 m.
    withTotals.length = length;
    withTotals.lift = lift;
    return std::nullopt;
}

std::optional<DriveError> checkProfile(const DriveInputs& given, DriveInputsUsed& used) {
    // A working copy takes the totals, leaving the caller's inputs unchanged.
    DriveInputs in = given;
    if (auto e = takeSections(given, in, used)) {
        return e;
    }
    const InputRow& length = inputRow(DriveInput::Length);
    // The length's row has no default to fall back on, so its absence must be caught before take()
    // reaches it. The error carries no value, which message() words as "required".
    if (!in.length) {
        return DriveError{.input = DriveInput::Length, .range = length.range};
    }
    // The order of the rows is the order of calculation: each default or bound reads what earlier
    // rows have put into used.
    for (const InputRow& row : inputTable()) {
        if (row.kind == InputKind::Choice) {
            takeChoice(row, in, used);
        } else if (row.kind == InputKind::Number) {
            if (auto e = take(row, in, used)) {
                return e;
            }
        }
    }
    // Built after the loop, when used.length and used.lift hold their final values, defaults
    // included.
    used.sections =
        given.sections.empty() ? std::vector<Section>{{used.length, used.lift}} : given.sections;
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

std::string DriveError::message(std::string_view name) const {
    // An error without an input comes from the calculation, so name plays no part and the figure
    // is named instead.
    if (!input) {
        return "the drive cannot be computed: the " + std::string(figure) +
               " is not a finite number";
    }
    const std::string_view unit = inputUnit(*input);
    std::string text(name.empty() ? inputLabel(*input) : name);
    // A reason replaces the range wording even when a value is present, so it is tested first.
    if (!reason.empty()) {
        return text + ": " + reason;
    }
    if (!value) {
        return text + ": required, in the range " + rangeText(range, unit);
    }
    // A value that is not a number, or an infinity, is written without a unit.
    const std::string figureText = shortestText(*value);
    return text + ": " + (std::isfinite(*value) ? withUnit(figureText, unit) : figureText) +
           " is outside the range " + rangeText(range, unit);
}

// Returns either complete inputs or the first error, never a partly filled set. The sizing goes
// first because the profile's defaults depend on it.
std::variant<DriveInputsUsed, DriveError> checkInputs(const DriveInputs& in) {
    DriveInputsUsed used; // every source "given" until a default replaces it
    if (auto e = checkSizing(in, used)) {
        return *e;
    }
    if (auto e = checkProfile(in, used)) {
        return *e;
    }
    return used;
}

// Follows the row's pointer to the value used. Rows without either pointer, among them the sizing
// figures as well as the width and the choices, give nothing.
std::optional<double> DriveInputsUsed::numberOf(DriveInput input) const {
    const InputRow& row = inputRow(input);
    if (row.used != nullptr) {
        return this->*row.used;
    }
    if (row.usedIfAny != nullptr) {
        return this->*row.usedIfAny;
    }
    return std::nullopt;
}

} // namespace beltsizer::drive
