// SPDX-License-Identifier: GPL-3.0-or-later
// Embedded pictures: our decoders (JPEG on libjpeg-turbo, PNG on libpng, uncompressed
// bitmaps by hand), the "@2x" twins for scaled screens, the transparent colour of
// bitmaps, and a cache so each file is decoded once. Qt's image readers are used only for
// a file none of ours takes: they scan the image plugins on first use, which costs the
// start-up several milliseconds.
#include "shell/pictures.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPair>
#include <QResource>
#include <QSet>
#include <QRgb>
#include <QtEndian>

#include <png.h>
#include <turbojpeg.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <thread>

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

// A file's bytes. An embedded file stored uncompressed is used where it lies, not copied.
QByteArray fileBytes(const QString& path) {
    const QResource resource(path);
    if (resource.isValid()) {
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

QImage decodeFile(const QString& path) {
    const QByteArray data = fileBytes(path);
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

// Every pixel of the bottom-left pixel's colour becomes fully transparent.
QImage withTransparentColour(QImage image) {
    if (image.isNull())
        return image;
    image.convertTo(QImage::Format_ARGB32); // in place: the same depth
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

// Pictures larger than this on a side are refused: none of ours comes near it, and it
// keeps every size computation below far from overflowing.
constexpr qint64 kLargestSide = 1 << 14;

// The layout of an uncompressed Windows bitmap (24 or 32 bits per pixel) as its headers
// give it; `valid` only when the pixel rows the headers promise are all in the data.
struct BmpLayout {
    bool valid = false;
    int width = 0;
    int height = 0;
    bool bottomUp = true;
    int bytesPerPixel = 0;
    qint64 stride = 0;
    qint64 pixelsAt = 0;
};

BmpLayout bmpLayout(const QByteArray& data) {
    BmpLayout layout;
    constexpr qint64 kFileHeader = 14;
    if (data.size() < kFileHeader + 40 || data[0] != 'B' || data[1] != 'M')
        return layout;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qint64 pixelsAt = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
    const qint64 width = qFromLittleEndian<qint32>(bytes + 18);
    const qint64 height = qFromLittleEndian<qint32>(bytes + 22);
    const quint16 planes = qFromLittleEndian<quint16>(bytes + 26);
    const quint16 bits = qFromLittleEndian<quint16>(bytes + 28);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    if (infoSize < 40 || planes != 1 || (bits != 24 && bits != 32) || compression != 0)
        return layout;
    if (width <= 0 || width > kLargestSide || height == 0 || height > kLargestSide ||
        height < -kLargestSide)
        return layout;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height < 0 ? -height : height);
    layout.bottomUp = height > 0;
    layout.bytesPerPixel = bits / 8;
    layout.stride = (width * bits + 31) / 32 * 4;
    layout.pixelsAt = pixelsAt;
    layout.valid = pixelsAt >= kFileHeader + infoSize &&
                   pixelsAt + layout.stride * layout.height <= data.size();
    return layout;
}

// The size a PNG's header gives; an empty size when the data is not a PNG.
QSize pngHeaderSize(const QByteArray& data) {
    static constexpr uchar kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data.size() < 24 || std::memcmp(data.constData(), kSignature, 8) != 0 ||
        std::memcmp(data.constData() + 12, "IHDR", 4) != 0)
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const quint32 width = qFromBigEndian<quint32>(bytes + 16);
    const quint32 height = qFromBigEndian<quint32>(bytes + 20);
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide)
        return {};
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

// libpng's reading state, released on every path out of decodePng.
class PngReader {
public:
    PngReader() {
        std::memset(&image_, 0, sizeof image_);
        image_.version = PNG_IMAGE_VERSION;
    }
    ~PngReader() { png_image_free(&image_); }
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    png_image& image() { return image_; }

private:
    png_image image_;
};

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

QImage decodeBmp(const QByteArray& data) {
    const BmpLayout layout = bmpLayout(data);
    if (!layout.valid)
        return {};
    QImage image(layout.width, layout.height, QImage::Format_RGB32);
    if (image.isNull())
        return {};
    const auto* pixels = reinterpret_cast<const uchar*>(data.constData()) + layout.pixelsAt;
    for (int y = 0; y < layout.height; ++y) {
        const int row = layout.bottomUp ? layout.height - 1 - y : y;
        const uchar* in = pixels + layout.stride * row;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < layout.width; ++x, in += layout.bytesPerPixel)
            out[x] = qRgb(in[2], in[1], in[0]); // stored blue, green, red
    }
    return image;
}

QImage decodePng(const QByteArray& data) {
    if (pngHeaderSize(data).isEmpty())
        return {};
    PngReader reader;
    png_image& png = reader.image();
    if (png_image_begin_read_from_memory(&png, data.constData(),
                                         static_cast<size_t>(data.size())) == 0)
        return {};
    if (png.width == 0 || png.height == 0 || png.width > kLargestSide ||
        png.height > kLargestSide)
        return {};
    // QImage::Format_ARGB32 holds 0xAARRGGBB words, not premultiplied.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png.format = PNG_FORMAT_BGRA;
#else
    png.format = PNG_FORMAT_ARGB;
#endif
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height),
                 QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    // The row step counts components, here bytes (positive: the top row first).
    if (png_image_finish_read(&png, nullptr, image.bits(),
                              static_cast<png_int_32>(image.bytesPerLine()), nullptr) == 0)
        return {};
    return image;
}

namespace {

// The file that serves a picture on this screen, and its device pixel ratio.
QPair<QString, qreal> chosenFile(const QString& resourcePath) {
    const qreal screenScale = qGuiApp != nullptr ? qGuiApp->devicePixelRatio() : 1.0;
    if (screenScale > 1.0) {
        const QString twin = twinPath(resourcePath);
        if (QResource(twin).isValid() || QFile::exists(twin))
            return {twin, 2.0};
    }
    return {resourcePath, 1.0};
}

} // namespace

bool pictureIsOpaque(const QString& resourcePath) {
    const QString suffix = QFileInfo(resourcePath).suffix().toLower();
    return isJpegName(resourcePath) || suffix == QLatin1String("bmp");
}

QSize pictureSize(const QString& resourcePath) {
    const auto [path, ratio] = chosenFile(resourcePath);
    const QByteArray data = fileBytes(path);
    QSize size;
    if (isJpegName(path)) {
        size = jpegHeaderSize(JpegDecompressor(), data);
    } else if (const BmpLayout bmp = bmpLayout(data); bmp.valid) {
        size = QSize(bmp.width, bmp.height);
    } else if (const QSize png = pngHeaderSize(data); !png.isEmpty()) {
        size = png;
    } else {
        size = QImageReader(path).size();
    }
    if (size.isEmpty())
        return {};
    return (QSizeF(size) / ratio).toSize();
}

namespace {

QHash<QString, QPixmap>& pixmapCache() {
    static QHash<QString, QPixmap> cache;
    return cache;
}

QString cacheKey(const QString& path, bool transparent) {
    return path + (transparent ? QLatin1String("|t") : QLatin1String("|o"));
}

// Pictures decoded ahead, by file path, on a thread that lives while there are some to
// decode.
class DecodingAhead {
public:
    static DecodingAhead& instance() {
        static DecodingAhead decoding;
        return decoding;
    }
    DecodingAhead(const DecodingAhead&) = delete;
    DecodingAhead& operator=(const DecodingAhead&) = delete;

    void add(const QString& path) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (wanted_.contains(path))
            return;
        wanted_.insert(path);
        queue_.push_back(path);
        if (!running_) {
            if (worker_.joinable())
                worker_.join(); // it has finished its queue and is ending
            running_ = true;
            worker_ = std::thread([this] { run(); });
        }
    }

    // The picture decoded ahead for `path`, once it is ready; nothing when it was never
    // asked for (or has been taken).
    std::optional<QImage> take(const QString& path) {
        std::unique_lock<std::mutex> lock(mutex_);
        if (!wanted_.contains(path))
            return std::nullopt;
        ready_.wait(lock, [&] { return decoded_.contains(path); });
        wanted_.remove(path);
        return decoded_.take(path);
    }

private:
    DecodingAhead() = default;
    ~DecodingAhead() {
        if (worker_.joinable())
            worker_.join();
    }

    void run() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!queue_.empty()) {
            const QString path = queue_.front();
            queue_.pop_front();
            lock.unlock();
            QImage image = decodeFile(path);
            lock.lock();
            decoded_.insert(path, std::move(image));
            ready_.notify_all();
        }
        running_ = false;
    }

    std::mutex mutex_;
    std::condition_variable ready_;
    std::deque<QString> queue_;
    QSet<QString> wanted_;          // queued, being decoded or decoded, and not yet taken
    QHash<QString, QImage> decoded_;
    bool running_ = false;
    std::thread worker_;
};

int aheadScopes = 0;

} // namespace

DecodeAhead::DecodeAhead() {
    ++aheadScopes;
}

DecodeAhead::~DecodeAhead() {
    --aheadScopes;
}

void pictureWanted(const QString& resourcePath) {
    if (aheadScopes <= 0 || resourcePath.isEmpty())
        return;
    const QString path = chosenFile(resourcePath).first;
    if (pixmapCache().contains(cacheKey(path, false)) ||
        pixmapCache().contains(cacheKey(path, true)))
        return;
    DecodingAhead::instance().add(path);
}

QPixmap loadPicture(const QString& resourcePath, bool transparent) {
    const auto [path, ratio] = chosenFile(resourcePath);

    QHash<QString, QPixmap>& cache = pixmapCache();
    const QString key = cacheKey(path, transparent);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;

    std::optional<QImage> ahead = DecodingAhead::instance().take(path);
    QImage image = ahead.has_value() ? std::move(*ahead) : decodeFile(path);
    if (transparent)
        image = withTransparentColour(std::move(image));
    // Handed over, not copied: the decoded picture becomes the pixmap's own.
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    pixmap.setDevicePixelRatio(ratio);
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace beltsizer
