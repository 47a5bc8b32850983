// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/duty.h"

#include "engine/sizing.h"
#include "numbers/errortext.h"

#include <algorithm>
#include <string>

namespace beltsizer::cli {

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
    std::string message = "'";
    message += text;
    message += "' is not a trough angle: ";
    message += troughAngleList();
    return message;
}

std::string troughAngleList() {
    std::string list;
    for (std::size_t i = 0; i < kTroughAngles.size(); ++i) {
        if (i > 0) {
            list += i + 1 == kTroughAngles.size() ? " or " : ", ";
        }
        list += std::to_string(kTroughAngles[i]);
    }
    return list;
}

DutyResult sizeDuty(const DutyTexts& texts, char32_t separator) {
    WidthSearch search;
    return sizeDuty(texts, separator, search);
}

DutyResult sizeDuty(const DutyTexts& texts, char32_t separator, WidthSearch& search) {
    DutyResult result;
    const std::optional<Real> trough = troughAngleOf(texts.trough, separator);
    if (!trough) {
        result.error = errorBoxMessage(notATroughAngle(texts.trough));
        return result;
    }
    SizingState state;
    setStartupValues(state);
    state.troughAngle = *trough;
    try {
        result.width = runSizing(state, texts.capacity, texts.speed, texts.density, texts.surcharge,
                                 separator, search);
        result.volume = volumeFlowText(state);
    } catch (const ConversionError& e) {
        result.error = errorBoxMessage(e.what());
    } catch (const ArithmeticFault& e) {
        result.error = errorBoxMessage(e.what());
    }
    return result;
}

} // namespace beltsizer::cli
