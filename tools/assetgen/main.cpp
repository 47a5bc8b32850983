// SPDX-License-Identifier: GPL-3.0-or-later
// Draws every picture of beltsizer into the assets folder:
//   beltsizer-assetgen <assets-dir> [main|materials|portfolio ...]
#include "common.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>

// Draws the picture sets named on the command line into the given folder, in the order named, or
// all three when none is named. The QApplication is created first because text drawing with
// QPainter needs it.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 2) {
        std::fprintf(stderr,
                     "usage: beltsizer-assetgen <assets-dir> [main|materials|portfolio ...]\n");
        return 2;
    }
    assetgen::Output out{QDir(args.at(1))};
    QStringList parts = args.mid(2);
    if (parts.isEmpty())
        parts = {"main", "materials", "portfolio"};
    for (const QString& part : parts) {
        if (part == "main")
            assetgen::drawMainAssets(out);
        else if (part == "materials")
            assetgen::drawMaterialAssets(out);
        else if (part == "portfolio")
            assetgen::drawPortfolioAssets(out);
        else {
            // Names are checked only when reached, so "main other" draws the main pictures before
            // ending with code 2.
            std::fprintf(stderr, "unknown part %s\n", qPrintable(part));
            return 2;
        }
    }
    return 0;
}
