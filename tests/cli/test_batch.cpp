// SPDX-License-Identifier: GPL-3.0-or-later
// Sizing a list of duties: a file of good and failing rows compared line by line with
// its results, files as spreadsheets write them, header and file errors, the results
// file written whole or not at all, and the CSV reader's treatment of odd input.
#include "cli/batch.h"
#include "cli/csv_reader.h"
#include "cli/csv_writer.h"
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

// The capacity at the selected width and the fill, in full precision.
const std::string k800 = "307.65936571735401867,65.00695973732831501";
const std::string k650 = "211.7649864303381404,70.83323949275427165";
const std::string k800At400 = "615.31873143470803733,65.00695973732831501";

const std::vector<std::string> kResults = {
    "id,capacity,speed,density,surcharge,trough,note,width,volume,error,capacity_at_width,fill",
    "A1,200,1,1.25,20,35,plain,800,160,," + k800,
    "A2,abc,1,1.25,20,35,bad capacity,,,capacity: 'abc' is not a valid floating point value.,,",
    "A3,200,1,1.25,0,35,no surcharge,,,width (at 2000 mm): Floating point division by zero.,,",
    "A4,200,1,0,20,35,\"no density, so no volume\",----,,volume (capacity \u00f7 density 0): "
    "Floating point division by zero.,,",
    "A5,150,1,1.25,20,45,\"quoted \"\"all\"\"\",650,120,," + k650,
    "A6,5000,1,1.25,20,35,too much,----,4000,,,",
    "A7,200,1,1.25,20,50,bad trough,,,\"trough: '50' is not a trough angle: 20, 25, 30, 35, 40 "
    "or 45.\",,",
    "A8,200,1,,,,,,,\"trough: '' is not a trough angle: 20, 25, 30, 35, 40 or 45.\",,",
    "",
    // The field beyond the header's width is kept.
    "A9,1,2,3,4,5,6,7,,,\"Line 11 has 8 fields, the header 7.\",,",
    "A10, 400 ,2,1.25,20,35,\"two",
    "lines\",800,320,," + k800At400,
    "A11,200,fast,heavy,20,35,first bad field in run order,,,speed: 'fast' is not a valid "
    "floating point value.,,",
    "A12,,1,1.25,20,35,empty capacity,,,capacity: '' is not a valid floating point value.,,",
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
    EXPECT_EQ(run.out, "Trough , note,SURCHARGE,density,speed,capacity,width,volume,error,"
                       "capacity_at_width,fill\n"
                       "45,x,20,1.25,1,200,650,160,,211.7649864303381404,94.4443193236723622\n"
                       "20,y,20,1.25,1,200,800,160,,242.78301005275613988,82.378087312015985395\n");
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
    EXPECT_EQ(run.out,
              bom + "capacity;speed;density;surcharge;trough;width;volume;error;capacity_at_width;"
                    "fill\r\n"
                    "200;1;1,25;20;35;800;160;;307,65936571735401867;65,00695973732831501\r\n"
                    "200;1;1.25;20;35;;;density: '1.25' is not a valid floating point value.;;\r\n"
                    "1,5e2;1;1,25;20;45,0;650;120;;211,7649864303381404;70,83323949275427165\r\n");
    // A comma file with CRLF: "," is the separator and "." the decimal one.
    const CliRun crlf = runCli({"--batch", "-"}, "capacity,speed,density,surcharge,trough\r\n"
                                                 "200,1,1.25,20,35\r\n");
    EXPECT_EQ(crlf.out, "capacity,speed,density,surcharge,trough,width,volume,error,"
                        "capacity_at_width,fill\r\n"
                        "200,1,1.25,20,35,800,160,," +
                            k800 + "\r\n");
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
        {"capacity,speed,density,surcharge\n200,1,1.25,20\n",
         "standard input:1: the header has no column 'trough'"},
        {"200,1,1.25,20,35\n", "standard input:1: the header has no column 'capacity'"},
        {"capacity,speed,density,surcharge,trough,trough\n",
         "standard input:1: the header has more than one column 'trough'"},
        {"capacity,speed,DENSITY,surcharge,trough, Density \n",
         "standard input:1: the header has more than one column 'density'"},
        {"capacity;speed,density;surcharge;trough\n",
         "standard input:1: the header has no column 'capacity'"},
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
    EXPECT_EQ(
        none.out,
        "capacity,speed,density,surcharge,trough,width,volume,error,capacity_at_width,fill\n");
}

// The sizing options give the columns a file lacks; a column the file has is its own,
// whatever the options say. Without the option, the missing column is named.
TEST(Batch, SizingOptionsStandInForMissingColumns) {
    struct Case {
        std::vector<std::string> options;
        std::string input;
        int status;
        std::string out;
        std::string err;
    };
    const std::string header = ",width,volume,error,capacity_at_width,fill\n";
    const std::vector<Case> cases = {
        {{"--speed", "1", "--density", "1.25", "--surcharge", "20", "--trough", "35"},
         "capacity\n200\n150\n",
         kExitSized,
         "capacity" + header + "200,800,160,," + k800 + "\n150,650,120,,195.68983716522314445," +
             "76.65191109201716092\n",
         ""},
        // The options left out of a list keep nothing of the start-up values.
        {{"--speed", "1"},
         "capacity\n200\n",
         kExitUsage,
         "",
         "beltsizer: standard input:1: the header has no column 'density'\n"},
        // The file's own trough column wins over --trough; its capacity over --capacity.
        {{"--capacity", "5000", "--trough", "20", "--speed", "1", "--density", "1.25",
          "--surcharge", "20"},
         "trough;capacity\n45;150\n",
         kExitSized,
         "trough;capacity;width;volume;error;capacity_at_width;fill\n45;150;650;120;;"
         "211,7649864303381404;70,83323949275427165\n",
         ""},
        // A ";" file reads its own fields with ","; the options keep ".".
        {{"--speed", "1", "--density", "1.25", "--surcharge", "20", "--trough", "35"},
         "capacity;note\n1,5e2;x\n",
         kExitSized,
         "capacity;note;width;volume;error;capacity_at_width;fill\n1,5e2;x;650;120;;"
         "195,68983716522314445;76,65191109201716092\n",
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        std::vector<std::string> args = {"--batch", "-"};
        args.insert(args.end(), c.options.begin(), c.options.end());
        const CliRun run = runCli(args, c.input);
        EXPECT_EQ(run.status, c.status);
        EXPECT_EQ(run.out, c.out);
        EXPECT_EQ(run.err, c.err);
    }
}

// A quote that is never closed would make the rest of the file one field: the whole file
// is refused, naming the line the quote opened on, before a row is written.
TEST(Batch, AQuoteNeverClosedRefusesTheWholeFile) {
    struct Case {
        std::string input;
        std::size_t line;
    };
    const std::string header = "capacity,speed,density,surcharge,trough\n";
    const std::string good = "200,1,1.25,20,35\n";
    const std::vector<Case> cases = {
        {header + good + "\"200,1,1.25,20,35\n" + good + good, 3},
        {header + good + "200,1,1.25,20,\"35", 3},
        // Lines inside a closed quoted field count.
        {header + "200,1,1.25,20,35,\"a\nb\nc\"\n" + good + "200,\"1\n", 6},
        {header + "200,1,1.25,20,35,\"a\r\nb\"\n\"", 4},
        {"\"capacity,speed,density,surcharge,trough\n" + good, 1},
        {header + good + "200,1,1.25,20,35,\"\"\"\n", 3}, // an escaped quote, still open
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.input));
        const CliRun run = runCli({"--batch", "-"}, c.input);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, "beltsizer: standard input:" + std::to_string(c.line) +
                               ": the quote opened here is never closed\n");
    }
}

// A text read as from a pipe: it cannot seek.
class OneWay : public std::stringbuf {
public:
    using std::stringbuf::stringbuf;

protected:
    pos_type seekoff(off_type, std::ios_base::seekdir, std::ios_base::openmode) override {
        return pos_type(off_type(-1));
    }
};

// A stream that cannot seek (a pipe) is read once: the refusal comes when the quote is
// reached, and what is still gathered for output is dropped.
TEST(Batch, AQuoteNeverClosedInAStreamThatCannotSeek) {
    OneWay buffer("capacity,speed,density,surcharge,trough\n200,1,1.25,20,35\n\"200\n");
    std::istream in(&buffer);
    std::ostringstream out;
    const BatchOutcome outcome = runBatch(in, out, "pipe");
    EXPECT_EQ(outcome.status, BatchStatus::Unreadable);
    EXPECT_EQ(outcome.message, "pipe:3: the quote opened here is never closed");
    EXPECT_EQ(out.str(), "");
}

// Every field of a row comes back as it was read, however long the row: the fields of a
// row beyond the record limit are written back whole (quoted), then its error.
TEST(Batch, ARowBeyondTheLimitKeepsItsFields) {
    const std::string header = "capacity,speed,density,surcharge,trough,note\n";
    const std::string longNote(300, 'n');
    const std::string input = header + "200,1,1.25,20,35," + longNote + ",extra,\"q\"\"\"\n" +
                              "200,1,1.25,20,35,\"a,b\"" + longNote + "\r\n" +
                              "200,1,1.25,20,35,ok\n";
    std::istringstream in(input);
    std::ostringstream out;
    const BatchOutcome outcome = runBatch(in, out, "long.csv", {}, 100);
    EXPECT_EQ(outcome.status, BatchStatus::SomeRowFailed);
    EXPECT_EQ(outcome.failedRows, 2u);

    std::istringstream results(out.str());
    CsvReader reader(results);
    std::vector<std::string> row;
    ASSERT_TRUE(reader.next(row)); // the header
    const std::vector<std::vector<std::string>> expected = {
        {"200", "1", "1.25", "20", "35", longNote, "extra", "q\"", "", "",
         "Line 2 is longer than 100 bytes.", "", ""},
        {"200", "1", "1.25", "20", "35", "a,b" + longNote, "", "",
         "Line 3 is longer than 100 bytes.", "", ""},
        {"200", "1", "1.25", "20", "35", "ok", "800", "160", "", "307.65936571735401867",
         "65.00695973732831501"},
    };
    for (const auto& fields : expected) {
        ASSERT_TRUE(reader.next(row));
        EXPECT_FALSE(reader.tooLong());
        EXPECT_EQ(row, fields);
    }
    EXPECT_FALSE(reader.next(row));
}

// A record that cannot be read, because it is the header or because its quoted part closes
// only past the limit, refuses the file and says what it is; a quote that never closes is
// still said so. Read as a file (checked first) and from a pipe alike.
TEST(Batch, ARecordTooLongToReadRefusesTheFile) {
    struct Case {
        const char* name;
        std::string input;
        std::size_t limit;
        std::string message;
    };
    const std::string header = "capacity,speed,density,surcharge,trough\n";
    const std::string good = "200,1,1.25,20,35\n";
    const std::string many(3000, 'x');
    const std::vector<Case> cases = {
        {"a header too long", header.substr(0, 39) + "," + many + "\n" + good, 1000,
         "f.csv:1: the record starting on line 1 is longer than 1000 bytes"},
        {"a quoted header field too long", "\"" + many + "\"," + header + good, 1000,
         "f.csv:1: the record starting on line 1 is longer than 1000 bytes"},
        {"a quoted field that closes past the limit",
         header + good + "200,1,1.25,20,35,\"a\n" + many + "\"\n" + good, 1000,
         "f.csv:3: the record starting on line 3 is longer than 1000 bytes"},
        {"a limit of whole MiB", header + "\"" + std::string((1 << 20) + 1, 'y') + "\"\n",
         std::size_t{1} << 20, "f.csv:2: the record starting on line 2 is longer than 1 MiB"},
        {"a quote that never closes", header + good + "200,1,1.25,20,35,\"a\n" + many, 1000,
         "f.csv:3: the quote opened here is never closed"},
    };
    for (const Case& c : cases) {
        for (const bool pipe : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (pipe ? " from a pipe" : " from a file"));
            OneWay oneWay(c.input);
            std::stringbuf twoWay(c.input);
            std::istream in(pipe ? static_cast<std::streambuf*>(&oneWay) : &twoWay);
            std::ostringstream out;
            const BatchOutcome outcome = runBatch(in, out, "f.csv", {}, c.limit);
            EXPECT_EQ(outcome.status, BatchStatus::Unreadable);
            EXPECT_EQ(outcome.message, c.message);
            EXPECT_TRUE(out.str().empty()) << out.str().size() << " bytes written";
        }
    }
    // At the real limit, on the command line.
    const CliRun run = runCli({"--batch", "-"}, std::string(65 << 20, 'h') + "\n" + good);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err, "beltsizer: standard input:1: the record starting on line 1 is longer "
                       "than 64 MiB\n");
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

// A list refused for a quote never closed writes nothing: an older results file stays as it
// was, even when it is the list itself.
TEST_F(BatchFiles, AQuoteNeverClosedKeepsTheOldResults) {
    const fs::path duties = dir_ / "duties.csv";
    const fs::path results = dir_ / "results.csv";
    const std::string list = "capacity,speed,density,surcharge,trough\n200,1,1.25,20,35\n"
                             "\"200,1,1.25,20,35\n200,1,1.25,20,35\n";
    writeFile(duties, list);
    writeFile(results, "an older file\n");
    for (const fs::path& output : {results, duties}) {
        SCOPED_TRACE(output);
        const CliRun run = runCli({"--batch", duties.string(), "--output", output.string()});
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err,
                  "beltsizer: " + duties.string() + ":3: the quote opened here is never closed\n");
    }
    EXPECT_EQ(readFile(results), "an older file\n");
    EXPECT_EQ(readFile(duties), list);
    EXPECT_EQ(filesIn(dir_), (std::vector<std::string>{"duties.csv", "results.csv"}));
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

// A file's name in a message shows its control bytes escaped, as a field's text does (a line
// end or a terminal's escape sequence would break the message or colour the terminal), and
// an empty name as ''.
TEST_F(BatchFiles, FileNamesInMessagesAreEscaped) {
    const std::string odd = (dir_ / "a\nb\x1b[31m.csv").string();
    const std::string shown = dir_.string() + "/a\\nb\\x1b[31m.csv";
    writeFile(dir_ / "open.csv", "capacity,speed,density,surcharge,trough\n\"200\n");
    fs::copy_file(dir_ / "open.csv", odd);
    struct Case {
        std::vector<std::string> args;
        std::string err;
    };
    const std::vector<Case> cases = {
        {{"--batch", ""}, "beltsizer: '': cannot be read: No such file or directory\n"},
        {{"--batch", odd + "x"},
         "beltsizer: " + shown + "x: cannot be read: No such file or directory\n"},
        {{"--batch", odd}, "beltsizer: " + shown + ":2: the quote opened here is never closed\n"},
        {{"--batch", (dir_ / "duties.csv").string(), "--output", ""},
         "beltsizer: '': cannot be written: No such file or directory\n"},
        {{"--batch", (dir_ / "duties.csv").string(), "--output", odd + "/x"},
         "beltsizer: " + shown + "/x: cannot be written: Not a directory\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.args));
        const CliRun run = runCli(c.args);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.err, c.err);
    }
}

// Every record, a record beyond the limit as "<too long>", a quote never closed as
// "<unclosed at LINE>" and a record whose quote closes past the limit as
// "<quoted too long at LINE>".
std::vector<std::vector<std::string>> readAll(const std::string& input,
                                              std::size_t limit = CsvReader::kDefaultRecordLimit) {
    std::istringstream in(input);
    CsvReader reader(in, limit);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields;
    while (reader.next(fields)) {
        records.push_back(reader.tooLong() ? std::vector<std::string>{"<too long>"} : fields);
    }
    if (reader.unclosedQuote()) {
        records.push_back({"<unclosed at " + std::to_string(reader.quoteLine()) + ">"});
    }
    if (reader.quotedTooLong()) {
        records.push_back({"<quoted too long at " + std::to_string(reader.line()) + ">"});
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
        {"\"open,to the end\n", {{"<unclosed at 1>"}}},
        {"a\nb,\"c\n\nd\n", {{"a"}, {"<unclosed at 2>"}}},
        {"a,\"b\"\"\n", {{"<unclosed at 1>"}}}, // "" is a quote inside: still open
        {",\n", {{"", ""}}},
        {"\"\"\n", {{""}}},
        {"x;y,z\n", {{"x;y", "z"}}}, // ";" and "," on the first line: ","
        {"x;y;z\n1,5;2\n", {{"x", "y", "z"}, {"1,5", "2"}}},
        // A separator inside quotes on the first line does not count.
        {"\"a,b\";c\n1,5;2\n", {{"a,b", "c"}, {"1,5", "2"}}},
        {"\"a;b\",c\n", {{"a;b", "c"}}},
        {"\"a\nb,c\";d\n", {{"a\nb,c", "d"}}},
        {std::string("a\0b,c\n", 6), {{std::string("a\0b", 3), "c"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.input));
        EXPECT_EQ(readAll(c.input), c.records);
    }
}

// The line a record starts on counts the line ends inside quoted fields before it, so that
// a message points at the line an editor shows.
TEST(CsvReader, LinesCountTheLineEndsInsideQuotes) {
    struct Case {
        std::string input;
        std::vector<std::size_t> lines;
    };
    const std::vector<Case> cases = {
        {"a\nb\nc\n", {1, 2, 3}},
        {"a\n\"x\ny\nz\",b\nc\n", {1, 2, 5}},
        {"\"x\r\ny\"\r\nc\r\n", {1, 3}},
        {"a\n\n\"\n\"\nb", {1, 2, 3, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.input));
        std::istringstream in(c.input);
        CsvReader reader(in);
        std::vector<std::string> fields;
        std::vector<std::size_t> lines;
        while (reader.next(fields)) {
            lines.push_back(reader.line());
        }
        EXPECT_EQ(lines, c.lines);
    }
    // The same line in a row's error.
    const CliRun run = runCli({"--batch", "-"}, "capacity,speed,density,surcharge,trough,note\n"
                                                "200,1,1.25,20,35,\"one\ntwo\nthree\"\n"
                                                "200,1,1.25,20,35,x,y\n");
    EXPECT_NE(run.out.find("Line 5 has 7 fields, the header 6."), std::string::npos) << run.out;
}

TEST(CsvReader, ARecordBeyondTheLimitIsGivenAsFarAsTheLimitThenDrained) {
    const std::string longField(5000, '7');
    EXPECT_EQ(readAll("a,b\n" + longField + ",1\nc,d\n", 1000),
              (Records{{"a", "b"}, {"<too long>"}, {"c", "d"}}));
    // A quote still open when its record passes the limit is read on to its end: closed, the
    // record is too long to read; not closed, it is never closed. Either stops the reading.
    EXPECT_EQ(readAll("a\n\"" + longField + "\n,\n\"\nc\n", 1000),
              (Records{{"a"}, {"<quoted too long at 2>"}}));
    EXPECT_EQ(readAll("a\n\"" + longField + "\n,\n\"\"\nc\n", 1000),
              (Records{{"a"}, {"<unclosed at 2>"}}));
    // The same for a quoted part longer than the limit in a record being drained.
    EXPECT_EQ(readAll("a\n" + longField + ",\"" + longField + "\"\nc\n", 1000),
              (Records{{"a"}, {"<too long>"}, {"<quoted too long at 2>"}}));

    // next() gives the fields as far as the limit, drain() the rest, field by field.
    std::istringstream in("ab,cdef,\"g,\"\"h\",\r\nnext\n");
    CsvReader reader(in, 4);
    std::vector<std::string> fields;
    ASSERT_TRUE(reader.next(fields));
    EXPECT_TRUE(reader.tooLong());
    EXPECT_EQ(fields, (std::vector<std::string>{"ab", "cd"}));
    std::vector<std::string> rest{""};
    reader.drain([&](std::string_view bytes, bool newField) {
        if (newField) {
            rest.emplace_back();
        }
        rest.back() += bytes;
    });
    EXPECT_EQ(rest, (std::vector<std::string>{"ef", "g,\"h", ""}));
    ASSERT_TRUE(reader.next(fields));
    EXPECT_EQ(fields, (std::vector<std::string>{"next"}));
    EXPECT_EQ(reader.line(), 2u);
}

TEST(CsvWriter, QuotesAFieldOnlyWhenItMustBe) {
    struct Case {
        char separator;
        std::string field;
        std::string written;
        std::string writtenFirst; // in the first record, when it differs
    };
    const std::vector<Case> cases = {
        {',', "plain", "plain", ""},
        {',', "", "", ""},
        {',', "a,b", "\"a,b\"", ""},
        {',', "a;b", "a;b", ""},
        {';', "a;b", "\"a;b\"", ""},
        // Unquoted on the first line, a "," would make a reader take it for the separator.
        {';', "1,5", "1,5", "\"1,5\""},
        {',', "say \"hi\"", "\"say \"\"hi\"\"\"", ""},
        {',', "a\nb", "\"a\nb\"", ""},
        {',', "a\rb", "\"a\rb\"", ""}, // a lone CR would end the line for a reader
        {';', "\r", "\"\r\"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.field));
        std::ostringstream out;
        {
            CsvWriter writer(out, c.separator, false);
            for (int record = 0; record < 2; ++record) {
                writer.field("x");
                writer.field(c.field);
                writer.endRecord();
            }
        }
        const std::string first = c.writtenFirst.empty() ? c.written : c.writtenFirst;
        EXPECT_EQ(out.str(),
                  "x" + (c.separator + first) + "\n" + "x" + (c.separator + c.written) + "\n");
        // And it reads back as it was.
        std::istringstream in(out.str());
        CsvReader reader(in);
        std::vector<std::string> fields;
        for (int record = 0; record < 2; ++record) {
            ASSERT_TRUE(reader.next(fields));
            EXPECT_EQ(fields, (std::vector<std::string>{"x", c.field}));
        }
    }
}

// A field of 10 MB is read whole, fails its own row only and is quoted in the error cut
// to its ends.
TEST(Batch, AHugeFieldIsOneFailedRow) {
    const std::string huge(10'000'000, '9');
    const CliRun run = runCli({"--batch", "-"}, "capacity,speed,density,surcharge,trough\n" + huge +
                                                    "8,1,1.25,20,35\n200,1,1.25,20,35\n");
    EXPECT_EQ(run.status, 1);
    const auto lines = linesOf(run.out);
    ASSERT_EQ(lines.size(), 3u);
    const std::string field = huge + "8";
    EXPECT_TRUE(lines[1] == field + ",1,1.25,20,35,,,capacity: '" + std::string(30, '9') +
                                "\u2026" + std::string(28, '9') +
                                "8' is not a valid floating point value.,,")
        << lines[1].substr(field.size());
    EXPECT_EQ(lines[2], "200,1,1.25,20,35,800,160,," + k800);
}

} // namespace
} // namespace beltsizer::cli
