// SPDX-License-Identifier: GPL-3.0-or-later
// The material table: the CSV reader, the rows' values, the cell texts, and the split of the
// rows over the reference pages and where each one stands there.
#include "materials/materials_layout.h"
#include "materials/page_geometry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace beltsizer::materials;
using Records = std::vector<std::vector<std::string>>;

namespace {

const std::string kHeader =
    "material,density_min_t_m3,density_max_t_m3,surcharge_angle_deg,repose_angle_deg,"
    "surcharge_basis,source\n";

} // namespace

// Each case pins one rule of the reader: a quoted field may hold commas and line breaks, a doubled
// quote stands for one, and \r\n ends a record as \n does. A final line end opens no further
// record, a trailing comma does add an empty field, and an empty text gives no records at all. The
// byte order mark is dropped, and its literal is split before the "a" because that letter would
// otherwise be read as one more hex digit of \xBF.
TEST(CsvReader, SplitsRecordsAndFields) {
    const struct {
        const char* text;
        Records expected;
    } cases[] = {
        {"a,b\n1,2\n", {{"a", "b"}, {"1", "2"}}},
        {"\"Ash, wet\",0.70", {{"Ash, wet", "0.70"}}},
        {"\"say \"\"hi\"\"\",z\r\nq,r\r\n", {{"say \"hi\"", "z"}, {"q", "r"}}},
        {"\"two\nlines\",c\n", {{"two\nlines", "c"}}},
        {",,\n", {{"", "", ""}}},
        {"a,", {{"a", ""}}},
        {"\"\",x\n", {{"", "x"}}},
        {"\xEF\xBB\xBF"
         "a\n",
         {{"a"}}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseCsv(c.text), c.expected) << "input: " << c.text;
}

// An unclosed quote is reported at the line where it opens, not where the text runs out. A quote
// inside an unquoted field, text after a closing quote and a \r without its \n are malformed too.
TEST(CsvReader, RejectsMalformedQuotingNamingTheLine) {
    const struct {
        const char* text;
        const char* line;
    } cases[] = {
        {"a\n\"never closed,b\n", "line 2"},
        {"\"a\"b,c\n", "line 1"},
        {"x\ny\na\"b\n", "line 3"},
        {"a\rb\n", "line 1"},
    };
    for (const auto& c : cases) {
        try {
            parseCsv(c.text);
            // Reached only when parseCsv returns. EXPECT_THROW would not do here, because the
            // message has to be examined as well.
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos)
                << c.text << " -> " << e.what();
        }
    }
}

// The columns stand in another order than in kHeader, and two of them, repose_angle_deg and
// surcharge_basis, are absent: the reader goes by name and can do without those. Values stay text,
// so "1.60" keeps its trailing zero for display.
TEST(MaterialsFile, FindsColumnsByNameAndKeepsTheFileSpelling) {
    const std::string csv =
        "source,surcharge_angle_deg,material,density_max_t_m3,density_min_t_m3\n"
        "x,25,\"Clay, dry, fine\",1.92,1.60\n"
        "y,,Cork,0.24,0.19\n";
    const auto rows = readMaterials(csv);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].material, "Clay, dry, fine");
    EXPECT_EQ(rows[0].densityMin, "1.60");
    EXPECT_EQ(rows[0].densityMax, "1.92");
    EXPECT_EQ(rows[0].surcharge, "25");
    EXPECT_EQ(rows[1].surcharge, "");
}

// The decimal comma is quoted so that the row still has its seven fields and fails for its number,
// not for its field count.
TEST(MaterialsFile, RejectsBadRows) {
    const char* rows[] = {
        "Cork,0.19,0.24,,,\n",       // a field short
        ",0.19,0.24,,,,x\n",         // no name
        "Cork,\"0,19\",0.24,,,,x\n", // decimal comma
        "Cork,0.30,0.24,,,,x\n",     // min above max
        "Cork,0.19,,,,,x\n",         // no maximum
        "Cork,0.19,0.24,20.5,,,x\n", // angle not whole
        "Cork,0.19,0.24,-5,,,x\n",   // angle not a number
    };
    for (const char* row : rows)
        EXPECT_THROW(readMaterials(kHeader + row), DataError) << row;
    // The row matches its header here; what is refused is the header, which lacks columns the
    // reader needs.
    EXPECT_THROW(readMaterials("material,density_min_t_m3\nCork,0.19\n"), DataError);
}

TEST(CellTexts, DensitySurchargeNamesAndLetters) {
    // Equal limits collapse to a single figure, different ones are joined by an en dash, and the
    // digits are those of the file.
    EXPECT_EQ(densityText({"Alumina", "0.80", "1.04", "10"}), "0.80 \u2013 1.04");
    EXPECT_EQ(densityText({"Asbestos", "1.296", "1.296", ""}), "1.296");
    EXPECT_EQ(densityText({"Cement, Portland", "1.15", "1.59", "20"}), "1.15 \u2013 1.59");
    EXPECT_EQ(surchargeText({"Alumina", "0.80", "1.04", "10"}), "10");
    // An angle the file leaves empty is shown as an en dash, not as a blank cell.
    EXPECT_EQ(surchargeText({"Cork", "0.19", "0.24", ""}), "\u2013");
    EXPECT_EQ(surchargeText({"Fly ash, aerated", "0.45", "0.60", "5"}), "5");

    // The span takes the initials of the first and last names in upper case, so "coke" counts as C
    // and two equal initials give one letter.
    EXPECT_EQ(letterSpan("Alumina", "Carborundum, up to 80 mm"), "A \u2013 C");
    EXPECT_EQ(letterSpan("Coal, hard", "coke, gas"), "C");

    EXPECT_EQ(nameCandidates("Cork"), std::vector<std::string>{"Cork"});
    // The first candidate changes only "up to" into the sign; the next one also shortens "river or
    // culm" to "river/culm".
    EXPECT_EQ(nameCandidates("Coal, anthracite, river or culm, up to 3 mm"),
              (std::vector<std::string>{"Coal, anthracite, river or culm, \u2264 3 mm",
                                        "Coal, anthracite, river/culm, \u2264 3 mm"}));
    // A hyphen between two numbers becomes an en dash, while the one in "air-dried" stays a
    // hyphen.
    EXPECT_EQ(nameCandidates("Feldspar, lumps 40-80 mm").front(), "Feldspar, lumps 40\u201380 mm");
    EXPECT_EQ(nameCandidates("Coal, lignite, air-dried").front(), "Coal, lignite, air-dried");
    EXPECT_EQ(nameCandidates("Rock, soft, excavated with shovel").back(),
              "Rock, soft, shovel-excavated");
}

TEST(Pagination, KeepsOrderAndBalancesPagesAndGroups) {
    // Six pages of two groups of 14 hold 168 rows, so the counts cover an empty table, fewer rows
    // than pages, and the last steps up to a full one.
    for (std::size_t rowCount : {0u, 1u, 5u, 13u, 100u, 166u, 167u, 168u}) {
        SCOPED_TRACE(rowCount);
        const auto pages = paginate(rowCount, 6, 14);
        ASSERT_EQ(pages.size(), 6u);
        // With no rows, least starts at 0 and most stays 0, so the unsigned difference taken after
        // the loop cannot wrap.
        std::size_t next = 0, most = 0, least = rowCount;
        for (const PageSplit& p : pages) {
            EXPECT_EQ(p.left.first, next);
            EXPECT_EQ(p.right.first, p.left.first + p.left.count);
            // An odd row goes to the left group. The right one is thus never the longer, and
            // checking the left against 14 covers both.
            EXPECT_TRUE(p.left.count == p.right.count || p.left.count == p.right.count + 1);
            EXPECT_LE(p.left.count, 14u);
            next += p.count();
            most = std::max(most, p.count());
            least = std::min(least, p.count());
        }
        EXPECT_EQ(next, rowCount); // nothing dropped, nothing repeated
        EXPECT_LE(most - least, 1u);
    }
    std::vector<std::size_t> counts;
    for (const PageSplit& p : paginate(166, 6, 14))
        counts.push_back(p.count());
    // 166 = 6 × 27 + 4, so the first four pages take one row more than the last two.
    EXPECT_EQ(counts, (std::vector<std::size_t>{28, 28, 28, 28, 27, 27}));
    EXPECT_THROW(paginate(169, 6, 14), DataError);
}

// The program reads the table leniently: a row whose values cannot be used is kept (it can
// still be found) and rowProblem says why it cannot be used; the structure stays strict.
TEST(MaterialsFile, LenientReadingKeepsRowsAndNamesTheirProblems) {
    const struct {
        const char* row;
        const char* problem; // empty: usable
    } cases[] = {
        {"Cork,0.19,0.24,,,,x\n", ""},
        {"Alumina,0.80,1.04,10,,,x\n", ""},
        {"Cork,\"0,19\",0.24,,,,x\n", "density is not a decimal number"},
        {"Cork,0.30,0.24,,,,x\n", "density minimum above maximum"},
        {"Cork,0.19,,,,,x\n", "density is not a decimal number"},
        {"Cork,0.19,0.24,20.5,,,x\n", "surcharge angle is not a whole number of degrees"},
        {"Cork,0.19,0.24,-5,,,x\n", "surcharge angle is not a whole number of degrees"},
    };
    for (const auto& c : cases) {
        const auto rows = readMaterialRows(kHeader + c.row);
        ASSERT_EQ(rows.size(), 1u) << c.row;
        EXPECT_EQ(rowProblem(rows.front()), c.problem) << c.row;
    }
    // A missing name or a missing field is a fault of structure and throws even in the lenient
    // reading.
    EXPECT_THROW(readMaterialRows(kHeader + ",0.19,0.24,,,,x\n"), DataError);
    EXPECT_THROW(readMaterialRows(kHeader + "Cork,0.19,0.24,,,\n"), DataError);
    // The strict reading names the line of the first faulty row.
    try {
        readMaterials(kHeader + "Cork,0.19,0.24,,,,x\n\nCork,0.30,0.24,,,,x\n");
        ADD_FAILURE() << "accepted a minimum above the maximum";
    } catch (const DataError& e) {
        EXPECT_EQ(std::string(e.what()), "line 4: density minimum above maximum");
    }
}

// Every row gets the slot the page split gives it: pages and groups in file order, slots
// counted from the top of each group, bands of one page never overlapping.
TEST(PagePlaces, FollowTheSplitAndTheGrid) {
    const auto places = placeRows(166);
    ASSERT_EQ(places.size(), 166u);
    const auto pages = paginate(166, kPageCount, kRowsPerGroup);
    std::size_t row = 0;
    for (std::size_t p = 0; p < pages.size(); ++p) {
        for (const auto& [group, span] : {std::pair{0u, pages[p].left}, {1u, pages[p].right}}) {
            for (std::size_t i = 0; i < span.count; ++i, ++row) {
                SCOPED_TRACE(row);
                // An assertion, since a wrong index would make the checks of places[row] below
                // meaningless.
                ASSERT_EQ(span.first + i, row);
                EXPECT_EQ(places[row].page, p);
                EXPECT_EQ(places[row].group, group);
                EXPECT_EQ(places[row].slot, i);
            }
        }
    }
    // Row 165 worked out: pages 1 to 5 take 28 × 4 + 27 = 139 rows, so it is the 27th row of page
    // 6. The left group holds 14 of these, which leaves slot 12 on the right, and its top is 64 +
    // 12 × 25 = 364.
    const struct {
        std::size_t row;
        Box band;
    } bands[] = {
        {0, {4, 64, 331, 25}},    // page 1, left group, first slot
        {13, {4, 389, 331, 25}},  // its last slot, ending on the groups' bottom edge
        {14, {344, 64, 331, 25}}, // the right group
        {28, {4, 64, 331, 25}},   // page 2 starts over
        {165, {344, 364, 331, 25}},
    };
    for (const auto& b : bands) {
        const Box band = places[b.row].band();
        EXPECT_EQ(band.left, b.band.left) << b.row;
        EXPECT_EQ(band.top, b.band.top) << b.row;
        EXPECT_EQ(band.width, b.band.width) << b.row;
        EXPECT_EQ(band.height, b.band.height) << b.row;
    }
    EXPECT_EQ(rowSlot(0, kRowsPerGroup - 1).top + kRowHeight, kRowsBottom);
    // The right group must end before the page's right margin.
    EXPECT_LE(groupLeft(1) + kGroupWidth, kPageWidth - kMargin);
    EXPECT_THROW(placeRows(169), DataError);
}
