// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/csv_writer.h"

#include <algorithm>

namespace beltsizer::cli {

namespace {

constexpr std::size_t kFlushSize = std::size_t{256} << 10;

} // namespace

CsvWriter::CsvWriter(std::ostream& out, char separator, bool crlf)
    : out_(out), separator_(separator), crlf_(crlf) {
    buffer_.reserve(kFlushSize + 1024);
}

CsvWriter::~CsvWriter() {
    flush();
}

void CsvWriter::field(std::string_view text) {
    if (!first_) {
        buffer_ += separator_;
    }
    first_ = false;
    // A reader finds the separator from the first line: a "," there outside quotes would
    // make it take "," for the separator of a file separated by ";".
    const char comma = firstRecord_ ? ',' : separator_;
    // One pass over the text (find_first_of searches the set once per character).
    const bool plain = std::none_of(text.begin(), text.end(), [&](char c) {
        return c == separator_ || c == comma || c == '"' || c == '\r' || c == '\n';
    });
    if (plain) {
        buffer_ += text;
        return;
    }
    buffer_ += '"';
    quotedBytes(text);
    buffer_ += '"';
}

void CsvWriter::numberField(std::string_view text) {
    if (firstRecord_) {
        field(text);
        return;
    }
    if (!first_) {
        buffer_ += separator_;
    }
    first_ = false;
    buffer_ += text;
}

void CsvWriter::openField() {
    if (!first_) {
        buffer_ += separator_;
    }
    first_ = false;
    buffer_ += '"';
}

void CsvWriter::quotedBytes(std::string_view bytes) {
    for (const char c : bytes) {
        if (c == '"') {
            buffer_ += '"';
        }
        buffer_ += c;
    }
    if (buffer_.size() >= kFlushSize) {
        flush();
    }
}

void CsvWriter::endRecord() {
    buffer_ += crlf_ ? "\r\n" : "\n";
    first_ = true;
    firstRecord_ = false;
    if (buffer_.size() >= kFlushSize) {
        flush();
    }
}

bool CsvWriter::flush() {
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
    return static_cast<bool>(out_);
}

} // namespace beltsizer::cli
