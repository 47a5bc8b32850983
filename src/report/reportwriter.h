// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the report as a PDF file.
#pragma once

#include "report/reportdata.h"

#include <QString>

#include <stdexcept>

namespace beltsizer {

// The report could not be written; the message names the file and the reason.
class ReportWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes the report as a PDF (one page, two with a drive) on the paper of the user's locale, by the
// rules of every file the program writes (files::OutputFile): a regular file is written under a
// temporary name beside it and renamed when complete, so on a failure no partial file is
// left and a file already there stays as it was (ReportWriteError); a device or a pipe is
// written as it is, a link's target is written.
void writeReportPdf(const QString& path, const ReportData& data);

} // namespace beltsizer
