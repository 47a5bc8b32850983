// SPDX-License-Identifier: GPL-3.0-or-later
// beltsizer --report FILE.pdf: the report of one duty written without a display.
#pragma once

#include "cli/options.h"

#include <ostream>

namespace beltsizer {

// Sizes the duty of the options as the command line does and writes its report to
// options.reportFile on Qt's offscreen platform. Returns the command line's exit status:
// 0 written, 1 the sizing failed, 2 the file could not be written; messages go to `err`.
int writeReportCommand(const cli::Options& options, std::ostream& err);

} // namespace beltsizer
