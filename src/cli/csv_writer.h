// SPDX-License-Identifier: GPL-3.0-or-later
// Writes CSV records with a given separator and line end, quoting a field only when it
// holds the separator, a quote or a line end (a quote is written as ""), and in the first
// record also a ",". Output is gathered and written in large pieces.
#pragma once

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

    void raw(std::string_view bytes) { buffer_ += bytes; }
    void field(std::string_view text);
    // A field known to need no quotes in any record but the first (a number, whose decimal
    // separator is never the file's separator), written without looking.
    void numberField(std::string_view text);
    // A quoted field written in pieces: its opening quote, its bytes, its closing quote.
    void openField();
    void quotedBytes(std::string_view bytes);
    void closeField() { buffer_ += '"'; }
    void endRecord();
    // Writes what is gathered; false when the stream failed.
    bool flush();
    // Drops what is gathered and not yet written (the rest of a run that is refused).
    void discard() { buffer_.clear(); }

private:
    std::ostream& out_;
    std::string buffer_;
    char separator_;
    bool crlf_;
    bool first_ = true;       // no field of the record written yet
    bool firstRecord_ = true; // no record ended yet
};

} // namespace beltsizer::cli
