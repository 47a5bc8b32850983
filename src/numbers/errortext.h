// SPDX-License-Identifier: GPL-3.0-or-later
// The text the error box shows for a failure's message, for output without the window
// (the command line writes it where the window would show the box).
#pragma once

#include <string>
#include <string_view>

namespace beltsizer {

// Appends "." when the message is non-empty and its last character sorts after "." (a
// letter, a digit, ":"); a message ending in ".", a space or a closing quote stays as it
// is. The last byte decides: every byte of a multi-byte UTF-8 character sorts after ".",
// as the character itself does.
std::string errorBoxMessage(std::string_view message);

} // namespace beltsizer
