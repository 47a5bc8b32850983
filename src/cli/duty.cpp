// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/duty.h"

#include "cli/shown_text.h"
#include "shell/errortext.h"

#include <algorithm>

namespace beltsizer::cli {

namespace {

// An input that stops the run, already named.
struct InputError {
    std::string message;
};

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

Real readInput(std::string_view name, const DutyText& input) {
    try {
        return parseDecimal(input.text, input.separator);
    } catch (const ConversionError&) {
        throw InputError{std::string(name) + ": " + notANumber(input.text)};
    }
}

// The first standard width, in the order the search computes them, whose model fails.
std::optional<std::int32_t> faultingWidth(const SizingInputs& in) {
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
    const auto B = faultingWidth(in);
    return B ? "width (at " + formatInteger(*B) + " mm)" : std::string("width");
}

std::string volumeStep(const DutyText& density) {
    return "volume (capacity \u00f7 density " + shownText(trimmed(density.text)) + ")";
}

} // namespace

std::optional<Real> troughAngleOf(std::string_view text, char32_t separator) {
    try {
        const Real angle = parseDecimal(text, separator);
        if (std::find(kTroughAngles.begin(), kTroughAngles.end(), angle) != kTroughAngles.end()) {
            return angle;
        }
    } catch (const ConversionError&) {
    }
    return std::nullopt;
}

std::string notATroughAngle(std::string_view text) {
    return quotedText(text) + " is not a trough angle: 20, 25, 30, 35, 40 or 45";
}

std::string notANumber(std::string_view text) {
    return quotedText(text) + " is not a valid floating point value";
}

DutyResult sizeDuty(const DutyTexts& texts) {
    WidthSearch search;
    return sizeDuty(texts, search);
}

DutyResult sizeDuty(const DutyTexts& texts, WidthSearch& search) {
    DutyResult result;
    const std::optional<Real> trough = troughAngleOf(texts.trough.text, texts.trough.separator);
    if (!trough) {
        result.error = errorBoxMessage("trough: " + notATroughAngle(texts.trough.text));
        return result;
    }
    SizingState state;
    setStartupValues(state);
    state.troughAngle = *trough;
    bool volumeStepReached = false;
    try {
        state.requiredCapacity = readInput("capacity", texts.capacity);
        state.beltSpeed = readInput("speed", texts.speed);
        state.density = readInput("density", texts.density);
        state.surchargeAngle = readInput("surcharge", texts.surcharge);
        result.inputs = inputsOf(state);
        const WidthSearch::Selection selection = search.selectWithCapacity(result.inputs);
        result.selectedWidth = selection.width;
        result.capacityAtWidth = selection.capacity;
        result.width = result.selectedWidth == 0 ? std::string(kNoWidthText)
                                                 : formatInteger(result.selectedWidth);
        volumeStepReached = true;
        result.volume = volumeFlowText(state);
        result.volumeValue = state.requiredCapacity / state.density;
    } catch (const InputError& e) {
        result.inputs = inputsOf(state);
        result.error = errorBoxMessage(e.message);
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
