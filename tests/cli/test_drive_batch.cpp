// SPDX-License-Identifier: GPL-3.0-or-later
// The drive in a list of duties: profile columns beside the sizing's, the drive's outputs
// appended to each row with a length, rows whose profile fails alone, ";" files, and the
// profile options standing in for the columns a file lacks.
#include "cli/drive_options.h"
#include "cli/drive_report.h"
#include "cli_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

namespace beltsizer::cli {
namespace {

const std::vector<std::string> kSizing = {"--density", "1.25",     "--surcharge",
                                          "20",        "--trough", "35"};

CliRun runList(const std::string& file, std::vector<std::string> options = {}) {
    std::vector<std::string> args = {"--batch", "-"};
    args.insert(args.end(), kSizing.begin(), kSizing.end());
    args.insert(args.end(), options.begin(), options.end());
    return runCli(args, file);
}

// The drive's columns of one duty as the single-duty CSV writes them.
std::string driveFieldsOf(std::vector<std::string> args) {
    args.insert(args.end(), kSizing.begin(), kSizing.end());
    args.insert(args.end(), {"--format", "csv"});
    const CliRun run = runCli(args);
    EXPECT_EQ(run.status, 0) << run.err;
    std::string line = linesOf(run.out).at(1);
    // Past the eight columns of the duty and the profile's inputs (none of them quoted here).
    for (std::size_t i = 0; i < 8 + kDriveProfileInputEnd - kFirstDriveProfileInput; ++i) {
        line.erase(0, line.find(',') + 1);
    }
    return line;
}

std::string emptyDriveFields() {
    return std::string(driveOutputKeys().size() - 1, ',');
}

std::string driveHeader() {
    std::string header;
    for (const std::string_view key : driveOutputKeys()) {
        header += "," + std::string(key);
    }
    return header;
}

const std::string k800 = "800,160,,307.65936571735401867,65.00695973732831501,";

TEST(DriveBatch, ProfileColumnsRowByRow) {
    const CliRun run = runList("id,capacity,speed,length,lift,material_class,belt_width\n"
                               "a,200,1,200,5,C,\n"
                               "b,200,1,,,,\n"
                               "c,200,1,100,x,,\n"
                               "d,200,1,100,200,,\n"
                               "e,5000,1,100,0,,\n"
                               "f,5000,1,100,0,,2000\n"
                               "g,200,1,100,0,E,\n"
                               "h,200,1,100,0,,700\n"
                               "i,200,1\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "beltsizer: 5 of 9 rows failed; see the error column\n");
    const std::string e = emptyDriveFields();
    const std::vector<std::string> expected = {
        "id,capacity,speed,length,lift,material_class,belt_width,width,volume,error,"
        "capacity_at_width,fill" +
            driveHeader(),
        "a,200,1,200,5,C,," + k800 +
            driveFieldsOf(
                {"--capacity", "200", "--length", "200", "--lift", "5", "--material-class", "C"}),
        "b,200,1,,,,," + k800 + e, // no length: no drive, no failure
        "c,200,1,100,x,,,800,160,lift: 'x' is not a valid floating point value.," +
            k800.substr(k800.find(",,") + 2) + e,
        "d,200,1,100,200,,,800,160,\"lift: 200 m is outside the range -100 to 100 m, ends "
        "excluded\"," +
            k800.substr(k800.find(",,") + 2) + e,
        "e,5000,1,100,0,,,----,4000,No belt width: the drive needs a width; pick one with "
        "--belt-width or change the duty.,,," +
            e,
        "f,5000,1,100,0,,2000,----,4000,,,," +
            driveFieldsOf({"--capacity", "5000", "--length", "100", "--belt-width", "2000"}),
        "g,200,1,100,0,E,,800,160,\"material_class: 'E' is not a material class: A, B, C or "
        "D.\"," +
            k800.substr(k800.find(",,") + 2) + e,
        "h,200,1,100,0,,700,800,160,\"belt_width: '700' is not a standard belt width: 500, 650, "
        "800, 1000, 1200, 1400, 1600, 1800 or 2000.\"," +
            k800.substr(k800.find(",,") + 2) + e,
        // A short row: the missing fields are empty, and an empty length has no drive.
        "i,200,1,,,,," + k800 + e,
    };
    EXPECT_EQ(linesOf(run.out), expected);
}

// A row whose set slack-side tension would leave a tension at or below zero, or whose lump
// is beyond its range, fails alone, with the reason in its error column.
TEST(DriveBatch, ImpossibleTensionsAndLumpsFailTheirRow) {
    const CliRun run = runList("capacity,speed,length,lift,slack_tension,lump\n"
                               "200,1,200,20,500,\n"
                               "200,1,200,20,986,\n"
                               "200,1,200,-150,1,\n"
                               "200,1,100,0,,2001\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.err, "beltsizer: 3 of 4 rows failed; see the error column\n");
    const std::string e = emptyDriveFields();
    const std::string fill = k800.substr(k800.find(",,") + 2);
    const std::vector<std::string> expected = {
        "capacity,speed,length,lift,slack_tension,lump,width,volume,error,capacity_at_width,"
        "fill" +
            driveHeader(),
        "200,1,200,20,500,,800,160,\"slack_tension: 500 N makes the tail tension -486 N, and a "
        "belt cannot be pushed: at least 986 N is needed\"," +
            fill + e,
        "200,1,200,20,986,," + k800 +
            driveFieldsOf(
                {"--capacity", "200", "--length", "200", "--lift", "20", "--slack-tension", "986"}),
        "200,1,200,-150,1,,800,160,\"slack_tension: 1 N makes the tight-side tension -78 216 N, "
        "and a belt cannot be pushed: at least 78 217 N is needed\"," +
            fill + e,
        "200,1,100,0,,2001,800,160,\"lump: 2001 mm is outside the range 0 to 2000 mm, 0 "
        "excluded\"," +
            fill + e,
    };
    EXPECT_EQ(linesOf(run.out), expected);
}

// Spaces around a header's names and around fields are not part of them: the list with
// them gives the same results as without, for the sizing's columns and the profile's.
TEST(DriveBatch, SpacesAroundFieldsAndHeaderNamesAreTrimmed) {
    const CliRun plain = runList("capacity,speed,length,lift,material_class,lump\n"
                                 "200,1,200,5,C,100\n"
                                 "300,1,100,-5,A,\n");
    const CliRun spaced = runList(" capacity ,  speed,length  , lift , material_class , lump \n"
                                  " 200 ,1 ,  200, 5 , C , 100 \n"
                                  "300, 1 , 100 , -5 ,A,  \n");
    ASSERT_EQ(plain.status, 0) << plain.err;
    ASSERT_EQ(spaced.status, 0) << spaced.err << spaced.out;
    // Past the six columns read (kept as they were), every column alike.
    const auto added = [](const std::string& line) {
        std::size_t at = 0;
        for (int i = 0; i < 6; ++i) {
            at = line.find(',', at) + 1;
        }
        return line.substr(at);
    };
    const auto plainLines = linesOf(plain.out);
    const auto spacedLines = linesOf(spaced.out);
    ASSERT_EQ(plainLines.size(), 3u);
    ASSERT_EQ(spacedLines.size(), plainLines.size());
    for (std::size_t i = 0; i < plainLines.size(); ++i) {
        EXPECT_EQ(added(spacedLines[i]), added(plainLines[i])) << "line " << i + 1;
    }
}

// A list writes figures and warnings it has written before again, and each row its own:
// a sign of zero, another speed (another warning), then the first row again.
TEST(DriveBatch, RowsThatRepeatFiguresWriteTheirOwn) {
    const std::vector<std::vector<std::string>> rows = {
        {"200", "3", "100", "0"}, {"200", "3", "100", "-0"}, {"200", "4", "100", "0"},
        {"300", "3", "100", "0"}, {"200", "3", "100", "0"},
    };
    std::string file = "capacity,speed,length,lift\n";
    for (const auto& r : rows) {
        file += r[0] + "," + r[1] + "," + r[2] + "," + r[3] + "\n";
    }
    const CliRun run = runList(file);
    ASSERT_EQ(run.status, 0) << run.out;
    const auto lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), rows.size() + 1);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::string fields = driveFieldsOf({"--capacity", rows[i][0], "--speed", rows[i][1],
                                                  "--length", rows[i][2], "--lift", rows[i][3]});
        const std::string& line = lines[i + 1];
        ASSERT_GE(line.size(), fields.size());
        EXPECT_EQ(line.substr(line.size() - fields.size()), fields) << "row " << i + 1;
    }
    EXPECT_NE(lines[2].find(",-0,"), std::string::npos) << lines[2]; // slope_resistance_n
}

TEST(DriveBatch, SemicolonFilesWriteAndReadTheComma) {
    const CliRun comma = runList("capacity,speed,length,lift,friction_factor\n"
                                 "200,1.5,200.5,5.5,0.025\n");
    const CliRun semicolon = runList("capacity;speed;length;lift;friction_factor\n"
                                     "200;1,5;200,5;5,5;0,025\n");
    ASSERT_EQ(comma.status, 0) << comma.out;
    ASSERT_EQ(semicolon.status, 0) << semicolon.out;
    std::string converted = linesOf(comma.out)[1];
    std::replace(converted.begin(), converted.end(), ',', ';');
    // The warnings hold no figure with a decimal here, only the "." ending a sentence.
    std::string expected;
    for (std::size_t i = 0; i < converted.size(); ++i) {
        const bool decimal = converted[i] == '.' && i + 1 < converted.size() &&
                             converted[i + 1] >= '0' && converted[i + 1] <= '9';
        expected += decimal ? ',' : converted[i];
    }
    EXPECT_EQ(linesOf(semicolon.out)[1], expected);
}

// Options stand in for the columns a file lacks; a column given wins, even empty (the
// drive's default then); --length or --sections alone gives every row a drive.
TEST(DriveBatch, ProfileOptionsStandInForMissingColumns) {
    struct Case {
        std::string file;
        std::vector<std::string> options;
        std::vector<std::string> single; // the same duty's options alone
    };
    const std::vector<Case> cases = {
        {"capacity,speed\n200,1\n",
         {"--length", "300", "--lift", "-4"},
         {"--capacity", "200", "--length", "300", "--lift", "-4"}},
        {"capacity,speed,lift\n200,1,7\n",
         {"--length", "300", "--lift", "-4"},
         {"--capacity", "200", "--length", "300", "--lift", "7"}},
        {"capacity,speed,lift,length\n200,1,,300\n",
         {"--lift", "-4", "--wrap", "220"},
         {"--capacity", "200", "--length", "300", "--wrap", "220"}},
        {"capacity,speed,wrap,length\n200,1,200,300\n",
         {"--wrap", "220"},
         {"--capacity", "200", "--length", "300", "--wrap", "200"}},
        // A row's length stands in for the sections given, and the sections for an empty
        // length.
        {"capacity,speed,length\n200,1,300\n",
         {"--sections", "100:0 100:5"},
         {"--capacity", "200", "--length", "300"}},
        {"capacity,speed,length\n200,1,\n",
         {"--sections", "100:0 100:5"},
         {"--capacity", "200", "--sections", "100:0 100:5"}},
        {"capacity,speed,sections\n200,1,100:0 100:5\n",
         {"--length", "300", "--lift", "-4"},
         {"--capacity", "200", "--sections", "100:0 100:5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const CliRun run = runList(c.file, c.options);
        EXPECT_EQ(run.status, 0) << run.out;
        const std::string row = linesOf(run.out).at(1);
        const std::string fields = driveFieldsOf(c.single);
        EXPECT_EQ(row.substr(row.size() - fields.size()), fields);
    }
    // Without a length anywhere, the list is as it always was, profile columns kept as read.
    const CliRun plain = runList("capacity,speed,lift\n200,1,abc\n", {"--wrap", "200"});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out, "capacity,speed,lift,width,volume,error,capacity_at_width,fill\n"
                         "200,1,abc," +
                             k800.substr(0, k800.size() - 1) + "\n");
    // A profile column named twice stops the list, as a sizing column does.
    const CliRun twice = runList("capacity,speed,length,Length\n200,1,100,100\n");
    EXPECT_EQ(twice.status, 2);
    EXPECT_EQ(twice.err,
              "beltsizer: standard input:1: the header has more than one column 'length'\n");
}

} // namespace
} // namespace beltsizer::cli
