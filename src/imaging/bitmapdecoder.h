// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>

namespace beltsizer {

// Decodes an uncompressed Windows bitmap of 24 or 32 bits per pixel held in memory;
// opaque (QImage::Format_RGB32). A null image for any other data, other bitmap layouts,
// or a file cut short.
QImage decodeBmp(const QByteArray& data);

// The size the headers of such a bitmap give, without decoding; an empty size for any
// other data.
QSize bmpSize(const QByteArray& data);

} // namespace beltsizer
