// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QPalette>

namespace beltsizer {

// The palette the windows are drawn in, on any desktop: the light palette of the
// application's style, every colour of it fixed. The windows are a skin whose pictures
// were drawn for dark text on light fields and buttons; a dark desktop colour scheme
// would darken the fields, the lists and the buttons around light pictures and leave
// dark captions on dark faces. The error box keeps the desktop's colours.
QPalette skinPalette();

} // namespace beltsizer
