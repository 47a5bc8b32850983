// SPDX-License-Identifier: GPL-3.0-or-later
// One duty sized without the windows: the five texts as a user would type them, sized as
// one run of the main window from its start-up state, with the texts' decimal separator.
#pragma once

#include "engine/capacity_table.h"
#include "engine/width_search.h"

#include <optional>
#include <string>
#include <string_view>

namespace beltsizer::cli {

struct DutyTexts {
    std::string_view capacity;
    std::string_view speed;
    std::string_view density;
    std::string_view surcharge;
    std::string_view trough;
};

// What the run got to: the width text ("800" or "----") once the width search finished,
// the volume text once it was computed, and on a failure the error box's text.
struct DutyResult {
    std::string width;
    std::string volume;
    std::string error;
    bool ok() const { return error.empty(); }
};

// The trough angle a text names (a number equal to one of kTroughAngles), or nothing.
std::optional<Real> troughAngleOf(std::string_view text, char32_t separator);
// Why a text is not a trough angle: "'<text>' is not a trough angle: 20, 25, 30, 35, 40 or
// 45", without the error box's full stop.
std::string notATroughAngle(std::string_view text);
// The trough angles in words: "20, 25, 30, 35, 40 or 45".
std::string troughAngleList();

// The trough is checked first, as the window has it chosen before the run; then the run
// reads capacity, speed, density and surcharge in that order and stops at the first
// failure, as the window's does.
// `search` may be shared by the duties of a list, which makes their searches quicker.
DutyResult sizeDuty(const DutyTexts& texts, char32_t separator, WidthSearch& search);
DutyResult sizeDuty(const DutyTexts& texts, char32_t separator);

} // namespace beltsizer::cli
