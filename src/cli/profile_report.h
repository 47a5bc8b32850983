// SPDX-License-Identifier: GPL-3.0-or-later
// How the profile of a drive result is written: a line for people per loading case and
// per curve after the "Drive" block, and the arrays of sections, cases, points and curves
// that close the JSON "drive" object (every figure the shortest text that reads back to the
// same double).
#pragma once

#include "drive/drive_model.h"

#include <ostream>

namespace beltsizer::cli {

// "  Cases:" and "  Curves:" with a line each; nothing for a profile without curves under
// "Curves:".
void writeProfileText(std::ostream& out, const drive::DriveResult& r);

// `,\n    "sections": [...]` and the cases, the governing case's points and the curves, as
// members of the "drive" object.
void writeProfileJson(std::ostream& out, const drive::DriveResult& r);

} // namespace beltsizer::cli
