// SPDX-License-Identifier: GPL-3.0-or-later
// A strict check of a JSON text (RFC 8259): one value, nothing after it but white space,
// strings of well-formed UTF-8 without raw control characters, numbers in JSON's own
// grammar only (no "inf", "nan", "+1", ".5" or "01"). Used by the tests and the fuzzers
// on what the command line writes as JSON.
#pragma once

#include <cstddef>
#include <string_view>

namespace beltsizer::testing_json {

class StrictJson {
public:
    explicit StrictJson(std::string_view text) : s_(text) {}

    // Whether the whole text is one JSON value.
    bool valid() {
        at_ = 0;
        depth_ = 0;
        return value() && (space(), at_ == s_.size());
    }

private:
    static constexpr int kMostDepth = 256;

    bool more() const { return at_ < s_.size(); }
    char peek() const { return more() ? s_[at_] : '\0'; }
    bool take(char c) {
        if (peek() != c || !more()) {
            return false;
        }
        ++at_;
        return true;
    }
    void space() {
        while (more() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) {
            ++at_;
        }
    }
    bool word(std::string_view w) {
        if (s_.substr(at_, w.size()) != w) {
            return false;
        }
        at_ += w.size();
        return true;
    }
    bool digits() {
        const std::size_t start = at_;
        while (more() && peek() >= '0' && peek() <= '9') {
            ++at_;
        }
        return at_ > start;
    }
    bool number() {
        take('-');
        if (!take('0') && !(peek() >= '1' && peek() <= '9' && digits())) {
            return false;
        }
        if (take('.') && !digits()) {
            return false;
        }
        if (take('e') || take('E')) {
            if (!take('+')) {
                take('-');
            }
            return digits();
        }
        return true;
    }
    bool hex4() {
        for (int i = 0; i < 4; ++i) {
            const char c = peek();
            if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) {
                return false;
            }
            ++at_;
        }
        return true;
    }
    // One UTF-8 character of two bytes or more; the lead byte is at at_.
    bool utf8() {
        const auto u = [&](std::size_t i) {
            return at_ + i < s_.size() ? static_cast<unsigned char>(s_[at_ + i]) : 0u;
        };
        const unsigned lead = u(0);
        std::size_t n = 0;
        unsigned low = 0x80, high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) {
            n = 2;
        } else if (lead >= 0xE0 && lead <= 0xEF) {
            n = 3;
            low = lead == 0xE0 ? 0xA0 : 0x80;
            high = lead == 0xED ? 0x9F : 0xBF;
        } else if (lead >= 0xF0 && lead <= 0xF4) {
            n = 4;
            low = lead == 0xF0 ? 0x90 : 0x80;
            high = lead == 0xF4 ? 0x8F : 0xBF;
        } else {
            return false;
        }
        if (u(1) < low || u(1) > high) {
            return false;
        }
        for (std::size_t i = 2; i < n; ++i) {
            if (u(i) < 0x80 || u(i) > 0xBF) {
                return false;
            }
        }
        at_ += n;
        return true;
    }
    bool string() {
        if (!take('"')) {
            return false;
        }
        while (more()) {
            const auto c = static_cast<unsigned char>(peek());
            if (c == '"') {
                ++at_;
                return true;
            }
            if (c < 0x20) {
                return false;
            }
            if (c == '\\') {
                ++at_;
                const char e = peek();
                ++at_;
                if (e == 'u') {
                    if (!hex4()) {
                        return false;
                    }
                } else if (std::string_view("\"\\/bfnrt").find(e) == std::string_view::npos) {
                    return false;
                }
            } else if (c >= 0x80) {
                if (!utf8()) {
                    return false;
                }
            } else {
                ++at_;
            }
        }
        return false;
    }
    template <typename Item> bool sequence(char close, Item item) {
        space();
        if (take(close)) {
            return true;
        }
        do {
            space();
            if (!item()) {
                return false;
            }
            space();
        } while (take(','));
        return take(close);
    }
    bool value() {
        if (++depth_ > kMostDepth) {
            return false;
        }
        space();
        bool ok = false;
        switch (peek()) {
        case '{':
            ++at_;
            ok = sequence('}', [&] { return string() && (space(), take(':')) && value(); });
            break;
        case '[':
            ++at_;
            ok = sequence(']', [&] { return value(); });
            break;
        case '"':
            ok = string();
            break;
        case 't':
            ok = word("true");
            break;
        case 'f':
            ok = word("false");
            break;
        case 'n':
            ok = word("null");
            break;
        default:
            ok = number();
        }
        --depth_;
        return ok;
    }

    std::string_view s_;
    std::size_t at_ = 0;
    int depth_ = 0;
};

inline bool isStrictJson(std::string_view text) {
    return StrictJson(text).valid();
}

} // namespace beltsizer::testing_json
