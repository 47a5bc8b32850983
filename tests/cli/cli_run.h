// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the command line in the test process with given arguments and input, and keeps
// what it wrote.
#pragma once

#include "cli/command_line.h"

#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace beltsizer::cli {

struct CliRun {
    int status = -1;
    std::string out;
    std::string err;
};

inline CliRun runCli(const std::vector<std::string>& args, const std::string& input = "") {
    std::vector<std::string_view> views(args.begin(), args.end());
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    CliRun run;
    run.status = runCommandLine(views, in, out, err);
    run.out = out.str();
    run.err = err.str();
    return run;
}

// The lines of a text, each without its line end ("\n" or "\r\n").
inline std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    std::istringstream stream(text);
    while (std::getline(stream, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        lines.push_back(line);
    }
    return lines;
}

} // namespace beltsizer::cli
