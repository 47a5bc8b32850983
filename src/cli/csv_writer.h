// SPDX-License-Identifier: GPL-3.0-or-later
// Writes CSV records with a given separator and line end, quoting a field only when it
// holds the separator, a quote or a line end (a quote is written as ""), and in the first
// record also a ",". Output is gathered and written in large pieces.
#pragma once

#include <cstring>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>

namespace beltsizer::cli {

class CsvWriter {
public:
    CsvWriter(std::ostream& out, char separator, bool crlf);
    ~CsvWriter();
    CsvWriter(const CsvWriter&) = delete;
    CsvWriter& operator=(const CsvWriter&) = delete;

    void raw(std::string_view bytes) { put(bytes); }
    void field(std::string_view text);
    // A field known to need no quotes in any record but the first (a number, whose decimal
    // separator is never the file's separator), written without looking.
    void numberField(std::string_view text);
    // A quoted field written in pieces: its opening quote, its bytes, its closing quote.
    void openField();
    void quotedBytes(std::string_view bytes);
    void closeField() { put('"'); }
    void endRecord();
    // Writes what is gathered; false when the stream failed.
    bool flush();
    // Whether the stream has failed: nothing written from now on reaches it.
    bool failed() const { return !out_; }
    // Drops what is gathered and not yet written (the rest of a run that is refused).
    void discard() { size_ = 0; }

private:
    // The gathered output in a plain array: a list writes some fifty fields per row, and
    // std::string's appends cost several times the copy itself.
    void put(std::string_view bytes) {
        if (bytes.empty()) {
            return; // an empty view may have no data at all, which memcpy must not be given
        }
        if (bytes.size() > capacity_ - size_) {
            grow(bytes.size());
        }
        std::memcpy(data_.get() + size_, bytes.data(), bytes.size());
        size_ += bytes.size();
    }
    void put(char c) {
        if (size_ == capacity_) {
            grow(1);
        }
        data_[size_++] = c;
    }
    void grow(std::size_t more);
    // The separator before every field but a record's first.
    void separate() {
        if (!first_) {
            put(separator_);
        }
        first_ = false;
    }

    std::ostream& out_;
    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    char separator_;
    bool crlf_;
    bool first_ = true;       // no field of the record written yet
    bool firstRecord_ = true; // no record ended yet
};

} // namespace beltsizer::cli
