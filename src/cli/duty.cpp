// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/duty.h"

#include "cli/shown_text.h"
#include "engine/sizing.h"
#include "numbers/errortext.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>

namespace beltsizer::cli {

namespace {

// Reads capacity, speed, density and surcharge into the record in that order; the first that
// is not a number stops the reading, and its message (naming it) is given.
std::optional<std::string> readInputs(const DutyTexts& texts, SizingState& state) {
    // These names begin the messages, and their order is the order of reading: with both speed and
    // density unreadable, only speed is reported.
    const std::array<std::pair<std::string_view, const DutyText*>, 4> inputs{{
        {"capacity", &texts.capacity},
        {"speed", &texts.speed},
        {"density", &texts.density},
        {"surcharge", &texts.surcharge},
    }};
    // Matched to the names above by index alone, so the two lists must be changed together.
    const std::array<Real*, 4> values{&state.requiredCapacity, &state.beltSpeed, &state.density,
                                      &state.surchargeAngle};
    for (std::size_t k = 0; k < inputs.size(); ++k) {
        const auto& [name, input] = inputs[k];
        try {
            *values[k] = parseDecimal(input->text, input->separator);
        } catch (const ConversionError&) {
            // Fields after the failing one are left untouched and keep the value the caller put
            // there before the reading.
            return std::string(name) + ": " + notANumber(input->text);
        }
    }
    return std::nullopt;
}

// The first standard width, in the order the search computes them, whose model fails.
std::optional<std::int32_t> faultingWidth(const SizingInputs& in) {
    // Repeats the widths one by one only to see which throws; the models themselves are dropped.
    // The order must stay that of the search, or another width than the one that stopped it could
    // be named.
    for (const std::int32_t B : StandardBeltWidths) {
        try {
            modelForWidth(in, B);
        } catch (const ArithmeticFault&) {
            return B;
        }
    }
    return std::nullopt;
}

std::string widthStep(const SizingInputs& in) {
    // Falls back to plain "width" when no single width fails on its own.
    const auto B = faultingWidth(in);
    return B ? "width (at " + formatInteger(*B) + " mm)" : std::string("width");
}

// Quotes the density as it was typed, less the spaces around it, rather than the number read from
// it.
std::string volumeStep(const DutyText& density) {
    return "volume (capacity \u00f7 density " + shownText(trimmed(density.text)) + ")";
}

} // namespace

std::optional<Real> troughAngleOf(std::string_view text, char32_t separator) {
    try {
        const Real angle = parseDecimal(text, separator);
        // Compared as a number and for exact equality: "30" and "30.0" both name 30, while "30.5"
        // gives nothing, just as a text that is not a number does.
        if (std::find(kTroughAngles.begin(), kTroughAngles.end(), angle) != kTroughAngles.end()) {
            return angle;
        }
    } catch (const ConversionError&) {
    }
    return std::nullopt;
}

std::string notATroughAngle(std::string_view text) {
    return quotedText(text) + " is not a trough angle: " + troughAngleList();
}

std::string troughAngleList() {
    std::string list;
    for (std::size_t i = 0; i < kTroughAngles.size(); ++i) {
        if (i > 0) {
            // The last angle is joined by " or " and those between by a comma; the first has
            // nothing before it.
            list += i + 1 == kTroughAngles.size() ? " or " : ", ";
        }
        list += std::to_string(kTroughAngles[i]);
    }
    return list;
}

std::string notANumber(std::string_view text) {
    return quotedText(text) + " is not a valid floating point value";
}

DutyResult sizeDuty(const DutyTexts& texts) {
    WidthSearch search;
    // A search of its own for this one call, so nothing is carried over to another duty.
    return sizeDuty(texts, search);
}

DutyResult sizeDuty(const DutyTexts& texts, WidthSearch& search) {
    DutyResult result;
    const std::optional<Real> trough = troughAngleOf(texts.trough.text, texts.trough.separator);
    if (!trough) {
        // Returned before any input is read, so `inputs` still holds its defaults.
        result.error = errorBoxMessage("trough: " + notATroughAngle(texts.trough.text));
        return result;
    }
    SizingState state;
    // The start-up values go in first and the texts over them; the other order would wipe out what
    // was read.
    setStartupValues(state);
    state.troughAngle = *trough;
    if (auto failure = readInputs(texts, state)) {
        result.inputs = inputsOf(state);
        result.error = errorBoxMessage(*failure);
        return result;
    }
    result.inputs = inputsOf(state);
    // Both steps below can throw the same fault, and this tells the handler which of them did.
    bool volumeStepReached = false;
    try {
        const WidthSearch::Selection selection = search.selectWithCapacity(result.inputs);
        result.selectedWidth = selection.width;
        result.capacityAtWidth = selection.capacity;
        // Set before the volume is tried, so a failure there still leaves the width and its
        // capacity in the result beside the error.
        result.width = result.selectedWidth == 0 ? std::string(kNoWidthText)
                                                 : formatInteger(result.selectedWidth);
        volumeStepReached = true;
        result.volume = volumeFlowText(state);
        // Follows the text, so a fault in volumeFlowText leaves both the text and the value unset.
        // A capacity of 500 at a density of 0.8 gives 625.
        result.volumeValue = state.requiredCapacity / state.density;
    } catch (const ArithmeticFault& e) {
        // Which width failed is found again only now, so that a run that succeeds pays
        // nothing for it.
        const std::string step =
            volumeStepReached ? volumeStep(texts.density) : widthStep(result.inputs);
        result.error = errorBoxMessage(step + ": " + e.what());
    }
    return result;
}

} // namespace beltsizer::cli
