// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the material reference pages: the CSV reader, the split over pages, the cell
// texts, and that every row of data/materials.csv lands on the pages once, in order, inside
// its cell.
#include "common.h"
#include "materials_pages.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

using namespace assetgen::materials;
using Records = std::vector<std::vector<std::string>>;

namespace {

std::string readFile(const char* path) {
    QFile f(QString::fromUtf8(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

const std::string kHeader =
    "material,density_min_t_m3,density_max_t_m3,surcharge_angle_deg,repose_angle_deg,"
    "surcharge_basis,source\n";

} // namespace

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
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.line), std::string::npos)
                << c.text << " -> " << e.what();
        }
    }
}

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
    EXPECT_THROW(readMaterials("material,density_min_t_m3\nCork,0.19\n"), DataError);
}

TEST(CellTexts, DensitySurchargeNamesAndLetters) {
    EXPECT_EQ(densityText({"Alumina", "0.80", "1.04", "10"}), "0.80 \u2013 1.04");
    EXPECT_EQ(densityText({"Asbestos", "1.296", "1.296", ""}), "1.296");
    EXPECT_EQ(densityText({"Cement, Portland", "1.15", "1.59", "20"}), "1.15 \u2013 1.59");
    EXPECT_EQ(surchargeText({"Alumina", "0.80", "1.04", "10"}), "10");
    EXPECT_EQ(surchargeText({"Cork", "0.19", "0.24", ""}), "\u2013");
    EXPECT_EQ(surchargeText({"Fly ash, aerated", "0.45", "0.60", "5"}), "5");

    EXPECT_EQ(letterSpan("Alumina", "Carborundum, up to 80 mm"), "A \u2013 C");
    EXPECT_EQ(letterSpan("Coal, hard", "coke, gas"), "C");

    EXPECT_EQ(nameCandidates("Cork"), std::vector<std::string>{"Cork"});
    EXPECT_EQ(nameCandidates("Coal, anthracite, river or culm, up to 3 mm"),
              (std::vector<std::string>{"Coal, anthracite, river or culm, \u2264 3 mm",
                                        "Coal, anthracite, river/culm, \u2264 3 mm"}));
    EXPECT_EQ(nameCandidates("Feldspar, lumps 40-80 mm").front(), "Feldspar, lumps 40\u201380 mm");
    EXPECT_EQ(nameCandidates("Coal, lignite, air-dried").front(), "Coal, lignite, air-dried");
    EXPECT_EQ(nameCandidates("Rock, soft, excavated with shovel").back(),
              "Rock, soft, shovel-excavated");
}

TEST(Pagination, KeepsOrderAndBalancesPagesAndGroups) {
    for (std::size_t rowCount : {0u, 1u, 5u, 13u, 100u, 166u, 167u, 168u}) {
        SCOPED_TRACE(rowCount);
        const auto pages = paginate(rowCount, 6, 14);
        ASSERT_EQ(pages.size(), 6u);
        std::size_t next = 0, most = 0, least = rowCount;
        for (const PageSplit& p : pages) {
            EXPECT_EQ(p.left.first, next);
            EXPECT_EQ(p.right.first, p.left.first + p.left.count);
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
    EXPECT_EQ(counts, (std::vector<std::size_t>{28, 28, 28, 28, 27, 27}));
    EXPECT_THROW(paginate(169, 6, 14), DataError);
}

class MaterialPages : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        rows = readMaterials(readFile(BELTSIZER_MATERIALS_CSV));
        pages = layoutPages(rows);
    }
    static std::vector<MaterialRow> rows;
    static std::vector<PageLayout> pages;
};
std::vector<MaterialRow> MaterialPages::rows;
std::vector<PageLayout> MaterialPages::pages;

TEST_F(MaterialPages, FileIsInAlphabeticalOrder) {
    ASSERT_GT(rows.size(), 100u);
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(lower(rows[i - 1].material), lower(rows[i].material))
            << "row " << i + 1 << " out of order";
}

TEST_F(MaterialPages, EveryRowShownOnceInFileOrderWithItsValues) {
    ASSERT_EQ(pages.size(), kPageCount);
    std::size_t next = 0;
    for (const PageLayout& page : pages) {
        SCOPED_TRACE(page.number);
        std::size_t firstOnPage = next;
        for (const TextCell& c : page.cells) {
            if (c.role == TextCell::Role::Material) {
                ASSERT_LT(next, rows.size());
                ASSERT_EQ(c.row, next) << "row out of order or repeated";
                const auto names = nameCandidates(rows[next].material);
                EXPECT_NE(std::find(names.begin(), names.end(), c.text.toStdString()), names.end())
                    << c.text.toStdString();
                ++next;
            } else if (c.role == TextCell::Role::Density) {
                EXPECT_EQ(c.text.toStdString(), densityText(rows[c.row]));
            } else if (c.role == TextCell::Role::Surcharge) {
                EXPECT_EQ(c.text.toStdString(), surchargeText(rows[c.row]));
            }
        }
        ASSERT_GT(next, firstOnPage);
        const auto letters = std::find_if(page.cells.begin(), page.cells.end(), [](auto& c) {
            return c.role == TextCell::Role::Letters;
        });
        ASSERT_NE(letters, page.cells.end());
        EXPECT_EQ(letters->text.toStdString(),
                  letterSpan(rows[firstOnPage].material, rows[next - 1].material));
    }
    EXPECT_EQ(next, rows.size()) << "rows dropped";
}

TEST_F(MaterialPages, EveryTextFitsItsCellInTheInstalledFaces) {
    for (const PageLayout& page : pages)
        for (const auto& problem : fitProblems(page))
            ADD_FAILURE() << problem;
    for (const auto& problem :
         cellProblems(bannerCells(), QRectF(0, 0, kBannerWidth, kBannerShownHeight), "banner"))
        ADD_FAILURE() << problem;
}

TEST_F(MaterialPages, TextsAreAtLeastElevenPixelsHigh) {
    for (const PageLayout& page : pages)
        for (const TextCell& c : page.cells)
            EXPECT_GE(c.font.pixelSize(), 11) << c.text.toStdString();
}

TEST(MaterialPagesCheck, FindsOverflowAndMissingFaces) {
    TextCell wide{TextCell::Role::Material,
                  "Coal, anthracite, river or culm, up to 3 mm",
                  assetgen::sansFont(12),
                  Qt::black,
                  QRectF(0, 0, 120, 25),
                  17,
                  Qt::AlignLeft};
    EXPECT_EQ(cellProblems({wide}, QRectF(0, 0, 679, 457), "t").size(), 1u);
    TextCell fits = wide;
    fits.text = "Cork";
    EXPECT_TRUE(cellProblems({fits}, QRectF(0, 0, 679, 457), "t").empty());
    TextCell low = fits;
    low.baseline = 30; // the descent and more below the cell
    EXPECT_FALSE(cellProblems({low}, QRectF(0, 0, 679, 457), "t").empty());
    TextCell overlapping = fits;
    overlapping.box.translate(10, 0);
    EXPECT_FALSE(cellProblems({fits, overlapping}, QRectF(0, 0, 679, 457), "t").empty());
    TextCell missing = fits;
    missing.font.setFamily("No Such Face At All");
    EXPECT_FALSE(cellProblems({missing}, QRectF(0, 0, 679, 457), "t").empty());
}

TEST(Banner, HiddenRowsAndCornerAreTheWindowColour) {
    const auto cells = bannerCells();
    for (int scale : {1, 2}) {
        const QImage img = assetgen::render(
            kBannerWidth, kBannerHeight, scale,
            [&cells](QPainter& p, int, int) { paintBanner(p, cells); }, kBannerKey);
        const QRgb key = kBannerKey.rgb();
        ASSERT_EQ(img.pixel(0, img.height() - 1), key);
        int drawn = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != key) {
                    EXPECT_LT(y, kBannerShownHeight * scale) << "drawn in the hidden rows";
                    ++drawn;
                }
        EXPECT_GT(drawn, img.width() * 4) << "nothing drawn";
    }
}

TEST(Assets, PicturesHaveTheirWindowSizes) {
    const QDir assets(QStringLiteral(BELTSIZER_MATERIAL_ASSETS));
    const struct {
        QString name;
        QSize size;
    } pictures[] = {
        {"page1", {679, 457}}, {"page2", {679, 457}}, {"page3", {679, 457}},
        {"page4", {679, 457}}, {"page5", {679, 457}}, {"page6", {679, 457}},
    };
    for (const auto& pic : pictures) {
        EXPECT_EQ(QImage(assets.filePath(pic.name + ".jpg")).size(), pic.size)
            << pic.name.toStdString();
        EXPECT_EQ(QImage(assets.filePath(pic.name + "@2x.jpg")).size(), pic.size * 2)
            << pic.name.toStdString();
    }
    const QImage banner(assets.filePath("banner.bmp"));
    EXPECT_EQ(banner.size(), QSize(kBannerWidth, kBannerHeight));
    EXPECT_EQ(QImage(assets.filePath("banner@2x.bmp")).size(),
              QSize(2 * kBannerWidth, 2 * kBannerHeight));
    ASSERT_FALSE(banner.isNull());
    EXPECT_EQ(banner.pixel(0, banner.height() - 1), kBannerKey.rgb());
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
