// SPDX-License-Identifier: GPL-3.0-or-later
#include "common.h"

#include <QFileInfo>
#include <QImageWriter>
#include <cstdio>
#include <cstdlib>

namespace assetgen {

// Turns a drawing callback into picture files at two sizes. writePicture runs render at scale 1
// and then 2, and the suffix of the path picks the pixel format and encoder. render paints on a
// canvas twice the final size in each direction and shrinks it: 100 × 50 at scale 2 is painted at
// 400 × 200 and returned at 200 × 100.
QImage render(int w, int h, int scale, const DrawFn& draw, const QColor& ground) {
    const int ss = 2 * scale; // supersampling factor
    QImage big(w * ss, h * ss, QImage::Format_ARGB32_Premultiplied);
    big.fill(ground);
    {
        // The inner block destroys the painter, which ends painting on the image before it is
        // scaled below.
        QPainter p(&big);
        p.setRenderHint(QPainter::Antialiasing);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        p.scale(ss, ss);
        draw(p, w, h);
    }
    return big.scaled(w * scale, h * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

static QString scaledName(const QString& relPath, int scale) {
    if (scale == 1)
        return relPath;
    const QFileInfo fi(relPath);
    const QString dir = fi.path() == "." ? QString() : fi.path() + "/";
    return dir + fi.completeBaseName() + QString("@%1x.").arg(scale) + fi.suffix();
}

void writePicture(const Output& out, const QString& relPath, int w, int h, const DrawFn& draw,
                  const QColor& ground) {
    for (int scale : {1, 2}) {
        QImage img = render(w, h, scale, draw, ground);
        const QString path = out.root.filePath(scaledName(relPath, scale));
        QDir().mkpath(QFileInfo(path).path());
        const QString suffix = QFileInfo(path).suffix().toLower();
        QImageWriter writer(path);
        if (suffix == "jpg") {
            // JPEG stores no alpha channel, so the image is made opaque before encoding.
            img = img.convertToFormat(QImage::Format_RGB32);
            writer.setFormat("jpeg");
            writer.setQuality(95);
        } else if (suffix == "bmp") {
            img = img.convertToFormat(QImage::Format_RGB888);
            writer.setFormat("bmp");
        } else {
            img = img.convertToFormat(QImage::Format_ARGB32);
            writer.setFormat("png");
        }
        if (!writer.write(img)) {
            std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                         qPrintable(writer.errorString()));
            // One failed write ends the whole program; pictures written before it stay on disk.
            std::exit(1);
        }
        std::printf("%s (%dx%d)\n", qPrintable(path), img.width(), img.height());
    }
}

static QFont makeFont(const QString& family, int pixelSize, bool bold) {
    QFont f(family);
    f.setPixelSize(pixelSize);
    f.setBold(bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

QFont persianFont(int pixelSize, bool bold) {
    return makeFont("Noto Naskh Arabic", pixelSize, bold);
}
QFont serifFont(int pixelSize, bool bold) {
    return makeFont("Liberation Serif", pixelSize, bold);
}
QFont sansFont(int pixelSize, bool bold) {
    return makeFont("Liberation Sans", pixelSize, bold);
}

} // namespace assetgen
