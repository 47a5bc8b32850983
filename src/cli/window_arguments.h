// SPDX-License-Identifier: GPL-3.0-or-later
// The arguments that start the windows: none, or only options of the window toolkit
// (with their values). Anything else is for the command line, which says what is wrong
// with it, rather than being ignored by the toolkit while the windows open.
#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace beltsizer::cli {

// Whether every argument (without the program name) is a toolkit option that every
// application of the toolkit understands, as its documentation lists them: -platform,
// -style, -stylesheet, -display, -geometry, -reverse and the others, each with its value.
bool startsWindows(std::span<const std::string_view> args);

// The environment as `getenv` reads it; nullptr for a variable that is not set.
using Environment = std::function<const char*(const char*)>;

// Whether the windows have somewhere to open: an X or Wayland display (-display or the
// environment), or a platform chosen by -platform or QT_QPA_PLATFORM (such as offscreen). Without
// one the toolkit would abort.
bool hasDisplay(std::span<const std::string_view> args, const Environment& environment);

// What the program says when there is no display, in one line.
std::string_view noDisplayMessage();

} // namespace beltsizer::cli
