// SPDX-License-Identifier: GPL-3.0-or-later
// A text of the user's as the command line quotes it in a message: never longer than a
// line, whatever was given (a field of a list can be megabytes), on one line, and with a
// NUL byte visible instead of ending the text where a terminal shows it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace beltsizer::cli {

// The most characters a shown text has, "…" included.
inline constexpr std::size_t kShownTextLimit = 60;

// `text` with each NUL as "\0", a line end or tab as "\n", "\r", "\t" and any other
// control byte as "\xNN"; when that is longer than kShownTextLimit characters (UTF-8
// characters; a byte that is not one counts as one), its start and end with "…" between
// them. Never splits a character or an escape.
std::string shownText(std::string_view text);

// How many bytes the well-formed UTF-8 character at `at` has (1 to 4); 0 where the bytes
// there are not one.
std::size_t utf8SequenceAt(std::string_view text, std::size_t at);

// `s` without the spaces at its ends, as fields and option values are read.
std::string_view trimmed(std::string_view s);

// `text` with its control bytes escaped as shownText escapes them, whole however long: a
// file's name, which the user must find from the message, or a message that holds one.
std::string escapedText(std::string_view text);

// A file's name as a message names it: escaped, and '' for an empty name (which would leave
// nothing before the message's colon).
std::string shownFileName(std::string_view name);

// shownText in single quotes: "'<text>'".
std::string quotedText(std::string_view text);

} // namespace beltsizer::cli
