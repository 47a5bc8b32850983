// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/runtimefolder.h"

#include <cstdlib>

#include <unistd.h>

namespace beltsizer {

PrivateRuntimeFolder::PrivateRuntimeFolder() {
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    if (set != nullptr && *set != '\0') {
        return;
    }
    const char* temporary = std::getenv("TMPDIR");
    std::string name = (temporary != nullptr && *temporary == '/') ? temporary : "/tmp";
    name += "/beltsizer-runtime-XXXXXX";
    if (::mkdtemp(name.data()) == nullptr) {
        return; // the toolkit's own fallback, with its warning
    }
    folder_ = name;
    ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
    if (folder_.empty()) {
        return;
    }
    ::unsetenv("XDG_RUNTIME_DIR");
    ::rmdir(folder_.c_str());
}

} // namespace beltsizer
