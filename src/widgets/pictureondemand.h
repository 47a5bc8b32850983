// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPixmap>
#include <QString>

namespace beltsizer {

// An embedded picture a control shows: named at once (which lets it be decoded ahead, see
// DecodeAhead), decoded through loadPicture when first needed, so the windows not shown
// at start-up cost neither decoding time nor memory until they are.
class PictureOnDemand {
public:
    void set(const QString& resourcePath, bool transparent = false);
    const QString& path() const { return path_; }
    bool transparent() const { return transparent_; }
    bool decoded() const { return decoded_; }
    const QPixmap& pixmap() const;

private:
    QString path_;
    bool transparent_ = false;
    mutable QPixmap pixmap_;
    mutable bool decoded_ = true; // pixmap_ holds the picture of path_
};

} // namespace beltsizer
