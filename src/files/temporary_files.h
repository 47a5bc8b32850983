// SPDX-License-Identifier: GPL-3.0-or-later
// Temporary files removed when the program is ended by a signal in the middle of writing
// them (Ctrl+C, kill, a hang-up, the file size limit), so an interrupted run leaves no
// half-written file beside the one it would have replaced, and no empty folder of its own.
#pragma once

#include <string_view>

#include <signal.h>

namespace beltsizer::files {

// The process's registry of temporary files and (empty) folders. The first registration
// installs a handler for SIGINT, SIGTERM, SIGHUP and SIGXFSZ where the signal still has its
// default action (an ignored signal stays ignored); the handler removes every registered
// file and folder, then ends the process by the same signal with its default action, so the
// exit status is the signal's. Paths are copied into storage prepared beforehand: the
// handler only calls unlink and rmdir, which are safe in a signal handler.
class TemporaryFiles {
public:
    // The slot of `path`, or -1 when the registry is full or the path too long (the file is
    // then only removed by the program itself).
    static int add(std::string_view path);
    // The same for an empty folder (one that is not empty stays).
    static int addFolder(std::string_view path);
    static void remove(int slot);

    // Blocks the handled signals in the calling thread while alive: between creating a file
    // and registering it, and between renaming it and forgetting it.
    class Hold {
    public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        sigset_t saved_;
    };

private:
    static int addEntry(std::string_view path, bool folder);
};

} // namespace beltsizer::files
