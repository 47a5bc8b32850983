// SPDX-License-Identifier: GPL-3.0-or-later
// Writes CSV records with a given separator and line end, quoting a field only when it
// holds the separator, a quote or a line end (a quote is written as ""). Output is
// gathered and written in large pieces.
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
    void endRecord();
    // Writes what is gathered; false when the stream failed.
    bool flush();

private:
    std::ostream& out_;
    std::string buffer_;
    char separator_;
    bool crlf_;
    bool first_ = true;
};

} // namespace beltsizer::cli
