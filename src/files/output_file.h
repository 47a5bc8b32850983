// SPDX-License-Identifier: GPL-3.0-or-later
// One file the program writes, by the rules a careful user expects of ">": what the path
// names is written, never replaced by something else.
#pragma once

#include <string>
#include <string_view>

#include <sys/stat.h>

namespace beltsizer::files {

// open(), write() as often as needed, then commit(); a file not committed is abandoned.
//
// - A path that exists and is no regular file (a device, a FIFO, a socket) is opened and
//   written directly: it stays what it is.
// - A symbolic link is followed: its target is written (or replaced), the link stays.
// - A regular file (existing or new) is written under a temporary name in its folder,
//   synced and renamed over the path, so a failed run keeps the old file whole. The new
//   file keeps the old one's permissions and, where the caller may give it, its owner.
//   When the folder cannot take the temporary file but the file itself may be written,
//   the file is written in place (emptied at the first write, so a run that fails before
//   writing anything still keeps it).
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
    const std::string& path() const { return path_; }
    // Whether the file is written under a temporary name and renamed on commit().
    bool replacesAtomically() const { return !temporary_.empty(); }

private:
    bool fail(int error);
    bool openTemporary(const struct stat* existing);
    bool openInPlace();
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
    bool emptyFirst_ = false; // a regular file written in place: emptied at the first write
    bool regular_ = false;
    bool standardOutput_ = false;
};

} // namespace beltsizer::files
