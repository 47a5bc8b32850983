// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

namespace beltsizer {

// Pictures larger than this on a side are refused: none of ours comes near it, and it
// keeps every size computation of the decoders far from overflowing.
constexpr qint64 kLargestPictureSide = 1 << 14;

} // namespace beltsizer
