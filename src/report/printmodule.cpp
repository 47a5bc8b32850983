// SPDX-License-Identifier: GPL-3.0-or-later
// The print module: the system's print dialog and the printer, loaded on first use.
#include "report/printjob.h"

#include <QLineEdit>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

extern "C" Q_DECL_EXPORT bool beltsizer_print(QWidget* parent, const beltsizer::PrintJob* job,
                                              const QString* pdfFile, QString* error) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(job->title());
    printer.setPageSize(job->pageSize());
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true); // the painter's origin is the paper's corner
    if (pdfFile != nullptr && !pdfFile->isEmpty()) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(*pdfFile);
    } else {
        QPrintDialog dialog(&printer, parent);
        dialog.setObjectName(QStringLiteral("printDialog"));
        dialog.setWindowTitle(QStringLiteral("Print report"));
        dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
        // The dialog would offer the document's title in the working folder; it offers
        // the report's own file name instead. Its file field is only known by its name.
        auto* file = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
        if (file != nullptr && !job->suggestedFile().isEmpty())
            file->setText(job->suggestedFile());
        if (dialog.exec() != QDialog::Accepted)
            return false;
    }
    QPainter painter;
    if (!painter.begin(&printer)) {
        *error = QStringLiteral("the printer could not be started");
        return false;
    }
    const qreal dotsPerPoint = printer.resolution() / 72.0;
    painter.scale(dotsPerPoint, dotsPerPoint);
    const QSizeF page = printer.paperRect(QPrinter::Point).size();
    for (int i = 0; i < job->pageCount(); ++i) {
        if (i > 0 && !printer.newPage()) {
            *error = QStringLiteral("the printer did not take the next page");
            return false;
        }
        job->paintPage(painter, page, i);
    }
    if (!painter.end()) {
        *error = QStringLiteral("the printer did not take the page");
        return false;
    }
    return true;
}
