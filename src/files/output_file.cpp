// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/output_file.h"

#include "files/temporary_files.h"

#include <cerrno>
#include <climits>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace beltsizer::files {

namespace {

// As many links as the system follows in one path before it gives up (ELOOP).
constexpr int kMaxLinks = 40;

// The file a write to `path` lands on: symbolic links followed, a link to a missing file
// naming the file to create. False with errno set for a loop of links.
bool followLinks(std::string& path) {
    for (int i = 0; i < kMaxLinks; ++i) {
        struct stat status {};
        if (::lstat(path.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return true; // the open that follows gives the reason of a failure
        }
        std::string target(PATH_MAX, '\0');
        const ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
        if (n < 0) {
            return false;
        }
        target.resize(static_cast<std::size_t>(n));
        const auto slash = path.rfind('/');
        if (!target.starts_with('/') && slash != std::string::npos) {
            target.insert(0, path, 0, slash + 1);
        }
        path = std::move(target);
    }
    errno = ELOOP;
    return false;
}

// Whether the caller may write the existing file, as the shell's ">" would: a file
// without any write permission is read-only for the superuser too, who would otherwise
// pass every check. False with errno set.
bool mayWrite(const std::string& path, const struct stat& status) {
    if (::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) != 0) {
        return false;
    }
    if ((status.st_mode & 0222) == 0) {
        errno = EACCES;
        return false;
    }
    return true;
}

// The temporary file's name without its random end: the file's own name, cut where the
// end would make it longer than a folder allows.
std::string temporaryBase(const std::string& path) {
    constexpr std::size_t kEnd = 7; // "." and six letters
    const auto slash = path.rfind('/');
    const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
    const std::size_t longest = NAME_MAX - kEnd;
    return path.size() - nameStart > longest ? path.substr(0, nameStart + longest) : path;
}

// Creates a file of a new name, `base` + "." + six random letters or digits, as mkstemp
// does, but with the permissions given: for a file of its own the system then takes the
// user's umask (and the folder's default ACL) off rw-rw-rw-, as for any new file, without
// the program having to read or change the process's umask. -1 with errno set.
int createBeside(const std::string& base, mode_t mode, std::string& name) {
    constexpr std::string_view letters =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    constexpr int kTries = 100;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        unsigned char random[6];
        if (::getrandom(random, sizeof(random), 0) != static_cast<ssize_t>(sizeof(random))) {
            return -1;
        }
        name = base + '.';
        for (const unsigned char byte : random) {
            name += letters[byte % letters.size()];
        }
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// A socket is written through a connection, as other programs write to it.
int connectSocket(const std::string& path) {
    sockaddr_un address{};
    if (path.size() >= sizeof(address.sun_path)) {
        errno = ENAMETOOLONG;
        return -1;
    }
    address.sun_family = AF_UNIX;
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        return -1;
    }
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        const int error = errno;
        ::close(fd);
        errno = error;
        return -1;
    }
    return fd;
}

// Failures of the temporary file that leave writing the file in place to try.
bool folderRefused(int error) {
    return error == EACCES || error == EPERM;
}

} // namespace

OutputFile::OutputFile(std::string path) : path_(std::move(path)) {}

OutputFile::~OutputFile() {
    abandon();
}

bool OutputFile::fail(int error) {
    if (error_ == 0) {
        error_ = error;
    }
    return false;
}

bool OutputFile::open() {
    if (path_ == "-") {
        fd_ = STDOUT_FILENO;
        standardOutput_ = true;
        return true;
    }
    target_ = path_;
    if (!followLinks(target_)) {
        return fail(errno);
    }
    struct stat status {};
    if (::stat(target_.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            return fail(errno);
        }
        return openTemporary(nullptr) || fail(errno);
    }
    if (!S_ISREG(status.st_mode)) {
        // A device, a FIFO, a socket: written as it is (a folder fails here, with its reason).
        fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
        if (fd_ < 0 && errno == ENXIO && S_ISSOCK(status.st_mode)) {
            fd_ = connectSocket(target_);
        }
        return fd_ >= 0 || fail(errno);
    }
    if (!mayWrite(target_, status)) {
        return fail(errno);
    }
    regular_ = true;
    if (openTemporary(&status)) {
        return true;
    }
    if (!folderRefused(errno)) {
        return fail(errno);
    }
    return openInPlace();
}

bool OutputFile::openTemporary(const struct stat* existing) {
    {
        const TemporaryFiles::Hold hold;
        std::string name;
        // A replacement starts private and gets the old file's permissions below.
        fd_ = createBeside(temporaryBase(target_), existing != nullptr ? 0600 : 0666, name);
        if (fd_ < 0) {
            return false;
        }
        temporary_ = name;
        temporarySlot_ = TemporaryFiles::add(temporary_);
    }
    regular_ = true;
    if (existing == nullptr) {
        return true;
    }
    // The owner first: a change of owner clears the set-user-ID and set-group-ID bits,
    // which the mode then puts back. Only the superuser may give a file away, and an
    // owner its group; anyone else's file gets the caller as its owner.
    if (::geteuid() == 0 || existing->st_uid == ::geteuid()) {
        if (::fchown(fd_, existing->st_uid, existing->st_gid) != 0) {
            // Another group than the owner's own: the file keeps the owner's default group.
        }
    }
    if (::fchmod(fd_, existing->st_mode & 07777) != 0) {
        const int error = errno;
        dropTemporary();
        errno = error;
        return false;
    }
    return true;
}

bool OutputFile::openInPlace() {
    fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    if (fd_ < 0) {
        return fail(errno);
    }
    emptyFirst_ = true;
    return true;
}

bool OutputFile::write(std::string_view bytes) {
    if (error_ != 0 || fd_ < 0) {
        return fail(EBADF);
    }
    if (emptyFirst_) {
        if (::ftruncate(fd_, 0) != 0) {
            return fail(errno);
        }
        emptyFirst_ = false;
    }
    return writeAll(bytes);
}

bool OutputFile::writeAll(std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd_, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR) {
                continue;
            }
            return fail(errno);
        }
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool OutputFile::commit() {
    if (error_ != 0 || fd_ < 0) {
        abandon();
        return fail(EBADF);
    }
    const bool done = temporary_.empty() ? finishInPlace() : finishTemporary();
    if (!done) {
        abandon();
    }
    return done;
}

bool OutputFile::finishTemporary() {
    // On the disk before the name: a crash after the rename finds the whole new file.
    if (::fsync(fd_) != 0) {
        return fail(errno);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0) {
        return fail(errno);
    }
    const TemporaryFiles::Hold hold;
    if (::rename(temporary_.c_str(), target_.c_str()) != 0) {
        return fail(errno);
    }
    TemporaryFiles::remove(temporarySlot_);
    temporarySlot_ = -1;
    temporary_.clear();
    return true;
}

bool OutputFile::finishInPlace() {
    if (emptyFirst_ && ::ftruncate(fd_, 0) != 0) {
        return fail(errno);
    }
    emptyFirst_ = false;
    if (standardOutput_) {
        return true; // it stays open for whatever else the process writes
    }
    // A device or a pipe cannot be synced (EINVAL); what reached it is all there is.
    if (regular_ && ::fsync(fd_) != 0) {
        return fail(errno);
    }
    const int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 && errno != EINTR) {
        return fail(errno);
    }
    return true;
}

void OutputFile::abandon() {
    if (fd_ >= 0 && !standardOutput_) {
        ::close(fd_);
        fd_ = -1;
    }
    dropTemporary();
}

void OutputFile::dropTemporary() {
    if (temporary_.empty()) {
        return;
    }
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    ::unlink(temporary_.c_str());
    TemporaryFiles::remove(temporarySlot_);
    temporarySlot_ = -1;
    temporary_.clear();
}

} // namespace beltsizer::files
