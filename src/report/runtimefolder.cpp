// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/runtimefolder.h"

#include "files/temporary_files.h"

#include <cstdlib>

#include <sys/stat.h>
#include <unistd.h>

namespace beltsizer {

namespace {

// Whether the toolkit takes `folder` as the runtime folder without a word: a folder of the
// user's own that no one else may enter.
bool ownPrivateFolder(const char* folder) {
    struct stat status {};
    return folder != nullptr && *folder != '\0' && ::stat(folder, &status) == 0 &&
           S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & 07777) == 0700;
}

} // namespace

PrivateRuntimeFolder::PrivateRuntimeFolder() {
    const char* set = std::getenv("XDG_RUNTIME_DIR");
    if (ownPrivateFolder(set)) {
        return;
    }
    if (set != nullptr) {
        was_ = set;
    }
    const char* temporary = std::getenv("TMPDIR");
    std::string name = (temporary != nullptr && *temporary == '/') ? temporary : "/tmp";
    name += "/beltsizer-runtime-XXXXXX";
    {
        const files::TemporaryFiles::Hold hold;
        if (::mkdtemp(name.data()) == nullptr) {
            return; // the toolkit's own fallback, with its warning
        }
        slot_ = files::TemporaryFiles::addFolder(name);
    }
    folder_ = name;
    ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
}

PrivateRuntimeFolder::~PrivateRuntimeFolder() {
    if (folder_.empty()) {
        return;
    }
    if (was_) {
        ::setenv("XDG_RUNTIME_DIR", was_->c_str(), 1);
    } else {
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    const files::TemporaryFiles::Hold hold;
    ::rmdir(folder_.c_str());
    files::TemporaryFiles::remove(slot_);
}

} // namespace beltsizer
