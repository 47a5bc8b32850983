// SPDX-License-Identifier: GPL-3.0-or-later
// The troughed-belt capacity model, the standard-width search and the sizing run.
//
// Every quantity is an x87 extended value and every operation is one checked operation,
// rounded on its own, in the order written: capacities that land exactly on a required
// capacity are decided at that precision, and a fault must come from the step that
// causes it.
#include "engine/sizing.h"

#include <cmath>

namespace beltsizer {

SizingState sizingState;

namespace {

// Degrees to radians use 3.14, not pi. The decimal constants are extended literals,
// i.e. the extended values nearest to the decimals.
constexpr Real PI_APPROX = 3.14L;
constexpr Real kCentreRollFactor = 0.371L;
constexpr Real kCentreRollAllowance = 0.635L;
constexpr Real kEdgeFactor = 0.055L;
constexpr Real kEdgeAllowance = 2.286L;

// An argument of magnitude 2^63 or more has no usable reduction; such angles count as 0.
constexpr Real kTrigLimit = 0x1p63L;

Real sine(Real x) {
    return std::fabs(x) >= kTrigLimit ? 0 : std::sin(x);
}

Real cosine(Real x) {
    return std::fabs(x) >= kTrigLimit ? 0 : std::cos(x);
}

Real radians(Real degrees) {
    return checkedDiv(checkedMul(degrees, PI_APPROX), 180);
}

Real sineOfDegrees(Real degrees) {
    return sine(radians(degrees));
}

Real cosineOfDegrees(Real degrees) {
    return cosine(radians(degrees));
}

// sin(θ × 2 × 3.14 / 180), multiplied in that order.
Real sineOfDoubleDegrees(Real degrees) {
    return sine(checkedDiv(checkedMul(checkedMul(degrees, 2), PI_APPROX), 180));
}

// The width search evaluates the same four angle terms for each of its nine widths. Each
// term keeps the last angle it was given and its value, so a repeat costs a comparison:
// the value is the one the computation gives (zeros of either sign are told apart, NaN
// never matches), and an angle whose computation faults is never kept, so it faults
// again at the same step.
class AngleTerm {
public:
    constexpr explicit AngleTerm(Real (*compute)(Real)) : compute_(compute) {}
    Real operator()(Real degrees) {
        const bool same = valid_ && degrees == degrees_ &&
                          (degrees != 0 || std::signbit(degrees) == std::signbit(degrees_));
        if (!same) {
            value_ = compute_(degrees);
            degrees_ = degrees;
            valid_ = true;
        }
        return value_;
    }

private:
    Real (*compute_)(Real);
    Real degrees_ = 0;
    Real value_ = 0;
    bool valid_ = false;
};

AngleTerm sineOfTrough(sineOfDegrees);
AngleTerm cosineOfTrough(cosineOfDegrees);
AngleTerm sineOfSurcharge(sineOfDegrees);
AngleTerm sineOfDoubleSurcharge(sineOfDoubleDegrees);

} // namespace

void setStartupValues() {
    sizingState.requiredCapacity = 0;
    sizingState.beltSpeed = 0;
    sizingState.troughAngle = 35;
    sizingState.surchargeAngle = 20;
    sizingState.density = 1.25L;
}

void computeCapacity(std::int32_t B) {
    SizingState& s = sizingState;
    const Real width = B; // mm, exact
    const Real beta = s.troughAngle;
    const Real theta = s.surchargeAngle;

    // b = B × 0.371 / 10 + 0.635
    s.centreRollLength =
        checkedAdd(checkedDiv(checkedMul(width, kCentreRollFactor), 10), kCentreRollAllowance);
    // c = B × 0.055 / 10 + 2.286
    s.edgeDistance = checkedAdd(checkedDiv(checkedMul(width, kEdgeFactor), 10), kEdgeAllowance);
    // l = (B / 10 − b) / 2 − c
    s.wingLength = checkedSub(checkedDiv(checkedSub(checkedDiv(width, 10), s.centreRollLength), 2),
                              s.edgeDistance);
    // h = sin β × l
    s.trapezoidHeight = checkedMul(sineOfTrough(beta), s.wingLength);
    // w = cos β × l
    s.wingProjection = checkedMul(cosineOfTrough(beta), s.wingLength);
    // W = w × 2 + b
    s.topWidth = checkedAdd(checkedMul(s.wingProjection, 2), s.centreRollLength);
    // r = (W × 0.5) / sin θ
    const Real halfTopWidth = checkedMul(s.topWidth, 0.5L);
    s.surchargeRadius = checkedDiv(halfTopWidth, sineOfSurcharge(theta));
    // A1 = (b + W) / 2 × h
    s.trapezoidArea =
        checkedMul(checkedDiv(checkedAdd(s.centreRollLength, s.topWidth), 2), s.trapezoidHeight);
    // A2 = Y − X, the circular segment of radius r over the central angle 2θ.
    // X = sin(θ × 2 × 3.14 / 180) × (r × r) / 2
    const Real r = s.surchargeRadius;
    const Real sineOfDoubleTheta = sineOfDoubleSurcharge(theta);
    const Real radiusSquared = checkedMul(r, r);
    const Real x = checkedDiv(checkedMul(sineOfDoubleTheta, radiusSquared), 2);
    // Y = ((3.14 × r) × r × 2) × θ / 360
    const Real y =
        checkedDiv(checkedMul(checkedMul(checkedMul(checkedMul(PI_APPROX, r), r), 2), theta), 360);
    s.surchargeArea = checkedSub(y, x);
    // A = A1 + A2
    s.crossSectionArea = checkedAdd(s.trapezoidArea, s.surchargeArea);
    // Q = A / 10000 × 3600 × density × speed: cm² to m², per second to per hour, t/h
    s.capacity =
        checkedMul(checkedMul(checkedMul(checkedDiv(s.crossSectionArea, 10000), 3600), s.density),
                   s.beltSpeed);
}

// Every width is computed, widest first; the last one whose capacity is strictly above
// the requirement is kept. The selection is cleared first, so a run where no width
// qualifies leaves 0 rather than the width of an earlier run.
void selectWidth() {
    sizingState.selectedWidth = 0;
    for (const std::int32_t B : StandardBeltWidths) {
        computeCapacity(B);
        if (sizingState.capacity > sizingState.requiredCapacity) {
            sizingState.selectedWidth = B;
        }
    }
}

// Each field is stored as soon as it parses, in this order; the first text that does not
// parse ends the run with the earlier fields stored.
std::string runSizing(std::string_view capacityText, std::string_view speedText,
                      std::string_view densityText, std::string_view surchargeText) {
    sizingState.requiredCapacity = parseDecimal(capacityText);
    sizingState.beltSpeed = parseDecimal(speedText);
    sizingState.density = parseDecimal(densityText);
    sizingState.surchargeAngle = parseDecimal(surchargeText);
    selectWidth();
    if (sizingState.selectedWidth == 0) {
        return kNoWidthText;
    }
    return formatInteger(sizingState.selectedWidth);
}

std::string volumeFlowText() {
    return formatInteger(
        roundHalfEven(checkedDiv(sizingState.requiredCapacity, sizingState.density)));
}

} // namespace beltsizer
