// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/bitmapdecoder.h"

#include "imaging/picturelimits.h"

#include <QRgb>
#include <QtEndian>

namespace beltsizer {

namespace {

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
    // The 54 bytes are the file header of 14 and the smallest accepted info header of 40. They
    // cover the fixed offsets read below, the last of which ends at byte 34.
    if (data.size() < kFileHeader + 40 || data[0] != 'B' || data[1] != 'M')
        return layout;
    const auto* bytes = reinterpret_cast<const uchar*>(data.constData());
    const qint64 pixelsAt = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 infoSize = qFromLittleEndian<quint32>(bytes + 14);
    // The sides are stored as signed 32-bit numbers and widened to 64 bits here, so negating the
    // height below cannot overflow.
    const qint64 width = qFromLittleEndian<qint32>(bytes + 18);
    const qint64 height = qFromLittleEndian<qint32>(bytes + 22);
    const quint16 planes = qFromLittleEndian<quint16>(bytes + 26);
    const quint16 bits = qFromLittleEndian<quint16>(bytes + 28);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    if (infoSize < 40 || planes != 1 || (bits != 24 && bits != 32) || compression != 0)
        return layout;
    // A negative height is legal and means that the top row is stored first: -200 gives a height
    // of 200 with bottomUp false. Zero is refused for both sides.
    if (width <= 0 || width > kLargestPictureSide || height == 0 || height > kLargestPictureSide ||
        height < -kLargestPictureSide)
        return layout;
    layout.width = static_cast<int>(width);
    layout.height = static_cast<int>(height < 0 ? -height : height);
    layout.bottomUp = height > 0;
    layout.bytesPerPixel = bits / 8;
    // Stored rows are padded to a multiple of four bytes. A width of 3 at 24 bits gives (72 + 31)
    // / 32 * 4 = 12 bytes, for 9 bytes of pixels.
    layout.stride = (width * bits + 31) / 32 * 4;
    layout.pixelsAt = pixelsAt;
    // The pixels may not overlap the headers, and the last row has to end inside the data, padding
    // included. With both sides limited to 16384, stride times height is at most 2^30.
    layout.valid = pixelsAt >= kFileHeader + infoSize &&
                   pixelsAt + layout.stride * layout.height <= data.size();
    return layout;
}

} // namespace

QSize bmpSize(const QByteArray& data) {
    const BmpLayout layout = bmpLayout(data);
    return layout.valid ? QSize(layout.width, layout.height) : QSize();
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
        // The image is filled from the top, so in a bottom-up bitmap of height 3 the output row 0
        // reads stored row 2.
        const int row = layout.bottomUp ? layout.height - 1 - y : y;
        const uchar* in = pixels + layout.stride * row;
        auto* out = reinterpret_cast<QRgb*>(image.scanLine(y));
        // The step is 3 or 4 bytes; with 4, the last byte of each pixel is ignored, and qRgb sets
        // full opacity.
        for (int x = 0; x < layout.width; ++x, in += layout.bytesPerPixel)
            out[x] = qRgb(in[2], in[1], in[0]); // stored blue, green, red
    }
    return image;
}

} // namespace beltsizer
