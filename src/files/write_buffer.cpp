// SPDX-License-Identifier: GPL-3.0-or-later
#include "files/write_buffer.h"

namespace beltsizer::files {

namespace {

// Gathers small writes in one 64 KiB block and passes it to the sink when it is full, on a flush,
// or ahead of a piece too large for the room left; after a refusal, drain fails without calling
// the sink.
constexpr std::size_t kBlock = 64 * 1024;

} // namespace

WriteBuffer::WriteBuffer(std::function<bool(std::string_view)> sink)
    : sink_(std::move(sink)), block_(kBlock) {
    setp(block_.data(), block_.data() + block_.size());
}

bool WriteBuffer::drain() {
    if (failed_) {
        return false;
    }
    const std::string_view pending(pbase(), static_cast<std::size_t>(pptr() - pbase()));
    // Resetting the put area moves pointers only, so `pending` still covers the bytes the sink is
    // about to read.
    setp(block_.data(), block_.data() + block_.size());
    if (!pending.empty() && !sink_(pending)) {
        failed_ = true;
    }
    return !failed_;
}

WriteBuffer::int_type WriteBuffer::overflow(int_type c) {
    if (!drain()) {
        return traits_type::eof();
    }
    if (!traits_type::eq_int_type(c, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(c);
        pbump(1);
    }
    // A call with eof only empties the block; not_eof turns it into another value, since returning
    // eof would mean failure.
    return traits_type::not_eof(c);
}

std::streamsize WriteBuffer::xsputn(const char* s, std::streamsize n) {
    const auto room = epptr() - pptr();
    if (n <= room) {
        traits_type::copy(pptr(), s, static_cast<std::size_t>(n));
        pbump(static_cast<int>(n));
        return n;
    }
    // Larger than the room left: the block goes first, then the text in one piece.
    if (!drain() || !sink_(std::string_view(s, static_cast<std::size_t>(n)))) {
        failed_ = true;
        return 0;
    }
    return n;
}

int WriteBuffer::sync() {
    return drain() ? 0 : -1;
}

} // namespace beltsizer::files
