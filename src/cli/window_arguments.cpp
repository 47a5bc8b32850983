// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/window_arguments.h"

#include <algorithm>
#include <array>

namespace beltsizer::cli {

namespace {

// The options of QGuiApplication and QApplication that take a value, given as the next
// argument or after "=".
constexpr std::array<std::string_view, 12> kWithValue{
    "-platform",        "-platformpluginpath", "-platformtheme", "-plugin",
    "-qwindowgeometry", "-qwindowicon",        "-qwindowtitle",  "-session",
    "-display",         "-geometry",           "-style",         "-stylesheet"};
// Those that take none.
constexpr std::array<std::string_view, 4> kWithoutValue{"-reverse", "-widgetcount", "-nograb",
                                                        "-dograb"};
// Those whose value may also come after "=".
constexpr std::array<std::string_view, 2> kEqualsToo{"-style", "-stylesheet"};
// Those whose value only comes after "=".
constexpr std::array<std::string_view, 3> kValueAfterEquals{"-qmljsdebugger", "-dialogs",
                                                            "-fontengine"};

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

// How many arguments the toolkit option at args[i] takes up (itself and its value), or 0
// when it is none.
std::size_t toolkitOptionLength(std::span<const std::string_view> args, std::size_t i) {
    const std::string_view arg = args[i];
    const auto eq = arg.find('=');
    const std::string_view name = arg.substr(0, eq);
    if (eq != std::string_view::npos) {
        return listed(kEqualsToo, name) || listed(kValueAfterEquals, name) ? 1 : 0;
    }
    if (listed(kWithoutValue, name)) {
        return 1;
    }
    if (listed(kWithValue, name) && i + 1 < args.size()) {
        return 2;
    }
    return 0;
}

bool isSet(const Environment& environment, const char* name) {
    const char* value = environment(name);
    return value != nullptr && *value != '\0';
}

} // namespace

bool startsWindows(std::span<const std::string_view> args) {
    for (std::size_t i = 0; i < args.size();) {
        const std::size_t length = toolkitOptionLength(args, i);
        if (length == 0) {
            return false;
        }
        i += length;
    }
    return true;
}

bool hasDisplay(std::span<const std::string_view> args, const Environment& environment) {
    if (isSet(environment, "DISPLAY") || isSet(environment, "WAYLAND_DISPLAY") ||
        isSet(environment, "QT_QPA_PLATFORM")) {
        return true;
    }
    // A value's "-platform" (a window title) is no option: only "-platform" or "-display"
    // read as an option, with a value after it, names a platform or an X display.
    for (std::size_t i = 0; i < args.size();) {
        const std::size_t length = toolkitOptionLength(args, i);
        if (length == 0) {
            return false;
        }
        if (length == 2 && (args[i] == "-platform" || args[i] == "-display")) {
            return true;
        }
        i += length;
    }
    return false;
}

std::string_view noDisplayMessage() {
    return "beltsizer: no display to open the window on (DISPLAY and WAYLAND_DISPLAY are not "
           "set); the command line sizes without one: see beltsizer --help";
}

} // namespace beltsizer::cli
