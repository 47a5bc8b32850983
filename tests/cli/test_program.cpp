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

// --report prints nothing when it succeeds, also without a runtime folder of the session
// (the toolkit would warn), and leaves no folder of its own behind.
TEST_F(ProgramTest, ReportIsSilentWhenItSucceeds) {
    fs::create_directory(at("tmp"));
    auto env = kNoDisplay;
    env["XDG_RUNTIME_DIR"] = std::nullopt;
    env["TMPDIR"] = at("tmp");
    for (const std::string name : {"report.pdf", "REPORT.PDF"}) {
        SCOPED_TRACE(name);
        ProgramRun run(kProgram, {.args = {"--report", name}, .env = env, .folder = at("run")},
                       scratch_);
        EXPECT_EQ(run.exitCode(), 0);
        EXPECT_EQ(run.err(), "");
        EXPECT_EQ(run.out(), "");
        EXPECT_TRUE(readFile(at("run/" + name)).starts_with("%PDF-"));
        EXPECT_TRUE(fs::is_empty(at("tmp")));
    }
}

} // namespace
} // namespace beltsizer::cli
