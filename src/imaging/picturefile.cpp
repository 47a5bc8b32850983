// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/picturefile.h"

#include "imaging/bitmapdecoder.h"
#include "imaging/jpegdecoder.h"
#include "imaging/pngdecoder.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImageReader>
#include <QResource>
#include <QSizeF>

namespace beltsizer {

namespace {

// Maps a picture path to the file that suits the screen, gets its bytes from the embedded
// resources or the disk, and hands them to a decoder. JPEG is chosen by the suffix; other files
// are offered to the bitmap decoder, the PNG decoder and Qt in turn, until one accepts the data.
// Finding a picture's size follows the same order but reads only headers, then divides by the
// ratio that came with the chosen file.
bool isJpegName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

QString twinPath(const QString& path) {
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash)
        return path + QLatin1String("@2x");
    return path.left(dot) + QLatin1String("@2x") + path.mid(dot);
}

} // namespace

ScreenFile screenFile(const QString& resourcePath) {
    // Without an application object there is no screen to ask, and the plain picture is used.
    const qreal screenScale = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    if (screenScale > 1.0) {
        const QString twin = twinPath(resourcePath);
        if (QResource(twin).isValid() || QFile::exists(twin))
            return {twin, 2.0};
    }
    return {resourcePath, 1.0};
}

QByteArray pictureFileBytes(const QString& path) {
    const QResource resource(path);
    if (resource.isValid()) {
        // The returned array points into the resource's own memory, so it is valid only while that
        // resource stays registered.
        if (resource.compressionAlgorithm() == QResource::NoCompression)
            return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                           static_cast<qsizetype>(resource.size()));
        return resource.uncompressedData();
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

QImage decodePictureFile(const QString& path) {
    const QByteArray data = pictureFileBytes(path);
    if (data.isEmpty())
        return {};
    if (isJpegName(path))
        return decodeJpeg(data);
    QImage image = decodeBmp(data);
    if (image.isNull())
        image = decodePng(data);
    if (image.isNull())
        image = QImage::fromData(data);
    return image;
}

bool pictureIsOpaque(const QString& resourcePath) {
    // Judged by the name alone, without opening the file; a PNG counts as possibly see-through
    // even if its pixels are all opaque.
    const QString suffix = QFileInfo(resourcePath).suffix().toLower();
    return isJpegName(resourcePath) || suffix == QLatin1String("bmp");
}

QSize pictureSize(const QString& resourcePath) {
    const auto [path, ratio] = screenFile(resourcePath);
    const QByteArray data = pictureFileBytes(path);
    QSize size;
    if (isJpegName(path)) {
        size = jpegSize(data);
    } else if (const QSize bmp = bmpSize(data); !bmp.isEmpty()) {
        size = bmp;
    } else if (const QSize png = pngSize(data); !png.isEmpty()) {
        size = png;
    } else {
        size = QImageReader(path).size();
    }
    if (size.isEmpty())
        return {};
    // The result is rounded to whole pixels: a twin 101 pixels wide gives 50.5, which becomes 51.
    return (QSizeF(size) / ratio).toSize();
}

} // namespace beltsizer
