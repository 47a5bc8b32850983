// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace beltsizer {

// Decodes a PNG held in memory on libpng, with its alpha (QImage::Format_ARGB32, not
// premultiplied). A null image when the data is not a PNG or is cut short.
QImage decodePng(const QByteArray& data);

// The size a PNG's header gives, without decoding; an empty size when the data is not a
// PNG.
QSize pngSize(const QByteArray& data);

} // namespace beltsizer
