// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/output_file.h"

#include "files/temporary_files.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <sys/random.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace beltsizer::files {

namespace {

// As many links as the system follows in one path before it gives up (ELOOP).
constexpr int kMaxLinks = 40;

// What descriptorNamed() gives for a path that names no descriptor, and for one of
// another process's.
constexpr int kNoDescriptor = -1;
constexpr int kOthersDescriptor = -2;

// The number `digits` spells (nothing but digits, not too many of them), or -1.
int numberIn(std::string_view digits) {
    if (digits.empty() || digits.size() > 9 ||
        digits.find_first_not_of("0123456789") != std::string_view::npos) {
        return -1;
    }
    int n = 0;
    for (const char c : digits) {
        n = n * 10 + (c - '0');
    }
    return n;
}

// The descriptor of this process a path names (/dev/stdout, /dev/fd/N, /proc/self/fd/N and
// the like), kOthersDescriptor for another process's (/proc/PID/fd/N), kNoDescriptor for
// any other path. Such a name stands for the open file itself, which the system's own
// link behind it does not: following it ends at a pipe's made-up name, or at a file that
// the shell opened for appending and that must not be replaced.
int descriptorNamed(std::string_view path) {
    constexpr std::array<std::string_view, 3> kStandard{"/dev/stdin", "/dev/stdout", "/dev/stderr"};
    for (std::size_t i = 0; i < kStandard.size(); ++i) {
        if (path == kStandard[i]) {
            return static_cast<int>(i);
        }
    }
    for (const std::string_view folder : {"/dev/fd/", "/proc/self/fd/", "/proc/thread-self/fd/"}) {
        if (path.starts_with(folder)) {
            const int n = numberIn(path.substr(folder.size()));
            return n >= 0 ? n : kNoDescriptor;
        }
    }
    constexpr std::string_view kProc = "/proc/";
    if (!path.starts_with(kProc)) {
        return kNoDescriptor;
    }
    path.remove_prefix(kProc.size());
    const auto slash = path.find('/');
    const int process = numberIn(path.substr(0, slash));
    if (process < 0 || slash == std::string_view::npos || !path.substr(slash).starts_with("/fd/") ||
        numberIn(path.substr(slash + 4)) < 0) {
        return kNoDescriptor;
    }
    return process == ::getpid() ? numberIn(path.substr(slash + 4)) : kOthersDescriptor;
}

// The folder that holds the last name of `path`.
std::string folderOf(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// Whether `entry`, a name in the folder `folder`, is another user's in a sticky folder (with
// `everyoneWrites`, one that everyone may write): someone other than the caller and the
// folder's owner, who could have put it there for the caller to fall into. The kernel
// refuses to follow such a link in a folder everyone may write (fs.protected_symlinks), or
// to open such a FIFO or file for a new file (fs.protected_fifos, fs.protected_regular), for
// the superuser too.
bool othersInStickyFolder(const struct stat& entry, const std::string& folder,
                          bool everyoneWrites) {
    struct stat status {};
    if (::stat(folder.c_str(), &status) != 0) {
        return false; // the open that follows gives the reason
    }
    return (status.st_mode & S_ISVTX) != 0 && (!everyoneWrites || (status.st_mode & S_IWOTH)) &&
           entry.st_uid != ::geteuid() && entry.st_uid != status.st_uid;
}

// Whether a rename over `entry` in its sticky folder must fail: only its owner, the folder's
// owner and the superuser may remove or replace a file there.
bool renameRefused(const struct stat& entry, const std::string& folder) {
    return ::geteuid() != 0 && othersInStickyFolder(entry, folder, false);
}

// What another user's entry in a shared folder is called in a refusal.
const char* refusalFor(mode_t mode) {
    if (S_ISLNK(mode)) {
        return "a symbolic link of another user in a sticky folder that everyone may write";
    }
    if (S_ISFIFO(mode)) {
        return "a FIFO of another user in a sticky folder that everyone may write";
    }
    if (S_ISSOCK(mode)) {
        return "a socket of another user in a sticky folder that everyone may write";
    }
    return "a file of another user in a sticky folder that everyone may write";
}

// The extended attributes that carry a file's permissions beyond its mode: its access
// control list, POSIX or NFSv4 (the folder's default list is for new files; a replacement
// must keep the old file's own, or the users it names lose their rights).
constexpr std::array<const char*, 2> kPermissionAttributes{"system.posix_acl_access",
                                                           "system.nfs4_acl"};

// Copies those `from` has onto `to`; false with errno set when one cannot be given.
bool copyPermissionAttributes(int from, int to) {
    std::vector<char> value;
    for (const char* name : kPermissionAttributes) {
        const ssize_t size = ::fgetxattr(from, name, nullptr, 0);
        if (size < 0 && (errno == ENODATA || errno == EOPNOTSUPP)) {
            continue; // none, or none possible on this file system
        }
        value.resize(static_cast<std::size_t>(std::max<ssize_t>(size, 0)));
        const ssize_t got = size < 0 ? -1 : ::fgetxattr(from, name, value.data(), value.size());
        if (got < 0 || ::fsetxattr(to, name, value.data(), static_cast<std::size_t>(got), 0) != 0) {
            return false;
        }
    }
    return true;
}

// A file without any write permission is read-only for the superuser too, who would
// otherwise pass every check.
bool readOnly(const struct stat& status) {
    return (status.st_mode & 0222) == 0;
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

bool sameRegularFile(const struct stat& a, const struct stat& b) {
    return S_ISREG(a.st_mode) && S_ISREG(b.st_mode) && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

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

bool OutputFile::refuse(const char* reason) {
    if (error_ == 0) {
        refusal_ = reason;
    }
    return fail(EACCES);
}

std::string OutputFile::reason() const {
    return refusal_ != nullptr ? refusal_ : std::strerror(error_);
}

// Follows the symbolic links of target_ as open() would with the kernel's protection of
// shared folders on, whatever it is set to here, and stops at the name of a descriptor.
bool OutputFile::followLinks() {
    for (int i = 0; i < kMaxLinks; ++i) {
        descriptor_ = descriptorNamed(target_);
        if (descriptor_ != kNoDescriptor) {
            return true;
        }
        struct stat status {};
        if (::lstat(target_.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) {
            return true; // the open that follows gives the reason of a failure
        }
        if (othersInStickyFolder(status, folderOf(target_), true)) {
            return refuse(refusalFor(status.st_mode));
        }
        std::string link(PATH_MAX, '\0');
        const ssize_t n = ::readlink(target_.c_str(), link.data(), link.size());
        if (n < 0) {
            return fail(errno);
        }
        link.resize(static_cast<std::size_t>(n));
        const auto slash = target_.rfind('/');
        if (!link.starts_with('/') && slash != std::string::npos) {
            link.insert(0, target_, 0, slash + 1);
        }
        target_ = std::move(link);
    }
    return fail(ELOOP);
}

bool OutputFile::open() {
    if (path_ == "-") {
        fd_ = STDOUT_FILENO;
        standardOutput_ = true;
        return true;
    }
    target_ = path_;
    if (!followLinks()) {
        return false;
    }
    if (descriptor_ != kNoDescriptor) {
        return openDescriptor();
    }
    struct stat status {};
    if (::lstat(target_.c_str(), &status) != 0) {
        if (errno != ENOENT) {
            return fail(errno);
        }
        return openTemporary(nullptr) || fail(errno);
    }
    const std::string folder = folderOf(target_);
    if (othersInStickyFolder(status, folder, true)) {
        return refuse(refusalFor(status.st_mode));
    }
    if (!S_ISREG(status.st_mode)) {
        // A device, a FIFO, a socket: written as it is (a folder fails here, with its reason).
        fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
        if (fd_ < 0 && errno == ENXIO && S_ISSOCK(status.st_mode)) {
            fd_ = connectSocket(target_);
        }
        return fd_ >= 0 || fail(errno);
    }
    return openRegular(folder, status);
}

// A regular file is opened first, so that the system's own checks (its permissions, a
// file being run) refuse it before anything is written; then replaced when its folder
// takes a new file and lets it be renamed over this one, or written in place as ">" would.
bool OutputFile::openRegular(const std::string& folder, const struct stat& seen) {
    if (readOnly(seen)) {
        return fail(EACCES);
    }
    const int fd = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_CLOEXEC);
    struct stat status {};
    if (fd < 0 || ::fstat(fd, &status) != 0) {
        const int error = errno;
        if (fd >= 0) {
            ::close(fd);
        }
        return fail(error);
    }
    regular_ = true;
    if (!renameRefused(status, folder)) {
        if (openTemporary(&status, fd)) {
            ::close(fd);
            return true;
        }
        if (!folderRefused(errno)) {
            const int error = errno;
            ::close(fd);
            return fail(error);
        }
    }
    fd_ = fd;
    emptyFirst_ = true;
    return true;
}

// This process's descriptor is written as it is, sharing its place in the file (and its
// appending); one open only for reading, or another process's, is opened anew by its name.
bool OutputFile::openDescriptor() {
    const int flags = descriptor_ >= 0 ? ::fcntl(descriptor_, F_GETFL) : -1;
    if (flags != -1 && (flags & O_ACCMODE) != O_RDONLY) {
        fd_ = ::fcntl(descriptor_, F_DUPFD_CLOEXEC, 0);
    } else {
        fd_ = ::open(target_.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
    }
    return fd_ >= 0 || fail(errno);
}

bool OutputFile::openTemporary(const struct stat* existing, int existingFd) {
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
    // The access list last: it also sets the group bits of the mode (from its mask).
    if (::fchmod(fd_, existing->st_mode & 07777) != 0 ||
        !copyPermissionAttributes(existingFd, fd_)) {
        const int error = errno;
        dropTemporary();
        errno = error;
        return false;
    }
    return true;
}

bool OutputFile::overwrites(const struct stat& other) const {
    struct stat status {};
    return fd_ >= 0 && temporary_.empty() && ::fstat(fd_, &status) == 0 &&
           sameRegularFile(status, other);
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
