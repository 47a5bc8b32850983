// SPDX-License-Identifier: GPL-3.0-or-later
// The command line for one duty: each option, the start-up values, the three formats,
// the width table, the failures of a run and of the options, and the exit statuses.
#include "beltsizer_version.h"
#include "cli/command_line.h"
#include "cli/duty_report.h"
#include "cli/shown_text.h"
#include "cli/window_arguments.h"
#include "cli_run.h"
#include "drive/iso_capacity.h"
#include "numbers/numbers.h"
#include "strict_json.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <limits>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace beltsizer::cli {
namespace {

// Builds the two result lines of the text format. Only the width loses its unit when it is "----";
// the volume line keeps its unit. So ("800", "160") gives "Belt width:  800 mm" and "Volume flow:
// 160 m³/h".
std::string textResult(const std::string& width, const std::string& volume) {
    return "Belt width:  " + width + (width == "----" ? "" : " mm") + "\nVolume flow: " + volume +
           " m\u00b3/h\n";
}

TEST(CommandLine, EachSizingOptionAndTheStartupValues) {
    struct Case {
        std::vector<std::string> args;
        std::string width;
        std::string volume;
        // Added as it stands after the two result lines, so it has to bring its own line break.
        // Rows that leave it out expect nothing after the volume.
        std::string note = {}; // what "----" means
    };
    // Options a row leaves out take the start-up values 200, 1, 1.25, 20 and 35. Volume is
    // capacity divided by density, so 150 / 1.25 gives 120 and 200 / 0.8 gives 250, while speed
    // changes only the width. The speed in the note is rounded up: 5000 / 2109.58 is 2.3701, and
    // 2.37 m/s would carry slightly less than 5000 t/h, hence 2.38. In the same way 200 / 2109.58
    // = 0.0948 becomes 0.10.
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
        // No standard width carries it: the dashes, the volume all the same, and what the
        // widest width carries with the speed that would carry the load.
        {{"--capacity", "5000"},
         "----",
         "4000",
         "No standard width carries 5000 t/h at these inputs: the widest, 2000 mm, carries "
         "2109.58 t/h, and would carry it at a belt speed of 2.38 m/s.\n"},
        {{"--speed", "0"},
         "----",
         "160",
         "No standard width carries 200 t/h at these inputs: the widest, 2000 mm, carries "
         "0.00 t/h, and would carry it at a belt speed of 0.10 m/s.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliRun run = runCli(c.args);
        // Holds for the "----" rows too: finding no wide enough belt is a result with status 0 and
        // an empty error stream, not a failed run.
        EXPECT_EQ(run.status, 0);
        EXPECT_EQ(run.out, textResult(c.width, c.volume) + c.note);
        EXPECT_EQ(run.err, "");
    }
}

TEST(CommandLine, CsvAndJsonFormats) {
    // The record ends in a comma because the error column is last and stays empty when the run
    // succeeds.
    CliRun run = runCli({"--format", "csv", "--trough", "45"});
    EXPECT_EQ(run.out, "capacity,speed,density,surcharge,trough,width,volume,error\n"
                       "200,1,1.25,20,45,650,160,\n");
    struct Case {
        std::vector<std::string> args;
        std::string result; // the lines between the inputs and the end
    };
    // Width and volume are numbers (the volume unrounded), beside the texts the run shows;
    // what the run did not get to is null.
    const std::vector<Case> cases = {
        {{"--capacity", "5000"},
         "  \"width\": null,\n  \"width_text\": \"----\",\n  \"volume\": 4000,\n"
         "  \"volume_text\": \"4000\",\n  \"error\": null\n"},
        {{"--capacity", "200"},
         "  \"width\": 800,\n  \"width_text\": \"800\",\n  \"volume\": 160,\n"
         "  \"volume_text\": \"160\",\n  \"error\": null\n"},
        {{"--capacity", "1", "--density", "3"},
         "  \"width\": 500,\n  \"width_text\": \"500\",\n  \"volume\": 0.33333333333333333334,\n"
         "  \"volume_text\": \"0\",\n  \"error\": null\n"},
        {{"--density", "0"},
         "  \"width\": null,\n  \"width_text\": \"----\",\n  \"volume\": null,\n"
         "  \"volume_text\": null,\n  \"error\": \"volume (capacity \u00f7 density 0): Floating "
         "point division by zero.\"\n"},
        {{"--surcharge", "0"},
         "  \"width\": null,\n  \"width_text\": null,\n  \"volume\": null,\n"
         "  \"volume_text\": null,\n  \"error\": \"width (at 2000 mm): Floating point division "
         "by zero.\"\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        std::vector<std::string> args = {"--format", "json"};
        // The case's options follow the format option, so each row shows only what differs from
        // the start-up values.
        args.insert(args.end(), c.args.begin(), c.args.end());
        run = runCli(args);
        // The first "}," followed by a line break closes the inputs object. Adding 3 steps over
        // those three characters, which leaves the result members and the final brace to compare.
        const std::size_t end = run.out.find("},\n");
        ASSERT_NE(end, std::string::npos) << run.out;
        EXPECT_EQ(run.out.substr(end + 3), c.result + "}\n");
        EXPECT_TRUE(testing_json::isStrictJson(run.out)) << run.out;
    }
    // The other half of the document: the inputs come back as JSON numbers, with start-up values
    // for the options left out. The cut keeps the closing "},\n" that the loop above skipped.
    run = runCli({"--format", "json", "--capacity", "5000"});
    EXPECT_EQ(run.out.substr(0, run.out.find("},\n") + 3),
              "{\n  \"inputs\": {\"capacity\": 5000, \"speed\": 1, \"density\": 1.25, "
              "\"surcharge\": 20, \"trough\": 35},\n");
    EXPECT_EQ(run.status, 0);
}

// JSON is read as doubles: a sizing input no double holds (finite here) is refused for JSON
// alone, before anything is written, and the other formats take it as before; a figure
// computed beyond a double is null.
TEST(CommandLine, JsonHasNoNumberADoubleCannotHold) {
    const std::string beyond =
        " is beyond the range of a JSON number (a double, up to about 1.8e308); --format text or "
        "csv takes it\n";
    const std::vector<std::vector<std::string>> refused = {
        {"--capacity", "1e4932"},
        {"--speed", "1e400"},
        {"--density", "-1e309"},
        {"--surcharge", "1e400"},
    };
    // The refusal quotes the value as it was typed and gives status 2, the status of a bad option,
    // with nothing on the output stream.
    for (const auto& args : refused) {
        SCOPED_TRACE(testing::PrintToString(args));
        CliRun run = runCli({args[0], args[1], "--format", "json"});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "beltsizer: " + args[0] + ": '" + args[1] + "'" + beyond);
        // Checks only that the options are accepted. With inputs this large the calculation itself
        // may still end in 0 or 1, and both are fine; 2 would mean that the value was refused.
        for (const std::string format : {"text", "csv"}) {
            run = runCli({args[0], args[1], "--format", format});
            EXPECT_NE(run.status, 2) << run.err;
        }
    }
    // The largest finite double, so the last value that JSON takes. Only the leading digits are
    // compared, which leaves the printed number free to carry more of them.
    const CliRun largest = runCli({"--capacity", "1.7976931348623157e308", "--format", "json"});
    EXPECT_NE(largest.out.find("\"capacity\": 1.79769313486231"), std::string::npos) << largest.out;
    EXPECT_TRUE(testing_json::isStrictJson(largest.out)) << largest.out;
    // A speed in a double's subnormal range fills every width by more than a double holds.
    const CliRun tiny = runCli({"--speed", "1e-320", "--table", "--format", "json"});
    // A figure too large for a double does not fail the run. The load of 200 over a capacity of
    // about 2109.58e-320 gives a fill near 1e319 per cent, which is written as null.
    EXPECT_EQ(tiny.status, 0) << tiny.err;
    EXPECT_NE(tiny.out.find("\"fill\": null"), std::string::npos) << tiny.out;
    // An exponent of 300 or more would show up as "e+3", so its absence means that no such figure
    // was printed as a number.
    EXPECT_EQ(tiny.out.find("e+3"), std::string::npos) << tiny.out;
    EXPECT_TRUE(testing_json::isStrictJson(tiny.out)) << tiny.out;
}

// The standard widths narrowest first in every format; the text rounds as the window does
// (fill in whole per cent), CSV and JSON give every figure exactly.
TEST(CommandLine, TableOfEveryWidthInEachFormat) {
    const CliRun text = runCli({"--table"});
    const auto lines = linesOf(text.out);
    ASSERT_EQ(lines.size(), 14u);
    // The ISO 5048 capacity beside the model's, on the level without a profile.
    EXPECT_EQ(lines[3], " Width  Cross-section  Capacity    Fill  ISO 5048");
    EXPECT_EQ(lines[4], "  (mm)          (cm\u00b2)     (t/h)     (%)     (t/h)");
    // Capacity is area times speed times density over an hour: 0.024198 m² × 1 m/s × 3600 × 1.25 =
    // 108.89 t/h. Fill is the required load against that: 200 / 108.89 = 183.7 per cent, shown as
    // 184.
    EXPECT_EQ(lines[5], "   500         241.98    108.89     184    108.90");
    EXPECT_EQ(lines[6], "   650         434.87    195.69     102    198.69");
    // The mark goes to the narrowest width that carries the load. At 650 mm the fill is 102 per
    // cent, just too much, so 800 mm with 65 per cent is chosen.
    EXPECT_EQ(lines[7], "   800         683.69    307.66      65    311.11  <- selected");
    EXPECT_EQ(lines[13], "  2000        4687.96   2109.58       9   2168.62");
    // A requirement just below 0 fills "0", not "-0", as in the window.
    EXPECT_EQ(linesOf(runCli({"--table", "--capacity", "-0.1"}).out)[5],
              "   500         241.98    108.89       0    108.90  <- selected");

    // From this point the expected figures come from the calculation functions themselves, called
    // with the inputs that the CSV and JSON runs below use. Changing the trough angle in one place
    // means changing it in all of them.
    const SizingInputs at45{200, 1, 1.25L, 20, 45};
    const std::array<CapacityRow, 9> rows = rowsNarrowestFirst(capacityTable(at45));
    const auto iso = drive::isoCapacityTable({1, 1.25, 20, 45}, 0); // widest first
    // Compares exactly, without a tolerance: the printed digits must give back the same Real, and
    // nothing may follow the number. A format that dropped digits would fail even if the value
    // looked right.
    const auto readsBack = [](const std::string& text, Real value) {
        char* end = nullptr;
        const Real read = std::strtold(text.c_str(), &end);
        return *end == '\0' && read == value;
    };
    // The ISO figures are doubles, so their text is read back as a double. Read at higher
    // precision, a text such as 0.1 would not equal the double nearest to 0.1. A missing value
    // counts as a mismatch.
    const auto readsBackDouble = [](const std::string& text, std::optional<double> value) {
        char* end = nullptr;
        const double read = std::strtod(text.c_str(), &end);
        return value && *end == '\0' && read == *value;
    };

    // One table: one header, the duty on every row, the selected width marked.
    const CliRun csv = runCli({"--table", "--format", "csv", "--trough", "45"});
    const auto csvLines = linesOf(csv.out);
    // One header and nine widths. The loop reads csvLines[i + 1] for each row, so a wrong count
    // has to end the test at this point.
    ASSERT_EQ(csvLines.size(), 10u);
    EXPECT_EQ(csvLines[0], "capacity,speed,density,surcharge,trough,width,volume,error,"
                           "standard_width,cross_section,capacity_at_standard_width,fill,selected,"
                           "iso_capacity,iso_difference_percent");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(csvLines[i + 1]);
        std::istringstream line(csvLines[i + 1]);
        std::vector<std::string> cells;
        // A plain split at commas is enough because no cell in these rows contains one. A split
        // with getline yields no cell after a trailing comma, so the count of 15 also requires the
        // last column to be filled.
        for (std::string cell; std::getline(line, cell, ',');) {
            cells.push_back(cell);
        }
        ASSERT_EQ(cells.size(), 15u);
        // The first eight columns are those of the CSV without a table, repeated on each row. The
        // eighth is the error, empty for a run that succeeded.
        EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 8),
                  (std::vector<std::string>{"200", "1", "1.25", "20", "45", "650", "160", ""}));
        EXPECT_EQ(cells[8], std::to_string(rows[i].width));
        EXPECT_TRUE(readsBack(cells[9], rows[i].crossSectionArea));
        EXPECT_TRUE(readsBack(cells[10], rows[i].capacity));
        EXPECT_TRUE(readsBack(cells[11], *fillPercent(200, rows[i].capacity)));
        // At a trough angle of 45 the load fits on 650 mm, where the start-up angle of 35 needs
        // 800 mm.
        EXPECT_EQ(cells[12], rows[i].width == 650 ? "yes" : "no");
        // The ISO table runs widest first and rows narrowest first, so the index is mirrored: row
        // 0, the narrowest, pairs with the last ISO entry. The width check that follows stops the
        // test if the two tables ever stop matching.
        const drive::IsoCapacity& isoRow = iso[iso.size() - 1 - i];
        ASSERT_EQ(isoRow.width, rows[i].width);
        EXPECT_TRUE(readsBackDouble(cells[13], isoRow.capacity));
        EXPECT_TRUE(readsBackDouble(cells[14], isoRow.differencePercent));
    }
    // A failed run has no widths: the one row leaves them empty.
    EXPECT_EQ(runCli({"--table", "--format", "csv", "--surcharge", "0"}).out,
              "capacity,speed,density,surcharge,trough,width,volume,error,standard_width,"
              "cross_section,capacity_at_standard_width,fill,selected,iso_capacity,"
              "iso_difference_percent\n"
              "200,1,1.25,0,35,,,width (at 2000 mm): Floating point division by zero.,,,,,,,\n");

    const CliRun json = runCli({"--table", "--format", "json", "--trough", "45"});
    EXPECT_TRUE(testing_json::isStrictJson(json.out)) << json.out;
    // Carried from row to row, so each search starts where the previous width was found. A width
    // printed out of order is then not found, and the assertion names it.
    std::size_t at = 0;
    for (const CapacityRow& row : rows) {
        // The opening brace ties the match to a row object. The selected width near the top of the
        // document is also a "width" member, but no brace stands directly before it.
        const std::string key = "{\"width\": " + std::to_string(row.width) + ", ";
        at = json.out.find(key, at);
        ASSERT_NE(at, std::string::npos) << "width " << row.width << " out of order";
        // Cuts out the text of one member of the current row. The offset of 4 covers the two
        // quotes, the colon and the space around the name. The value is taken up to the next
        // comma, so this works only for members that are not last in their object. The leading
        // quote keeps "capacity" from matching inside "iso_capacity".
        const auto figure = [&](const std::string& name) {
            const std::size_t start = json.out.find("\"" + name + "\": ", at) + name.size() + 4;
            return json.out.substr(start, json.out.find(',', start) - start);
        };
        EXPECT_TRUE(readsBack(figure("cross_section"), row.crossSectionArea)) << row.width;
        EXPECT_TRUE(readsBack(figure("capacity"), row.capacity)) << row.width;
        EXPECT_TRUE(readsBack(figure("fill"), *fillPercent(200, row.capacity))) << row.width;
        // Looked up by width, because this table is in the opposite order to rows.
        const auto isoRow = std::find_if(iso.begin(), iso.end(), [&](const drive::IsoCapacity& r) {
            return r.width == row.width;
        });
        EXPECT_TRUE(readsBackDouble(figure("iso_capacity"), isoRow->capacity)) << row.width;
        // The last member of a row ends at the closing brace rather than at a comma, so figure()
        // cannot read it. The 26 is the length of the searched text, quotes, colon and space
        // included.
        const std::size_t diff = json.out.find("\"iso_difference_percent\": ", at) + 26;
        EXPECT_TRUE(readsBackDouble(json.out.substr(diff, json.out.find('}', diff) - diff),
                                    isoRow->differencePercent))
            << row.width;
    }
    // At speed 0 the cross-section still has its figure, but the capacity is 0. A share of a zero
    // capacity has no value, so fill and the ISO difference are null, and no width is selected.
    const CliRun none = runCli({"--table", "--format", "json", "--speed", "0"});
    EXPECT_NE(none.out.find("{\"width\": 800, \"cross_section\": 683.68747937189781927, "
                            "\"capacity\": 0, \"fill\": null, \"selected\": false, "
                            "\"iso_capacity\": 0, \"iso_difference_percent\": null}"),
              std::string::npos)
        << none.out;
}

// The format tests rely on this checker to prove that their output is JSON, so it has to be shown
// to refuse as well as accept. The refused texts include what a careless number printer would
// write, such as inf, nan, ".5" and "1.".
TEST(StrictJson, AcceptsJsonAndNothingElse) {
    // Bytes are checked as UTF-8, not only the grammar: ff cannot occur in it, and ed a0 80 would
    // encode the surrogate U+D800. The two numbers near the end sit on either side of the largest
    // double.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"{\"a\": [1, -0.5e+3, true, null, \"x\\u00e9\\n\"]}", true},
        {" [] ", true},
        {"\"\xc3\xa9\"", true},
        {"{\"a\": inf}", false},
        {"{\"a\": nan}", false},
        {"[01]", false},
        {"[.5]", false},
        {"[1.]", false},
        {"[1,]", false},
        {"{\"a\" 1}", false},
        {"\"a\nb\"", false},
        {"\"\xff\"", false},
        {"\"\xed\xa0\x80\"", false}, // a surrogate
        {"{} {}", false},
        {"\"\\x\"", false},
        {"[1e400]", false}, // read as a double, it would be an infinity
        {"[1.7976931348623157e308]", true},
        {"[1] // a comment", false},
    };
    for (const auto& [text, valid] : cases) {
        EXPECT_EQ(testing_json::isStrictJson(text), valid) << testing::PrintToString(text);
    }
}

// The window's decimal separator (from the locale) plays no part on the command line.
TEST(CommandLine, NumbersUseTheFullStopWhateverTheSeparator) {
    // The separator is state shared by the whole process, so it is put back on the last line of
    // the test. The checks in between are EXPECT and not ASSERT, which would return early and
    // leave the comma set for later tests.
    setDecimalSeparator(U',');
    std::setlocale(LC_ALL, "C.UTF-8");
    const CliRun run = runCli({"--density", "1.25", "--table"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("   800         683.69    307.66      65    311.11  <- selected"),
              std::string::npos);
    // Refused as a bad value even while the comma is the separator in force.
    const CliRun comma = runCli({"--density", "1,25"});
    EXPECT_EQ(comma.status, 2);
    setDecimalSeparator(U'.');
}

// A calculation that fails ends in status 1, apart from the 2 of a bad option. The output keeps
// what was finished before the failure, and the reason goes to the error stream.
TEST(CommandLine, FailedRunsShowTheErrorBoxTextAndWhatTheRunGot) {
    struct Case {
        std::vector<std::string> args;
        std::string out;
        std::string err;
    };
    const std::string zero = "Floating point division by zero.\n";
    const std::string volume = "beltsizer: volume (capacity \u00f7 density 0): ";
    // Width is worked out before volume. A surcharge of 0 fails in the width and prints nothing,
    // while a density of 0 fails only at the division and leaves the width line. With density 0 a
    // load of 0 gives 0 / 0, an invalid operation rather than a division by zero, and a load of -1
    // still selects 500 mm because a capacity of 0 exceeds it. The message shows the density as
    // typed but trimmed, hence "0.0". CSV repeats the error in its own column.
    const std::vector<Case> cases = {
        {{"--surcharge", "0"}, "", "beltsizer: width (at 2000 mm): " + zero},
        {{"--density", "0"}, "Belt width:  ----\n", volume + zero},
        {{"--density", " 0.0 "},
         "Belt width:  ----\n",
         "beltsizer: volume (capacity \u00f7 density 0.0): " + zero},
        {{"--density", "0", "--capacity", "0"},
         "Belt width:  ----\n",
         volume + "Invalid floating point operation.\n"},
        {{"--density", "0", "--capacity", "-1"}, "Belt width:  500 mm\n", volume + zero},
        {{"--speed", "1e4000", "--density", "1e4000"},
         "",
         "beltsizer: width (at 2000 mm): Floating point overflow.\n"},
        {{"--density", "0", "--format", "csv"},
         "capacity,speed,density,surcharge,trough,width,volume,error\n"
         "200,1,0,20,35,----,,volume (capacity \u00f7 density 0): Floating point division by "
         "zero.\n",
         volume + zero},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, 1);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

// Options are checked before any result is written, so a refused command line leaves the output
// stream empty and gives status 2.
TEST(CommandLine, BadOptionsGiveOneLineNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string message;
    };
    const std::string see = " (see beltsizer --help)";
    const std::string number = " is not a valid floating point value.";
    const std::string trough = " is not a trough angle: 20, 25, 30, 35, 40 or 45.";
    // Messages about the form of the command line end with the pointer to --help. Those about a
    // value that does not parse, or an angle that is not offered, name the permitted kind instead.
    // Prefix and line break are added in the loop.
    const std::vector<Case> cases = {
        {{"--bogus"}, "unknown option '--bogus'" + see},
        {{"-c", "200"}, "unknown option '-c'" + see},
        {{"200"}, "unexpected argument '200'" + see},
        {{"--capacity"}, "--capacity needs a value" + see},
        {{"--trough", "35", "--speed"}, "--speed needs a value" + see},
        {{"--batch"}, "--batch needs a value" + see},
        {{"--table=yes"}, "--table takes no value" + see},
        {{"--capacity", "abc"}, "--capacity: 'abc'" + number},
        {{"--speed", ""}, "--speed: ''" + number},
        {{"--density", "1,5"}, "--density: '1,5'" + number},
        {{"--surcharge", "20deg"}, "--surcharge: '20deg'" + number},
        {{"--trough", "50"}, "--trough: '50'" + trough},
        {{"--trough", "x"}, "--trough: 'x'" + trough},
        {{"--format", "xml"}, "--format: 'xml' is not text, csv or json" + see},
        {{"--output", "r.csv"}, "--output needs --batch" + see},
        {{"--batch", "d.csv", "--format", "json"}, "--format cannot be used with --batch" + see},
        {{"--table", "--batch", "d.csv"}, "--table cannot be used with --batch" + see},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "beltsizer: " + c.message + "\n");
    }
}

// A text of the user's is quoted in a message at most 60 characters long, cut in the
// middle, never inside a character, on one line; a NUL shows as \0.
TEST(CommandLine, QuotedTextsAreShortAndShowEveryByte) {
    struct Case {
        std::string text;
        std::string shown;
    };
    const std::string e = "\u00e9"; // two bytes, one character
    std::string sixtyE;
    // Appended piece by piece because the fill constructor of std::string repeats a single char,
    // and this character takes two bytes.
    for (int i = 0; i < 60; ++i) {
        sixtyE += e;
    }
    // A longer text keeps 30 characters from the front and 29 from the end around the ellipsis, 60
    // in all. Length is counted in characters: sixty two-byte letters pass whole, and one more
    // cuts at bytes 60 and 58, which are 30 and 29 letters. Escapes count as they are shown, so 59
    // letters and a NUL make 61 and are cut, with the "\0" taking two of the last 29 places.
    const std::vector<Case> cases = {
        {"abc", "abc"},
        {std::string(60, 'x'), std::string(60, 'x')},
        {std::string(30, 'a') + "b" + std::string(30, 'c'),
         std::string(30, 'a') + "\u2026" + std::string(29, 'c')},
        {std::string(120'000, 'y') + "z",
         std::string(30, 'y') + "\u2026" + std::string(28, 'y') + "z"},
        {sixtyE, sixtyE},
        {sixtyE + e, sixtyE.substr(0, 60) + "\u2026" + sixtyE.substr(0, 58)},
        {std::string("a\0b", 3), "a\\0b"},
        // A message stays one line.
        {"a\nb\r\tc", "a\\nb\\r\\tc"},
        {"\x01\x7f", "\\x01\\x7f"},
        {std::string(59, 'n') + '\0',
         std::string(30, 'n') + "\u2026" + std::string(27, 'n') + "\\0"},
        {"\xff\xfe", "\xff\xfe"}, // bytes that are no character count one each
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.text));
        EXPECT_EQ(shownText(c.text), c.shown);
    }
    // On the command line: an option's value, an argument, a field of a list.
    const std::string huge(120'000, '7');
    // Thirty digits, the ellipsis, then 28 digits and the x: 60 characters between the quotes.
    const std::string cut = "'" + std::string(30, '7') + "\u2026" + std::string(28, '7') + "x'";
    EXPECT_EQ(runCli({"--capacity", huge + "x"}).err,
              "beltsizer: --capacity: " + cut + " is not a valid floating point value.\n");
    EXPECT_EQ(runCli({huge + "x"}).err,
              "beltsizer: unexpected argument " + cut + " (see beltsizer --help)\n");
    // The second argument is the list that "--batch -" reads. Its bad field is reported in the
    // error column of the output, between commas.
    const CliRun list = runCli({"--batch", "-"}, "capacity,speed,density,surcharge,trough\n" +
                                                     huge + "x,1,1.25,20,35\n");
    EXPECT_NE(list.out.find(",capacity: " + cut + " is not a valid floating point value.,"),
              std::string::npos);
    // The output repeats the 120,000-character field once as input, and the message holds only its
    // short form. The 400 leaves room for the header and the remaining columns.
    EXPECT_LT(list.out.size(), huge.size() + 400); // not the field twice
    // The literal is split because "\05" would be read as one octal escape. The length of 3 is
    // needed to carry the NUL, where a plain C string would end.
    EXPECT_EQ(runCli({"--trough", std::string("3\0"
                                              "5",
                                              3)})
                  .err,
              "beltsizer: --trough: '3\\05' is not a trough angle: 20, 25, 30, 35, 40 or 45.\n");
}

TEST(CommandLine, HelpAndVersionAnswerAtOnce) {
    const CliRun version = runCli({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, std::string("beltsizer ") + BELTSIZER_VERSION + "\n");
    // Options are taken from left to right and --help ends the reading, so what follows it is not
    // looked at, not even an unknown option.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"--help"}, {"--capacity", "200", "--help"}, {"--help", "--bogus"}}) {
        const CliRun help = runCli(args);
        EXPECT_EQ(help.status, 0);
        // Searching backwards from position 0 can match only at the start, so this tests that the
        // text begins with the usage line.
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
    // The first entry is the program name, as in main. An unknown "--" option still counts as
    // command line use, so that it gets an error message instead of opening a window.
    const std::vector<Case> cases{
        {{"beltsizer"}, false},
        {{"beltsizer", "-platform", "offscreen"}, false},
        {{"beltsizer", "-style", "fusion"}, false},
        {{"beltsizer", "--help"}, true},
        {{"beltsizer", "--capacity", "200"}, true},
        {{"beltsizer", "--no-such-option"}, true},
    };
    for (const Case& c : cases) {
        // The pointers refer to the strings of the case, which outlive the call. No null pointer
        // is added at the end, so the count passed to hasOptions is what bounds the array.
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
    // These lists leave out the program name. Each option has its own way of taking a value:
    // -platform only as the next argument, -qmljsdebugger only after "=", and -style either way. A
    // value is taken whatever it looks like, so "-platform" after -qwindowtitle is a title and not
    // an option lacking its value.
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
    // A variable set to an empty text counts as unset. Without a usable variable, -platform or
    // -display among the arguments is enough, wherever it stands, but not when the word is the
    // value of another option, as after -qwindowtitle.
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
        // Answers like getenv, with null for a name that is not set, but from the case's own map,
        // so the result does not depend on the machine running the tests. The returned pointer
        // stays valid because the map outlives the call.
        const auto environment = [&](const char* name) -> const char* {
            const auto found = c.env.find(name);
            return found == c.env.end() ? nullptr : found->second.c_str();
        };
        EXPECT_EQ(hasDisplay(c.args, environment), c.display);
    }
}

} // namespace
} // namespace beltsizer::cli
