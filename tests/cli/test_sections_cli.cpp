// SPDX-License-Identifier: GPL-3.0-or-later
// A conveyor of several sections on the command line and in a list of duties: the
// sections' text and the take-up's place, the messages that name them, the worked
// level-then-incline conveyor through every output, and the list's sections and take_up
// columns with either separator.
#include "cli/csv_reader.h"
#include "cli/drive_report.h"
#include "cli_run.h"

#include <gtest/gtest.h>

#include <algorithm>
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
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.err, "beltsizer: " + c.err + "\n");
        EXPECT_EQ(run.out, "");
    }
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
    const std::vector<std::string> options = {"--batch",
                                              "-",
                                              "--density",
                                              "1",
                                              "--surcharge",
                                              "20",
                                              "--trough",
                                              "35",
                                              "--belt-width",
                                              "1000",
                                              "--carry-spacing",
                                              "1",
                                              "--carry-idler-mass",
                                              "14",
                                              "--return-idler-mass",
                                              "15",
                                              "--belt-mass",
                                              "13"};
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
        return std::vector<std::string>(single.at(1).begin() + 5, single.at(1).end());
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
