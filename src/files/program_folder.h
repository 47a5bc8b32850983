// SPDX-License-Identifier: GPL-3.0-or-later
// The folder of the running program, which its modules are loaded from.
#pragma once

#include <optional>
#include <string>

namespace beltsizer::files {

// The absolute folder of the program's file, from the system's own record of it
// (/proc/self/exe). Nothing when that is unavailable: the program name the process was
// started with, or the current folder, would let anyone who controls them choose the code
// that is loaded.
std::optional<std::string> programFolder();

} // namespace beltsizer::files
