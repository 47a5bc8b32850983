// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/pictureondemand.h"

#include "imaging/decodeahead.h"
#include "imaging/picturecache.h"

namespace beltsizer {

void PictureOnDemand::set(const QString& resourcePath, bool transparent) {
    path_ = resourcePath;
    transparent_ = transparent;
    pixmap_ = QPixmap();
    // With an empty path there is nothing to load: pixmap() returns the null pixmap.
    decoded_ = path_.isEmpty();
    pictureWanted(path_);
}

const QPixmap& PictureOnDemand::pixmap() const {
    if (!decoded_) {
        pixmap_ = loadPicture(path_, transparent_);
        // Set even when the pixmap is null, so a failed load isn't repeated at each paint.
        decoded_ = true;
    }
    return pixmap_;
}

} // namespace beltsizer
