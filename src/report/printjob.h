// SPDX-License-Identifier: GPL-3.0-or-later
// What the program hands the print module: a document that paints its pages, and
// the module's entry point. The module (the only part of the program that uses Qt's print
// support) is loaded the first time the user prints, so that library stays out of the
// program's start-up.
#pragma once

#include <QPageSize>
#include <QSizeF>
#include <QString>

class QPainter;
class QWidget;

namespace beltsizer {

class PrintJob {
public:
    PrintJob() = default;
    virtual ~PrintJob() = default;
    PrintJob(const PrintJob&) = delete;
    PrintJob& operator=(const PrintJob&) = delete;

    virtual QString title() const = 0;
    virtual QPageSize pageSize() const = 0;
    // What printing to a file offers (as saving the report does); empty: the dialog's own.
    virtual QString suggestedFile() const { return {}; }
    // Paints the first page; the painter's origin is the paper's corner, one unit one point.
    virtual void paint(QPainter& painter, const QSizeF& pagePoints) const = 0;
    // A document of more pages paints the others here (`page` from 1).
    virtual int pageCount() const { return 1; }
    virtual void paintPage(QPainter& painter, const QSizeF& pagePoints, int page) const {
        if (page == 0)
            paint(painter, pagePoints);
    }
};

// The module's entry, exported as kPrintEntryName: shows the system's print dialog over
// `parent` and prints the job on the printer chosen. With a non-empty `pdfFile` it prints
// into that PDF file instead, without asking. Returns false when nothing was printed:
// cancelled (`error` left empty) or failed (`error` says why).
using PrintEntry = bool (*)(QWidget* parent, const PrintJob* job, const QString* pdfFile,
                            QString* error);
inline constexpr const char* kPrintEntryName = "beltsizer_print";

} // namespace beltsizer
