// Pictures of the windows, embedded as resources and decoded here: JPEGs by our own
// libjpeg-turbo decoder (no image plugin needed), bitmaps and PNGs by Qt itself.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QPixmap>
#include <QSize>
#include <QString>

namespace beltsizer {

// Decodes a JPEG held in memory; a null image when the data is not a JPEG.
QImage decodeJpeg(const QByteArray& data);

// Loads an embedded picture by resource path (":/main/schematic.jpg"). When a
// "name@2x.ext" twin exists and the screen scale is above 1, the twin is used with a
// device pixel ratio of 2. With `transparent`, every pixel of the colour of the
// bottom-left pixel becomes transparent (the bitmap's transparent colour).
// Pictures are decoded once and cached.
QPixmap loadPicture(const QString& resourcePath, bool transparent = false);

// The size loadPicture's picture has, in device-independent pixels, read from the file's
// header without decoding the picture; an invalid size when there is no such picture.
QSize pictureSize(const QString& resourcePath);

} // namespace beltsizer
