// SPDX-License-Identifier: GPL-3.0-or-later
// Checks of the material reference pages as drawn: every row of data/materials.csv lands on
// the pages once, in order, inside its cell. The table reader and the page split have their
// own tests (tests/engine/test_materials_table.cpp).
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

namespace {

// A file that cannot be opened gives an empty string, just as an empty file does, so the caller
// cannot tell the two apart.
std::string readFile(const char* path) {
    QFile f(QString::fromUtf8(path));
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll().toStdString();
}

std::string lower(std::string s) {
    // std::tolower is undefined for negative values other than EOF. Bytes above 127, as in UTF-8
    // names, are negative where char is signed, hence the unsigned char parameter.
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

} // namespace

// The table and its layout are static, built once for the suite and shared by its tests, which
// must only read them.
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
    // A nearly empty table would pass the loop below without comparing much, so the size is
    // asserted first.
    ASSERT_GT(rows.size(), 100u);
    // Neighbours are compared without regard to case, and equal names pass. The message counts
    // from 1: a fault between indexes 0 and 1 is reported as row 2.
    for (std::size_t i = 1; i < rows.size(); ++i)
        EXPECT_LE(lower(rows[i - 1].material), lower(rows[i].material))
            << "row " << i + 1 << " out of order";
}

TEST_F(MaterialPages, EveryRowShownOnceInFileOrderWithItsValues) {
    ASSERT_EQ(pages.size(), kPageCount);
    // Index of the row expected next, carried over from page to page. If one page ends with row
    // 39, the next must begin with row 40.
    std::size_t next = 0;
    for (const PageLayout& page : pages) {
        SCOPED_TRACE(page.number);
        std::size_t firstOnPage = next;
        for (const TextCell& c : page.cells) {
            if (c.role == TextCell::Role::Material) {
                // Has to come before rows[next] is read: the assertion leaves the test instead of
                // indexing past the end.
                ASSERT_LT(next, rows.size());
                // A skipped row makes c.row larger than next, a repeated one smaller.
                ASSERT_EQ(c.row, next) << "row out of order or repeated";
                // The layout may show any of the name's candidate forms, so membership is checked
                // rather than equality with the full name.
                const auto names = nameCandidates(rows[next].material);
                EXPECT_NE(std::find(names.begin(), names.end(), c.text.toStdString()), names.end())
                    << c.text.toStdString();
                ++next;
            } else if (c.role == TextCell::Role::Density) {
                // Looked up by the cell's own row, because next has already moved on once the
                // row's Material cell is passed.
                EXPECT_EQ(c.text.toStdString(), densityText(rows[c.row]));
            } else if (c.role == TextCell::Role::Surcharge) {
                EXPECT_EQ(c.text.toStdString(), surchargeText(rows[c.row]));
            }
        }
        // An empty page fails here, which also keeps next - 1 below from falling before the page's
        // first row.
        ASSERT_GT(next, firstOnPage);
        const auto letters = std::find_if(page.cells.begin(), page.cells.end(), [](auto& c) {
            return c.role == TextCell::Role::Letters;
        });
        ASSERT_NE(letters, page.cells.end());
        EXPECT_EQ(letters->text.toStdString(),
                  letterSpan(rows[firstOnPage].material, rows[next - 1].material));
    }
    // The loop cannot notice rows missing after the last one shown; they leave next short of the
    // table's size.
    EXPECT_EQ(next, rows.size()) << "rows dropped";
}

TEST_F(MaterialPages, EveryTextFitsItsCellInTheInstalledFaces) {
    for (const PageLayout& page : pages)
        for (const auto& problem : fitProblems(page))
            ADD_FAILURE() << problem;
    // The canvas is the 46 rows shown, not the full 50, so text reaching into the hidden rows is
    // reported.
    for (const auto& problem :
         cellProblems(bannerCells(), QRectF(0, 0, kBannerWidth, kBannerShownHeight), "banner"))
        ADD_FAILURE() << problem;
}

TEST_F(MaterialPages, TextsAreAtLeastElevenPixelsHigh) {
    // QFont::pixelSize() is -1 for a font sized in points, so such a font fails here too.
    for (const PageLayout& page : pages)
        for (const TextCell& c : page.cells)
            EXPECT_GE(c.font.pixelSize(), 11) << c.text.toStdString();
}

// Tests the checker itself: each failing case after the first changes one property of a cell that
// passes.
TEST(MaterialPagesCheck, FindsOverflowAndMissingFaces) {
    TextCell wide{TextCell::Role::Material,
                  "Coal, anthracite, river or culm, up to 3 mm",
                  assetgen::sansFont(12),
                  Qt::black,
                  QRectF(0, 0, 120, 25),
                  17,
                  Qt::AlignLeft};
    // Exactly one problem: the text overruns its 120 pixel box but stays on the canvas, and must
    // not be reported twice.
    EXPECT_EQ(cellProblems({wide}, QRectF(0, 0, 679, 457), "t").size(), 1u);
    TextCell fits = wide;
    fits.text = "Cork";
    EXPECT_TRUE(cellProblems({fits}, QRectF(0, 0, 679, 457), "t").empty());
    TextCell low = fits;
    low.baseline = 30; // the descent and more below the cell
    EXPECT_FALSE(cellProblems({low}, QRectF(0, 0, 679, 457), "t").empty());
    // Each of the two cells fits its own box; only their texts, 10 pixels apart, collide.
    TextCell overlapping = fits;
    overlapping.box.translate(10, 0);
    EXPECT_FALSE(cellProblems({fits, overlapping}, QRectF(0, 0, 679, 457), "t").empty());
    TextCell missing = fits;
    // Qt silently substitutes another face for an unknown family, so the text would still be drawn
    // and only an explicit check can tell.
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
        // The match is exact, so blended edge pixels count as drawn. At scale 2 the hidden rows
        // begin at y = 92.
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                if (img.pixel(x, y) != key) {
                    EXPECT_LT(y, kBannerShownHeight * scale) << "drawn in the hidden rows";
                    ++drawn;
                }
        // Guards against a blank banner passing the loop: a picture 509 pixels wide needs more
        // than 2036 drawn pixels.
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
        // A missing or unreadable file loads as a null image of size 0 by 0, so it fails the size
        // check.
        EXPECT_EQ(QImage(assets.filePath(pic.name + ".jpg")).size(), pic.size)
            << pic.name.toStdString();
        EXPECT_EQ(QImage(assets.filePath(pic.name + "@2x.jpg")).size(), pic.size * 2)
            << pic.name.toStdString();
    }
    const QImage banner(assets.filePath("banner.bmp"));
    EXPECT_EQ(banner.size(), QSize(kBannerWidth, kBannerHeight));
    EXPECT_EQ(QImage(assets.filePath("banner@2x.bmp")).size(),
              QSize(2 * kBannerWidth, 2 * kBannerHeight));
    // The size checks above do not stop the test, and a null image has no pixel to read below.
    ASSERT_FALSE(banner.isNull());
    EXPECT_EQ(banner.pixel(0, banner.height() - 1), kBannerKey.rgb());
}

int main(int argc, char** argv) {
    // Lets the tests run without a display, while a platform chosen by the caller is kept. It must
    // be set before the application object, which picks the platform plugin when constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Must exist before the tests run, since Qt's font handling needs a QGuiApplication.
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
