// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures of the windows, embedded as resources and decoded here by our own decoders:
// JPEGs on libjpeg-turbo, PNGs on libpng, uncompressed 24- and 32-bit bitmaps directly.
// No image plugin is needed.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace beltsizer {

// Decode a picture held in memory; a null image when the data is not such a picture
// (or, for bitmaps, not an uncompressed one of 24 or 32 bits per pixel), or is cut short.
// JPEGs and bitmaps come out opaque (QImage::Format_RGB32), PNGs with their alpha
// (QImage::Format_ARGB32).
QImage decodeJpeg(const QByteArray& data);
QImage decodeBmp(const QByteArray& data);
QImage decodePng(const QByteArray& data);

// Loads an embedded picture by resource path (":/main/schematic.jpg"). When a
// "name@2x.ext" twin exists and the screen scale is above 1, the twin is used with a
// device pixel ratio of 2. With `transparent`, every pixel of the colour of the
// bottom-left pixel becomes transparent (the bitmap's transparent colour).
// Pictures are decoded once and cached.
QPixmap loadPicture(const QString& resourcePath, bool transparent = false);

// Whether the picture has no see-through pixel by its kind (a JPEG or a bitmap), before
// any transparent colour is applied.
bool pictureIsOpaque(const QString& resourcePath);

// While one is alive (the main window's construction), every picture a control is given
// (pictureWanted) is decoded at once on a thread of its own, so that it is ready when the
// window is first painted; loadPicture then takes it from there.
class DecodeAhead {
public:
    DecodeAhead();
    ~DecodeAhead();
    DecodeAhead(const DecodeAhead&) = delete;
    DecodeAhead& operator=(const DecodeAhead&) = delete;
};

// Tells that a control will show this picture (see DecodeAhead).
void pictureWanted(const QString& resourcePath);

// The size loadPicture's picture has, in device-independent pixels, read from the file's
// header without decoding the picture; an invalid size when there is no such picture.
QSize pictureSize(const QString& resourcePath);

} // namespace beltsizer
