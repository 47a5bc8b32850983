// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/csv_writer.h"

#include <algorithm>

namespace beltsizer::cli {

namespace {

constexpr std::size_t kFlushSize = std::size_t{256} << 10;

} // namespace

CsvWriter::CsvWriter(std::ostream& out, char separator, bool crlf)
    : out_(out), separator_(separator), crlf_(crlf) {
    grow(kFlushSize + 1024);
}

CsvWriter::~CsvWriter() {
    flush();
}

void CsvWriter::grow(std::size_t more) {
    const std::size_t capacity = std::max(capacity_ * 2, size_ + more);
    auto data = std::make_unique_for_overwrite<char[]>(capacity);
    if (size_ != 0) {
        std::memcpy(data.get(), data_.get(), size_);
    }
    data_ = std::move(data);
    capacity_ = capacity;
}

void CsvWriter::field(std::string_view text) {
    separate();
    // A reader finds the separator from the first line: a "," there outside quotes would
    // make it take "," for the separator of a file separated by ";".
    const char comma = firstRecord_ ? ',' : separator_;
    // One pass over the text (find_first_of searches the set once per character).
    const bool plain = std::none_of(text.begin(), text.end(), [&](char c) {
        return c == separator_ || c == comma || c == '"' || c == '\r' || c == '\n';
    });
    if (plain) {
        put(text);
        return;
    }
    put('"');
    quotedBytes(text);
    put('"');
}

void CsvWriter::numberField(std::string_view text) {
    if (firstRecord_) {
        field(text);
        return;
    }
    separate();
    put(text);
}

void CsvWriter::openField() {
    separate();
    put('"');
}

void CsvWriter::quotedBytes(std::string_view bytes) {
    for (const char c : bytes) {
        if (c == '"') {
            put('"');
        }
        put(c);
    }
    if (size_ >= kFlushSize) {
        flush();
    }
}

void CsvWriter::endRecord() {
    put(crlf_ ? std::string_view("\r\n") : std::string_view("\n"));
    first_ = true;
    firstRecord_ = false;
    if (size_ >= kFlushSize) {
        flush();
    }
}

bool CsvWriter::flush() {
    out_.write(data_.get(), static_cast<std::streamsize>(size_));
    size_ = 0;
    return static_cast<bool>(out_);
}

} // namespace beltsizer::cli
