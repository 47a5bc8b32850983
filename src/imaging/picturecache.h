// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

namespace beltsizer {

// Loads an embedded picture by resource path (":/main/schematic.jpg"), the "@2x" twin on
// a scaled screen (see screenFile). With `transparent`, every pixel of the colour of the
// bottom-left pixel becomes transparent (the bitmap's transparent colour). Pictures are
// decoded once (or ahead, see DecodeAhead) and cached.
QPixmap loadPicture(const QString& resourcePath, bool transparent = false);

// Whether the picture of the file `path` is in the cache, in either variant.
bool pictureCached(const QString& path);

} // namespace beltsizer
