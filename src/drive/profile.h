// SPDX-License-Identifier: GPL-3.0-or-later
// A conveyor of several sections, tail to head, and what the drive calculation finds
// along it: the loading cases it tries, the tension at every boundary in each case, the
// changes of slope (curves) and where the belt's tension is highest and lowest.
//
// A section is a straight run of the belt: its length along the belt and its lift (head
// above tail, negative downhill). Distances along the profile are from the tail, along the
// belt. Sections and curves are numbered from 1 at the tail; a boundary k lies after
// section k (boundary 0 is the tail, boundary n the head).
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace beltsizer::drive {

struct Section {
    double length = 0; // m along the belt, above 0
    double lift = 0;   // m, head above tail; |lift| below the length

    bool operator==(const Section&) const = default;
};
inline constexpr std::size_t kMaxSections = 50;

// Where the gravity take-up hangs: behind the drive pulley (it holds T2) or on the tail
// pulley's carriage (it holds T3).
enum class TakeUp { Drive, Tail };
inline constexpr TakeUp kDefaultTakeUp = TakeUp::Drive;
// "drive", "tail".
std::string_view takeUpName(TakeUp t);
// "drive" or "tail" (either case), nothing for any other text.
std::optional<TakeUp> takeUpOf(std::string_view text);

// The ways the carrying run is loaded that the calculation tries, in this order: full,
// empty; with both falling and rising sections the rising ones alone, then the falling
// ones alone; then, for each concave curve, the belt filled from the tail up to it.
enum class LoadingCaseKind { Full, Empty, RisingLoaded, FallingLoaded, LoadedToCurve };
struct LoadingCase {
    LoadingCaseKind kind = LoadingCaseKind::Full;
    int curve = 0; // LoadedToCurve: the curve's number

    bool operator==(const LoadingCase&) const = default;
};
// "full", "empty", "rising loaded", "falling loaded", "loaded to curve 2".
std::string caseName(const LoadingCase& c);

// The two runs of the belt: the carrying run goes tail to head, the return run back.
enum class Run { Carry, Return };
// "carry", "return".
std::string_view runName(Run r);

// A tension and where it is: m from the tail, on which run.
struct TensionPlace {
    double tension = 0; // N
    double at = 0;      // m from the tail
    Run run = Run::Carry;
};

struct SectionResult {
    int number = 0;         // 1 … n from the tail
    double start = 0;       // m from the tail
    double end = 0;         // m from the tail
    double length = 0;      // m
    double lift = 0;        // m
    double inclination = 0; // °, asin(lift / length)
    // The load drives the belt down this section rather than dragging it: steeper downhill
    // than the friction slope.
    bool falling = false;
};

// The tensions at a boundary: on the carrying run (at the tail just after the loading
// point, at the head T1 at the drive pulley) and on the return run (T3 at the tail, T2 at
// the head).
struct ProfilePoint {
    double at = 0;    // m from the tail
    double carry = 0; // N
    double ret = 0;   // N
};

struct CurveResult {
    int number = 0;         // 1, 2 … from the tail
    int boundary = 0;       // after this section
    double at = 0;          // m from the tail
    bool concave = false;   // the slope increases: the centre of curvature above the belt
    double angleChange = 0; // °, the inclination after the curve less the one before
    double tMax = 0;        // N, the highest tension at the curve over the cases
    LoadingCase tMaxCase;
    double tMin = 0; // N, the lowest
    LoadingCase tMinCase;
    // Concave curves only: the highest tension with the belt after the curve empty, its
    // case, and the least radius that keeps the empty belt on the idlers.
    std::optional<double> liftOffTension;
    std::optional<LoadingCase> liftOffCase;
    std::optional<double> minRadius; // m
};

} // namespace beltsizer::drive
