// SPDX-License-Identifier: GPL-3.0-or-later
// One file the program writes, by the rules a careful user expects of ">": what the path
// names is written, never replaced by something else.
#pragma once

#include <string>
#include <string_view>

#include <sys/stat.h>

namespace beltsizer::files {

// Whether two statuses are of the same regular file.
bool sameRegularFile(const struct stat& a, const struct stat& b);

// open(), write() as often as needed, then commit(); a file not committed is abandoned.
//
// - A path that exists and is no regular file (a device, a FIFO, a socket) is opened and
//   written directly: it stays what it is.
// - The name of a descriptor (/dev/stdout, /dev/fd/N, /proc/self/fd/N, or a link to one) is
//   written as it is, as a device is: through the process's own descriptor, so that what
//   the shell opened for appending is appended to and a pipe gets the text.
// - A symbolic link is followed: its target is written (or replaced), the link stays.
// - In a sticky folder that everyone may write (/tmp), another user's link, FIFO, socket or
//   file is refused, as the kernel refuses them to open() with its protection of such
//   folders on (fs.protected_symlinks, _fifos, _regular), set so or not: anyone may put
//   one there for others to fall into. Its owner's and the folder owner's are used.
// - A regular file is opened for writing first (the system's own checks refuse it before
//   anything is written), then written under a temporary name in its folder, synced and
//   renamed over the path, so a failed run keeps the old file whole. The new file keeps
//   the old one's permissions, its access control list and, where the caller may give
//   it, its owner. When the folder cannot take the temporary file, or the rename must fail
//   (another user's file in a sticky folder), the file is written in place, as ">" would
//   (emptied at the first write, so a run that fails before writing anything keeps it).
// - A file the caller may not write is refused, as ">" would refuse it; a file with no
//   write permission at all is refused to the superuser as well.
//
// - "-" is the standard output, written as it is and left open.
//
// Every failure is kept as its errno (the first one), for a message with the system's
// reason; writing after a failure does nothing.
class OutputFile {
public:
    explicit OutputFile(std::string path);
    ~OutputFile();
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool open();
    bool write(std::string_view bytes);
    bool commit();
    // Closes without keeping what was written under a temporary name; a file written in
    // place keeps what it got.
    void abandon();

    // The errno of the first failure, 0 while there is none.
    int error() const { return error_; }
    // Why the file cannot be written: the system's reason for the error, or the program's own
    // for a file it refuses.
    std::string reason() const;
    const std::string& path() const { return path_; }
    // Whether the file is written under a temporary name and renamed on commit().
    bool replacesAtomically() const { return !temporary_.empty(); }
    // Whether writing changes the regular file `other` describes while it may still be read:
    // the same file, written in place. (A replaced file leaves the old one as it was until
    // the rename.)
    bool overwrites(const struct stat& other) const;

private:
    bool fail(int error);
    bool refuse(const char* reason);
    bool followLinks();
    bool openDescriptor();
    bool openRegular(const std::string& folder, const struct stat& seen);
    bool openTemporary(const struct stat* existing, int existingFd = -1);
    bool writeAll(std::string_view bytes);
    bool finishTemporary();
    bool finishInPlace();
    void dropTemporary();

    std::string path_;
    std::string target_; // path_ with its symbolic links followed
    std::string temporary_;
    int temporarySlot_ = -1;
    int fd_ = -1;
    int error_ = 0;
    const char* refusal_ = nullptr;
    int descriptor_ = -1;     // the descriptor the path names (/dev/stdout, /dev/fd/N), or -1
    bool emptyFirst_ = false; // a regular file written in place: emptied at the first write
    bool regular_ = false;
    bool standardOutput_ = false;
};

} // namespace beltsizer::files
