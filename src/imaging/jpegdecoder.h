// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace beltsizer {

// Decodes a JPEG held in memory on libjpeg-turbo; opaque (QImage::Format_RGB32). A null
// image when the data is not a JPEG; a file cut short gives its visible part.
QImage decodeJpeg(const QByteArray& data);

// The size a JPEG's header gives, without decoding; an empty size when the data is not a
// JPEG.
QSize jpegSize(const QByteArray& data);

} // namespace beltsizer
