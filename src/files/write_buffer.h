// SPDX-License-Identifier: GPL-3.0-or-later
// A stream buffer that hands what is written to a sink (a file, the standard output) in
// blocks, and stops at the sink's first failure: the stream then fails and nothing more is
// tried, so a failed output is reported once, by whoever owns it.
#pragma once

#include <functional>
#include <streambuf>
#include <string_view>
#include <vector>

namespace beltsizer::files {

class WriteBuffer : public std::streambuf {
public:
    // `sink` writes every byte it is given or returns false.
    explicit WriteBuffer(std::function<bool(std::string_view)> sink);
    WriteBuffer(const WriteBuffer&) = delete;
    WriteBuffer& operator=(const WriteBuffer&) = delete;

    bool failed() const { return failed_; }

protected:
    int_type overflow(int_type c) override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;
    int sync() override;

private:
    bool drain();

    std::function<bool(std::string_view)> sink_;
    std::vector<char> block_;
    bool failed_ = false;
};

} // namespace beltsizer::files
