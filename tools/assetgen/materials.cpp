// SPDX-License-Identifier: GPL-3.0-or-later
// The material reference window's pictures: six pages of bulk-material data drawn from
// data/materials.csv, and the maker's contact banner above them.
#include "common.h"
#include "materials_pages.h"

#include <QFile>
#include <QImage>

#include <cstdio>
#include <cstdlib>

namespace assetgen {

namespace {

// Ends the process with status 1. Because it never returns, callers need no fallback value after a
// failure, and loadRows can end in its catch block.
[[noreturn]] void fail(const std::string& message) {
    std::fprintf(stderr, "materials: %s\n", message.c_str());
    std::exit(1);
}

std::vector<materials::MaterialRow> loadRows(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        fail("cannot read " + path.toStdString() + ": " + file.errorString().toStdString());
    const QByteArray bytes = file.readAll();
    try {
        // The view takes its length from the array, so parsing does not depend on a terminating
        // zero.
        return materials::readMaterials(std::string_view(bytes.constData(), bytes.size()));
    } catch (const materials::DataError& e) {
        fail(path.toStdString() + ", " + e.what());
    }
}

// The banner's bottom-left pixel names the colour the window makes transparent: it must be
// the window's colour exactly, at both scales.
void verifyBannerKey(const Output& out) {
    for (const char* name : {"materials/banner.bmp", "materials/banner@2x.bmp"}) {
        const QImage img(out.root.filePath(name));
        if (img.isNull())
            fail(std::string("cannot read back ") + name);
        // Image rows count from the top, so height - 1 is the bottom one.
        const QColor corner = img.pixelColor(0, img.height() - 1);
        // rgb() compares 8-bit red, green and blue and leaves alpha out.
        if (corner.rgb() != materials::kBannerKey.rgb())
            fail(std::string(name) + ": bottom-left pixel is not the window colour");
    }
}

} // namespace

void drawMaterialAssets(const Output& out) {
    using namespace materials;
    const QString csvPath = out.root.filePath("../data/materials.csv");
    const auto rows = loadRows(csvPath);

    std::vector<PageLayout> pages;
    try {
        pages = layoutPages(rows);
    } catch (const DataError& e) {
        fail(e.what());
    }
    // Problems from the six pages and the banner are gathered before the first picture is written,
    // so one run reports them all and a misfit leaves existing pictures untouched.
    std::vector<std::string> problems;
    for (const PageLayout& page : pages)
        for (auto& p : fitProblems(page))
            problems.push_back(std::move(p));
    const auto banner = bannerCells();
    // The canvas is the shown height, not kBannerHeight, so text reaching below the visible strip
    // counts as a problem.
    for (auto& p : cellProblems(banner, QRectF(0, 0, kBannerWidth, kBannerShownHeight),
                                QStringLiteral("banner")))
        problems.push_back(std::move(p));
    if (!problems.empty()) {
        for (const auto& p : problems)
            std::fprintf(stderr, "materials: %s\n", p.c_str());
        fail("nothing written: " + std::to_string(problems.size()) + " text(s) do not fit");
    }

    // Page numbers start at 1, giving page1.jpg to page6.jpg.
    for (const PageLayout& page : pages)
        writePicture(out, QStringLiteral("materials/page%1.jpg").arg(page.number), kPageWidth,
                     kPageHeight, [&page](QPainter& p, int, int) { paintPage(p, page); });
    writePicture(
        out, QStringLiteral("materials/banner.bmp"), kBannerWidth, kBannerHeight,
        [&banner](QPainter& p, int, int) { paintBanner(p, banner); }, kBannerKey);
    // Has to follow the banner's writePicture, since it reads the files back from disk; a mismatch
    // exits with the pictures already written.
    verifyBannerKey(out);
}

} // namespace assetgen
