// SPDX-License-Identifier: GPL-3.0-or-later
// A conveyor of several sections on the command line and in a list of duties: the
// sections' text and the take-up's place, the messages that name them, the worked
// level-then-incline conveyor through every output, and the list's sections and take_up
// columns with either separator.
#include "cli/csv_reader.h"
#include "cli/drive_options.h"
#include "cli/drive_report.h"
#include "cli_run.h"
#include "strict_json.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

namespace beltsizer::cli {
namespace {

std::vector<std::string> with(std::vector<std::string> args, const std::vector<std::string>& more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// Texts that are no profile, and profiles out of range: each refused with a message that
// names --sections (or the option it clashes with) and, for a range, the section.
TEST(SectionsCommandLine, BadSectionsAndTakeUpNameTheirOption) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    const std::string see = " (see beltsizer --help)";
    std::string fiftyOne = "10:0";
    for (int i = 1; i < 51; ++i) {
        fiftyOne += " 10:0";
    }
    const std::string form = " (LENGTH:LIFT in m for each section, separated by spaces)";
    const std::vector<Case> cases = {
        {{"--sections", ""}, 2, "--sections: '' has no section" + form},
        {{"--sections", "   "}, 2, "--sections: '   ' has no section" + form},
        {{"--sections", "300"},
         2,
         "--sections: section 1, '300', is not two numbers joined by one ':'" + form},
        {{"--sections", "300:0 200"},
         2,
         "--sections: section 2, '200', is not two numbers joined by one ':'" + form},
        {{"--sections", "300:0:5"},
         2,
         "--sections: section 1, '300:0:5', is not two numbers joined by one ':'" + form},
        {{"--sections", "300:0,200:30"},
         2,
         "--sections: section 1, '300:0,200:30', is not two numbers joined by one ':'" + form},
        {{"--sections", "300: 0"},
         2,
         "--sections: section 1, '300:', is not two numbers joined by one ':'" + form},
        {{"--sections", "300:x"},
         2,
         "--sections: section 1, '300:x', is not two numbers joined by one ':'" + form},
        {{"--sections", "300,5:0"},
         2,
         "--sections: section 1, '300,5:0', is not two numbers joined by one ':'" + form},
        {{"--sections", "300:0 200:30", "--length", "500"},
         2,
         "--sections cannot be used with --length" + see},
        {{"--lift", "30", "--sections", "300:0 200:30"},
         2,
         "--sections cannot be used with --lift" + see},
        {{"--sections", "300:0", "--take-up", "head"},
         2,
         "--take-up: 'head' is not drive or tail."},
        // Read, but out of range: the run fails, naming the section where one is at fault.
        {{"--sections", "300:0 0:30"},
         1,
         "--sections: section 2: length 0 m is outside the range above 0 m"},
        {{"--sections", "-5:0 10:0"},
         1,
         "--sections: section 1: length -5 m is outside the range above 0 m"},
        {{"--sections", "300:0 200:-200"},
         1,
         "--sections: section 2: lift -200 m is outside the range -200 to 200 m, ends excluded"},
        {{"--sections", "1:0 1:0"},
         1,
         "--sections: total length 2 m is outside the range 3 to 20 000 m"},
        {{"--sections", "10001:0 10000:0"},
         1,
         "--sections: total length 20 001 m is outside the range 3 to 20 000 m"},
        {{"--sections", fiftyOne},
         1,
         "--sections: 51 sections are more than the 50 a profile may have"},
        {{"--sections", "10:0 10:0", "--skirt-length", "25"},
         1,
         "--skirt-length: 25 m is outside the range 0 to 20 m"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, "beltsizer: " + c.err + "\n");
        // A run that fails has its sizing lines, and no drive.
        EXPECT_EQ(run.out, c.status == 2 ? "" : "Belt width:  800 mm\nVolume flow: 160 m³/h\n");
    }
    // Fifty are allowed.
    EXPECT_EQ(runCli({"--sections", fiftyOne.substr(5)}).status, 0);
}

// A level loading zone, then an incline: one concave curve at 300 m. The masses per metre
// enter as idler masses at 1 m spacing (the return at 3 m); C from its table at 500 m. The
// duty and the idlers apart from the capacity, speed and profile:
const std::vector<std::string> kDuty = {"--density",
                                        "1",
                                        "--surcharge",
                                        "20",
                                        "--trough",
                                        "35",
                                        "--belt-width",
                                        "1000",
                                        "--friction-factor",
                                        "0.02",
                                        "--carry-spacing",
                                        "1",
                                        "--carry-idler-mass",
                                        "14",
                                        "--return-spacing",
                                        "3",
                                        "--return-idler-mass",
                                        "15",
                                        "--belt-mass",
                                        "13"};
const std::vector<std::string> kLevelThenIncline =
    with(kDuty, {"--capacity", "432", "--speed", "2", "--sections", "300:0 200:30"});

nlohmann::ordered_json driveJson(const std::vector<std::string>& args) {
    const CliRun run = runCli(with(args, {"--format", "json"}));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(testing_json::isStrictJson(run.out)) << run.out;
    return nlohmann::ordered_json::parse(run.out).at("drive");
}

// Within half the last printed decimal.
void expectPrinted(const nlohmann::ordered_json& value, double printed, int decimals) {
    EXPECT_NEAR(value.get<double>(), printed, 0.5 * std::pow(10.0, -decimals)) << value;
}

TEST(SectionsCommandLine, LevelThenInclineToItsPrintedDecimals) {
    const nlohmann::ordered_json d = driveJson(kLevelThenIncline);
    // The drive's keys, then those of the profile, the warnings and the arrays, in order.
    std::vector<std::string> keys;
    for (auto it = d.begin(); it != d.end(); ++it) {
        keys.push_back(it.key());
    }
    std::vector<std::string> expectedKeys(driveOutputKeys().begin(), driveOutputKeys().end());
    for (const char* array : {"sections", "cases", "points", "curves"}) {
        expectedKeys.emplace_back(array);
    }
    EXPECT_EQ(keys, expectedKeys);

    expectPrinted(d["t2_n"], 14965.17, 2);
    expectPrinted(d["t3_n"], 13251.30, 2);
    expectPrinted(d["max_tension_n"], 44937.95, 2);
    expectPrinted(d["t_min_n"], 11979.92, 2);
    expectPrinted(d["belt_strength_n_mm"], 449.38, 2);
    expectPrinted(d["takeup_mass_kg"], 3051.00, 2);
    expectPrinted(d["concave_min_radius_m"], 153.83, 2);
    EXPECT_EQ(d["motor_rating_kw"], 75);
    EXPECT_EQ(d["belt_rating_n_mm"], 500);
    const nlohmann::ordered_json words = {
        {"sections_count", 2},
        {"total_length_m", 500},
        {"total_lift_m", 30},
        {"steepest_section", 2},
        {"takeup_position", "drive"},
        {"t2_governed_by", "adhesion"},
        {"t2_governing_case", "full"},
        {"t2_governing_section", nullptr},
        {"cases_count", 3},
        {"governing_case", "full"},
        {"t_max_at_m", 500},
        {"t_max_run", "carry"},
        {"t_min_at_m", 300},
        {"t_min_run", "return"},
        {"driving_case", "full"},
        {"regenerative_power_kw", nullptr},
        {"regenerative_case", nullptr},
        {"motor_case", "full"},
        {"curves_count", 1},
        {"concave_min_radius_at_m", 300},
        {"warning_keys", "concave_curve"},
    };
    for (auto it = words.begin(); it != words.end(); ++it) {
        EXPECT_EQ(d[it.key()], it.value()) << it.key();
    }

    struct Case {
        std::string name;
        std::vector<int> loaded;
        double force, motor, t1, atCurve, needed;
        std::string neededBy;
        nlohmann::ordered_json neededSection;
    };
    const std::vector<Case> cases = {
        {"full", {1, 1}, 29972.78, 66.61, 44937.95, 19396.28, 14965.17, "adhesion", nullptr},
        {"empty", {0, 0}, 5283.55, 11.74, 20248.71, 15158.36, 7767.62, "return sag", 1},
        {"loaded to curve 1", {1, 0}, 9521.47, 21.16, 24486.63, 19396.28, 10665.49, "carry sag", 1},
    };
    ASSERT_EQ(d["cases"].size(), cases.size());
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        const nlohmann::ordered_json& got = d["cases"][i];
        SCOPED_TRACE(c.name);
        EXPECT_EQ(got["name"], c.name);
        EXPECT_EQ(got["loaded"], c.loaded);
        expectPrinted(got["peripheral_force_n"], c.force, 2);
        expectPrinted(got["motor_power_kw"], c.motor, 2);
        expectPrinted(got["t1_n"], c.t1, 2);
        expectPrinted(got["points"][1]["carry_n"], c.atCurve, 2);
        EXPECT_EQ(got["points"][1]["x_m"], 300);
        expectPrinted(got["takeup_needed_n"], c.needed, 2);
        EXPECT_EQ(got["takeup_needed_by"], c.neededBy);
        EXPECT_EQ(got["takeup_needed_section"], c.neededSection);
        EXPECT_EQ(got["t2_n"], d["t2_n"]);
    }
    // The top points are the governing case's.
    EXPECT_EQ(d["points"], d["cases"][0]["points"]);
    expectPrinted(d["points"][1]["return_n"], 11979.92, 2);

    const nlohmann::ordered_json& sections = d["sections"];
    ASSERT_EQ(sections.size(), 2u);
    EXPECT_EQ(sections[1]["start_m"], 300);
    EXPECT_EQ(sections[1]["end_m"], 500);
    EXPECT_EQ(sections[1]["falling"], false);
    expectPrinted(sections[1]["inclination_deg"], 8.627, 3);

    ASSERT_EQ(d["curves"].size(), 1u);
    const nlohmann::ordered_json& curve = d["curves"][0];
    EXPECT_EQ(curve["kind"], "concave");
    expectPrinted(curve["angle_change_deg"], 8.627, 3);
    expectPrinted(curve["t_min_n"], 15158.36, 2);
    EXPECT_EQ(curve["t_min_case"], "empty");
    expectPrinted(curve["t_max_n"], 19396.28, 2);
    EXPECT_EQ(curve["t_max_case"], "full");
    expectPrinted(curve["lift_off_tension_n"], 19396.28, 2);
    EXPECT_EQ(curve["lift_off_case"], "loaded to curve 1");
    expectPrinted(curve["min_radius_m"], 153.83, 2);
}

// After the drive block, a line per case and per curve, rounded as the block rounds.
TEST(SectionsCommandLine, LevelThenInclineLinesPerCaseAndCurve) {
    const CliRun run = runCli(kLevelThenIncline);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string lines =
        "  Cases:\n"
        "    full (loaded 1 1): F_U 29 972.78 N, motor 66.61 kW, T1 44 938 N, T_max 44 938 N at "
        "500 m, carry\n"
        "    empty (loaded 0 0): F_U 5283.55 N, motor 11.74 kW, T1 20 249 N, T_max 20 249 N at "
        "500 m, carry\n"
        "    loaded to curve 1 (loaded 1 0): F_U 9521.47 N, motor 21.16 kW, T1 24 487 N, T_max "
        "24 487 N at 500 m, carry\n"
        "  Curves:\n"
        "    1 at 300 m, concave: 15 158 (empty) to 19 396 N (full), R_min 153.83 m\n";
    ASSERT_GE(run.out.size(), lines.size());
    EXPECT_EQ(run.out.substr(run.out.size() - lines.size()), lines) << run.out;
    EXPECT_NE(run.out.find("  Highest tension:               44 938 N\n"), std::string::npos);
    // Level, then a fall steeper than the friction slope: the load on the fall drives the
    // belt, so its case brakes; the curve is convex, with no radius.
    std::vector<std::string> args = kLevelThenIncline;
    *(std::find(args.begin(), args.end(), "--sections") + 1) = "300:0 200:-30";
    const CliRun falling = runCli(args);
    ASSERT_EQ(falling.status, 0) << falling.err;
    for (const char* line : {"    falling loaded (loaded 0 1): F_U -9581.14 N, motor -17.25 kW "
                             "(regenerative), T1 8850 N",
                             "    1 at 300 m, convex: 26 276 (empty) to 30 514 N (full)\n"}) {
        EXPECT_NE(falling.out.find(line), std::string::npos) << line << "\nin:\n" << falling.out;
    }
}

// A take-up tension set below what the cases need: the belt slips in the full case and the
// carrying run sags where the belt is loaded to the curve.
TEST(SectionsCommandLine, SetTakeUpTensionShortOfTheMinima) {
    const nlohmann::ordered_json d =
        driveJson(with(kLevelThenIncline, {"--slack-tension", "10000"}));
    EXPECT_EQ(d["t2_governed_by"], "set");
    EXPECT_EQ(d["t2_governing_case"], nullptr);
    EXPECT_EQ(d["takeup_tension_n"], 10000);
    expectPrinted(d["t3_n"], 8286.13, 2);
    expectPrinted(d["t_min_n"], 7014.76, 2);
    EXPECT_EQ(d["t_min_at_m"], 300);
    EXPECT_EQ(d["t_min_run"], "return");
    expectPrinted(d["curves"][0]["t_max_n"], 14431.12, 2);
    expectPrinted(d["curves"][0]["t_min_n"], 10193.20, 2);
    expectPrinted(d["concave_min_radius_m"], 114.45, 2);
    EXPECT_EQ(d["warning_keys"], "belt_slips slack_tension_short concave_curve");
    EXPECT_EQ(d["warnings"].size(), 3u);

    // At the tail, the set tension is T3's.
    const nlohmann::ordered_json tail =
        driveJson(with(kLevelThenIncline, {"--slack-tension", "10000", "--take-up", "tail"}));
    EXPECT_EQ(tail["takeup_position"], "tail");
    EXPECT_EQ(tail["t3_n"], 10000);
    EXPECT_EQ(tail["takeup_tension_n"], 10000);
}

std::vector<std::vector<std::string>> recordsOf(const std::string& csv) {
    std::istringstream in(csv);
    CsvReader reader(in);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields;
    while (reader.next(fields)) {
        records.push_back(fields);
    }
    return records;
}

// The list's sections and take_up columns beside a length column: rows of several sections,
// of one, failing rows; the same rows in a ";" file with "," decimals, inside the sections
// too, give the same results but for the decimal separator.
TEST(SectionsBatch, SectionsAndTakeUpColumnsInEitherSeparator) {
    const std::vector<std::string> options = with({"--batch", "-"}, kDuty);
    const std::string comma = "id,capacity,speed,sections,take_up,length,slack_tension\n"
                              "a,432,2,299.5:0 200.5:30,,,\n"
                              "b,432,2,299.5:0 200.5:30,tail,,10000\n"
                              "c,432,2,,,500.5,\n"
                              "d,432,2,299.5:0 200.5:30,,500,\n"
                              "e,432,2,299.5:0 200,,,\n"
                              "f,432,2,,bottom,500,\n"
                              "g,432,2,299.5:0 0:30,,,\n";
    std::string semicolon = comma;
    for (char& c : semicolon) {
        c = c == ',' ? ';' : c == '.' ? ',' : c;
    }
    const CliRun byComma = runCli(options, comma);
    const CliRun bySemicolon = runCli(options, semicolon);
    EXPECT_EQ(byComma.status, 1);
    EXPECT_EQ(byComma.err, "beltsizer: 4 of 7 rows failed; see the error column\n");
    EXPECT_EQ(bySemicolon.err, byComma.err);

    const auto records = recordsOf(byComma.out);
    ASSERT_EQ(records.size(), 8u) << byComma.out;
    const auto& header = records[0];
    const auto column = [&](std::string_view name) {
        return std::find(header.begin(), header.end(), name) - header.begin();
    };
    const auto error = column("error");
    const std::vector<std::string> errors = {
        "",
        "",
        "",
        "sections cannot be used with length.",
        "sections: section 2, '200', is not two numbers joined by one ':' (LENGTH:LIFT in m "
        "for each section, separated by spaces)",
        "take_up: 'bottom' is not drive or tail.",
        "sections: section 2: length 0 m is outside the range above 0 m",
    };
    for (std::size_t row = 1; row < records.size(); ++row) {
        EXPECT_EQ(records[row][error], errors[row - 1]) << "row " << row;
    }
    // Each good row as the single duty gives it.
    const auto singleDuty = [&](std::vector<std::string> profile) {
        std::vector<std::string> args(options.begin() + 2, options.end());
        args = with(with(args, {"--capacity", "432", "--speed", "2", "--format", "csv"}), profile);
        const auto single = recordsOf(runCli(args).out);
        std::vector<std::string> results(single.at(1).begin() + 5, single.at(1).end());
        // Past the width, volume and error: the profile's inputs, which the list has as its
        // own columns.
        results.erase(results.begin() + 3,
                      results.begin() + 3 + (kDriveProfileInputEnd - kFirstDriveProfileInput));
        return results;
    };
    // The row's width, volume and error, then its drive (past capacity_at_width and fill).
    const auto rowResults = [&](std::size_t row) {
        const auto& r = records[row];
        std::vector<std::string> results(r.begin() + column("width"), r.begin() + error + 1);
        results.insert(results.end(), r.begin() + column("inclination_deg"), r.end());
        return results;
    };
    EXPECT_EQ(rowResults(1), singleDuty({"--sections", "299.5:0 200.5:30"}));
    EXPECT_EQ(rowResults(2), singleDuty({"--sections", "299.5:0 200.5:30", "--take-up", "tail",
                                         "--slack-tension", "10000"}));
    EXPECT_EQ(rowResults(3), singleDuty({"--length", "500.5"}));
    EXPECT_EQ(records[2][column("takeup_position")], "tail");
    EXPECT_EQ(records[1][column("sections_count")], "2");
    EXPECT_EQ(records[3][column("sections_count")], "1");

    // The ";" file: the same fields, numbers with "," (the texts keep their full stops).
    const auto semicolonRecords = recordsOf(bySemicolon.out);
    ASSERT_EQ(semicolonRecords.size(), records.size()) << bySemicolon.out;
    for (std::size_t row = 0; row < records.size(); ++row) {
        ASSERT_EQ(semicolonRecords[row].size(), records[row].size()) << "row " << row;
        for (std::size_t i = 0; i < records[row].size(); ++i) {
            std::string asComma = semicolonRecords[row][i];
            if (asComma != records[row][i]) {
                std::replace(asComma.begin(), asComma.end(), ',', '.');
            }
            EXPECT_EQ(asComma, records[row][i]) << "row " << row << ", " << header[i];
        }
    }
    EXPECT_EQ(semicolonRecords[1][column("total_length_m")], "500");
}

} // namespace
} // namespace beltsizer::cli
