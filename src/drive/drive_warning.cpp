// SPDX-License-Identifier: GPL-3.0-or-later
// The wording of the drive's warnings.
#include "drive/drive_warning.h"

#include "drive/number_text.h"

#include <array>
#include <cmath>

namespace beltsizer::drive {

namespace {

// Each minimum's words, in the order of TensionMinimum: its value of t2_governed_by, what it
// governs as a result row says it, and what needs it in a warning's sentence.
struct MinimumWords {
    std::string_view name;
    std::string_view governs;
    std::string_view needs;
};
// The row's position is its key: wordsOf turns the enumerator into an index, so a minimum added to
// TensionMinimum needs its row here at the same place and a larger array size.
constexpr std::array<MinimumWords, 4> kMinimumWords{{
    {"adhesion", "adhesion on the drive pulley", "adhesion on the drive pulley"},
    {"carry sag", "sag of the carrying run", "the sag of the carrying run"},
    {"return sag", "sag of the return run", "the sag of the return run"},
    {"set", "set by the take-up", "the set value"},
}};

// There is no bounds check, so m must be one of the named enumerators. The reference is to static
// storage, so the views handed out by tensionMinimumName and governingMinimumText stay valid.
const MinimumWords& wordsOf(TensionMinimum m) {
    return kMinimumWords[static_cast<std::size_t>(m)];
}

std::string millimetres(double x) {
    return fixedText(x, 0) + " mm";
}

// The ratio is requirement over capacity: 300 t/h required of a belt that carries 200 t/h reads
// "1.5 times". overload() makes this warning only for a capacity above zero, so the division has a
// real divisor.
std::string overloadText(const DriveWarning& w) {
    return "The required " + shortestText(w.limit) + " t/h is " + fixedText(w.limit / w.figure, 1) +
           " times what " + std::to_string(w.beltWidth) + " mm carries at these inputs (" +
           fixedText(w.figure, 2) + " t/h).";
}

std::string speedText(const DriveWarning& w) {
    return "The belt speed of " + fixedText(w.figure, 2) + " m/s is above the " +
           fixedText(w.limit, 2) + " m/s recommended for class " +
           std::string(materialClassName(w.materialClass)) + " material on " +
           std::to_string(w.beltWidth) + " mm belts.";
}

std::string lumpText(const DriveWarning& w) {
    const std::string_view share =
        w.lumps == LumpShare::All ? "all lumps of that size" : "few lumps of that size";
    // The needed width is rounded up, so that it never reads as the width it exceeds.
    return "The " + std::to_string(w.beltWidth) + " mm belt is narrower than the " +
           millimetres(std::ceil(w.figure)) + " that lumps of " + millimetres(w.limit) + " need (" +
           std::string(share) + ").";
}

// Where the profile has several sections, " in the full case at section 2" (without a
// section where there is none); nothing for one section.
std::string whereText(const DriveWarning& w) {
    // The empty text lets slackText and regenerativeText append the result without a test,
    // straight before the full stop. For the same reason the text below begins with a space.
    if (!w.severalSections) {
        return {};
    }
    std::string text = " in the " + caseName(w.loadCase) + " case";
    // Sections are numbered from 1, so 0 is free to mean that the warning belongs to no section.
    return w.section > 0 ? text + " at section " + std::to_string(w.section) : text;
}

// The tension a take-up fixes, by where it hangs.
std::string_view setTensionName(TakeUp t) {
    return t == TakeUp::Tail ? "tail tension" : "slack-side tension";
}

std::string inclineText(const DriveWarning& w) {
    const std::string incline = fixedText(w.figure, 1) + "°";
    // With several sections the angle stands between commas, "of section 2, 18.5°, is steeper";
    // with one it is simply "of 18.5° is steeper". The closing comma therefore belongs to the
    // first form alone.
    const std::string which = w.severalSections
                                  ? "of section " + std::to_string(w.section) + ", " + incline + ","
                                  : "of " + incline;
    return "The incline " + which + " is steeper than the surcharge angle of " +
           fixedText(w.limit, 1) +
           "°: the load may slide back, and the ISO 5048 slope factor is not defined.";
}

// The 80 m is part of the sentence and is not read from kShortConveyor, so moving that threshold
// means changing this text too. The conveyor length in w.limit is not written.
std::string estimateText(const DriveWarning& w) {
    return "Below 80 m the length coefficient " + fixedText(w.figure, 2) +
           " is an estimate from the table: ISO 5048 asks for the secondary resistances one "
           "by one.";
}

// The minimum supplies its own words through wordsOf, as in "is below the 4200 N that the sag of
// the carrying run needs".
std::string slackText(const DriveWarning& w) {
    return "The set " + std::string(setTensionName(w.takeUp)) + " of " + fixedText(w.figure, 0) +
           " N is below the " + fixedText(w.limit, 0) + " N that " +
           std::string(wordsOf(w.minimum).needs) + " needs" + whereText(w) + ".";
}

// The case is named even for one section: a steep fall can make the empty belt slip.
std::string slipText(const DriveWarning& w) {
    // The case is written directly because whereText gives nothing for a single section. Adhesion
    // is fixed in the sentence, so w.minimum is not read.
    return "The belt slips on the drive pulley in the " + caseName(w.loadCase) + " case: the set " +
           std::string(setTensionName(w.takeUp)) + " of " + fixedText(w.figure, 0) +
           " N is below the " + fixedText(w.limit, 0) + " N that adhesion needs.";
}

std::string regenerativeText(const DriveWarning& w) {
    // The figure is a magnitude: the word "brakes" carries the direction, so a negative figure
    // would say it twice.
    return "Regenerative: the drive brakes " + fixedText(w.figure, 2) + " kW" + whereText(w) + ".";
}

// The two figures swap their usual roles here: w.limit is the place of the curve and w.figure the
// radius it needs. The curve is told by its place, and its number in w.section is not written.
std::string concaveText(const DriveWarning& w) {
    return "At the concave curve at " + fixedText(w.limit, 2) + " m the belt lifts off the idlers" +
           " in the " + caseName(w.loadCase) + " case unless the radius is at least " +
           fixedText(w.figure, 2) + " m.";
}

std::string isoText(const DriveWarning& w) {
    return "On this incline the ISO 5048 capacity of " + std::to_string(w.beltWidth) + " mm is " +
           fixedText(w.figure, 2) + " t/h, below the required " + fixedText(w.limit, 2) + " t/h.";
}

} // namespace

std::string_view warningKey(DriveWarningKind kind) {
    // The order must follow DriveWarningKind, since the enumerator is the index. Programs read
    // these keys, so rewording one changes what they see, unlike a change in warningText. The
    // static array keeps the returned view valid after the call.
    static constexpr std::array<std::string_view, 10> kKeys{"overloaded",
                                                            "speed_above_limit",
                                                            "belt_narrow_for_lumps",
                                                            "incline_above_surcharge",
                                                            "length_coefficient_estimated",
                                                            "belt_slips",
                                                            "slack_tension_short",
                                                            "regenerative",
                                                            "concave_curve",
                                                            "iso_capacity_short"};
    return kKeys[static_cast<std::size_t>(kind)];
}

std::string_view tensionMinimumName(TensionMinimum m) {
    return wordsOf(m).name;
}

std::string_view governingMinimumText(TensionMinimum m) {
    return wordsOf(m).governs;
}

std::optional<DriveWarning> isoCapacityShortfall(const IsoCapacity& iso, double requiredCapacity) {
    // The absent capacity is tested first, because reading it through the pointer syntax needs a
    // value. Equality counts as short: 500 t/h against a required 500 t/h gives the warning.
    if (!iso.capacity || *iso.capacity > requiredCapacity) {
        return std::nullopt;
    }
    return DriveWarning{DriveWarningKind::IsoCapacityShort, *iso.capacity, requiredCapacity,
                        iso.width};
}

std::optional<DriveWarning> overload(std::int32_t width, double programCapacity,
                                     double requiredCapacity) {
    // Written as a negated comparison so that a capacity that is not a number leaves here along
    // with zero and negative ones. A capacity equal to the requirement still warns, with a ratio
    // of 1.0.
    if (!(programCapacity > 0) || programCapacity > requiredCapacity) {
        return std::nullopt;
    }
    return DriveWarning{DriveWarningKind::Overloaded, programCapacity, requiredCapacity, width};
}

std::string warningText(const DriveWarning& w) {
    // There is no default label, so a compiler can point out a kind that has no wording yet.
    switch (w.kind) {
    case DriveWarningKind::Overloaded:
        return overloadText(w);
    case DriveWarningKind::SpeedAboveLimit:
        return speedText(w);
    case DriveWarningKind::BeltNarrowForLumps:
        return lumpText(w);
    case DriveWarningKind::InclineAboveSurcharge:
        return inclineText(w);
    case DriveWarningKind::LengthCoefficientEstimated:
        return estimateText(w);
    case DriveWarningKind::BeltSlips:
        return slipText(w);
    case DriveWarningKind::SlackTensionShort:
        return slackText(w);
    case DriveWarningKind::Regenerative:
        return regenerativeText(w);
    case DriveWarningKind::ConcaveCurve:
        return concaveText(w);
    case DriveWarningKind::IsoCapacityShort:
        return isoText(w);
    }
    // Reached only with a value that is none of the named kinds.
    return {};
}

} // namespace beltsizer::drive
