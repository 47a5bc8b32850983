// SPDX-License-Identifier: GPL-3.0-or-later
// A strict check of a JSON text (RFC 8259), for the tests and the fuzzers on what the
// command line writes as JSON: one value, nothing after it but white space, strings of
// well-formed UTF-8 without raw control characters, numbers in JSON's own grammar only (no
// "inf", "nan", "+1", ".5" or "01") and within a double's range, no comments.
#pragma once

#include <nlohmann/json.hpp>

#include <string_view>

namespace beltsizer::testing_json {

inline bool isStrictJson(std::string_view text) {
    return nlohmann::json::accept(text);
}

} // namespace beltsizer::testing_json
