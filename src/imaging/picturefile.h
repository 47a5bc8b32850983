// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

namespace beltsizer {

// The file that serves a picture on this screen: when a "name@2x.ext" twin exists and
// the screen scale is above 1, the twin, with a device pixel ratio of 2.
struct ScreenFile {
    QString path;
    qreal ratio = 1.0;
};
ScreenFile screenFile(const QString& resourcePath);

// A file's bytes. An embedded file stored uncompressed is used where it lies, not copied.
QByteArray pictureFileBytes(const QString& path);

// Decodes a picture file by our decoders (JPEG, bitmap, PNG). Qt's image readers are
// used only for a file none of ours takes: they scan the image plugins on first use,
// which costs the start-up several milliseconds. A null image when there is no such file.
QImage decodePictureFile(const QString& path);

// Whether the picture has no see-through pixel by its kind (a JPEG or a bitmap), before
// any transparent colour is applied.
bool pictureIsOpaque(const QString& resourcePath);

// The size the picture for this screen has, in device-independent pixels, read from the
// file's header without decoding the picture; an invalid size when there is no such
// picture.
QSize pictureSize(const QString& resourcePath);

} // namespace beltsizer
