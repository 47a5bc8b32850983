// SPDX-License-Identifier: GPL-3.0-or-later
// The model capacities kept from one drive to the next: every figure the same, bit for bit,
// as computing each drive on its own, over a list that repeats its duties, changes a single
// input between rows and fills more duties than there are places.
#include "drive/drive_model.h"
#include "drive/program_capacities.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <optional>
#include <vector>

namespace beltsizer::drive {
namespace {

std::uint64_t bits(double x) {
    return std::bit_cast<std::uint64_t>(x);
}

std::optional<std::uint64_t> bits(const std::optional<double>& x) {
    return x ? std::optional(bits(*x)) : std::nullopt;
}

void expectSameIso(const IsoCapacity& kept, const IsoCapacity& alone) {
    EXPECT_EQ(bits(kept.capacity), bits(alone.capacity));
    EXPECT_EQ(bits(kept.slopeFactor), bits(alone.slopeFactor));
    EXPECT_EQ(bits(kept.differencePercent), bits(alone.differencePercent));
}

std::vector<DriveInputs> duties() {
    std::vector<DriveInputs> list;
    const double speeds[] = {1.5, 2.5, 0.1 + 0.2, 4.0};
    const double densities[] = {0.8, 1.6, 2.1};
    const double surcharges[] = {0, 20, 25};
    const std::int32_t widths[] = {500, 800, 1200, 2000};
    for (int pass = 0; pass < 2; ++pass) { // the second pass finds every duty kept
        for (const double v : speeds) {
            for (const double rho : densities) {
                for (const double theta : surcharges) {
                    for (const std::int32_t width : widths) {
                        DriveInputs in;
                        in.requiredCapacity = 100;
                        in.beltSpeed = v;
                        in.density = rho;
                        in.surchargeAngle = theta;
                        in.troughAngle = width == 2000 ? 45 : 30;
                        in.beltWidth = width;
                        in.length = 400;
                        in.lift = pass == 0 ? 12 : -8;
                        list.push_back(in);
                    }
                }
            }
        }
    }
    return list;
}

TEST(ProgramCapacities, DrivesAgreeBitForBitWithDrivesComputedAlone) {
    ProgramCapacities kept;
    for (const DriveInputs& in : duties()) {
        const auto withKept = computeDrive(in, &kept);
        const auto alone = computeDrive(in);
        ASSERT_EQ(withKept.index(), alone.index());
        if (const auto* r = std::get_if<DriveResult>(&alone)) {
            expectSameIso(std::get<DriveResult>(withKept).iso, r->iso);
            EXPECT_EQ(std::get<DriveResult>(withKept).warnings, r->warnings);
        }
    }
}

// More duties than places, each once and then again in the reverse order: whatever a
// place held before, the figure is the one of the duty asked for.
TEST(ProgramCapacities, ManyDutiesGiveEachItsOwnCapacity) {
    ProgramCapacities kept;
    std::vector<IsoSection> sections;
    for (int i = 0; i < 5000; ++i) {
        sections.push_back({0.5 + i * 0.001, 0.8 + i % 7 * 0.2, double(i % 30), 35});
    }
    for (int round = 0; round < 2; ++round) {
        for (std::size_t k = 0; k < sections.size(); ++k) {
            const IsoSection& in = sections[round == 0 ? k : sections.size() - 1 - k];
            const std::int32_t width = k % 2 == 0 ? 800 : 1000;
            ASSERT_EQ(bits(kept.capacity(in, width)), bits(programCapacity(in, width)));
        }
    }
}

} // namespace
} // namespace beltsizer::drive
