// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing record, the standard-width search and the sizing run. The capacity model of
// one width is in capacity_model.h, shared with the pure functions of capacity_table.h.
#include "engine/sizing.h"

#include "engine/capacity_model.h"
#include "engine/width_search.h"

#include <cmath>

namespace beltsizer {

SizingState sizingState;

namespace model {

// An argument of magnitude 2^63 or more has no usable reduction; such angles count as 0.
constexpr Real kTrigLimit = 0x1p63L;

namespace {

Real sine(Real x) {
    return std::fabs(x) >= kTrigLimit ? 0 : std::sin(x);
}

Real cosine(Real x) {
    return std::fabs(x) >= kTrigLimit ? 0 : std::cos(x);
}

Real radians(Real degrees) {
    return checkedDiv(checkedMul(degrees, kRadianFactor), 180);
}

} // namespace

Real sineOfDegrees(Real degrees) {
    return sine(radians(degrees));
}

Real cosineOfDegrees(Real degrees) {
    return cosine(radians(degrees));
}

Real sineOfDoubleDegrees(Real degrees) {
    return sine(checkedDiv(checkedMul(checkedMul(degrees, 2), kRadianFactor), 180));
}

} // namespace model

namespace {

// The angle terms of the sizing records, kept from one width (and one run) to the next.
model::AngleTerms recordAngleTerms;

} // namespace

void setStartupValues() {
    setStartupValues(sizingState);
}

// The record starts without a capacity and a speed: the window's fields give them.
void setStartupValues(SizingState& s) {
    s.requiredCapacity = 0;
    s.beltSpeed = 0;
    s.troughAngle = kStartupInputs.troughAngle;
    s.surchargeAngle = kStartupInputs.surchargeAngle;
    s.density = kStartupInputs.density;
}

SizingInputs inputsOf(const SizingState& s) {
    return {s.requiredCapacity, s.beltSpeed, s.density, s.surchargeAngle, s.troughAngle};
}

void computeCapacity(std::int32_t B) {
    computeCapacity(sizingState, B);
}

void computeCapacity(SizingState& s, std::int32_t B) {
    model::evaluateWidth(inputsOf(s), B, recordAngleTerms, s);
}

void selectWidth() {
    selectWidth(sizingState);
}

namespace {

// Every width is computed into the record, widest first; each width's row also goes into
// `table` when one is given.
void searchWidths(SizingState& s, CapacityTable* table) {
    model::selectLastCarrying(s.selectedWidth, s.requiredCapacity, [&s, table](std::size_t i) {
        computeCapacity(s, StandardBeltWidths[i]);
        if (table != nullptr) {
            table->rows[i] = {StandardBeltWidths[i], s.crossSectionArea, s.capacity};
        }
        return s.capacity;
    });
    if (table != nullptr) {
        table->selectedWidth = s.selectedWidth;
    }
}

} // namespace

void selectWidth(SizingState& s) {
    searchWidths(s, nullptr);
}

std::string runSizing(std::string_view capacityText, std::string_view speedText,
                      std::string_view densityText, std::string_view surchargeText) {
    return runSizing(sizingState, capacityText, speedText, densityText, surchargeText,
                     decimalSeparator());
}

namespace {

// Each field is stored as soon as it parses, in this order; the first text that does not
// parse ends the run with the earlier fields stored.
void readInputs(SizingState& s, std::string_view capacityText, std::string_view speedText,
                std::string_view densityText, std::string_view surchargeText, char32_t separator) {
    s.requiredCapacity = parseDecimal(capacityText, separator);
    s.beltSpeed = parseDecimal(speedText, separator);
    s.density = parseDecimal(densityText, separator);
    s.surchargeAngle = parseDecimal(surchargeText, separator);
}

std::string widthText(const SizingState& s) {
    return widthTextOf(s.selectedWidth);
}

} // namespace

std::string runSizing(SizingState& s, std::string_view capacityText, std::string_view speedText,
                      std::string_view densityText, std::string_view surchargeText,
                      char32_t separator) {
    readInputs(s, capacityText, speedText, densityText, surchargeText, separator);
    selectWidth(s);
    return widthText(s);
}

std::string runSizing(SizingState& s, std::string_view capacityText, std::string_view speedText,
                      std::string_view densityText, std::string_view surchargeText,
                      char32_t separator, WidthSearch& search) {
    readInputs(s, capacityText, speedText, densityText, surchargeText, separator);
    s.selectedWidth = 0;
    s.selectedWidth = search.select(inputsOf(s));
    return widthText(s);
}

SizingRun runWidthStep(std::string_view capacityText, std::string_view speedText,
                       std::string_view densityText, std::string_view surchargeText) {
    SizingRun run;
    readInputs(sizingState, capacityText, speedText, densityText, surchargeText,
               decimalSeparator());
    searchWidths(sizingState, &run.table);
    run.inputs = inputsOf(sizingState);
    run.widthText = widthText(sizingState);
    return run;
}

void runVolumeStep(SizingRun& run) {
    run.volumeText = volumeFlowText();
}

std::string volumeFlowText() {
    return volumeFlowText(sizingState);
}

std::string volumeFlowText(const SizingState& s) {
    return volumeFlowText(inputsOf(s));
}

} // namespace beltsizer
