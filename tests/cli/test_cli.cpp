// SPDX-License-Identifier: GPL-3.0-or-later
// The command line for one duty: each option, the start-up values, the three formats,
// the width table, the failures of a run and of the options, and the exit statuses.
#include "beltsizer_version.h"
#include "cli/command_line.h"
#include "cli/window_arguments.h"
#include "cli_run.h"
#include "numbers/numbers.h"

#include <gtest/gtest.h>

#include <clocale>
#include <map>
#include <string>
#include <vector>

namespace beltsizer::cli {
namespace {

std::string textResult(const std::string& width, const std::string& volume) {
    return "Belt width:  " + width + (width == "----" ? "" : " mm") + "\nVolume flow: " + volume +
           " m\u00b3/h\n";
}

TEST(CommandLine, EachSizingOptionAndTheStartupValues) {
    struct Case {
        std::vector<std::string> args;
        std::string width;
        std::string volume;
    };
    const std::vector<Case> cases = {
        {{"--capacity", "200"}, "800", "160"},
        {{"--capacity", "200", "--speed", "1", "--density", "1.25", "--surcharge", "20", "--trough",
          "35"},
         "800",
         "160"},
        {{"--format", "text"}, "800", "160"}, // every sizing option left out
        {{"--capacity=150"}, "650", "120"},
        {{"--capacity", "1e3"}, "1400", "800"},
        {{"--capacity", "-50"}, "500", "-40"},
        {{"--capacity", " 400 ", "--speed", "2"}, "800", "320"},
        {{"--speed", "2"}, "500", "160"},
        {{"--density", "0.8"}, "1000", "250"},
        {{"--surcharge", "25"}, "650", "160"},
        {{"--trough", "45"}, "650", "160"},
        {{"--trough", "20"}, "800", "160"},
        {{"--trough", "45.0"}, "650", "160"},
        {{"--capacity", "100", "--capacity", "2000"}, "2000", "1600"}, // the last one counts
        // No standard width carries it: the dashes, and the volume all the same.
        {{"--capacity", "5000"}, "----", "4000"},
        {{"--speed", "0"}, "----", "160"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, textResult(c.width, c.volume));
        EXPECT_EQ(run.err, "");
    }
}

TEST(CommandLine, CsvAndJsonFormats) {
    CliRun run = runCli({"--format", "csv", "--trough", "45"});
    EXPECT_EQ(run.out, "capacity,speed,density,surcharge,trough,width,volume,error\n"
                       "200,1,1.25,20,45,650,160,\n");
    run = runCli({"--format", "json", "--capacity", "5000"});
    EXPECT_EQ(run.out, "{\n"
                       "  \"inputs\": {\"capacity\": 5000, \"speed\": 1, \"density\": 1.25, "
                       "\"surcharge\": 20, \"trough\": 35},\n"
                       "  \"width\": \"----\",\n"
                       "  \"volume\": \"4000\",\n"
                       "  \"error\": null\n"
                       "}\n");
    EXPECT_EQ(run.status, 0);
}

TEST(CommandLine, TableOfEveryWidthInEachFormat) {
    const CliRun text = runCli({"--table"});
    const auto lines = linesOf(text.out);
    ASSERT_EQ(lines.size(), 14u);
    EXPECT_EQ(lines[3], " Width  Cross-section  Capacity    Fill");
    EXPECT_EQ(lines[5], "  2000        4687.96   2109.58     9.5");
    EXPECT_EQ(lines[11], "   800         683.69    307.66    65.0  <- selected");
    EXPECT_EQ(lines[12], "   650         434.87    195.69   102.2");
    EXPECT_EQ(lines[13], "   500         241.98    108.89   183.7");

    const CliRun csv = runCli({"--table", "--format", "csv", "--trough", "45"});
    const auto rows = linesOf(csv.out);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[2], "");
    EXPECT_EQ(rows[3], "width,cross_section,capacity,fill,selected");
    EXPECT_EQ(rows[4], "2000,5058.17,2276.18,8.8,no");
    EXPECT_EQ(rows[11], "650,470.59,211.76,94.4,yes");

    const CliRun json = runCli({"--table", "--format", "json", "--speed", "0"});
    EXPECT_NE(json.out.find("{\"width\": 800, \"cross_section\": 683.69, \"capacity\": 0.00, "
                            "\"fill\": null, \"selected\": false}"),
              std::string::npos)
        << json.out;
}

// The window's decimal separator (from the locale) plays no part on the command line.
TEST(CommandLine, NumbersUseTheFullStopWhateverTheSeparator) {
    setDecimalSeparator(U',');
    std::setlocale(LC_ALL, "C.UTF-8");
    const CliRun run = runCli({"--density", "1.25", "--table"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("   800         683.69    307.66    65.0  <- selected"),
              std::string::npos);
    const CliRun comma = runCli({"--density", "1,25"});
    EXPECT_EQ(comma.status, 2);
    setDecimalSeparator(U'.');
}

TEST(CommandLine, FailedRunsShowTheErrorBoxTextAndWhatTheRunGot) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"--surcharge", "0"}, "", "beltsizer: Floating point division by zero.\n"},
        {{"--density", "0"},
         "Belt width:  ----\n",
         "beltsizer: Floating point division by zero.\n"},
        {{"--density", "0", "--capacity", "0"},
         "Belt width:  ----\n",
         "beltsizer: Invalid floating point operation.\n"},
        {{"--density", "0", "--capacity", "-1"},
         "Belt width:  500 mm\n",
         "beltsizer: Floating point division by zero.\n"},
        {{"--speed", "1e4000", "--density", "1e4000"}, "", "beltsizer: Floating point overflow.\n"},
        {{"--density", "0", "--format", "csv"},
         "capacity,speed,density,surcharge,trough,width,volume,error\n"
         "200,1,0,20,35,----,,Floating point division by zero.\n",
         "beltsizer: Floating point division by zero.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

TEST(CommandLine, BadOptionsGiveOneLineNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::string see = " (see beltsizer --help)\n";
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-c", "200"}, "unknown option '-c'"},
        {{"200"}, "unexpected argument '200'"},
        {{"--capacity"}, "--capacity needs a value"},
        {{"--trough", "35", "--speed"}, "--speed needs a value"},
        {{"--batch"}, "--batch needs a value"},
        {{"--table=yes"}, "--table takes no value"},
        {{"--capacity", "abc"}, "--capacity: 'abc' is not a valid floating point value"},
        {{"--speed", ""}, "--speed: '' is not a valid floating point value"},
        {{"--density", "1,25"}, "--density: '1,25' is not a valid floating point value"},
        {{"--surcharge", "20deg"}, "--surcharge: '20deg' is not a valid floating point value"},
        {{"--trough", "50"}, "--trough: '50' is not a trough angle: 20, 25, 30, 35, 40 or 45"},
        {{"--trough", "x"}, "--trough: 'x' is not a trough angle: 20, 25, 30, 35, 40 or 45"},
        {{"--format", "xml"}, "--format: 'xml' is not text, csv or json"},
        {{"--output", "r.csv"}, "--output needs --batch"},
        {{"--batch", "d.csv", "--capacity", "200"}, "--capacity cannot be used with --batch"},
        {{"--table", "--batch", "d.csv"}, "--table cannot be used with --batch"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "beltsizer: " + c.message + see);
    }
}

TEST(CommandLine, HelpAndVersionAnswerAtOnce) {
    const CliRun version = runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("beltsizer ") + BELTSIZER_VERSION + "\n");
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"--capacity", "200", "--help"}, {"--help", "--bogus"}}) {
        const CliRun help = runCli(args);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind("Usage: beltsizer [OPTION]...\n", 0), 0u);
        EXPECT_NE(help.out.find("--batch FILE"), std::string::npos);
        EXPECT_EQ(help.err, "");
    }
    // An error before --help is reported.
    EXPECT_EQ(runCli({"--bogus", "--help"}).status, 2);
}

// Only the program's own "--" options leave the windows out; the window toolkit's options
// ("-platform offscreen") start the windows as a bare start does.
TEST(CommandLine, OnlyDoubleDashOptionsRunWithoutTheWindows) {
    struct Case {
        std::vector<std::string> args;
        bool commandLine;
    };
    const std::vector<Case> cases{
        {{"beltsizer"}, false},
        {{"beltsizer", "-platform", "offscreen"}, false},
        {{"beltsizer", "-style", "fusion"}, false},
        {{"beltsizer", "--help"}, true},
        {{"beltsizer", "--capacity", "200"}, true},
        {{"beltsizer", "--no-such-option"}, true},
    };
    for (const Case& c : cases) {
        std::vector<char*> argv;
        for (const std::string& a : c.args)
            argv.push_back(const_cast<char*>(a.c_str()));
        EXPECT_EQ(hasOptions(static_cast<int>(argv.size()), argv.data()), c.commandLine)
            << c.args.size() << " arguments, the first " << c.args.back();
    }
}

// The window toolkit's options, each with its value, start the windows; anything else is
// the command line's (a stray argument among toolkit options included).
TEST(CommandLine, ToolkitOptionsWithTheirValuesStartTheWindows) {
    struct Case {
        std::vector<std::string_view> args;
        bool windows;
    };
    const std::vector<Case> cases{
        {{}, true},
        {{"-platform", "offscreen"}, true},
        {{"-style=fusion"}, true},
        {{"-style", "fusion", "-reverse"}, true},
        {{"-stylesheet", "look.qss", "-widgetcount"}, true},
        {{"-qwindowtitle", "-platform"}, true}, // a title that looks like an option
        {{"-display", ":1", "-geometry", "800x600", "-session", "s1"}, true},
        {{"-qmljsdebugger=port:1234"}, true},
        {{"-platform"}, false}, // its value is missing
        {{"-platform=offscreen"}, false},
        {{"-qmljsdebugger", "port:1234"}, false},
        {{"--platform", "offscreen"}, false},
        {{"-platform", "offscreen", "duties.csv"}, false},
        {{"-h"}, false},
        {{"-V"}, false},
        {{"duties.csv"}, false},
        {{"-"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        EXPECT_EQ(startsWindows(c.args), c.windows);
    }
}

TEST(CommandLine, DisplayFromTheEnvironmentOrThePlatformOption) {
    struct Case {
        std::map<std::string, std::string> env;
        std::vector<std::string_view> args;
        bool display;
    };
    const std::vector<Case> cases{
        {{}, {}, false},
        {{{"DISPLAY", ":0"}}, {}, true},
        {{{"DISPLAY", ""}}, {}, false},
        {{{"WAYLAND_DISPLAY", "wayland-0"}}, {}, true},
        {{{"QT_QPA_PLATFORM", "offscreen"}}, {}, true},
        {{{"HOME", "/root"}}, {"-style", "fusion"}, false},
        {{}, {"-platform", "offscreen"}, true},
        {{}, {"-display", ":1"}, true},
        {{}, {"-qwindowtitle", "-platform"}, false},
        {{}, {"-reverse", "-platform", "minimal"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args) + " " + testing::PrintToString(c.env));
        const auto environment = [&](const char* name) -> const char* {
            const auto found = c.env.find(name);
            return found == c.env.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(hasDisplay(c.args, environment), c.display);
    }
}

} // namespace
} // namespace beltsizer::cli
