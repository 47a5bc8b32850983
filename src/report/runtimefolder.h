// SPDX-License-Identifier: GPL-3.0-or-later
// A private runtime folder for the report drawn on no display.
#pragma once

#include <optional>
#include <string>

namespace beltsizer {

// Without a desktop session XDG_RUNTIME_DIR is not set, and the window toolkit warns on
// stderr as it makes up a folder of its own in the temporary folder, although the report
// needs none: a run that succeeds must print nothing. The toolkit warns as well about a
// runtime folder that is not the user's own with only the user let in (XDG_RUNTIME_DIR=/tmp,
// or root's kept by su without "-"). In both cases, while alive, this sets XDG_RUNTIME_DIR
// to a new empty folder only the user may enter, and at the end removes it and puts the
// variable back; a signal that ends the program removes the folder too. With a runtime
// folder the toolkit takes as it is, it does nothing.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder();
    ~PrivateRuntimeFolder();
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

private:
    std::string folder_;
    int slot_ = -1;                  // in the registry of what a signal removes
    std::optional<std::string> was_; // XDG_RUNTIME_DIR before
};

} // namespace beltsizer
