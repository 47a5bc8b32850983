// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/pngdecoder.h"

#include "imaging/picturelimits.h"

#include <QtEndian>

#include <png.h>

#include <cstring>

namespace beltsizer {

namespace {

// libpng's reading state, released on every path out of decodePng.
class PngReader {
public:
    // libpng expects the structure zeroed and its version set before reading begins.
    PngReader() {
        std::memset(&image_, 0, sizeof image_);
        image_.version = PNG_IMAGE_VERSION;
    }
    // Freeing is harmless when libpng holds no state, as before reading begins or after it has
    // finished.
    ~PngReader() { png_image_free(&image_); }
    // A copy would share libpng's state, and both destructors would free it.
    PngReader(const PngReader&) = delete;
    PngReader& operator=(const PngReader&) = delete;
    png_image& image() { return image_; }

private:
    png_image image_;
};

} // namespace

QSize pngSize(const QByteArray& data) {
    static constexpr uchar kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // The 24 bytes are the signature (8), the first chunk's length (4) and type (4), then width
    // and height (4 each). A PNG has to start with the IHDR chunk, so its type is expected at
    // offset 12.
    if (data.size() < 24 || std::memcmp(data.constData(), kSignature, 8) != 0 ||
        std::memcmp(data.constData() + 12, "IHDR", 4) != 0)
        return {};
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    // Read as unsigned, so a huge value fails the limit below before it is narrowed to int.
    const quint32 width = qFromBigEndian<quint32>(bytes + 16);
    const quint32 height = qFromBigEndian<quint32>(bytes + 20);
    if (width == 0 || height == 0 || width > kLargestPictureSide || height > kLargestPictureSide)
        return {};
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

QImage decodePng(const QByteArray& data) {
    // Turns away other formats and oversized pictures before libpng sets up its state.
    if (pngSize(data).isEmpty())
        return {};
    PngReader reader;
    png_image& png = reader.image();
    if (png_image_begin_read_from_memory(&png, data.constData(),
                                         static_cast<size_t>(data.size())) == 0)
        return {};
    // By now libpng has filled in the size and the file's own format. The size is checked again
    // because these are the numbers the image is allocated from; the format is replaced below, and
    // finish_read converts to it.
    if (png.width == 0 || png.height == 0 || png.width > kLargestPictureSide ||
        png.height > kLargestPictureSide)
        return {};
        // QImage::Format_ARGB32 holds 0xAARRGGBB words, not premultiplied.
#if Q_BYTE_ORDER == Q_LITTLE_ENDIAN
    png.format = PNG_FORMAT_BGRA;
#else
    png.format = PNG_FORMAT_ARGB;
#endif
    QImage image(static_cast<int>(png.width), static_cast<int>(png.height), QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    // The row step counts components, here bytes (positive: the top row first).
    if (png_image_finish_read(&png, nullptr, image.bits(),
                              static_cast<png_int_32>(image.bytesPerLine()), nullptr) == 0)
        return {};
    return image;
}

} // namespace beltsizer
