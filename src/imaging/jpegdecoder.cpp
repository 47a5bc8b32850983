// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/jpegdecoder.h"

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

QSize jpegSize(const QByteArray& data) {
    return jpegHeaderSize(JpegDecompressor(), data);
}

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

} // namespace beltsizer
