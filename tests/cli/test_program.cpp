// SPDX-License-Identifier: GPL-3.0-or-later
// The built program from outside: write errors and the standard output, runs interrupted
// by signals, a results file that cannot be put in place, short options and stray
// arguments, no display, where the windows module is loaded from, and the report's file
// name and silence.
#include "program_run.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>

namespace beltsizer::cli {
namespace {

namespace fs = std::filesystem;

const std::string kProgram = BELTSIZER_PROGRAM;
const std::string kHeader = "capacity,speed,density,surcharge,trough\n";
const std::string kOld = "the results of yesterday\n";
// The environment of a machine without a display.
const std::map<std::string, std::optional<std::string>> kNoDisplay = {
    {"DISPLAY", std::nullopt},
    {"WAYLAND_DISPLAY", std::nullopt},
    {"QT_QPA_PLATFORM", std::nullopt}};

std::string rows(int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        text += std::to_string(100 + i % 900) + ",1,1.25,20,35\n";
    }
    return text;
}

std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

class ProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::signal(SIGPIPE, SIG_IGN); // a program that stops reading fails the feed instead
        std::string name = (fs::temp_directory_path() / "beltsizer-program-XXXXXX").string();
        ASSERT_NE(::mkdtemp(name.data()), nullptr);
        scratch_ = name;
        fs::create_directory(at("run"));
    }
    void TearDown() override { fs::remove_all(scratch_); }
    std::string at(const std::string& name) const { return scratch_ + "/" + name; }

    // The files of the run folder, by name.
    std::vector<std::string> filesInRun() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(at("run"))) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    // Feeds rows until the results' temporary file beside `output` has taken some of them.
    bool feedUntilTemporaryFileGrows(ProgramRun& run, const std::string& output) {
        for (int round = 0; round < 2000; ++round) {
            for (const auto& entry : fs::directory_iterator(at("run"))) {
                const std::string name = entry.path().filename().string();
                if (name.starts_with(output + ".") && entry.file_size() > 0) {
                    return true;
                }
            }
            if (!run.feed(rows(500))) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    std::string scratch_;
};

// Every write error names the file and the system's reason; a failed standard output is
// reported once, whatever else went wrong with the run.
TEST_F(ProgramTest, WriteErrorsNameTheFileAndTheReason) {
    struct Case {
        std::vector<std::string> args;
        std::string stdoutPath;
        int status;
        std::string err;
    };
    const std::string noSpace = "beltsizer: cannot write to the standard output: No space left "
                                "on device\n";
    writeFile(at("good.csv"), kHeader + "200,1,1.25,20,35\n");
    writeFile(at("bad.csv"), kHeader + "abc,1,1.25,20,35\n");
    const std::vector<Case> cases = {
        {{"--batch", at("good.csv"), "--output", "/dev/full"},
         "",
         2,
         "beltsizer: /dev/full: cannot be written: No space left on device\n"},
        {{"--batch", at("good.csv"), "--output", at("none/out.csv")},
         "",
         2,
         "beltsizer: " + at("none/out.csv") + ": cannot be written: No such file or directory\n"},
        {{"--batch", at("good.csv")}, "/dev/full", 2, noSpace},
        {{"--batch", at("good.csv"), "--output", "-"}, "/dev/full", 2, noSpace},
        {{"--batch", at("bad.csv")}, "/dev/full", 2, noSpace},
        {{"--capacity", "200"}, "/dev/full", 2, noSpace},
        {{"--surcharge", "0", "--format", "csv"},
         "/dev/full",
         2,
         "beltsizer: width (at 2000 mm): Floating point division by zero.\n" + noSpace},
        {{"--help"}, "/dev/full", 2, noSpace},
        {{"--batch", at("good.csv"), "--output", "-"}, "", 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args) + " > " + c.stdoutPath);
        ProgramRun run(kProgram, {.args = c.args, .stdoutPath = c.stdoutPath}, scratch_);
        EXPECT_EQ(run.exitCode(), c.status);
        EXPECT_EQ(run.err(), c.err);
    }
    ProgramRun dash(kProgram, {.args = {"--batch", at("good.csv"), "--output", "-"}}, scratch_);
    EXPECT_EQ(dash.exitCode(), 0);
    EXPECT_EQ(dash.out(), kHeader.substr(0, kHeader.size() - 1) +
                              ",width,volume,error,capacity_at_width,fill\n" +
                              "200,1,1.25,20,35,800,160,,307.65936571735401867,"
                              "65.00695973732831501\n");
    EXPECT_FALSE(fs::exists("-"));
}

// A signal in the middle of a long list removes the temporary file and ends the program by
// that signal; the old results stay. SIGXFSZ comes from the file size limit itself.
TEST_F(ProgramTest, InterruptedRunsLeaveNothingBehind) {
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) {
        SCOPED_TRACE(strsignal(signal));
        fs::remove_all(at("run"));
        fs::create_directory(at("run"));
        writeFile(at("run/F.csv"), kOld);
        ProgramSetup setup{.args = {"--batch", "-", "--output", "F.csv"}, .folder = at("run")};
        if (signal == SIGXFSZ) {
            setup.fileSizeLimit = 200000;
        }
        ProgramRun run(kProgram, setup, scratch_);
        ASSERT_TRUE(run.feed(kHeader));
        if (signal == SIGXFSZ) {
            while (run.feed(rows(500))) {
            }
        } else {
            ASSERT_TRUE(feedUntilTemporaryFileGrows(run, "F.csv"));
            run.signal(signal);
        }
        const int status = run.wait();
        ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status) << run.err();
        EXPECT_EQ(WTERMSIG(status), signal);
        EXPECT_EQ(filesInRun(), std::vector<std::string>{"F.csv"});
        EXPECT_EQ(readFile(at("run/F.csv")), kOld);
    }
}

// The results cannot be put in place at the end (a folder took the name meanwhile): exit 2
// with the reason, and the temporary file is gone.
TEST_F(ProgramTest, FailedRenameOfTheOutputExits2) {
    ProgramRun run(kProgram, {.args = {"--batch", "-", "--output", "F.csv"}, .folder = at("run")},
                   scratch_);
    ASSERT_TRUE(run.feed(kHeader));
    ASSERT_TRUE(feedUntilTemporaryFileGrows(run, "F.csv"));
    fs::create_directory(at("run/F.csv"));
    writeFile(at("run/F.csv/kept"), kOld);
    EXPECT_EQ(run.exitCode(), 2);
    EXPECT_EQ(run.err(), "beltsizer: F.csv: cannot be written: Is a directory\n");
    EXPECT_EQ(filesInRun(), std::vector<std::string>{"F.csv"});
    EXPECT_EQ(readFile(at("run/F.csv/kept")), kOld);
}

// Short options, stray arguments and the report's file name, on the real command line.
TEST_F(ProgramTest, ArgumentsOfTheCommandLine) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string outStart;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"-h"}, 0, "Usage: beltsizer [OPTION]...\n", ""},
        {{"-V"}, 0, "beltsizer ", ""},
        {{"--capacity", "300", "-h"}, 0, "Usage: beltsizer [OPTION]...\n", ""},
        {{"duties.csv"},
         2,
         "",
         "beltsizer: unexpected argument 'duties.csv' (did you mean --batch duties.csv?)\n"},
        {{"-"}, 2, "", "beltsizer: unexpected argument '-' (did you mean --batch -?)\n"},
        {{"--capacity", "200", "duties.csv"},
         2,
         "",
         "beltsizer: unexpected argument 'duties.csv' (did you mean --batch duties.csv?)\n"},
        {{"200"}, 2, "", "beltsizer: unexpected argument '200' (see beltsizer --help)\n"},
        {{"-style", "fusion", "duties.csv"},
         2,
         "",
         "beltsizer: unknown option '-style' (see beltsizer --help)\n"},
        {{"--report", "out.txt"},
         2,
         "",
         "beltsizer: --report: 'out.txt' does not end in .pdf (see beltsizer --help)\n"},
        {{"--report", ".pdf"},
         2,
         "",
         "beltsizer: --report: '.pdf' does not end in .pdf (see beltsizer --help)\n"},
        {{"--report", "out.pdf.txt"},
         2,
         "",
         "beltsizer: --report: 'out.pdf.txt' does not end in .pdf (see beltsizer --help)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        ProgramRun run(kProgram, {.args = c.args, .env = kNoDisplay, .folder = at("run")},
                       scratch_);
        EXPECT_EQ(run.exitCode(), c.status);
        EXPECT_TRUE(run.out().starts_with(c.outStart)) << run.out();
        EXPECT_EQ(run.err(), c.err);
    }
    EXPECT_TRUE(filesInRun().empty());
}

// Started for the windows on a machine without a display, or with one the toolkit cannot
// use: one line, exit 2, never the toolkit's abort.
TEST_F(ProgramTest, NoDisplaySaysSoInOneLine) {
    struct Case {
        std::vector<std::string> args;
        std::optional<std::string> display;
        std::string err;
    };
    const std::string noDisplay =
        "beltsizer: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not set); "
        "the command line sizes without one: see beltsizer --help\n";
    const std::string unusable =
        "; the command line sizes without a display: see beltsizer --help\n";
    const std::vector<Case> cases = {
        {{}, std::nullopt, noDisplay},
        {{}, "", noDisplay}, // set but empty is no display either
        {{"-style", "fusion"}, std::nullopt, noDisplay},
        {{"-reverse", "-stylesheet=look.qss"}, std::nullopt, noDisplay},
        {{},
         ":4711", // no X server listens there
         "beltsizer: cannot open the window: could not connect to display :4711" + unusable},
        {{"-platform", "bogus"},
         std::nullopt,
         "beltsizer: cannot open the window: Could not find the Qt platform plugin \"bogus\" in "
         "\"\"" +
             unusable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args) + " DISPLAY=" + c.display.value_or("(unset)"));
        auto env = kNoDisplay;
        env["DISPLAY"] = c.display;
        ProgramRun run(kProgram, {.args = c.args, .env = env}, scratch_);
        EXPECT_EQ(run.exitCode(), 2);
        EXPECT_EQ(run.err(), c.err);
        EXPECT_EQ(run.out(), "");
    }
}

// The windows module is loaded only from beside the program as the system knows it, never
// from the current folder, also when the system's record (/proc) is missing.
TEST_F(ProgramTest, WindowsModuleNeverComesFromTheCurrentFolder) {
    fs::create_directory(at("bin"));
    fs::copy_file(kProgram, at("bin/beltsizer"));
    fs::permissions(at("bin/beltsizer"), fs::perms::owner_all);
    fs::copy_file(BELTSIZER_PLANTED_MODULE, at("run/beltsizer-windows.so"));
    auto env = kNoDisplay;
    env["QT_QPA_PLATFORM"] = "offscreen";

    ProgramRun run(at("bin/beltsizer"), {.env = env, .folder = at("run")}, scratch_);
    EXPECT_EQ(run.exitCode(), 1);
    EXPECT_TRUE(run.err().starts_with("beltsizer: cannot load the windows: ")) << run.err();

#ifdef BELTSIZER_SANITIZED
    GTEST_SKIP() << "the sanitizers' run-time needs /proc, which the rest hides";
#endif
    ProgramRun probe("unshare", {.args = {"--mount", "--fork", "true"}}, scratch_);
    if (probe.exitCode() != 0) {
        GTEST_SKIP() << "unshare --mount is not allowed here: " << probe.err();
    }
    // /proc hidden under an empty file system, the program started by a relative name.
    ProgramRun hidden("sh",
                      {.args = {"-c", "mount -t tmpfs none /proc && exec ../bin/beltsizer"},
                       .env = env,
                       .folder = at("run"),
                       .prefix = {"unshare", "--mount", "--fork"}},
                      scratch_);
    EXPECT_EQ(hidden.exitCode(), 1);
    EXPECT_EQ(hidden.err(), "beltsizer: cannot load the windows: the program's own folder is "
                            "unknown (/proc/self/exe cannot be read)\n");
}

// --report prints nothing when it succeeds, also without a runtime folder of the session or
// with one the toolkit would warn about (another user's, one others may enter), and leaves no
// folder of its own behind.
TEST_F(ProgramTest, ReportIsSilentWhenItSucceeds) {
    fs::create_directory(at("tmp"));
    fs::create_directory(at("open"));
    ASSERT_EQ(::chmod(at("open").c_str(), 0755), 0);
    fs::create_directory(at("others"));
    ASSERT_EQ(::chmod(at("others").c_str(), 0700), 0);
    const bool root = ::geteuid() == 0;
    if (root) {
        ASSERT_EQ(::chown(at("others").c_str(), 65534, 65534), 0);
    }
    struct Case {
        std::string name;
        std::optional<std::string> runtime;
    };
    std::vector<Case> cases = {{"report.pdf", std::nullopt},
                               {"REPORT.PDF", std::nullopt},
                               {"open.pdf", at("open")},
                               {"shared.pdf", "/tmp"}};
    if (root) {
        cases.push_back({"others.pdf", at("others")}); // root's own after su without "-"
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " XDG_RUNTIME_DIR=" + c.runtime.value_or("(unset)"));
        auto env = kNoDisplay;
        env["XDG_RUNTIME_DIR"] = c.runtime;
        env["TMPDIR"] = at("tmp");
        ProgramRun run(kProgram, {.args = {"--report", c.name}, .env = env, .folder = at("run")},
                       scratch_);
        EXPECT_EQ(run.exitCode(), 0);
        EXPECT_EQ(run.err(), "");
        EXPECT_EQ(run.out(), "");
        EXPECT_TRUE(readFile(at("run/" + c.name)).starts_with("%PDF-"));
        EXPECT_TRUE(fs::is_empty(at("tmp")));
        EXPECT_TRUE(fs::is_empty(at("open")));
    }
}

// A report ended by a signal removes its runtime folder (and its temporary file) like a list
// does, and ends by that signal; SIGXFSZ comes from the file size limit itself.
TEST_F(ProgramTest, InterruptedReportLeavesNoRuntimeFolder) {
    fs::create_directory(at("tmp"));
    auto env = kNoDisplay;
    env["XDG_RUNTIME_DIR"] = std::nullopt;
    env["TMPDIR"] = at("tmp");
    const auto runtimeFolderMade = [&] {
        for (const auto& entry : fs::directory_iterator(at("tmp"))) {
            if (entry.path().filename().string().starts_with("beltsizer-runtime-")) {
                return true;
            }
        }
        return false;
    };
    for (const int signal : {SIGINT, SIGTERM, SIGHUP, SIGXFSZ}) {
        SCOPED_TRACE(strsignal(signal));
        // A run may end before the signal reaches it; then it is tried again.
        bool signalled = false;
        for (int attempt = 0; attempt < 20 && !signalled; ++attempt) {
            ProgramSetup setup{.args = {"--report", "out.pdf"}, .env = env, .folder = at("run")};
            if (signal == SIGXFSZ) {
                setup.fileSizeLimit = 1000;
            }
            ProgramRun run(kProgram, setup, scratch_);
            if (signal != SIGXFSZ) {
                while (!runtimeFolderMade() && !run.done()) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                if (!run.done()) {
                    run.signal(signal);
                }
            }
            const int status = run.wait();
            signalled = WIFSIGNALED(status);
            if (signalled) {
                EXPECT_EQ(WTERMSIG(status), signal);
            }
            EXPECT_TRUE(fs::is_empty(at("tmp")));
            EXPECT_TRUE(filesInRun().empty() ||
                        filesInRun() == std::vector<std::string>{"out.pdf"});
            fs::remove(at("run/out.pdf"));
        }
        EXPECT_TRUE(signalled);
    }
}

// How the program is started as an ordinary user: as the user nobody where the test runs as
// the superuser (who may write anything, and would pass the checks an ordinary user meets).
std::vector<std::string> asOrdinaryUser() {
    if (::geteuid() != 0) {
        return {};
    }
    return {"setpriv", "--reuid=65534", "--regid=65534", "--clear-groups"};
}

// A list is never written over itself: where the results would go into the file being read
// (in place, or appended to), nothing is written and the list is kept; where the results
// replace it by a rename, the old list is what is read.
TEST_F(ProgramTest, InputFileIsOutputFile) {
    struct Case {
        const char* name;
        std::string folder; // "ro": the user may write F but not its folder
        std::string command;
        int status;
        std::string err;
    };
    const std::string refused = "beltsizer: F.csv: input file is output file\n";
    const std::vector<Case> cases = {
        {"--output in place", "ro", "$0 --batch F.csv --output F.csv", 2, refused},
        {"appended to by the shell", "rw", "$0 --batch F.csv >> F.csv", 2, refused},
        {"the standard input appended to", "rw", "$0 --batch - < F.csv >> F.csv", 2,
         "beltsizer: standard input: input file is output file\n"},
        {"in place through a link", "ro", "$0 --batch F.csv --output link.csv", 2, refused},
        {"replaced by a rename", "rw", "$0 --batch F.csv --output F.csv", 0, ""},
    };
    const std::string list = kHeader + rows(3000);
    ASSERT_EQ(::chmod(scratch_.c_str(), 0755), 0);
    std::string results;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string folder = at(c.folder);
        fs::remove_all(folder);
        fs::create_directory(folder);
        writeFile(folder + "/F.csv", list);
        fs::create_symlink("F.csv", folder + "/link.csv");
        ASSERT_EQ(::chmod((folder + "/F.csv").c_str(), 0666), 0);
        ASSERT_EQ(::chmod(folder.c_str(), c.folder == "ro" ? 0555 : 0777), 0);
        ProgramRun run(
            "sh",
            {.args = {"-c", c.command, kProgram}, .folder = folder, .prefix = asOrdinaryUser()},
            scratch_);
        EXPECT_EQ(run.exitCode(), c.status);
        EXPECT_EQ(run.err(), c.err);
        EXPECT_EQ(run.out(), "");
        const std::string after = readFile(folder + "/F.csv");
        if (c.status == 0) {
            ProgramRun direct(kProgram, {.args = {"--batch", "-"}}, scratch_);
            direct.feed(list);
            EXPECT_EQ(direct.exitCode(), 0);
            EXPECT_EQ(after, direct.out());
        } else {
            EXPECT_EQ(after, list);
        }
        ::chmod(folder.c_str(), 0755);
    }
}

// /dev/stdout and the other names of a descriptor are written as they are: appended to
// where the shell appends, in line with the other commands of a group, into a pipe; a link
// named .pdf that leads there sends the report down a pipe.
TEST_F(ProgramTest, DescriptorNamesAreWrittenAsTheyAre) {
    writeFile(at("run/good.csv"), kHeader + rows(5));
    ProgramRun plain(kProgram, {.args = {"--batch", "good.csv"}, .folder = at("run")}, scratch_);
    ASSERT_EQ(plain.exitCode(), 0);
    const std::string results = plain.out();
    struct Case {
        const char* name;
        std::string command;
        std::string expected; // the start of F
    };
    const std::string batch = "$0 --batch good.csv --output ";
    const std::vector<Case> cases = {
        {"appended to", "printf 'old\\n' > F; " + batch + "/dev/stdout >> F", "old\n" + results},
        {"in a group", "{ echo a; " + batch + "/dev/stdout; echo b; } > F",
         "a\n" + results + "b\n"},
        {"into a pipe", batch + "/dev/stdout | cat > F", results},
        {"as /dev/fd/1 into a pipe", batch + "/dev/fd/1 | cat > F", results},
        {"as /proc/self/fd/3", "exec 3>>F; " + batch + "/proc/self/fd/3", results},
        {"the report through a link into a pipe",
         "ln -sf /dev/stdout out.pdf; $0 --report out.pdf | cat > F", "%PDF-"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove(at("run/F"));
        ProgramRun run(
            "sh", {.args = {"-c", c.command, kProgram}, .env = kNoDisplay, .folder = at("run")},
            scratch_);
        EXPECT_EQ(run.exitCode(), 0);
        EXPECT_EQ(run.err(), "");
        const std::string got = readFile(at("run/F"));
        EXPECT_TRUE(got.starts_with(c.expected)) << got.substr(0, 200);
        if (c.expected != "%PDF-") {
            EXPECT_EQ(got, c.expected);
        }
    }
}

// After the first failed write, the rest of the list is neither read nor sized: the
// program stops reading its input long before the end of a big list.
TEST_F(ProgramTest, FailedOutputStopsTheRun) {
    struct Case {
        std::vector<std::string> args;
        std::string stdoutPath;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"--batch", "-", "--output", "/dev/full"},
         "",
         "beltsizer: /dev/full: cannot be written: No space left on device\n"},
        {{"--batch", "-"},
         "/dev/full",
         "beltsizer: cannot write to the standard output: No space left on device\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.size() > 2 ? "--output" : "the standard output");
        ProgramRun run(kProgram, {.args = c.args, .stdoutPath = c.stdoutPath}, scratch_);
        bool stoppedReading = !run.feed(kHeader);
        // 100,000 rows, about 2 MB: far more than the first block of results needs.
        for (int i = 0; i < 200 && !stoppedReading; ++i) {
            stoppedReading = !run.feed(rows(500));
        }
        EXPECT_TRUE(stoppedReading);
        EXPECT_EQ(run.exitCode(), 2);
        EXPECT_EQ(run.err(), c.err);
    }
}

} // namespace
} // namespace beltsizer::cli
