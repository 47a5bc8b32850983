// Embedded pictures: our JPEG decoder on libjpeg-turbo, the "@2x" twins for scaled
// screens, the transparent colour of bitmaps, and a cache so each file is decoded once.
#include "shell/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPair>
#include <QRgb>

#include <turbojpeg.h>

namespace beltsizer {

namespace {

// One decompressor handle, released on every path out of decodeJpeg.
class JpegDecompressor {
public:
    JpegDecompressor() : handle_(tjInitDecompress()) {}
    ~JpegDecompressor() {
        if (handle_ != nullptr)
            tjDestroy(handle_);
    }
    JpegDecompressor(const JpegDecompressor&) = delete;
    JpegDecompressor& operator=(const JpegDecompressor&) = delete;
    tjhandle get() const { return handle_; }

private:
    tjhandle handle_;
};

bool isJpegName(const QString& path) {
    const QString suffix = QFileInfo(path).suffix().toLower();
    return suffix == QLatin1String("jpg") || suffix == QLatin1String("jpeg");
}

QImage decodeFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray data = file.readAll();
    if (isJpegName(path))
        return decodeJpeg(data);
    return QImage::fromData(data, QFileInfo(path).suffix().toUpper().toLatin1().constData());
}

// Every pixel of the bottom-left pixel's colour becomes fully transparent.
QImage withTransparentColour(const QImage& source) {
    if (source.isNull())
        return source;
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

QString twinPath(const QString& path) {
    const int dot = path.lastIndexOf(QLatin1Char('.'));
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    if (dot <= slash)
        return path + QLatin1String("@2x");
    return path.left(dot) + QLatin1String("@2x") + path.mid(dot);
}

// The decoder takes a non-const buffer in this API version; it does not write to it.
unsigned char* jpegBytes(const QByteArray& data) {
    return reinterpret_cast<unsigned char*>(const_cast<char*>(data.constData()));
}

// The size a JPEG's header gives; an empty size when the data is not a JPEG.
QSize jpegHeaderSize(const JpegDecompressor& decompressor, const QByteArray& data) {
    int width = 0;
    int height = 0;
    int subsampling = 0;
    int colourspace = 0;
    if (data.isEmpty() || decompressor.get() == nullptr ||
        tjDecompressHeader3(decompressor.get(), jpegBytes(data),
                            static_cast<unsigned long>(data.size()), &width, &height, &subsampling,
                            &colourspace) != 0 ||
        width <= 0 || height <= 0)
        return {};
    return QSize(width, height);
}

} // namespace

QImage decodeJpeg(const QByteArray& data) {
    JpegDecompressor decompressor;
    const QSize size = jpegHeaderSize(decompressor, data);
    if (size.isEmpty()) {
        return {};
    }
    // QImage::Format_RGB32 holds 0xffRRGGBB words: B, G, R, X in memory on little-endian
    // machines. The decoder fills the X byte with 0xff.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    constexpr int pixelFormat = TJPF_BGRX;
#else
    constexpr int pixelFormat = TJPF_XRGB;
#endif
    const int width = size.width();
    const int height = size.height();
    QImage image(width, height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    if (tjDecompress2(decompressor.get(), jpegBytes(data), static_cast<unsigned long>(data.size()),
                      image.bits(), width, static_cast<int>(image.bytesPerLine()), height,
                      pixelFormat, TJFLAG_ACCURATEDCT) != 0) {
        // A warning (e.g. a truncated file whose visible part was decoded) still yields
        // a picture; an error does not.
        if (tjGetErrorCode(decompressor.get()) != TJERR_WARNING)
            return {};
    }
    return image;
}

namespace {

// The file that serves a picture on this screen, and its device pixel ratio.
QPair<QString, qreal> chosenFile(const QString& resourcePath) {
    const qreal screenScale = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    if (screenScale > 1.0) {
        const QString twin = twinPath(resourcePath);
        if (QFile::exists(twin))
            return {twin, 2.0};
    }
    return {resourcePath, 1.0};
}

} // namespace

QSize pictureSize(const QString& resourcePath) {
    const auto [path, ratio] = chosenFile(resourcePath);
    QSize size;
    if (isJpegName(path)) {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return {};
        size = jpegHeaderSize(JpegDecompressor(), file.readAll());
    } else {
        size = QImageReader(path).size();
    }
    if (size.isEmpty())
        return {};
    return (QSizeF(size) / ratio).toSize();
}

QPixmap loadPicture(const QString& resourcePath, bool transparent) {
    const auto [path, ratio] = chosenFile(resourcePath);

    static QHash<QString, QPixmap> cache;
    const QString key = path + (transparent ? QLatin1String("|t") : QLatin1String("|o"));
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;

    QImage image = decodeFile(path);
    if (transparent)
        image = withTransparentColour(image);
    QPixmap pixmap = QPixmap::fromImage(image);
    pixmap.setDevicePixelRatio(ratio);
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace beltsizer
