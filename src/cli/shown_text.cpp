// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/shown_text.h"

#include <algorithm>

namespace beltsizer::cli {

namespace {

constexpr std::string_view kEllipsis = "\u2026";

bool continuation(unsigned char c) {
    return (c & 0xC0) == 0x80;
}

} // namespace

std::size_t utf8SequenceAt(std::string_view text, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    // The second byte's range excludes overlong forms, surrogates and values past U+10FFFF.
    unsigned char low = 0x80, high = 0xBF;
    std::size_t n = 0;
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
        return 0;
    }
    if (at + n > text.size() || byte(1) < low || byte(1) > high) {
        return 0;
    }
    for (std::size_t i = 2; i < n; ++i) {
        if (!continuation(byte(i))) {
            return 0;
        }
    }
    return n;
}

namespace {

// The bytes of the character at `at`: a whole UTF-8 sequence, or one byte.
std::size_t characterAt(std::string_view text, std::size_t at) {
    return std::max<std::size_t>(utf8SequenceAt(text, at), 1);
}

// Where the character that ends just before `end` starts.
std::size_t characterBefore(std::string_view text, std::size_t end) {
    std::size_t start = end - 1;
    for (std::size_t back = 0;
         back < 3 && start > 0 && continuation(static_cast<unsigned char>(text[start])); ++back) {
        --start;
    }
    return characterAt(text, start) == end - start ? start : end - 1;
}

// How a character is shown: a control character (a NUL, a line end) as an escape, so that a
// message stays one line and shows every byte; any other as it is.
std::string_view escapeOf(std::string_view character, char (&hex)[5]) {
    if (character.size() != 1) {
        return character;
    }
    const auto c = static_cast<unsigned char>(character[0]);
    switch (c) {
    case '\0':
        return "\\0";
    case '\n':
        return "\\n";
    case '\r':
        return "\\r";
    case '\t':
        return "\\t";
    default:
        break;
    }
    if (c >= 0x20 && c != 0x7f) {
        return character;
    }
    constexpr char kDigits[] = "0123456789abcdef";
    hex[0] = '\\';
    hex[1] = 'x';
    hex[2] = kDigits[c >> 4];
    hex[3] = kDigits[c & 0xf];
    hex[4] = '\0';
    return {hex, 4};
}

// How many characters a character is shown as.
std::size_t shownWidth(std::string_view character) {
    char hex[5];
    const std::string_view shown = escapeOf(character, hex);
    return shown == character ? 1 : shown.size();
}

void appendShown(std::string& out, std::string_view part) {
    char hex[5];
    for (std::size_t at = 0; at < part.size();) {
        const std::size_t n = characterAt(part, at);
        out += escapeOf(part.substr(at, n), hex);
        at += n;
    }
}

// The bytes at the start of `text` shown in at most `width` characters.
std::size_t headBytes(std::string_view text, std::size_t width) {
    std::size_t at = 0;
    for (std::size_t used = 0; at < text.size();) {
        const std::size_t n = characterAt(text, at);
        used += shownWidth(text.substr(at, n));
        if (used > width) {
            break;
        }
        at += n;
    }
    return at;
}

// Where the bytes at the end of `text` shown in at most `width` characters start.
std::size_t tailStart(std::string_view text, std::size_t width, std::size_t floor) {
    std::size_t at = text.size();
    for (std::size_t used = 0; at > floor;) {
        const std::size_t start = characterBefore(text, at);
        used += shownWidth(text.substr(start, at - start));
        if (used > width || start < floor) {
            break;
        }
        at = start;
    }
    return at;
}

} // namespace

std::string shownText(std::string_view text) {
    const std::size_t head = headBytes(text, kShownTextLimit);
    std::string out;
    if (head == text.size()) {
        appendShown(out, text);
        return out;
    }
    // Half the room before the cut, the rest after it.
    const std::size_t room = kShownTextLimit - 1;
    const std::size_t front = headBytes(text, room / 2 + room % 2);
    const std::size_t back = tailStart(text, room / 2, front);
    appendShown(out, text.substr(0, front));
    out += kEllipsis;
    appendShown(out, text.substr(back));
    return out;
}

std::string escapedText(std::string_view text) {
    std::string out;
    appendShown(out, text);
    return out;
}

std::string shownFileName(std::string_view name) {
    return name.empty() ? std::string("''") : escapedText(name);
}

std::string quotedText(std::string_view text) {
    std::string out = "'";
    out += shownText(text);
    out += '\'';
    return out;
}

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

} // namespace beltsizer::cli
