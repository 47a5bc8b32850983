// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the profile's choices, cases and runs.
#include "drive/profile.h"

#include "numbers/ascii_case.h"

namespace beltsizer::drive {

std::string_view takeUpName(TakeUp t) {
    return t == TakeUp::Tail ? "tail" : "drive";
}

// Compares with the names takeUpName gives, so rewording a name there also changes the text
// accepted here. The whole text must match.
std::optional<TakeUp> takeUpOf(std::string_view text) {
    for (const TakeUp t : {TakeUp::Drive, TakeUp::Tail}) {
        if (equalIgnoringCase(text, takeUpName(t))) {
            return t;
        }
    }
    return std::nullopt;
}

// Only LoadedToCurve uses the curve number: it leaves the switch for the return below, so curve 2
// gives "loaded to curve 2". The other kinds ignore the field.
std::string caseName(const LoadingCase& c) {
    switch (c.kind) {
    case LoadingCaseKind::Full:
        return "full";
    case LoadingCaseKind::Empty:
        return "empty";
    case LoadingCaseKind::RisingLoaded:
        return "rising loaded";
    case LoadingCaseKind::FallingLoaded:
        return "falling loaded";
    case LoadingCaseKind::LoadedToCurve:
        break;
    }
    return "loaded to curve " + std::to_string(c.curve);
}

std::string_view runName(Run r) {
    return r == Run::Return ? "return" : "carry";
}

} // namespace beltsizer::drive
