// SPDX-License-Identifier: GPL-3.0-or-later
// The drive on the command line: the profile options, the worked examples of the method
// to their published decimals, the "Drive" block, the JSON object and the CSV columns,
// the ISO 5048 column of the width table at the profile's incline, and the failures.
#include "cli/command_line.h"
#include "cli/drive_options.h"
#include "cli/drive_report.h"
#include "cli_run.h"
#include "drive/drive_model.h"
#include "drive/drive_tables.h"
#include "strict_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace beltsizer::cli {
namespace {

// The masses per metre of the published examples, through the idler masses and spacing.
std::vector<std::string> exampleArgs(std::vector<std::string> more) {
    // At a carrying spacing of 1 m, an idler's mass in kg is also its mass per metre, so
    // "--carry-idler-mass 12" shows up as q_RO 12.00 kg/m. A return idler mass of 0 makes q_RU 0
    // whatever the return spacing is, which is why that spacing can stay at its default.
    std::vector<std::string> args = {"--carry-spacing", "1", "--return-idler-mass", "0"};
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

const std::vector<std::string> kExample1 =
    exampleArgs({"--capacity", "180", "--speed", "2", "--length", "200", "--friction-factor",
                 "0.02", "--length-coefficient", "1.45", "--carry-idler-mass", "10", "--belt-mass",
                 "8", "--special-resistance", "40"});
// The inclined example: 270 t/h at 2.5 m/s is 30 kg/m, and a lift of 12 m over 250 m is
// asin(0.048) = 2.75°. It adds a slope resistance of 30 x 12 x 9.81 = 3531.60 N, which the level
// example above does not have.
const std::vector<std::string> kExample2 =
    exampleArgs({"--capacity", "270", "--speed", "2.5", "--length", "250", "--lift", "12",
                 "--friction-factor", "0.025", "--length-coefficient", "1.35", "--carry-idler-mass",
                 "12", "--belt-mass", "9", "--special-resistance", "60"});

// The first list is taken by value, so adding options for one run leaves the shared examples as
// they were for the next test.
std::vector<std::string> with(std::vector<std::string> args, std::vector<std::string> more) {
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// The value text of "key": in a JSON output, from `from` on.
std::string jsonValue(const std::string& json, const std::string& key, std::size_t from = 0) {
    // The closing quote and the colon are part of the search, so "lump" does not match "lumps".
    // The first hit from `from` on counts; a caller after a drive output passes the position of
    // the drive object when the same key could stand earlier, among the inputs.
    const std::size_t at = json.find("\"" + key + "\": ", from);
    if (at == std::string::npos) {
        return "(missing)";
    }
    // The 4 covers the two quotes, the colon and the space around the key: for "wrap": 210 found
    // at 0, the value starts at 4 + 4 = 8.
    const std::size_t start = at + key.size() + 4;
    // The text comes back raw, with the quotes of a string still on it, and ends at the first
    // comma, line break or closing brace. That suits numbers, null and short words; a sentence
    // with a comma or an array would be cut short.
    return json.substr(start, json.find_first_of(",\n}", start) - start);
}

// The conversion has to use up the text: "null" and "(missing)" stop strtod at their first
// character, so a figure that is absent fails here as well as in the caller's comparison.
double number(const std::string& text) {
    char* end = nullptr;
    const double x = std::strtod(text.c_str(), &end);
    EXPECT_EQ(*end, '\0') << text;
    return x;
}

// Splits at every separator and knows nothing of quotes, so it is for lines whose fields hold no
// separator of their own. An empty line gives no cells.
std::vector<std::string> cellsOf(const std::string& line, char separator = ',') {
    std::vector<std::string> cells;
    std::string cell;
    std::istringstream in(line);
    while (std::getline(in, cell, separator)) {
        cells.push_back(cell);
    }
    // getline yields nothing after a final separator, so "a,b," would give two cells instead of
    // three. The last empty one is added here, which keeps the count right for rows that end in
    // empty columns.
    if (!line.empty() && line.back() == separator) {
        cells.emplace_back();
    }
    return cells;
}

TEST(DriveCommandLine, WorkedExamplesToTheirPublishedDecimals) {
    struct Case {
        std::vector<std::string> args;
        std::string key;
        double published;
        double within; // half the last published decimal
    };
    // The main resistance is not compared with a printed figure but worked back from one: 2901.80
    // N is the force without the special 40 N, and dividing by the length coefficient 1.45 gives
    // 2001.24 N. The wrap factor is e^(0.3 x π) = 2.5663, given to four decimals and so held to
    // 0.00005.
    const std::vector<Case> cases = {
        {kExample1, "peripheral_force_n", 2941.80, 0.005},
        {kExample1, "pulley_power_kw", 5.88, 0.005},
        {kExample1, "main_resistance_n", 2901.80 / 1.45, 0.005},
        {kExample2, "peripheral_force_n", 8553.33, 0.005},
        {kExample2, "pulley_power_kw", 21.38, 0.005},
        {with(kExample1, {"--pulley-friction", "0.3", "--wrap", "180"}), "wrap_factor", 2.5663,
         0.00005},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        // The figures are read from the JSON because it is written in full precision; the
        // tolerance of the case then decides, not the rounding of the text block.
        const CliRun run = runCli(with(c.args, {"--format", "json"}));
        ASSERT_EQ(run.status, 0) << run.err;
        EXPECT_NEAR(number(jsonValue(run.out, c.key)), c.published, c.within);
    }
}

TEST(DriveCommandLine, TextBlockFollowsTheSizingLines) {
    // Lumps of 200 mm call for a 600 mm belt, while the duty sizes to 500 mm. The option is there
    // to bring out the Warnings section without changing a force.
    const CliRun run = runCli(with(kExample2, {"--lump", "200"}));
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.err, "");
    // The whole text is compared, so spacing, order and rounding all count. The figures hang
    // together: T1 = 5092 + 8553.33 = 13 646 N, the motor needs 21.38 / 0.9 = 23.76 kW and gets
    // the 30 kW rating, the torque is 8553.33 x 0.25 m = 2138 N·m, and the strength is 13 646 x 10
    // / 500 = 272.9 N/mm, met by a 315 belt.
    EXPECT_EQ(run.out, "Belt width:  500 mm\n"
                       "Volume flow: 216 m³/h\n"
                       "\n"
                       "Drive at 500 mm\n"
                       "  Inputs:\n"
                       "    Belt width:                  500 mm\n"
                       "    Conveyor length:             250 m\n"
                       "    Lift:                        12 m\n"
                       "    Friction factor:             0.025\n"
                       "    Length coefficient:          1.35\n"
                       "    Carrying idler spacing:      1 m\n"
                       "    Return idler spacing:        3 m (default)\n"
                       "    Carrying idler mass:         12 kg\n"
                       "    Return idler mass:           0 kg\n"
                       "    Belt mass:                   9 kg/m\n"
                       "    Wrap angle:                  180° (default)\n"
                       "    Pulley friction:             0.35 (default)\n"
                       "    Drive efficiency:            0.9 (default)\n"
                       "    Belt sag:                    1 % (default)\n"
                       "    Safety factor:               10 (default)\n"
                       "    Pulley diameter:             500 mm (default)\n"
                       "    Slack-side tension:          computed\n"
                       "    Skirt length:                0 m (default)\n"
                       "    Skirt width:                 0.3333 m (default)\n"
                       "    Belt cleaners:               0 (default)\n"
                       "    Special resistances:         60 N\n"
                       "    Material class:              B (default)\n"
                       "    Largest lump:                200 mm\n"
                       "    Largest lumps:               few (default)\n"
                       "  Incline δ:                     2.75°\n"
                       "  Load q_G:                      30.00 kg/m\n"
                       "  Carrying idlers q_RO:          12.00 kg/m\n"
                       "  Return idlers q_RU:            0.00 kg/m\n"
                       "  Belt q_B:                      9.00 kg/m\n"
                       "  Length coefficient C:          1.35\n"
                       "  Main resistance F_H:           3675.36 N\n"
                       "  Secondary resistances F_N:     1286.38 N\n"
                       "  Slope resistance F_St:         3531.60 N\n"
                       "  Special resistances F_S:       60.00 N\n"
                       "  Peripheral force F_U:          8553.33 N\n"
                       "  Power at the pulley P_A:       21.38 kW\n"
                       "  Motor power P_M:               23.76 kW\n"
                       "  Motor rating:                  30 kW\n"
                       "  Pulley torque:                 2138 N·m\n"
                       "  Pulley speed:                  95.5 rpm\n"
                       "  Wrap factor e^(μφ):            3.0028\n"
                       "  T1, carrying side at the drive pulley: 13 646 N\n"
                       "  T2, return side:               5092 N\n"
                       "  Tail T3:                       4777 N\n"
                       "  Tight side:                    T1, carrying side (the drive pulls)\n"
                       "  T2 governed by:                sag of the carrying run\n"
                       "  Take-up mass:                  1038 kg\n"
                       "  Highest tension:               13 646 N\n"
                       "  Belt strength needed:          272.9 N/mm\n"
                       "  Belt rating:                   315 N/mm\n"
                       "  ISO 5048 capacity:             271.36 t/h\n"
                       "  ISO slope factor k:            0.9967\n"
                       "  ISO difference to this model:  -0.3 %\n"
                       "  Warnings:\n"
                       "    - The 500 mm belt is narrower than the 600 mm that lumps of 200 mm "
                       "need (few lumps of that size).\n"
                       "  Cases:\n"
                       "    full (loaded 1): F_U 8553.33 N, motor 23.76 kW, T1 13 646 N, T_max "
                       "13 646 N at 250 m, carry\n"
                       "    empty (loaded 0): F_U 2541.44 N, motor 7.06 kW, T1 7634 N, T_max "
                       "7634 N at 250 m, carry\n");
    // Sizing output without a length is as it always was.
    EXPECT_EQ(runCli({"--lift", "12", "--wrap", "200"}).out,
              "Belt width:  800 mm\nVolume flow: 160 m\u00b3/h\n");

    // Rounded for people, and the words where a figure does not exist.
    const std::vector<std::pair<std::vector<std::string>, std::vector<std::string>>> cases = {
        {{"--capacity", "5000", "--speed", "5", "--length", "6000", "--lift", "700",
          "--safety-factor", "20"},
         {"  Motor power P_M:               12 927.82 kW",
          "  Motor rating:                  above 1000 kW: a drive of several motors",
          "  Belt strength needed:          49 840.9 N/mm",
          "  Belt rating:                   above the textile range: steel cord"}},
        {{"--capacity", "500", "--speed", "3", "--length", "1000", "--lift", "-100"},
         {"  Braking power:                 84.00 kW (regenerative)",
          "  Motor rating:                  90 kW",
          "  Tight side:                    T2, return side (the drive brakes)",
          "    - Regenerative: the drive brakes 84.00 kW."}},
        {{"--length", "100", "--lift", "40"},
         {"  ISO 5048 capacity:             none: the incline is steeper than the surcharge angle",
          "    Lift:                        40 m"}},
        {{"--length", "100", "--slack-tension", "5000", "--lumps", "all"},
         {"  T2, return side:               5000 N",
          "  T2 governed by:                set by the take-up",
          "    Slack-side tension:          5000 N", "    Largest lumps:               all",
          "    Largest lump:                not checked",
          "    Carrying idler mass:         10.58 kg (estimate)"}},
    };
    // The four duties reach wording the block above does not: ratings beyond the end of their
    // ranges, a drive that brakes, an incline of asin(40 / 100) = 23.6° against a surcharge angle
    // of 20°, and a slack-side tension that is set instead of computed.
    for (const auto& [args, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(args));
        const CliRun r = runCli(args);
        EXPECT_EQ(r.status, 0) << r.err;
        for (const std::string& line : expected) {
            // The line break added to the expected text pins the end of the line: "90 kW" followed
            // by more words would not match. The order of the lines is not checked here.
            EXPECT_NE(r.out.find(line + "\n"), std::string::npos) << line << "\nin:\n" << r.out;
        }
    }
}

// Every output under its name, in order, each figure the double the library computed.
TEST(DriveCommandLine, JsonHasEveryOutputInFullPrecision) {
    // A drop of 100 m over 1000 m makes the drive brake, which guarantees at least one warning for
    // the list compared below, and the set slack tension gives "set" as what governs T2.
    const std::vector<std::string> args = {"--capacity",      "500",   "--speed",  "3",
                                           "--length",        "1000",  "--lift",   "-100",
                                           "--slack-tension", "40000", "--format", "json"};
    const CliRun run = runCli(args);
    ASSERT_EQ(run.status, 0) << run.err;
    // The checks that follow search the output as plain text and would pass on broken JSON, so its
    // form is settled first.
    ASSERT_TRUE(testing_json::isStrictJson(run.out)) << run.out;
    // The opening brace is part of the search: a failed duty writes "drive": null and stops the
    // test here.
    const std::size_t driveAt = run.out.find("\n  \"drive\": {\n");
    ASSERT_NE(driveAt, std::string::npos) << run.out;
    std::size_t at = driveAt;
    for (const std::string_view key : driveOutputKeys()) {
        // Each search starts at the key found before it, so a key that comes too early is not
        // found. The line break and four spaces tie the match to a direct member of the drive
        // object.
        const std::size_t next = run.out.find("\n    \"" + std::string(key) + "\": ", at);
        ASSERT_NE(next, std::string::npos) << key << " missing or out of order";
        at = next;
    }

    // The same duty put straight to the library. Density, surcharge and trough are the values the
    // command line uses when they are not given, and 650 mm is the width its sizing picks for 500
    // t/h at 3 m/s. Fields not set here keep the library's defaults, so the comparison also shows
    // that both sides have the same ones.
    drive::DriveInputs in;
    in.requiredCapacity = 500;
    in.beltSpeed = 3;
    in.density = 1.25;
    in.surchargeAngle = 20;
    in.troughAngle = 35;
    in.beltWidth = 650;
    in.length = 1000;
    in.lift = -100;
    in.slackTension = 40000;
    const auto r = std::get<drive::DriveResult>(drive::computeDrive(in));
    // The slope factor can be dereferenced because it exists for this duty: the incline of
    // asin(0.1) = 5.7° is less steep than the surcharge angle of 20°. With a steeper one there
    // would be no value to read.
    const std::map<std::string, double> figures = {
        {"inclination_deg", r.inclination},
        {"peripheral_force_n", r.peripheralForce},
        {"motor_power_kw", r.motorPower},
        {"t1_n", r.t1},
        {"t3_n", r.t3},
        {"takeup_mass_kg", r.takeupMass},
        {"iso_slope_factor", *r.iso.slopeFactor},
        {"belt_strength_n_mm", r.beltStrength},
    };
    for (const auto& [key, value] : figures) {
        // Compared exactly, with no tolerance: the JSON has to carry enough digits for strtod to
        // give back the very same double. Writing fewer digits would break this.
        EXPECT_EQ(number(jsonValue(run.out, key, driveAt)), value) << key;
    }
    // Quotes belong to the expected text, since jsonValue hands a string back as it stands in the
    // output.
    EXPECT_EQ(jsonValue(run.out, "t2_governed_by", driveAt), "\"set\"");
    EXPECT_EQ(jsonValue(run.out, "motor_rating_kw", driveAt), "90");
    // The warnings as the library words them, in its order.
    std::string warnings = "[";
    // Builds the array as the output writes it: the first warning gets an opening quote, and each
    // later one closes the one before it as well. The last quote and the bracket are added in the
    // search below, so the list must not be empty. The texts go in unescaped and must hold nothing
    // that JSON escapes.
    for (const drive::DriveWarning& w : r.warnings) {
        warnings += (warnings.size() > 1 ? "\", \"" : "\"") + drive::warningText(w);
    }
    EXPECT_NE(run.out.find("\"warnings\": " + warnings + "\"]"), std::string::npos) << run.out;
    // The inputs as used, defaults and given alike.
    EXPECT_NE(run.out.find("\"trough\": 35, \"belt_width\": 650, \"length\": 1000, \"lift\": "
                           "-100, \"friction_factor\": 0.02,"),
              std::string::npos)
        << run.out;
    // Without a start position the first match counts, which for these keys is the one among the
    // inputs. A lump size that was not given is null, not 0, while the material class shows its
    // default.
    EXPECT_EQ(jsonValue(run.out, "slack_tension"), "40000");
    EXPECT_EQ(jsonValue(run.out, "lump"), "null");
    EXPECT_EQ(jsonValue(run.out, "material_class"), "\"B\"");

    // null where a figure does not exist.
    const CliRun big = runCli({"--capacity", "5000", "--speed", "5", "--length", "6000", "--lift",
                               "700", "--safety-factor", "20", "--format", "json"});
    EXPECT_TRUE(testing_json::isStrictJson(big.out)) << big.out;
    // Null stands for a figure beyond the ranges: this motor needs 12 927.82 kW where ratings end
    // at 1000 kW, and the belt is past the textile ratings. The text block has words in the same
    // places.
    EXPECT_EQ(jsonValue(big.out, "motor_rating_kw"), "null");
    EXPECT_EQ(jsonValue(big.out, "belt_rating_n_mm"), "null");
    const CliRun steep = runCli({"--length", "100", "--lift", "40", "--format", "json"});
    // These three go together: at 23.6°, steeper than the surcharge angle, there is no ISO
    // capacity, hence no slope factor and no difference to compare.
    for (const char* key : {"iso_capacity_t_h", "iso_slope_factor", "iso_difference_percent"}) {
        EXPECT_EQ(jsonValue(steep.out, key), "null") << key;
    }
    // A run that fails has no drive.
    const CliRun failed = runCli({"--capacity", "5000", "--length", "100", "--format", "json"});
    // At 1 m/s the widest standard belt carries 2109.58 t/h, so 5000 t/h has no width and the
    // drive fails. The output must still be valid JSON, with the reason in "error" and the drive
    // null.
    EXPECT_EQ(failed.status, 1);
    EXPECT_TRUE(testing_json::isStrictJson(failed.out)) << failed.out;
    EXPECT_NE(failed.out.find("  \"error\": \"No belt width: the drive needs a width; pick one "
                              "with --belt-width or change the duty.\",\n  \"drive\": null\n}"),
              std::string::npos)
        << failed.out;
}

// The profile's inputs as used, then the drive's outputs: the JSON's figures, column by column.
TEST(DriveCommandLine, CsvAppendsTheOutputsAfterTheSizing) {
    std::string header = "capacity,speed,density,surcharge,trough,width,volume,error";
    std::vector<std::string> inputKeys;
    // The range is half-open: kDriveProfileInputEnd is one past the last profile input. Names come
    // from the library's own key function, so a new input inside the range joins the expected
    // header and the cell counts by itself.
    for (std::size_t k = kFirstDriveProfileInput; k < kDriveProfileInputEnd; ++k) {
        inputKeys.emplace_back(drive::inputKey(static_cast<drive::DriveInput>(k)));
        header += "," + inputKeys.back();
    }
    for (const std::string_view key : driveOutputKeys()) {
        header += "," + std::string(key);
    }
    // Class D material and 300 mm lumps raise one warning each, speed and width. Two are needed to
    // see how warnings are joined into one field.
    const std::vector<std::string> args =
        with(kExample1, {"--lump", "300", "--material-class", "D"});
    const CliRun run = runCli(with(args, {"--format", "csv"}));
    ASSERT_EQ(run.status, 0) << run.err;
    const auto lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], header);
    // The JSON of the same arguments serves as the reference for the cells, so the two formats are
    // held to the same digits.
    const auto json = runCli(with(args, {"--format", "json"})).out;
    std::vector<std::string> cells;
    // The warnings hold no ",": the line splits into its columns.
    cells = cellsOf(lines[1]);
    // Every index below rests on this count: 8 sizing columns, then the inputs, then the outputs.
    // It stops the test before a cell is looked up in the wrong column.
    ASSERT_EQ(cells.size(), 8 + inputKeys.size() + driveOutputKeys().size()) << lines[1];
    EXPECT_EQ(cells[5], "500");
    // JSON puts words in quotes and the CSV does not, so "B" becomes B before comparing. Numbers
    // and null pass through unchanged.
    const auto unquoted = [](std::string text) {
        return text.front() == '"' ? text.substr(1, text.size() - 2) : text;
    };
    // An input left without a value (no lump check, a computed slack tension) is empty.
    for (std::size_t i = 0; i < inputKeys.size(); ++i) {
        const std::string fromJson = unquoted(jsonValue(json, inputKeys[i]));
        EXPECT_EQ(cells[8 + i], fromJson == "null" ? "" : fromJson) << inputKeys[i];
    }
    // All but the warnings and their keys, which are last.
    const std::size_t outputsAt = 8 + inputKeys.size();
    // The last two outputs are lists in the JSON, which jsonValue would cut at a comma; they are
    // compared as whole fields below.
    for (std::size_t i = 0; i + 2 < driveOutputKeys().size(); ++i) {
        // The search starts at "drive" so that an output is not mistaken for an input of the same
        // name earlier in the JSON.
        const std::string fromJson =
            unquoted(jsonValue(json, std::string(driveOutputKeys()[i]), json.find("\"drive\"")));
        EXPECT_EQ(cells[outputsAt + i], fromJson == "null" ? "" : fromJson) << driveOutputKeys()[i];
    }
    // Joined into one field: no full stop before the "; ".
    EXPECT_EQ(cells[cells.size() - 2],
              "The belt speed of 2.00 m/s is above the 1.68 m/s recommended for "
              "class D material on 500 mm belts; The 500 mm belt is narrower than "
              "the 900 mm that lumps of 300 mm need (few lumps of that size).");
    // The keys are parted by spaces and stand in the same order as the sentences in the field
    // before them.
    EXPECT_EQ(cells.back(), "speed_above_limit belt_narrow_for_lumps");

    // A drive that fails keeps the inputs as given: the failing one among them.
    const CliRun failed =
        runCli({"--length", "100", "--lift", "10", "--wrap", "500", "--format", "csv"});
    const auto failedCells = cellsOf(linesOf(failed.out).at(1));
    // A failed row is as wide as a good one, so the columns still line up. Its outputs are empty
    // and the line ends in a separator, a case cellsOf allows for.
    ASSERT_EQ(failedCells.size(), cells.size()) << failed.out;
    // Finds the cell by the name of its input, counted from the first profile column at 8. The key
    // has to be one of inputKeys; otherwise the position would fall just past the inputs.
    const auto cellOf = [&](const std::string& key) {
        const auto at = std::find(inputKeys.begin(), inputKeys.end(), key) - inputKeys.begin();
        return failedCells[8 + static_cast<std::size_t>(at)];
    };
    EXPECT_EQ(failedCells[7], "--wrap: 500° is outside the range 90 to 480°");
    EXPECT_EQ(cellOf("lift"), "10");
    EXPECT_EQ(cellOf("wrap"), "500");
    // An input that was not given stays empty in a failed row, while a row that succeeds shows the
    // default it used, such as a friction factor of 0.02.
    EXPECT_EQ(cellOf("friction_factor"), "");
}

// The width table's ISO 5048 figures are those of the profile's incline, the drive's width
// may be picked, and a duty without a width has no drive.
TEST(DriveCommandLine, TableAtTheInclineAndThePickedWidth) {
    const CliRun level = runCli({"--table", "--format", "csv"});
    // Sizing inputs are the same in both runs, so a difference in the ISO column can come from the
    // profile alone.
    const CliRun inclined =
        runCli({"--table", "--format", "csv", "--length", "200", "--lift", "30"});
    ASSERT_EQ(inclined.status, 0) << inclined.err;
    // The duty is written out as the command line's defaults: 1 m/s, density 1.25, surcharge 20°
    // and trough 35°. It has to follow them if they change.
    const auto isoAt = [](double incline) {
        return drive::isoCapacityTable({1, 1.25, 20, 35}, incline);
    };
    // asin(30 / 200) in degrees, about 8.63°; acos(-1) is π.
    const double incline = std::asin(30.0 / 200) * 180 / std::acos(-1.0);
    const auto levelLines = linesOf(level.out);
    const auto inclinedLines = linesOf(inclined.out);
    // A header and one row for each of the nine standard widths.
    ASSERT_EQ(inclinedLines.size(), 10u);
    for (std::size_t i = 1; i < inclinedLines.size(); ++i) {
        const auto l = cellsOf(levelLines[i]);
        const auto c = cellsOf(inclinedLines[i]);
        // The CSV lists the widths in the opposite order to the library's table: row 1 is index 8
        // and row 9 is index 0.
        const drive::IsoCapacity atLevel = isoAt(0)[9 - i];
        // Past the duty's 8 and the table's 7 columns, the profile's inputs, then the drive's.
        const std::size_t inclination = 15 + kDriveProfileInputEnd - kFirstDriveProfileInput;
        // The incline is taken from the row itself instead of the value worked out above. The two
        // may differ in the last bits, and the capacities below are compared exactly; the incline
        // has its own check with a tolerance.
        const drive::IsoCapacity atIncline = isoAt(number(c[inclination]))[9 - i];
        EXPECT_EQ(number(l[13]), *atLevel.capacity);
        EXPECT_EQ(number(c[13]), *atIncline.capacity);
        // Guards against both runs showing the level figures: going uphill must lower the capacity
        // at every width.
        EXPECT_LT(*atIncline.capacity, *atLevel.capacity);
        EXPECT_NEAR(number(c[inclination]), incline, 1e-12); // inclination_deg on every row
    }

    const auto widthOf = [](const CliRun& r) { return jsonValue(r.out, "belt_width"); };
    // The default 200 t/h sizes to 800 mm, and the drive takes that width unless one is picked.
    EXPECT_EQ(widthOf(runCli({"--length", "100", "--format", "json"})), "800");
    EXPECT_EQ(widthOf(runCli({"--length", "100", "--belt-width", "1200", "--format", "json"})),
              "1200");
    // No width found, but one picked: the figures are those of an overloaded belt, and the
    // first warning says by how much.
    const CliRun picked = runCli({"--capacity", "5000", "--length", "100", "--belt-width", "2000"});
    // The same duty without a picked width ends with status 1; picking one turns the failure into
    // a result with warnings.
    EXPECT_EQ(picked.status, 0) << picked.err;
    // The speed is rounded up so that it suffices: 5000 / 2109.58 = 2.3701, and 2.37 m/s would
    // carry 4999.7 t/h, so 2.38 is named. The volume is 5000 / 1.25 = 4000 m³/h.
    EXPECT_NE(
        picked.out.find(
            "Volume flow: 4000 m\u00b3/h\nNo standard width carries 5000 t/h at these inputs: the "
            "widest, 2000 mm, carries 2109.58 t/h, and would carry it at a "
            "belt speed of 2.38 m/s.\n\nDrive at 2000 mm: figures for an overloaded belt\n"),
        std::string::npos)
        << picked.out;
    // The heading is part of the search, which makes this the first warning. The ratio 2.37 is
    // shown with one decimal, as 2.4.
    EXPECT_NE(picked.out.find("  Warnings:\n    - The required 5000 t/h is 2.4 times what 2000 mm "
                              "carries at these inputs (2109.58 t/h).\n"),
              std::string::npos)
        << picked.out;
}

TEST(DriveCommandLine, BadValuesNameTheOption) {
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string err;
    };
    // Ends the messages about how options are used, a missing value or two that exclude each
    // other. A value that is wrong in itself already says what is allowed and goes without it.
    const std::string see = " (see beltsizer --help)";
    // Status 2 means the command line could not be accepted, status 1 that it was read but the
    // duty has no drive. The tension limits can be followed: 500 N leaves the tail at -486 N, so
    // 500 + 486 = 986 N is the least that works, and 986 itself is accepted further down.
    const std::vector<Case> cases = {
        {{"--lift", "abc"}, 2, "--lift: 'abc' is not a valid floating point value."},
        {{"--length", "1,5"}, 2, "--length: '1,5' is not a valid floating point value."},
        {{"--length"}, 2, "--length needs a value" + see},
        {{"--belt-width", "700"},
         2,
         "--belt-width: '700' is not a standard belt width: 500, 650, 800, 1000, 1200, 1400, "
         "1600, 1800 or 2000."},
        {{"--material-class", "E"},
         2,
         "--material-class: 'E' is not a material class: A, B, C or D."},
        {{"--lumps", "most"}, 2, "--lumps: 'most' is not few or all."},
        {{"--length", "100", "--report", "r.pdf", "--table"},
         2,
         "--table cannot be used with --report" + see},
        // In the grammar, out of range: the library's message, named by the option.
        {{"--length", "2"}, 1, "--length: 2 m is outside the range 3 to 20 000 m"},
        {{"--length", "100", "--lift", "100"},
         1,
         "--lift: 100 m is outside the range -100 to 100 m, ends excluded"},
        {{"--length", "100", "--cleaners", "2.5"},
         1,
         "--cleaners: 2.5 is outside the range 0 to 10, whole numbers"},
        {{"--length", "100", "--capacity", "-5"},
         1,
         "--capacity: -5 t/h is outside the range 0 t/h and above"},
        {{"--length", "100", "--lump", "2001"},
         1,
         "--lump: 2001 mm is outside the range 0 to 2000 mm, 0 excluded"},
        // A set tension that would leave a tension at or below zero; one merely below a
        // minimum is a warning.
        {{"--length", "200", "--lift", "20", "--slack-tension", "500"},
         1,
         "--slack-tension: 500 N makes the tail tension -486 N, and a belt cannot be pushed: "
         "at least 986 N is needed"},
        {{"--length", "200", "--lift", "-150", "--slack-tension", "1"},
         1,
         "--slack-tension: 1 N makes the tight-side tension -78 216 N, and a belt cannot be "
         "pushed: at least 78 217 N is needed"},
        {{"--length", "200", "--lift", "20", "--slack-tension", "986"}, 0, ""},
        {{"--lift", "10"}, 0, ""}, // no length, no drive: nothing to check it against
        {{"--capacity", "5000", "--length", "100"},
         1,
         "No belt width: the drive needs a width; pick one with --belt-width or change the "
         "duty."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, c.status);
        // The error output is compared whole, prefix and line break included, so a second message
        // would fail. An empty expectation means nothing may be written there.
        EXPECT_EQ(run.err, c.err.empty() ? "" : "beltsizer: " + c.err + "\n");
        // A duty that fails must not print part of a drive block. Status 2 is left out of this
        // check.
        if (c.status == 1) {
            EXPECT_EQ(run.out.find("Drive"), std::string::npos) << run.out;
        }
    }
    // Every profile option is accepted with a value in range.
    const CliRun all = runCli({"--length",
                               "300",
                               "--lift",
                               "10",
                               "--belt-width",
                               "1000",
                               "--friction-factor",
                               "0.03",
                               "--length-coefficient",
                               "1.4",
                               "--carry-spacing",
                               "1.1",
                               "--return-spacing",
                               "2.5",
                               "--carry-idler-mass",
                               "20",
                               "--return-idler-mass",
                               "15",
                               "--belt-mass",
                               "12",
                               "--wrap",
                               "210",
                               "--pulley-friction",
                               "0.4",
                               "--efficiency",
                               "0.95",
                               "--sag",
                               "1.5",
                               "--safety-factor",
                               "8",
                               "--pulley-diameter",
                               "630",
                               "--slack-tension",
                               "9000",
                               "--skirt-length",
                               "5",
                               "--skirt-width",
                               "0.6",
                               "--cleaners",
                               "2",
                               "--special-resistance",
                               "100",
                               "--material-class",
                               "c",
                               "--lump",
                               "50",
                               "--lumps",
                               "all",
                               "--format",
                               "json"});
    EXPECT_EQ(all.status, 0) << all.err;
    // The inputs come back in one fixed order with the values as given, except that the class "c"
    // is written as "C". The closing brace in the expected text makes "lumps" the last of them.
    EXPECT_NE(all.out.find("\"belt_width\": 1000, \"length\": 300, \"lift\": 10, "
                           "\"friction_factor\": 0.03, \"length_coefficient\": 1.4, "
                           "\"carry_spacing\": 1.1, \"return_spacing\": 2.5, "
                           "\"carry_idler_mass\": 20, \"return_idler_mass\": 15, \"belt_mass\": "
                           "12, \"wrap\": 210, \"pulley_friction\": 0.4, \"efficiency\": 0.95, "
                           "\"sag\": 1.5, \"safety_factor\": 8, \"pulley_diameter\": 630, "
                           "\"slack_tension\": 9000, \"skirt_length\": 5, \"skirt_width\": 0.6, "
                           "\"cleaners\": 2, \"special_resistance\": 100, \"material_class\": "
                           "\"C\", \"lump\": 50, \"lumps\": \"all\"}"),
              std::string::npos)
        << all.out;
}

} // namespace
} // namespace beltsizer::cli
