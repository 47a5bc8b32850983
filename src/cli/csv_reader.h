// SPDX-License-Identifier: GPL-3.0-or-later
// A streaming reader of RFC 4180 records, as spreadsheets write them: an optional UTF-8
// byte-order mark, CRLF or LF line ends, fields separated by "," or ";" (the separator
// of the first line), quoted fields with "" for a quote and line ends inside.
//
// Memory is bounded by one record: a record longer than the limit is given back as far as
// the limit, marked too long, and the rest of it is passed on piece by piece (drain).
// A quote that is still open at the end of the input is never closed: reading stops there
// and says where the quote opened, since everything after it would otherwise be one field.
// A quoted part still open when its record passes the limit (or longer than the limit
// itself, while a record is drained) can be neither kept nor passed on whole: it is read on
// without keeping it to see whether it closes, and reading stops there, at a quote never
// closed or at a record too long to read (quotedTooLong).
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace beltsizer::cli {

class CsvReader {
public:
    static constexpr std::size_t kDefaultRecordLimit = std::size_t{64} << 20;

    explicit CsvReader(std::istream& in, std::size_t recordLimit = kDefaultRecordLimit);

    // The next record into `fields` (reusing its strings); false at the end of the input
    // or at a quote never closed. A line with nothing on it gives one empty field. For a
    // record longer than the limit, the fields as far as the limit (the last one cut).
    bool next(std::vector<std::string>& fields);

    // The rest of a record longer than the limit, from where next() stopped: bytes of the
    // current field, or (newField) the start of the next one with its first bytes. Not
    // called, the rest is skipped by the next next().
    using Spill = std::function<void(std::string_view bytes, bool newField)>;
    void drain(const Spill& spill);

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
    // Whether reading stopped at a quote never closed, and the line it opened on.
    bool unclosedQuote() const { return unclosedQuote_; }
    std::size_t quoteLine() const { return quoteLine_; }
    // Whether reading stopped at the record line() starts, whose quoted part closes only
    // past the limit.
    bool quotedTooLong() const { return quotedTooLong_; }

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
    void scan();
    void byte(char c);
    void plainRun();
    void startField();
    bool readQuoted(int c);
    void endLine(int c);
    void flushSpill();
    void skimQuoted();
    bool stopped() const { return unclosedQuote_ || quotedTooLong_; }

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
    bool unclosedQuote_ = false;
    std::size_t quoteLine_ = 0;
    bool quotedTooLong_ = false;

    // Where the reading of the current record stands.
    bool recordDone_ = true;
    bool quoted_ = false;    // inside a quoted part
    bool fieldStart_ = true; // nothing of the current field read yet
    bool anyQuote_ = false;
    std::size_t quoteBytes_ = 0; // bytes of the open quoted part
    // Storing into fields_ (next) or passing on to spill_ (drain).
    std::vector<std::string>* fields_ = nullptr;
    std::size_t count_ = 0;
    std::string* field_ = nullptr;
    const Spill* spill_ = nullptr;
    std::string spilled_;
    bool spillNewField_ = false;
};

} // namespace beltsizer::cli
