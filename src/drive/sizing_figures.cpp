// SPDX-License-Identifier: GPL-3.0-or-later
#include "drive/sizing_figures.h"

namespace beltsizer::drive {

// The other two functions get their figures through this one, so a drive and its ISO section hold
// identical doubles.
void setSizingFigures(DriveInputs& in, const SizingInputs& sizing) {
    in.requiredCapacity = static_cast<double>(sizing.requiredCapacity);
    in.beltSpeed = static_cast<double>(sizing.beltSpeed);
    in.density = static_cast<double>(sizing.density);
    in.surchargeAngle = static_cast<double>(sizing.surchargeAngle);
    in.troughAngle = static_cast<double>(sizing.troughAngle);
}

DriveInputs driveInputsOf(const SizingInputs& sizing, std::int32_t width) {
    DriveInputs in;
    setSizingFigures(in, sizing);
    in.beltWidth = width;
    return in;
}

IsoSection isoSectionOf(const SizingInputs& sizing) {
    // The width of 0 is only a filler: the section takes speed, density and the two angles, and
    // leaves the width out.
    const DriveInputs in = driveInputsOf(sizing, 0);
    return {in.beltSpeed, in.density, in.surchargeAngle, in.troughAngle};
}

} // namespace beltsizer::drive
