// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing engine: the shared sizing record, the troughed-belt capacity model,
// the standard-width search and the sizing run behind the main window's "  Calc.".
#pragma once

#include "numbers/numbers.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace beltsizer {

struct SizingState {
    Real requiredCapacity = 0;      // t/h
    Real beltSpeed = 0;             // m/s
    Real density = 0;               // t/m³
    Real surchargeAngle = 0;        // degrees (θ)
    Real troughAngle = 0;           // degrees (β)
    std::int32_t selectedWidth = 0; // mm

    // Model quantities of the last computeCapacity call (cm, cm², t/h).
    Real centreRollLength = 0; // b
    Real edgeDistance = 0;     // c
    Real wingLength = 0;       // l
    Real trapezoidHeight = 0;  // h
    Real wingProjection = 0;   // w
    Real topWidth = 0;         // W
    Real surchargeRadius = 0;  // r
    Real trapezoidArea = 0;    // A1
    Real surchargeArea = 0;    // A2
    Real crossSectionArea = 0; // A
    Real capacity = 0;         // Q
};

// The one record of the process.
extern SizingState sizingState;

// Start-up values written by the main window's creation handler.
void setStartupValues();
void setStartupValues(SizingState& s);

inline constexpr std::array<std::int32_t, 9> StandardBeltWidths{2000, 1800, 1600, 1400, 1200,
                                                                1000, 800,  650,  500};

// Width text shown when no standard width carries the requirement.
inline constexpr const char* kNoWidthText = "----";

// These work on the process record.
void computeCapacity(std::int32_t B);
void selectWidth();
std::string runSizing(std::string_view capacityText, std::string_view speedText,
                      std::string_view densityText, std::string_view surchargeText);
std::string volumeFlowText();

// The same on a record of the caller's, with the decimal separator given to the run
// (sizing without the windows: each run from a record of its own).
void computeCapacity(SizingState& s, std::int32_t B);
void selectWidth(SizingState& s);
std::string runSizing(SizingState& s, std::string_view capacityText, std::string_view speedText,
                      std::string_view densityText, std::string_view surchargeText,
                      char32_t separator);
std::string volumeFlowText(const SizingState& s);

class WidthSearch;
// The run with the width search of many runs in a row: the selection and the faults are
// those of the run above, but the record's model quantities are not written (and after a
// fault its selection is 0).
std::string runSizing(SizingState& s, std::string_view capacityText, std::string_view speedText,
                      std::string_view densityText, std::string_view surchargeText,
                      char32_t separator, WidthSearch& search);

} // namespace beltsizer
