// SPDX-License-Identifier: GPL-3.0-or-later
// Shared by the engine tests.
#pragma once

#include <functional>
#include <string>

namespace beltsizer {

// The message of the failure of kind E that f raises, or a marker when f succeeds.
template <class E> std::string failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const E& e) {
        return e.what();
    }
    return "<no failure>";
}

} // namespace beltsizer
