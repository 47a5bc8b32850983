// SPDX-License-Identifier: GPL-3.0-or-later
// The troughed-belt capacity model of one width, written once for both of its users: the
// sizing record (computeCapacity) and the pure per-width model (modelForWidth).
//
// Every quantity is an x87 extended value and every operation is one checked operation,
// rounded on its own, in the order written: capacities that land exactly on a required
// capacity are decided at that precision, and a fault must come from the step that
// causes it. Internal to the engine.
#pragma once

#include "engine/capacity_table.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

namespace beltsizer::model {

// Degrees to radians use kRadianFactor (3.14, not pi). The decimal constants are extended
// literals, i.e. the extended values nearest to the decimals.
inline constexpr Real kCentreRollFactor = 0.371L;
inline constexpr Real kCentreRollAllowance = 0.635L;
inline constexpr Real kEdgeFactor = 0.055L;
inline constexpr Real kEdgeAllowance = 2.286L;

Real sineOfDegrees(Real degrees);
Real cosineOfDegrees(Real degrees);
// sin(θ × 2 × 3.14 / 180), multiplied in that order.
Real sineOfDoubleDegrees(Real degrees);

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

// The four angle terms of the model, each with its own last value.
struct AngleTerms {
    AngleTerm sineOfTrough{sineOfDegrees};
    AngleTerm cosineOfTrough{cosineOfDegrees};
    AngleTerm sineOfSurcharge{sineOfDegrees};
    AngleTerm sineOfDoubleSurcharge{sineOfDoubleDegrees};
};

// Q = A / 10000 × 3600 × density × speed: cm² to m², per second to per hour, t/h.
inline Real capacityOfSection(Real crossSectionArea, Real density, Real beltSpeed) {
    return checkedMul(checkedMul(checkedMul(checkedDiv(crossSectionArea, 10000), 3600), density),
                      beltSpeed);
}

// The width search's rule: every width is tried, widest first, and the last one whose
// capacity is strictly above the requirement is kept. `selected` is cleared first, so a
// search where no width qualifies leaves 0 rather than an earlier width, and it follows
// the widths as they qualify, so a fault leaves it where the search had got.
// `capacityOf(i)` computes the capacity of StandardBeltWidths[i]; `selectedCapacity`, when
// given, follows `selected` with the capacity of the width kept.
template <class CapacityOf>
void selectLastCarrying(std::int32_t& selected, Real requiredCapacity, CapacityOf capacityOf,
                        Real* selectedCapacity = nullptr) {
    selected = 0;
    for (std::size_t i = 0; i < StandardBeltWidths.size(); ++i) {
        const Real capacity = capacityOf(i);
        if (carriesRequirement(capacity, requiredCapacity)) {
            selected = StandardBeltWidths[i];
            if (selectedCapacity != nullptr) {
                *selectedCapacity = capacity;
            }
        }
    }
}

// Writes the model quantities of width B (mm) into `out` one by one as they are computed,
// so a fault leaves the earlier ones written and the later ones as they were. `Out` is
// SizingState or WidthModel: both name the quantities alike. Everything up to the
// cross-section depends on the width and the two angles only.
template <class Out>
void evaluateSection(const SizingInputs& in, std::int32_t B, AngleTerms& terms, Out& out) {
    const Real width = B; // mm, exact
    const Real beta = in.troughAngle;
    const Real theta = in.surchargeAngle;

    // b = B × 0.371 / 10 + 0.635
    out.centreRollLength =
        checkedAdd(checkedDiv(checkedMul(width, kCentreRollFactor), 10), kCentreRollAllowance);
    // c = B × 0.055 / 10 + 2.286
    out.edgeDistance = checkedAdd(checkedDiv(checkedMul(width, kEdgeFactor), 10), kEdgeAllowance);
    // l = (B / 10 − b) / 2 − c
    out.wingLength = checkedSub(
        checkedDiv(checkedSub(checkedDiv(width, 10), out.centreRollLength), 2), out.edgeDistance);
    // h = sin β × l
    out.trapezoidHeight = checkedMul(terms.sineOfTrough(beta), out.wingLength);
    // w = cos β × l
    out.wingProjection = checkedMul(terms.cosineOfTrough(beta), out.wingLength);
    // W = w × 2 + b
    out.topWidth = checkedAdd(checkedMul(out.wingProjection, 2), out.centreRollLength);
    // r = (W × 0.5) / sin θ
    const Real halfTopWidth = checkedMul(out.topWidth, 0.5L);
    out.surchargeRadius = checkedDiv(halfTopWidth, terms.sineOfSurcharge(theta));
    // A1 = (b + W) / 2 × h
    out.trapezoidArea = checkedMul(checkedDiv(checkedAdd(out.centreRollLength, out.topWidth), 2),
                                   out.trapezoidHeight);
    // A2 = Y − X, the circular segment of radius r over the central angle 2θ.
    // X = sin(θ × 2 × 3.14 / 180) × (r × r) / 2
    const Real r = out.surchargeRadius;
    const Real sineOfDoubleTheta = terms.sineOfDoubleSurcharge(theta);
    const Real radiusSquared = checkedMul(r, r);
    const Real x = checkedDiv(checkedMul(sineOfDoubleTheta, radiusSquared), 2);
    // Y = ((3.14 × r) × r × 2) × θ / 360
    const Real y = checkedDiv(
        checkedMul(checkedMul(checkedMul(checkedMul(kRadianFactor, r), r), 2), theta), 360);
    out.surchargeArea = checkedSub(y, x);
    // A = A1 + A2
    out.crossSectionArea = checkedAdd(out.trapezoidArea, out.surchargeArea);
}

template <class Out>
void evaluateWidth(const SizingInputs& in, std::int32_t B, AngleTerms& terms, Out& out) {
    evaluateSection(in, B, terms, out);
    out.capacity = capacityOfSection(out.crossSectionArea, in.density, in.beltSpeed);
}

} // namespace beltsizer::model
