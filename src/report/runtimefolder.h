// SPDX-License-Identifier: GPL-3.0-or-later
// A private runtime folder for the report drawn on no display.
#pragma once

#include <string>

namespace beltsizer {

// Without a desktop session XDG_RUNTIME_DIR is not set, and the window toolkit warns on
// stderr as it makes up a folder of its own in the temporary folder, although the report
// needs none: a run that succeeds must print nothing. While alive, this sets
// XDG_RUNTIME_DIR to a new empty folder only the user may enter, and removes both at the
// end. With XDG_RUNTIME_DIR already set it does nothing.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

private:
    std::string folder_;
};

} // namespace beltsizer
