// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reportwriter.h"

#include "files/output_file.h"
#include "report/drivepage.h"
#include "report/reportpage.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace beltsizer {

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason) {
    // The message is stored as UTF-8, the encoding showCurrentFailure() reads it back in.
    throw ReportWriteError(QStringLiteral("Cannot write the report '%1': %2")
                               .arg(QDir::toNativeSeparators(path), reason)
                               .toStdString());
}

QByteArray reportPdf(const ReportData& data) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block ends the painter first and the PDF writer next, before the buffer is
        // read: the document's closing parts are written only when painting ends.
        QPdfWriter pdf(&buffer);
        pdf.setCreator(QStringLiteral("beltsizer %1").arg(data.version));
        pdf.setTitle(QStringLiteral("Belt conveyor sizing, %1 mm").arg(widthText(data)));
        pdf.setPageLayout(QPageLayout(localePageSize(), QPageLayout::Portrait, QMarginsF()));
        QPainter painter(&pdf);
        // The pages are drawn in points, 72 to the inch; at 1200 dots per inch, for example, one
        // point becomes 16.67 dots.
        const qreal dotsPerPoint = pdf.resolution() / 72.0;
        painter.scale(dotsPerPoint, dotsPerPoint);
        const QSizeF page = pdf.pageLayout().fullRect(QPageLayout::Point).size();
        paintReport(painter, page, data);
        if (reportPageCount(data) > 1) {
            pdf.newPage();
            paintDrivePage(painter, page, data);
        }
    }
    return buffer.data();
}

} // namespace

void writeReportPdf(const QString& path, const ReportData& data) {
    // The document is made in memory and written in one piece: the PDF writer's own
    // small writes would let a failure at a buffer flush (a full disk) go unseen.
    const QByteArray pdf = reportPdf(data);
    files::OutputFile file(QFile::encodeName(path).toStdString());
    // The steps run in order and the first failure skips the rest, so commit() is reached only
    // after a complete write, and reason() is asked after the step that failed.
    if (!file.open() ||
        !file.write(std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size()))) ||
        !file.commit())
        fail(path, QString::fromLocal8Bit(file.reason()));
}

} // namespace beltsizer
