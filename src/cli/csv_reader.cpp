// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/csv_reader.h"

#include <algorithm>
#include <cstring>

namespace beltsizer::cli {

namespace {

constexpr std::size_t kChunk = std::size_t{64} << 10;
// How far the first line is looked at for its separator.
constexpr std::size_t kSeparatorLookahead = std::size_t{1} << 20;

// The next field of a record, emptied: one of the strings of the last record when there is
// one, so that reading a file does not allocate for every field.
std::string& reuseField(std::vector<std::string>& fields, std::size_t& count) {
    if (count == fields.size()) {
        fields.emplace_back();
    }
    std::string& field = fields[count++];
    field.clear();
    return field;
}

} // namespace

CsvReader::CsvReader(std::istream& in, std::size_t recordLimit)
    : in_(in), recordLimit_(recordLimit) {}

// Moves the unread bytes to the front and reads one more chunk behind them; false when
// nothing more came.
bool CsvReader::fill() {
    if (eof_) {
        return false;
    }
    if (pos_ != 0) {
        std::memmove(buffer_.data(), buffer_.data() + pos_, end_ - pos_);
        end_ -= pos_;
        pos_ = 0;
    }
    if (buffer_.size() < end_ + kChunk) {
        buffer_.resize(end_ + kChunk);
    }
    in_.read(buffer_.data() + end_, static_cast<std::streamsize>(kChunk));
    const auto got = static_cast<std::size_t>(in_.gcount());
    end_ += got;
    if (got == 0) {
        eof_ = true;
        readError_ = in_.bad();
    }
    return got != 0;
}

bool CsvReader::peekByte(std::size_t ahead, char& c) {
    while (end_ - pos_ <= ahead) {
        if (!fill()) {
            return false;
        }
    }
    c = buffer_[pos_ + ahead];
    return true;
}

// The byte-order mark is dropped; the separator is ";" when the first line has a ";" and
// no "," outside quotes (what spreadsheets write where the decimal separator is ","),
// "," otherwise.
void CsvReader::startFile() {
    started_ = true;
    char c0 = 0, c1 = 0, c2 = 0;
    if (peekByte(0, c0) && peekByte(1, c1) && peekByte(2, c2) && c0 == '\xEF' && c1 == '\xBB' &&
        c2 == '\xBF') {
        byteOrderMark_ = true;
        pos_ += 3;
    }
    separator_ = detectSeparator();
}

char CsvReader::detectSeparator() {
    bool quoted = false;
    bool comma = false;
    bool semicolon = false;
    char c = 0;
    for (std::size_t i = 0; i < kSeparatorLookahead && peekByte(i, c); ++i) {
        if (c == '"') {
            quoted = !quoted;
        } else if (!quoted && (c == '\n' || c == '\r')) {
            break;
        } else if (!quoted && c == ',') {
            comma = true;
        } else if (!quoted && c == ';') {
            semicolon = true;
        }
    }
    return semicolon && !comma ? ';' : ',';
}

// One byte of a field (a quoted one's too). Storing, the byte that passes the limit stops
// the reading of the record (it is the first byte the drain gives), and a quoted part open
// then is skimmed to its end. Draining, a quoted part is skimmed when it outgrows the limit.
void CsvReader::byte(char c) {
    ++recordBytes_;
    if (quoted_) {
        ++quoteBytes_;
    }
    if (spill_ == nullptr) {
        if (recordBytes_ <= recordLimit_) {
            field_->push_back(c);
            return;
        }
        tooLong_ = true;
        if (quoted_) {
            skimQuoted();
            return;
        }
    } else if (quoted_ && quoteBytes_ > recordLimit_) {
        skimQuoted();
        return;
    }
    spilled_.push_back(c);
    if (spilled_.size() >= kChunk) {
        flushSpill();
    }
}

// Reads the rest of the open quoted part without keeping it, to tell a quote never closed
// from a record too long: either stops the reading.
void CsvReader::skimQuoted() {
    for (int c = get(); c != kEnd; c = get()) {
        if (c == '\n') {
            ++line_;
        } else if (c == '"') {
            if (peek() != '"') {
                quoted_ = false;
                quotedTooLong_ = true;
                return;
            }
            get(); // "" is a quote inside
        }
    }
    unclosedQuote_ = true;
}

// The bytes after an unquoted byte up to the next one that means something (a separator,
// a line end, a quote) or the limit, stored at once: byte() for each of them does the same
// a dozen times slower. What stops the run is read by scan() as before.
void CsvReader::plainRun() {
    if (spill_ != nullptr || tooLong_) {
        return;
    }
    const char* const start = buffer_.data() + pos_;
    const std::size_t room =
        std::min(end_ - pos_, recordLimit_ - std::min(recordLimit_, recordBytes_));
    std::size_t run = 0;
    while (run < room) {
        const char c = start[run];
        if (c == separator_ || c == '\n' || c == '\r' || c == '"') {
            break;
        }
        ++run;
    }
    field_->append(start, run);
    recordBytes_ += run;
    pos_ += run;
}

void CsvReader::startField() {
    if (spill_ == nullptr) {
        field_ = &reuseField(*fields_, count_);
        return;
    }
    flushSpill();
    spillNewField_ = true;
}

void CsvReader::flushSpill() {
    if (spill_ != nullptr && *spill_ && (!spilled_.empty() || spillNewField_)) {
        (*spill_)(spilled_, spillNewField_);
    }
    spilled_.clear();
    spillNewField_ = false;
}

bool CsvReader::next(std::vector<std::string>& fields) {
    if (!started_) {
        startFile();
    }
    if (!recordDone_) {
        drain(Spill());
    }
    if (stopped() || peek() == kEnd) {
        return false;
    }
    recordLine_ = line_;
    recordBytes_ = 0;
    tooLong_ = false;
    anyQuote_ = false;
    quoted_ = false;
    fieldStart_ = true;
    recordDone_ = false;
    fields_ = &fields;
    count_ = 0;
    field_ = &reuseField(fields, count_);
    spill_ = nullptr;
    scan();
    fields.resize(count_);
    blank_ = count_ == 1 && recordBytes_ == 0 && !anyQuote_;
    return !stopped();
}

void CsvReader::drain(const Spill& spill) {
    if (recordDone_ || stopped()) {
        return;
    }
    spill_ = &spill;
    flushSpill(); // the byte that passed the limit
    scan();
    flushSpill();
    spill_ = nullptr;
}

// Reads the current record on to its line end (which it reads too) or the end of the
// input; storing, it stops where the record passes the limit. A quote opens a quoted part
// only at the start of a field; elsewhere it is an ordinary byte.
void CsvReader::scan() {
    const int sep = static_cast<unsigned char>(separator_);
    for (int c = get(); c != kEnd; c = get()) {
        if (quoted_) {
            quoted_ = readQuoted(c);
        } else if (c == sep) {
            startField();
            fieldStart_ = true;
            continue;
        } else if (c == '\n' || c == '\r') {
            endLine(c);
            recordDone_ = true;
            return;
        } else if (c == '"' && fieldStart_) {
            quoted_ = true;
            anyQuote_ = true;
            quoteLine_ = line_;
            quoteBytes_ = 0;
        } else {
            byte(static_cast<char>(c));
            plainRun();
        }
        fieldStart_ = false;
        if (stopped() || (tooLong_ && spill_ == nullptr)) {
            return;
        }
    }
    unclosedQuote_ = quoted_;
    recordDone_ = true;
}

// One byte `c` inside a quoted part, line ends included; whether the part goes on.
bool CsvReader::readQuoted(int c) {
    if (c != '"') {
        if (c == '\n') {
            ++line_;
        }
        byte(static_cast<char>(c));
        return true;
    }
    // "" is one quote; any other quote ends the quoted part.
    if (peek() == '"') {
        get();
        byte('"');
        return true;
    }
    return false;
}

// "\r\n", "\n" or a lone "\r" (`c` is its first byte) ends the record; the first record's
// line end is the one the results are written with.
void CsvReader::endLine(int c) {
    const bool crlf = c == '\r' && peek() == '\n';
    if (crlf) {
        get();
    }
    if (recordLine_ == 1) {
        crlf_ = crlf;
    }
    ++line_;
}

} // namespace beltsizer::cli
