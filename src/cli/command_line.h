// SPDX-License-Identifier: GPL-3.0-or-later
// beltsizer without the windows: help, version, one duty, a list of duties. Nothing of
// the window toolkit is created on this path, so it runs without a display.
#pragma once

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

namespace beltsizer::cli {

// Exit statuses.
inline constexpr int kExitSized = 0;
inline constexpr int kExitRunFailed = 1;
inline constexpr int kExitUsage = 2;

// Whether the program was started for the command line: with any argument that is not
// an option of the window toolkit (window_arguments.h). Only the toolkit's own options,
// such as "-platform offscreen" or "-style fusion", start the windows as a bare start does;
// anything else is read as the program's options, and a stray argument is reported.
bool hasOptions(int argc, char** argv);

struct Options;

// Writes the report of one duty (--report) and returns the exit status; messages go to
// `err`. The report needs the drawing code, which the program supplies.
using ReportWriter = int (*)(const Options& options, std::ostream& err);

// Runs the options (without the program name); `in` is read for "--batch -". Returns the
// exit status. Without a report writer, --report fails as a bad option. With
// `standardStreams`, `in` and `out` are the process's standard input and output, whose files
// a list is checked against (a list is never written over itself).
int runCommandLine(std::span<const std::string_view> args, std::istream& in, std::ostream& out,
                   std::ostream& err, ReportWriter writeReport = nullptr,
                   bool standardStreams = false);

// The same on the process's own arguments and standard streams.
int commandLineMain(int argc, char** argv, ReportWriter writeReport = nullptr);

} // namespace beltsizer::cli
