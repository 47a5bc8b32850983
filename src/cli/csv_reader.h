// SPDX-License-Identifier: GPL-3.0-or-later
// A streaming reader of RFC 4180 records, as spreadsheets write them: an optional UTF-8
// byte-order mark, CRLF or LF line ends, fields separated by "," or ";" (the separator
// of the first line), quoted fields with "" for a quote and line ends inside.
//
// Memory is bounded by one record: a record longer than the limit is read to its end and
// given back without its fields, marked too long. It never fails on any bytes; a quote
// left open runs to the end of the input.
#pragma once

#include <cstddef>
#include <istream>
#include <string>
#include <vector>

namespace beltsizer::cli {

class CsvReader {
public:
    static constexpr std::size_t kDefaultRecordLimit = std::size_t{64} << 20;

    explicit CsvReader(std::istream& in, std::size_t recordLimit = kDefaultRecordLimit);

    // The next record into `fields` (reusing its strings); false at the end of the input.
    // A line with nothing on it gives one empty field.
    bool next(std::vector<std::string>& fields);

    // Facts of the last record read: the line it started on (from 1), whether it was
    // longer than the limit, whether it was a line with nothing on it.
    std::size_t line() const { return recordLine_; }
    bool tooLong() const { return tooLong_; }
    bool blank() const { return blank_; }

    // Facts of the file, known once the first record is read.
    char separator() const { return separator_; }
    bool byteOrderMark() const { return byteOrderMark_; }
    bool crlf() const { return crlf_; }
    // Whether the input could not be read (an I/O error, not the end of the input).
    bool readError() const { return readError_; }

private:
    static constexpr int kEnd = -1;

    bool fill();
    bool peekByte(std::size_t ahead, char& c);
    int get() {
        if (pos_ == end_ && !fill()) {
            return kEnd;
        }
        return static_cast<unsigned char>(buffer_[pos_++]);
    }
    int peek() {
        if (pos_ == end_ && !fill()) {
            return kEnd;
        }
        return static_cast<unsigned char>(buffer_[pos_]);
    }
    void startFile();
    char detectSeparator();
    void append(std::string& field, char c);
    std::size_t readRecord(std::vector<std::string>& fields, bool& anyQuote);
    bool readQuoted(int c, std::string& field);
    void endLine(int c);

    std::istream& in_;
    std::size_t recordLimit_;
    std::vector<char> buffer_;
    std::size_t pos_ = 0;
    std::size_t end_ = 0;
    bool eof_ = false;
    bool started_ = false;
    bool readError_ = false;

    char separator_ = ',';
    bool byteOrderMark_ = false;
    bool crlf_ = false;
    std::size_t line_ = 1;
    std::size_t recordLine_ = 0;
    std::size_t recordBytes_ = 0;
    bool tooLong_ = false;
    bool blank_ = false;
};

} // namespace beltsizer::cli
