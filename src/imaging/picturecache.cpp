// SPDX-License-Identifier: GPL-3.0-or-later
#include "imaging/picturecache.h"

#include "imaging/decodeahead.h"
#include "imaging/picturefile.h"

#include <QHash>
#include <QImage>
#include <QRgb>

#include <optional>

namespace beltsizer {

namespace {

// Every pixel of the bottom-left pixel's colour becomes fully transparent.
QImage withTransparentColour(QImage image) {
    // A null image has height 0, so the key pixel below would be looked up in row -1.
    if (image.isNull())
        return image;
    image.convertTo(QImage::Format_ARGB32); // in place: the same depth
    // The key is read before the loop, which clears that very pixel when it reaches the last row.
    // The comparison is exact, so a slightly different shade stays opaque.
    const QRgb key = image.pixel(0, image.height() - 1);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if (line[x] == key)
                line[x] = qRgba(0, 0, 0, 0);
        }
    }
    return image;
}

// Created on first use. There is no lock, so the functions that use it have to be called from one
// thread.
QHash<QString, QPixmap>& pixmapCache() {
    static QHash<QString, QPixmap> cache;
    return cache;
}

// The suffix keeps the two variants of one file apart, as both may be cached at once.
QString cacheKey(const QString& path, bool transparent) {
    return path + (transparent ? QLatin1String("|t") : QLatin1String("|o"));
}

} // namespace

bool pictureCached(const QString& path) {
    return pixmapCache().contains(cacheKey(path, false)) ||
           pixmapCache().contains(cacheKey(path, true));
}

QPixmap loadPicture(const QString& resourcePath, bool transparent) {
    const auto [path, ratio] = screenFile(resourcePath);

    QHash<QString, QPixmap>& cache = pixmapCache();
    const QString key = cacheKey(path, transparent);
    const auto found = cache.constFind(key);
    if (found != cache.constEnd())
        return *found;

    // This waits if the picture is still being decoded. A picture can be taken only once, so
    // asking later for the other variant decodes the file again.
    std::optional<QImage> ahead = takeDecodedAhead(path);
    QImage image = ahead.has_value() ? std::move(*ahead) : decodePictureFile(path);
    if (transparent)
        image = withTransparentColour(std::move(image));
    // Handed over, not copied: the decoded picture becomes the pixmap's own.
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    // The ratio is set before the pixmap is stored, so later hits carry it too. A null picture is
    // stored as well, and a missing file is therefore not tried again.
    pixmap.setDevicePixelRatio(ratio);
    cache.insert(key, pixmap);
    return pixmap;
}

} // namespace beltsizer
