// SPDX-License-Identifier: GPL-3.0-or-later
// One duty sized without the windows: the five texts as a user would type them, sized as
// one run of the main window from its start-up state, each text with its decimal separator.
// A failure names what failed: the input (by its option or column name) or the step of the
// run with the input it divides by.
#pragma once

#include "engine/capacity_table.h"
#include "engine/width_search.h"

#include <optional>
#include <string>
#include <string_view>

namespace beltsizer::cli {

// One input: its text and the decimal separator it is written with.
struct DutyText {
    std::string_view text;
    char32_t separator = U'.';
};

struct DutyTexts {
    DutyText capacity;
    DutyText speed;
    DutyText density;
    DutyText surcharge;
    DutyText trough;
};

// What the run got to: the width text ("800" or "----") once the width search finished,
// the volume text once it was computed, and on a failure what failed ("capacity: 'abc' is
// not a valid floating point value."). With them, the values: the inputs as far as they
// were read, the selected width (0 for none) with its capacity, and the unrounded volume.
struct DutyResult {
    std::string width;
    std::string volume;
    std::string error;
    SizingInputs inputs;
    std::int32_t selectedWidth = 0;
    Real capacityAtWidth = 0; // t/h
    std::optional<Real> volumeValue;
    bool ok() const { return error.empty(); }
};

// The trough angle a text names (a number equal to one of kTroughAngles), or nothing.
std::optional<Real> troughAngleOf(std::string_view text, char32_t separator);
// Why a text is not a trough angle: "'<text>' is not a trough angle: 20, 25, 30, 35, 40 or
// 45", without the error box's full stop.
std::string notATroughAngle(std::string_view text);
// The trough angles in words: "20, 25, 30, 35, 40 or 45".
std::string troughAngleList();
// Why a text is not a number: "'<text>' is not a valid floating point value", without the
// full stop.
std::string notANumber(std::string_view text);

// The trough is checked first, as the window has it chosen before the run; then the run
// reads capacity, speed, density and surcharge in that order and stops at the first
// failure, as the window's does. An input that fails is named ("capacity: ...").
// `search` may be shared by the duties of a list, which makes their searches quicker.
DutyResult sizeDuty(const DutyTexts& texts, WidthSearch& search);
DutyResult sizeDuty(const DutyTexts& texts);

} // namespace beltsizer::cli
