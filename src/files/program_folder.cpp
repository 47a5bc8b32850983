// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/program_folder.h"

#include <climits>

#include <unistd.h>

namespace beltsizer::files {

// Asks the kernel where the running executable lies and cuts the path at its last slash, so
// "/opt/tool/run" gives "/opt/tool" and "/run" gives "/".
std::optional<std::string> programFolder() {
    std::string path(PATH_MAX, '\0');
    const ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    // readlink cuts a long path without an error, so a completely filled buffer counts as a
    // failure.
    if (n <= 0 || static_cast<std::size_t>(n) >= path.size() || path.front() != '/') {
        return std::nullopt;
    }
    path.resize(static_cast<std::size_t>(n));
    path.resize(path.rfind('/'));
    return path.empty() ? std::string("/") : path;
}

} // namespace beltsizer::files
