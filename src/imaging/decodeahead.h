// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QImage>
#include <QString>

#include <optional>

namespace beltsizer {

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

// The picture decoded ahead from the file `path`, waiting until it is ready; nothing when
// it was never asked for (or has been taken).
std::optional<QImage> takeDecodedAhead(const QString& path);

} // namespace beltsizer
