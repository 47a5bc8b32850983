// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reportwriter.h"

#include "report/reportpage.h"

#include <QDir>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace beltsizer {

namespace {

[[noreturn]] void fail(const QString& path, const QString& reason) {
    throw ReportWriteError(
        QStringLiteral("Cannot write the report '%1': %2")
            .arg(QDir::toNativeSeparators(path), reason)
            .toStdString());
}

} // namespace

void writeReportPdf(const QString& path, const ReportData& data) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        fail(path, file.errorString());
    {
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("beltsizer %1").arg(data.version));
        pdf.setTitle(QStringLiteral("Belt conveyor sizing, %1 mm").arg(widthText(data)));
        pdf.setPageLayout(QPageLayout(localePageSize(), QPageLayout::Portrait, QMarginsF()));
        QPainter painter;
        if (!painter.begin(&pdf))
            fail(path, QStringLiteral("the PDF could not be started"));
        const qreal dotsPerPoint = pdf.resolution() / 72.0;
        painter.scale(dotsPerPoint, dotsPerPoint);
        paintReport(painter, pdf.pageLayout().fullRect(QPageLayout::Point).size(), data);
        painter.end();
    }
    if (!file.commit())
        fail(path, file.errorString());
}

} // namespace beltsizer
