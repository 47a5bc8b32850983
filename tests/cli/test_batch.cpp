// SPDX-License-Identifier: GPL-3.0-or-later
// Sizing a list of duties: a file of good and failing rows compared line by line with
// its results, files as spreadsheets write them, header and file errors, the results
// file written whole or not at all, and the CSV reader's treatment of odd input.
#include "cli/batch.h"
#include "cli/csv_reader.h"
#include "cli_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace beltsizer::cli {
namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

void expectLines(const std::string& actual, const std::vector<std::string>& expected) {
    const auto lines = linesOf(actual);
    ASSERT_EQ(lines.size(), expected.size()) << actual;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(lines[i], expected[i]) << "line " << i + 1;
    }
}

// Good rows, rows that fail in the run, in the volume or before the run, quoted fields,
// a field with a line end, extra columns before and after, a blank line, short and long
// rows, and the input columns in an order of their own.
const std::string kDuties = "id,capacity,speed,density,surcharge,trough,note\n"
                            "A1,200,1,1.25,20,35,plain\n"
                            "A2,abc,1,1.25,20,35,bad capacity\n"
                            "A3,200,1,1.25,0,35,no surcharge\n"
                            "A4,200,1,0,20,35,\"no density, so no volume\"\n"
                            "\"A5\",\"150\",\"1\",\"1.25\",\"20\",\"45\",\"quoted \"\"all\"\"\"\n"
                            "A6,5000,1,1.25,20,35,too much\n"
                            "A7,200,1,1.25,20,50,bad trough\n"
                            "A8,200,1\n"
                            "\n"
                            "A9,1,2,3,4,5,6,7\n"
                            "A10, 400 ,2,1.25,20,35,\"two\nlines\"\n"
                            "A11,200,fast,heavy,20,35,first bad field in run order\n"
                            "A12,,1,1.25,20,35,empty capacity\n";

const std::vector<std::string> kResults = {
    "id,capacity,speed,density,surcharge,trough,note,width,volume,error",
    "A1,200,1,1.25,20,35,plain,800,160,",
    "A2,abc,1,1.25,20,35,bad capacity,,,'abc' is not a valid floating point value.",
    "A3,200,1,1.25,0,35,no surcharge,,,Floating point division by zero.",
    "A4,200,1,0,20,35,\"no density, so no volume\",----,,Floating point division by zero.",
    "A5,150,1,1.25,20,45,\"quoted \"\"all\"\"\",650,120,",
    "A6,5000,1,1.25,20,35,too much,----,4000,",
    "A7,200,1,1.25,20,50,bad trough,,,\"'50' is not a trough angle: 20, 25, 30, 35, 40 or 45.\"",
    "A8,200,1,,,,,,,\"'' is not a trough angle: 20, 25, 30, 35, 40 or 45.\"",
    "",
    "A9,1,2,3,4,5,6,,,\"Line 11 has 8 fields, the header 7.\"",
    "A10, 400 ,2,1.25,20,35,\"two",
    "lines\",800,320,",
    "A11,200,fast,heavy,20,35,first bad field in run order,,,'fast' is not a valid floating "
    "point value.",
    "A12,,1,1.25,20,35,empty capacity,,,'' is not a valid floating point value.",
};

TEST(Batch, GoodAndFailingRowsLineByLine) {
    const CliRun run = runCli({"--batch", "-"}, kDuties);
    EXPECT_EQ(run.status, 1);
    expectLines(run.out, kResults);
    EXPECT_EQ(run.out.find('\r'), std::string::npos);
    EXPECT_EQ(run.err, "beltsizer: 8 of 12 rows failed; see the error column\n");
}

TEST(Batch, ColumnsInAnyOrderAmongOthers) {
    const CliRun run = runCli({"--batch", "-"}, "Trough , note,SURCHARGE,density,speed,capacity\n"
                                                "45,x,20,1.25,1,200\n"
                                                "20,y,20,1.25,1,200\n");
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, "Trough , note,SURCHARGE,density,speed,capacity,width,volume,error\n"
                       "45,x,20,1.25,1,200,650,160,\n"
                       "20,y,20,1.25,1,200,800,160,\n");
    EXPECT_EQ(run.err, "");
}

// What a spreadsheet writes where "," is the decimal separator: a byte-order mark, ";"
// between fields, CRLF line ends. The results keep all three.
TEST(Batch, SemicolonFilesUseTheCommaAsDecimalSeparator) {
    const std::string bom = "\xEF\xBB\xBF";
    const CliRun run = runCli({"--batch", "-"}, bom + "capacity;speed;density;surcharge;trough\r\n"
                                                      "200;1;1,25;20;35\r\n"
                                                      "200;1;1.25;20;35\r\n"
                                                      "\"1,5e2\";1;1,25;20;45,0\r\n");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, bom + "capacity;speed;density;surcharge;trough;width;volume;error\r\n"
                             "200;1;1,25;20;35;800;160;\r\n"
                             "200;1;1.25;20;35;;;'1.25' is not a valid floating point value.\r\n"
                             "1,5e2;1;1,25;20;45,0;650;120;\r\n");
    // A comma file with CRLF: "," is the separator and "." the decimal one.
    const CliRun crlf = runCli({"--batch", "-"}, "capacity,speed,density,surcharge,trough\r\n"
                                                 "200,1,1.25,20,35\r\n");
    EXPECT_EQ(crlf.out, "capacity,speed,density,surcharge,trough,width,volume,error\r\n"
                        "200,1,1.25,20,35,800,160,\r\n");
}

TEST(Batch, AWrongHeaderOrAnEmptyFileStopsWithTheFileAndLine) {
    struct Case {
        std::string input;
        std::string message;
    };
    const std::string rule =
        "the header must name the columns capacity, speed, density, surcharge and trough";
    const std::vector<Case> cases = {
        {"", "standard input:1: the file is empty; " + rule},
        {"capacity,speed,density,surcharge\n200,1,1.25,20\n", "standard input:1: " + rule},
        {"200,1,1.25,20,35\n", "standard input:1: " + rule},
        {"capacity,speed,density,surcharge,trough,trough\n", "standard input:1: " + rule},
        {"capacity;speed,density;surcharge;trough\n", "standard input:1: " + rule},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        const CliRun run = runCli({"--batch", "-"}, c.input);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "beltsizer: " + c.message + "\n");
    }
    // A header alone is a list of no duties.
    const CliRun none = runCli({"--batch", "-"}, "capacity,speed,density,surcharge,trough");
    EXPECT_EQ(none.status, 0);
    EXPECT_EQ(none.out, "capacity,speed,density,surcharge,trough,width,volume,error\n");
}

class BatchFiles : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("beltsizer-batch-" +
                std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_);
        writeFile(dir_ / "duties.csv", kDuties);
    }
    void TearDown() override { fs::remove_all(dir_); }

    std::vector<std::string> filesIn(const fs::path& dir) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path dir_;
};

TEST_F(BatchFiles, OutputIsWrittenWholeAndNothingElseIsLeft) {
    const fs::path results = dir_ / "results.csv";
    writeFile(results, "an older file\n");
    const CliRun run =
        runCli({"--batch", (dir_ / "duties.csv").string(), "--output", results.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, "");
    expectLines(readFile(results), kResults);
    EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{"duties.csv", "results.csv"}));
    // The results replace their input when asked to.
    const fs::path duties = dir_ / "duties.csv";
    EXPECT_EQ(runCli({"--batch", duties.string(), "--output", duties.string()}).status, 1);
    expectLines(readFile(duties), kResults);
}

// The tests run as root, for whom a read-only folder is no obstacle; a results file
// whose folder does not exist, or whose "folder" is a regular file, cannot be written
// by anyone.
TEST_F(BatchFiles, OutputThatCannotBeWrittenFailsAndLeavesNothing) {
    writeFile(dir_ / "plain-file", "x");
    struct Case {
        fs::path output;
        std::string reason;
    };
    const std::vector<Case> cases = {
        {dir_ / "missing" / "results.csv", "No such file or directory"},
        {dir_ / "plain-file" / "results.csv", "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.output);
        const CliRun run =
            runCli({"--batch", (dir_ / "duties.csv").string(), "--output", c.output.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err,
                  "beltsizer: " + c.output.string() + ": cannot be written: " + c.reason + "\n");
    }
    EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{"duties.csv", "plain-file"}));

    // A bad header leaves no results file either.
    writeFile(dir_ / "bad.csv", "capacity,speed\n1,2\n");
    const CliRun bad =
        runCli({"--batch", (dir_ / "bad.csv").string(), "--output", (dir_ / "out.csv").string()});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{"bad.csv", "duties.csv", "plain-file"}));
}

TEST_F(BatchFiles, InputThatCannotBeReadNamesTheFile) {
    const fs::path missing = dir_ / "none.csv";
    CliRun run = runCli({"--batch", missing.string()});
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err,
              "beltsizer: " + missing.string() + ": cannot be read: No such file or directory\n");
    run = runCli({"--batch", dir_.string()}); // a folder opens but does not read
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "beltsizer: " + dir_.string() + ":1: cannot be read\n");
}

std::vector<std::vector<std::string>> readAll(const std::string& input,
                                              std::size_t limit = CsvReader::kDefaultRecordLimit) {
    std::istringstream in(input);
    CsvReader reader(in, limit);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields;
    while (reader.next(fields)) {
        records.push_back(reader.tooLong() ? std::vector<std::string>{"<too long>"} : fields);
    }
    return records;
}

using Records = std::vector<std::vector<std::string>>;

TEST(CsvReader, OddInputIsReadWithoutFailing) {
    struct Case {
        std::string input;
        Records records;
    };
    const std::vector<Case> cases = {
        {"a,b\n", {{"a", "b"}}},
        {"a,b", {{"a", "b"}}},                      // no line end at the end
        {"a,b\rc,d\r\n", {{"a", "b"}, {"c", "d"}}}, // a lone CR ends a line too
        {"\"a\"\"b\",\"c,d\"\n", {{"a\"b", "c,d"}}},
        {"\"ab\"c,d\n", {{"abc", "d"}}}, // text after the closing quote is kept
        {"a\"b,c\n", {{"a\"b", "c"}}},   // a quote inside an unquoted field is a quote
        {"\"open,to the end\n", {{"open,to the end\n"}}},
        {",\n", {{"", ""}}},
        {"\"\"\n", {{""}}},
        {"x;y,z\n", {{"x;y", "z"}}}, // ";" and "," on the first line: ","
        {"x;y;z\n1,5;2\n", {{"x", "y", "z"}, {"1,5", "2"}}},
        {std::string("a\0b,c\n", 6), {{std::string("a\0b", 3), "c"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.input));
        EXPECT_EQ(readAll(c.input), c.records);
    }
}

TEST(CsvReader, ARecordBeyondTheLimitIsOneRecordWithoutFields) {
    const std::string longField(5000, '7');
    EXPECT_EQ(readAll("a,b\n" + longField + ",1\nc,d\n", 1000),
              (Records{{"a", "b"}, {"<too long>"}, {"c", "d"}}));
    EXPECT_EQ(readAll("a\n\"" + longField + "\n,\n\"\nc\n", 1000),
              (Records{{"a"}, {"<too long>"}, {"c"}}));
}

// A field of 10 MB is read whole and fails its own row only.
TEST(Batch, AHugeFieldIsOneFailedRow) {
    const std::string huge(10'000'000, '9');
    const CliRun run = runCli({"--batch", "-"}, "capacity,speed,density,surcharge,trough\n" + huge +
                                                    "9,1,1.25,20,35\n200,1,1.25,20,35\n");
    EXPECT_EQ(run.status, 1);
    const auto lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u);
    const std::string field = huge + "9";
    EXPECT_TRUE(lines[1] ==
                field + ",1,1.25,20,35,,,'" + field + "' is not a valid floating point value.");
    EXPECT_EQ(lines[2], "200,1,1.25,20,35,800,160,");
}

} // namespace
} // namespace beltsizer::cli
