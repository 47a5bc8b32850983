// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing engine: the shared sizing record, the troughed-belt capacity model,
// the standard-width search and the sizing run behind the main window's "  Calc.".
#pragma once

#include "engine/sizing_run.h"
#include "engine/sizing_types.h"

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

// The five inputs as they stand in a sizing record.
SizingInputs inputsOf(const SizingState& s);

// These work on the process record.
void computeCapacity(std::int32_t B);
void selectWidth();
std::string runSizing(std::string_view capacityText, std::string_view speedText,
                      std::string_view densityText, std::string_view surchargeText);
std::string volumeFlowText();
// "  Calc." on the process record in its two steps, as a value: the width step reads the
// four texts and searches the widths once, keeping each width's row, and gives the run as
// far as its width; the volume step adds the volume text. Each fails as runSizing and
// volumeFlowText fail.
SizingRun runWidthStep(std::string_view capacityText, std::string_view speedText,
                       std::string_view densityText, std::string_view surchargeText);
void runVolumeStep(SizingRun& run);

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
