// SPDX-License-Identifier: GPL-3.0-or-later
// What an output file's path names stays what it is: devices, FIFOs, sockets and links
// are written through, a replaced file keeps its permissions and owner, a file the caller
// may not write is refused, and a run that fails keeps the old file. Each case runs in a
// scratch folder of its own.
#include "files/output_file.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace beltsizer::files {
namespace {

namespace fs = std::filesystem;

constexpr uid_t kNobody = 65534;
constexpr uid_t kStranger = 65533; // another ordinary user, with no name
constexpr gid_t kTeam = 65534;     // the group of nobody, and of a teammate of theirs
const std::string kOld = "the results of yesterday\n";
const std::string kNew = "capacity,width\n200,800\n";

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text, mode_t mode) {
    std::ofstream(path, std::ios::binary) << text;
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
}

mode_t modeOf(const std::string& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_mode;
}

std::vector<std::string> namesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Writes `text` to `path` through an OutputFile; 0 or the errno of the failure.
int writeThrough(const std::string& path, const std::string& text) {
    OutputFile file(path);
    if (file.open() && file.write(text) && file.commit()) {
        return 0;
    }
    return file.error();
}

// Runs `body` in a child process as the user `uid` (group `gid`, no other groups; the
// superuser stays who it is) and gives its exit status. A body that blocks (a FIFO nobody
// reads) is ended after a while and gives 200.
int asUser(uid_t uid, gid_t gid, const std::function<int()>& body) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (uid != 0 && ::getuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(gid) != 0 || ::setuid(uid) != 0)) {
            ::_exit(100);
        }
        ::alarm(20);
        ::_exit(body());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 200;
}

// The same as the unprivileged user "nobody" (dropping the superuser's rights: the checks
// that follow are the ones an ordinary user meets).
int asNobody(const std::function<int()>& body) {
    return asUser(kNobody, kNobody, body);
}

class OutputFileTest : public ::testing::Test {
public:
    void SetUp() override {
        std::string name = (fs::temp_directory_path() / "beltsizer-output-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        folder_ = name;
    }
    void TearDown() override {
        ::chmod(folder_.c_str(), 0700);
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
            if (fs::is_directory(entry.symlink_status())) {
                ::chmod(entry.path().c_str(), 0700);
            }
        }
        fs::remove_all(folder_);
    }
    std::string at(const std::string& name) const { return folder_ + "/" + name; }

    std::string folder_;
};

// Regular files and links to them: what is replaced, what it keeps, what is refused.
TEST_F(OutputFileTest, RegularFilesAndLinksToThem) {
    struct Case {
        const char* name;
        std::function<void(OutputFileTest&)> prepare; // makes "out" in the folder
        int error;                                    // expected of writeThrough("out")
        std::string content;                          // of "target" (or "out") after it
        std::function<void(OutputFileTest&)> check;
    };
    const auto old = [](mode_t mode) {
        return [mode](OutputFileTest& t) { writeFile(t.at("out"), kOld, mode); };
    };
    const auto modeIs = [](mode_t mode) {
        return [mode](OutputFileTest& t) {
            EXPECT_EQ(modeOf(t.at("out")) & 07777, mode);
            EXPECT_TRUE(S_ISREG(modeOf(t.at("out"))));
        };
    };
    const auto linkStays = [](OutputFileTest& t) {
        EXPECT_TRUE(S_ISLNK(modeOf(t.at("out"))));
        EXPECT_EQ(fs::read_symlink(t.at("out")), "sub/target");
    };
    const std::vector<Case> cases = {
        {"a new file gets what the umask leaves", [](OutputFileTest&) {}, 0, kNew,
         [](OutputFileTest& t) {
             const mode_t mask = ::umask(0);
             ::umask(mask);
             EXPECT_EQ(modeOf(t.at("out")) & 0777, 0666 & ~mask);
         }},
        {"a private file stays private", old(0600), 0, kNew, modeIs(0600)},
        {"an executable stays executable", old(0750), 0, kNew, modeIs(0750)},
        {"a read-only file is refused, even to the superuser", old(0444), EACCES, kOld,
         modeIs(0444)},
        {"a link's target is replaced and the link stays",
         [](OutputFileTest& t) {
             fs::create_directory(t.at("sub"));
             writeFile(t.at("sub/target"), kOld, 0640);
             fs::create_symlink("sub/target", t.at("out"));
         },
         0, kNew,
         [&](OutputFileTest& t) {
             linkStays(t);
             EXPECT_EQ(modeOf(t.at("sub/target")) & 07777, 0640u);
         }},
        {"a link to a missing file creates its target",
         [](OutputFileTest& t) {
             fs::create_directory(t.at("sub"));
             fs::create_symlink("sub/target", t.at("out"));
         },
         0, kNew, linkStays},
        {"a link to a read-only file is refused",
         [](OutputFileTest& t) {
             fs::create_directory(t.at("sub"));
             writeFile(t.at("sub/target"), kOld, 0444);
             fs::create_symlink("sub/target", t.at("out"));
         },
         EACCES, kOld, linkStays},
        {"a loop of links is refused",
         [](OutputFileTest& t) {
             fs::create_symlink("out2", t.at("out"));
             fs::create_symlink("out", t.at("out2"));
         },
         ELOOP, "", nullptr},
        {"a folder is refused", [](OutputFileTest& t) { fs::create_directory(t.at("out")); },
         EISDIR, "", nullptr},
        {"a name as long as a folder allows",
         [](OutputFileTest& t) { fs::create_symlink(std::string(NAME_MAX, 'n'), t.at("out")); }, 0,
         kNew, nullptr},
        {"a missing folder is refused",
         [](OutputFileTest& t) { fs::create_symlink("none/out", t.at("out")); }, ENOENT, "",
         nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        c.prepare(*this);
        EXPECT_EQ(writeThrough(at("out"), kNew), c.error) << std::strerror(c.error);
        if (!c.content.empty()) {
            EXPECT_EQ(readFile(at("out")), c.content); // through the link, if it is one
        }
        if (c.check) {
            c.check(*this);
        }
        // No temporary file is left beside the file or its target.
        for (const std::string& folder : {folder_, at("sub")}) {
            if (fs::is_directory(folder)) {
                for (const std::string& name : namesIn(folder)) {
                    EXPECT_EQ(name.find(".XXXXXX"), std::string::npos);
                    EXPECT_TRUE(name == "out" || name == "out2" || name == "sub" ||
                                name == "target" || name == std::string(NAME_MAX, 'n'))
                        << name;
                }
            }
        }
    }
}

// The superuser may give the new file the old one's owner and group.
TEST_F(OutputFileTest, ReplacedFileKeepsItsOwner) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "only the superuser may give a file to another user";
    }
    writeFile(at("out"), kOld, 0640);
    ASSERT_EQ(::chown(at("out").c_str(), kNobody, kNobody), 0);
    ASSERT_EQ(writeThrough(at("out"), kNew), 0);
    struct stat status {};
    ASSERT_EQ(::stat(at("out").c_str(), &status), 0);
    EXPECT_EQ(status.st_uid, kNobody);
    EXPECT_EQ(status.st_gid, kNobody);
    EXPECT_EQ(status.st_mode & 07777, 0640u);
    EXPECT_EQ(readFile(at("out")), kNew);
}

// An ordinary user: a folder that takes no new file still lets a writable file in it be
// written (in place, as ">" would), and other people's read-only files are refused.
TEST_F(OutputFileTest, AsAnOrdinaryUser) {
    if (::geteuid() != 0 && ::geteuid() != kNobody) {
        GTEST_SKIP() << "runs as the user nobody, which needs the superuser to switch to";
    }
    struct Case {
        const char* name;
        mode_t fileMode;
        int error;
        std::string content;
    };
    const std::vector<Case> cases = {
        {"writable file in a read-only folder", 0664, 0, kNew},
        {"read-only file in a read-only folder", 0444, EACCES, kOld},
        {"file of another user, not writable by others", 0644, EACCES, kOld},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
        fs::create_directory(at("ro"));
        writeFile(at("ro/out"), kOld, c.fileMode);
        if (std::string(c.name).find("another user") == std::string::npos) {
            ASSERT_EQ(::chown(at("ro/out").c_str(), kNobody, kNobody), 0);
        }
        ASSERT_EQ(::chmod(at("ro").c_str(), 0555), 0);
        const std::string path = at("ro/out");
        const int error = asNobody([&] { return writeThrough(path, kNew); });
        EXPECT_EQ(error, c.error) << std::strerror(error);
        EXPECT_EQ(readFile(path), c.content);
        EXPECT_EQ(modeOf(path) & 07777, c.fileMode);
        EXPECT_EQ(namesIn(at("ro")), std::vector<std::string>{"out"});
    }
    // In place, a run that fails before writing anything keeps the file whole.
    TearDown();
    SetUp();
    ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
    fs::create_directory(at("ro"));
    writeFile(at("ro/out"), kOld, 0666);
    ASSERT_EQ(::chmod(at("ro").c_str(), 0555), 0);
    const std::string path = at("ro/out");
    EXPECT_EQ(asNobody([&] {
                  OutputFile file(path);
                  return file.open() && !file.replacesAtomically() ? 0 : 1;
              }),
              0);
    EXPECT_EQ(readFile(path), kOld);
}

// A run that fails, by its own choice or by a write that fails, keeps the old file and
// leaves nothing beside it.
TEST_F(OutputFileTest, FailedRunKeepsTheOldFile) {
    writeFile(at("out"), kOld, 0644);
    {
        OutputFile file(at("out"));
        ASSERT_TRUE(file.open());
        ASSERT_TRUE(file.replacesAtomically());
        ASSERT_TRUE(file.write(kNew));
        EXPECT_EQ(namesIn(folder_).size(), 2u); // the temporary file beside it
    }                                           // not committed: abandoned
    EXPECT_EQ(readFile(at("out")), kOld);
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"out"});

    // The file size limit stops the write (SIGXFSZ ignored, so write() fails with EFBIG).
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    const auto handler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 1000;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    OutputFile file(at("out"));
    const bool opened = file.open();
    const bool written = file.write(std::string(5000, 'x'));
    const bool committed = file.commit();
    ::setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, handler);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(written);
    EXPECT_FALSE(committed);
    EXPECT_EQ(file.error(), EFBIG);
    EXPECT_EQ(readFile(at("out")), kOld);
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"out"});
}

// A FIFO is written to its reader and stays a FIFO.
TEST_F(OutputFileTest, FifoIsWrittenToItsReader) {
    ASSERT_EQ(::mkfifo(at("out").c_str(), 0600), 0);
    const std::string big(300000, 'r'); // more than a pipe holds
    std::string received;
    std::thread reader([&] { received = readFile(at("out")); });
    EXPECT_EQ(writeThrough(at("out"), big + kNew), 0);
    reader.join();
    EXPECT_EQ(received, big + kNew);
    EXPECT_TRUE(S_ISFIFO(modeOf(at("out"))));
    EXPECT_EQ(namesIn(folder_), std::vector<std::string>{"out"});
}

// A listening socket gets the text through a connection and stays a socket.
TEST_F(OutputFileTest, SocketIsWrittenThroughAConnection) {
    const int listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(listener, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string path = at("out");
    ASSERT_LT(path.size(), sizeof(address.sun_path));
    path.copy(address.sun_path, path.size());
    ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    ASSERT_EQ(::listen(listener, 1), 0);
    std::string received;
    std::thread reader([&] {
        const int connection = ::accept(listener, nullptr, nullptr);
        char block[4096];
        ssize_t n = 0;
        while ((n = ::read(connection, block, sizeof(block))) > 0) {
            received.append(block, static_cast<std::size_t>(n));
        }
        ::close(connection);
    });
    EXPECT_EQ(writeThrough(path, kNew), 0);
    reader.join();
    ::close(listener);
    EXPECT_EQ(received, kNew);
    EXPECT_TRUE(S_ISSOCK(modeOf(path)));
}

// Devices made in the folder: the null device takes everything, the full one says so,
// and both stay devices.
TEST_F(OutputFileTest, DevicesAreWrittenAndStayDevices) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "making device nodes (mknod) needs the superuser";
    }
    struct Case {
        const char* name;
        unsigned minor; // of the memory devices (major 1)
        int error;
    };
    for (const Case& c : {Case{"null", 3, 0}, Case{"full", 7, ENOSPC}}) {
        SCOPED_TRACE(c.name);
        const std::string path = at(c.name);
        if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, c.minor)) != 0) {
            GTEST_SKIP() << "mknod: " << std::strerror(errno);
        }
        const int error = writeThrough(path, kNew);
        if (error == EACCES || error == EPERM) {
            GTEST_SKIP() << "devices cannot be opened here (mounted nodev): "
                         << std::strerror(error);
        }
        EXPECT_EQ(error, c.error) << std::strerror(error);
        EXPECT_TRUE(S_ISCHR(modeOf(path)));
    }
    EXPECT_EQ(namesIn(folder_), (std::vector<std::string>{"full", "null"}));
}

// "-" is the standard output, which stays open after the file is done.
TEST_F(OutputFileTest, DashIsTheStandardOutput) {
    writeFile(at("stdout"), "", 0600);
    std::fflush(stdout);
    const int saved = ::dup(STDOUT_FILENO);
    const int file = ::open(at("stdout").c_str(), O_WRONLY);
    ASSERT_GE(file, 0);
    ::dup2(file, STDOUT_FILENO);
    ::close(file);
    const int error = writeThrough("-", kNew);
    const bool stillOpen = ::fcntl(STDOUT_FILENO, F_GETFD) != -1;
    ::dup2(saved, STDOUT_FILENO);
    ::close(saved);
    EXPECT_EQ(error, 0);
    EXPECT_TRUE(stillOpen);
    EXPECT_EQ(readFile(at("stdout")), kNew);
    EXPECT_FALSE(fs::exists("-"));
}

// What an OutputFile run as another user did: written, refused with the program's own
// reason, or failed with the system's.
enum class Outcome { Written = 0, Refused = 1, Failed = 2 };

Outcome writeAs(uid_t uid, const std::string& path) {
    return static_cast<Outcome>(asUser(uid, kTeam, [&] {
        OutputFile file(path);
        if (file.open() && file.write(kNew) && file.commit()) {
            return 0;
        }
        return file.reason() != std::strerror(file.error()) ? 1 : 2;
    }));
}

ino_t inodeOf(const std::string& path) {
    struct stat status {};
    ::lstat(path.c_str(), &status);
    return status.st_ino;
}

// Shared folders: in a sticky folder everyone may write ("shared", like /tmp), another
// user's link, FIFO, socket or file at the name the caller writes is refused (it could
// send the caller's results wherever its owner chose), for the superuser in a cron job too;
// the caller's own and the folder owner's are used. In a sticky folder of a group ("team"),
// a teammate's file cannot be renamed over and is written in place, known before anything
// is written. The rules are the program's own: they hold whatever the kernel's
// fs.protected_* are set to.
TEST_F(OutputFileTest, OtherUsersEntriesInSharedFolders) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "acts as three users, which needs the superuser to switch between";
    }
    struct Case {
        const char* name;
        uid_t caller;
        uid_t owner;                                                       // of "out" in the folder
        std::function<void(OutputFileTest&, const std::string& out)> make; // "out", as root
        Outcome outcome;
        std::string landsAt; // where kNew is then (relative to the test folder), if anywhere
        const char* folder = "shared";
    };
    const auto linkTo = [](std::string target) {
        return [target](OutputFileTest& t, const std::string& out) {
            fs::create_symlink(t.at(target), out);
        };
    };
    const auto file = [](mode_t mode) {
        return [mode](OutputFileTest&, const std::string& out) { writeFile(out, kOld, mode); };
    };
    const auto fifo = [](OutputFileTest&, const std::string& out) {
        ASSERT_EQ(::mkfifo(out.c_str(), 0666), 0);
    };
    int listener = -1;
    const auto socket = [&listener](OutputFileTest&, const std::string& out) {
        listener = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        out.copy(address.sun_path, sizeof(address.sun_path) - 1);
        ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ASSERT_EQ(::chmod(out.c_str(), 0777), 0);
        ASSERT_EQ(::listen(listener, 1), 0);
    };
    const std::string home = "home/file";
    const std::vector<Case> cases = {
        {"another user's link to the caller's file", kNobody, kStranger, linkTo(home),
         Outcome::Refused, ""},
        {"another user's link, followed by the superuser", 0, kStranger, linkTo(home),
         Outcome::Refused, ""},
        {"another user's link to a missing file", kNobody, kStranger, linkTo("home/new"),
         Outcome::Refused, ""},
        {"another user's FIFO", kNobody, kStranger, fifo, Outcome::Refused, ""},
        {"another user's socket", kNobody, kStranger, socket, Outcome::Refused, ""},
        {"another user's file open to everyone", kNobody, kStranger, file(0666), Outcome::Refused,
         ""},
        {"the caller's own link", kNobody, kNobody, linkTo(home), Outcome::Written, "home/file"},
        {"the folder owner's link", kNobody, 0, linkTo(home), Outcome::Written, "home/file"},
        {"the caller's own file", kNobody, kNobody, file(0644), Outcome::Written, "shared/out"},
        {"another user's link outside a shared folder", kNobody, kStranger, linkTo(home),
         Outcome::Written, "home/file", "plain"},
        {"a teammate's file in the team's sticky folder", kNobody, kStranger, file(0664),
         Outcome::Written, "team/out", "team"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        ASSERT_EQ(::chmod(folder_.c_str(), 0755), 0);
        for (const auto& [name, mode, group] :
             {std::tuple{"shared", 01777, 0u}, std::tuple{"team", 01770, kTeam},
              std::tuple{"plain", 0777, 0u}}) {
            fs::create_directory(at(name));
            ASSERT_EQ(::chown(at(name).c_str(), 0, group), 0);
            ASSERT_EQ(::chmod(at(name).c_str(), static_cast<mode_t>(mode)), 0);
        }
        fs::create_directory(at("home"));
        ASSERT_EQ(::chown(at("home").c_str(), c.caller, kTeam), 0);
        writeFile(at(home), kOld, 0644);
        ASSERT_EQ(::chown(at(home).c_str(), c.caller, kTeam), 0);
        const std::string out = at(std::string(c.folder) + "/out");
        c.make(*this, out);
        ASSERT_EQ(::lchown(out.c_str(), c.owner, kTeam), 0);
        const mode_t kind = modeOf(out) & S_IFMT;
        const ino_t inode = inodeOf(out);

        EXPECT_EQ(writeAs(c.caller, out), c.outcome);
        EXPECT_EQ(modeOf(out) & S_IFMT, kind); // a link, FIFO or socket stays one
        EXPECT_EQ(readFile(at(home)), c.landsAt == home ? kNew : kOld);
        EXPECT_FALSE(fs::exists(at("home/new")));
        if (!c.landsAt.empty()) {
            EXPECT_EQ(readFile(at(c.landsAt)), kNew);
        } else if (S_ISREG(kind)) {
            EXPECT_EQ(readFile(out), kOld);
        }
        if (std::string(c.folder) == "team") {
            EXPECT_EQ(inodeOf(out), inode) << "written in place";
            EXPECT_EQ(asUser(c.caller, kTeam,
                             [&] {
                                 OutputFile early(out);
                                 return early.open() && !early.replacesAtomically() ? 0 : 1;
                             }),
                      0);
        }
        EXPECT_EQ(namesIn(at(c.folder)), std::vector<std::string>{"out"});
        if (listener >= 0) {
            ::close(listener);
            listener = -1;
        }
    }
}

// The name of a descriptor (or a link to one) is written through the process's own
// descriptor: what is open for appending is appended to, a pipe gets the text, and the
// descriptor stays open.
TEST_F(OutputFileTest, DescriptorNamesAreWrittenAsTheyAre) {
    for (const std::string form : {"/dev/fd/", "/proc/self/fd/", "link to /dev/fd/"}) {
        for (const bool pipe : {false, true}) {
            SCOPED_TRACE(form + (pipe ? " of a pipe" : " of a file open for appending"));
            int fds[2] = {-1, -1};
            if (pipe) {
                ASSERT_EQ(::pipe(fds), 0);
            } else {
                writeFile(at("log"), kOld, 0644);
                fds[1] = ::open(at("log").c_str(), O_WRONLY | O_APPEND);
                ASSERT_GE(fds[1], 0);
            }
            std::string path = "/dev/fd/" + std::to_string(fds[1]);
            if (form == "/proc/self/fd/") {
                path = form + std::to_string(fds[1]);
            } else if (form.starts_with("link")) {
                fs::remove(at("out"));
                fs::create_symlink(path, at("out"));
                path = at("out");
            }
            EXPECT_EQ(writeThrough(path, kNew), 0);
            EXPECT_EQ(::write(fds[1], "!", 1), 1) << "the descriptor stays open";
            ::close(fds[1]);
            if (pipe) {
                char got[100] = {};
                EXPECT_EQ(std::string(got, static_cast<std::size_t>(::read(fds[0], got, 100))),
                          kNew + "!");
                ::close(fds[0]);
            } else {
                EXPECT_EQ(readFile(at("log")), kOld + kNew + "!");
            }
            EXPECT_FALSE(fs::exists(at("out")) && !fs::is_symlink(at("out")));
        }
    }
}

// A replaced file keeps its access control list: the users it names keep their rights and
// the owning group does not gain the list's mask.
TEST_F(OutputFileTest, ReplacedFileKeepsItsAccessList) {
    writeFile(at("out"), kOld, 0640);
    const std::string command =
        "setfacl -m u:" + std::to_string(kNobody) + ":rw,g::r " + at("out") + " 2>/dev/null";
    if (std::system(command.c_str()) != 0) {
        GTEST_SKIP() << "setfacl (package acl) is missing or the file system has no access lists";
    }
    const auto accessList = [](const std::string& path) {
        std::string value(1024, '\0');
        const ssize_t n =
            ::getxattr(path.c_str(), "system.posix_acl_access", value.data(), value.size());
        value.resize(n < 0 ? 0 : static_cast<std::size_t>(n));
        return value;
    };
    const std::string before = accessList(at("out"));
    const mode_t mode = modeOf(at("out"));
    const ino_t inode = inodeOf(at("out"));
    ASSERT_FALSE(before.empty());
    ASSERT_EQ(writeThrough(at("out"), kNew), 0);
    EXPECT_NE(inodeOf(at("out")), inode) << "replaced, not written in place";
    EXPECT_EQ(accessList(at("out")), before);
    EXPECT_EQ(modeOf(at("out")), mode);
    EXPECT_EQ(readFile(at("out")), kNew);
}

} // namespace
} // namespace beltsizer::files
