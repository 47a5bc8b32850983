// SPDX-License-Identifier: GPL-3.0-or-later
// The shortest text that reads back to a double, exactly as std::to_chars(first, last, x)
// writes it, in a fraction of its time: a list of duties writes some thirty of these
// figures per row, and they were most of its cost.
#pragma once

namespace beltsizer::cli {

// The room the writer needs: the longest text is 24 characters ("-", 17 digits, ".",
// "e-308"), but the digits are moved in blocks of a fixed size, which cost a few moves
// where a copy of the exact length costs a call.
inline constexpr int kShortestDoubleMax = 48;

// Writes x from `first` (room for kShortestDoubleMax characters) and returns the end.
char* writeShortestDouble(char* first, double x);
// The same with `decimal` as the decimal separator.
char* writeShortestDouble(char* first, double x, char32_t decimal);

} // namespace beltsizer::cli
