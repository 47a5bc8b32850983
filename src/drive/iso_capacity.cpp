// SPDX-License-Identifier: GPL-3.0-or-later
// ISO 5048 section and slope factor, in double with the real π.
#include "drive/iso_capacity.h"

#include "drive/drive_tables.h"
#include "engine/capacity_table.h"

#include <cmath>
#include <numbers>

namespace beltsizer::drive {

namespace {

double radians(double degrees) {
    return degrees * std::numbers::pi / 180;
}

// NaN and both infinities become an empty optional, so a figure that cannot be computed reaches
// the caller as absent.
std::optional<double> finiteOrNothing(double x) {
    if (!std::isfinite(x)) {
        return std::nullopt;
    }
    return x;
}

// k = 1 − A_1 / (A_1 + A_2) · (1 − k_1), k_1 = √[(cos²δ − cos²θ) / (1 − cos²θ)].
std::optional<double> slopeFactor(double a1, double a2, double inclineDeg, double surchargeDeg) {
    // Comes before the steepness test: at a surcharge angle of 0 any incline would fail that test,
    // and k1 would divide 0 by 0.
    if (inclineDeg == 0 || surchargeDeg == 0) {
        return 1.0;
    }
    // Uphill and downhill count alike. Without this return the clamp below would turn a negative
    // difference into k1 = 0 and still give a factor.
    if (std::fabs(inclineDeg) > surchargeDeg) {
        return std::nullopt;
    }
    const double cosDelta = std::cos(radians(inclineDeg));
    const double cosTheta = std::cos(radians(surchargeDeg));
    // At |δ| = θ the difference of the squares may round below 0: it is 0 there.
    const double k1 = std::sqrt(std::fmax(cosDelta * cosDelta - cosTheta * cosTheta, 0) /
                                (1 - cosTheta * cosTheta));
    // Only the surcharge share shrinks. With δ = 10° and θ = 20°, k1 is about 0.86; if a1 is a
    // quarter of the section, k is about 0.965.
    return finiteOrNothing(1 - a1 / (a1 + a2) * (1 - k1));
}

} // namespace

IsoCapacity isoCapacity(const IsoSection& in, std::int32_t width, double inclineDeg,
                        double programCapacity) {
    IsoCapacity out;
    out.width = width;
    // Millimetres become metres first: a width of 1000 gives b = 0.85.
    const double b = 0.9 * (width / 1000.0) - 0.05;
    const double l3 = centreRollLength(width);
    const double lambda = radians(in.troughAngle);
    // The load's length on each side roll, half of what the centre roll leaves of b.
    const double wing = (b - l3) / 2;
    const double top = l3 + (b - l3) * std::cos(lambda);
    // Area under a parabola that spans the load's top width and meets its edges at the surcharge
    // angle.
    out.surchargeArea = top * top * std::tan(radians(in.surchargeAngle)) / 6;
    // A trapezoid: its mean width times its height.
    out.troughArea = (l3 + wing * std::cos(lambda)) * (wing * std::sin(lambda));
    out.slopeFactor = slopeFactor(out.surchargeArea, out.troughArea, inclineDeg, in.surchargeAngle);
    // Without a slope factor the capacity and the difference stay empty, but both areas remain
    // filled in.
    if (out.slopeFactor) {
        out.capacity = finiteOrNothing(3600 * (out.surchargeArea + out.troughArea) * in.beltSpeed *
                                       in.density * *out.slopeFactor);
    }
    if (out.capacity && programCapacity > 0 && std::isfinite(programCapacity)) {
        out.differencePercent =
            finiteOrNothing((*out.capacity - programCapacity) / programCapacity * 100);
    }
    return out;
}

double programCapacity(const IsoSection& in, std::int32_t width) {
    // Only ArithmeticFault becomes 0; any other exception passes through to the caller.
    try {
        const SizingInputs sizing{0, in.beltSpeed, in.density, in.surchargeAngle, in.troughAngle};
        return static_cast<double>(modelForWidth(sizing, width).capacity);
    } catch (const ArithmeticFault&) {
        return 0; // no model capacity, so no difference to it
    }
}

IsoCapacity isoCapacity(const IsoSection& in, std::int32_t width, double inclineDeg) {
    return isoCapacity(in, width, inclineDeg, programCapacity(in, width));
}

std::array<IsoCapacity, 9> isoCapacityTable(const IsoSection& in, double inclineDeg) {
    std::array<IsoCapacity, 9> table;
    for (std::size_t i = 0; i < StandardBeltWidths.size(); ++i) {
        table[i] = isoCapacity(in, StandardBeltWidths[i], inclineDeg);
    }
    return table;
}

} // namespace beltsizer::drive
