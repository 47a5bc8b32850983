// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reportactions.h"

#include "conveyor/conveyor.h"
#include "report/drivepage.h"
#include "report/printloader.h"
#include "report/reportpage.h"
#include "report/reportwriter.h"
#include "shell/handlers.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <stdexcept>
#include <utility>

namespace beltsizer {

namespace {

// The file chooser used until setFileChooser replaces it. An empty return means the user cancelled
// or no file was selected, and saveReport then stops without writing.
QString askFileName(QWidget* parent, const QString& suggestedPath) {
    QFileDialog dialog(parent, QStringLiteral("Save report as PDF"), suggestedPath,
                       QStringLiteral("PDF files (*.pdf)"));
    dialog.setObjectName(QStringLiteral("saveReportDialog"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    // A name typed without a suffix gets one: "belt" comes back as "belt.pdf".
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

// The report as the print module paints it.
class ReportPrintJob : public PrintJob {
public:
    // Keeps a reference to the data, not a copy, so the ReportData must outlive the job.
    // printReport holds both as locals until the print call returns.
    ReportPrintJob(const ReportData& data, QString file) : data_(data), file_(std::move(file)) {}
    QString title() const override {
        return QStringLiteral("Belt conveyor sizing, %1 mm").arg(widthText(data_));
    }
    QPageSize pageSize() const override { return localePageSize(); }
    QString suggestedFile() const override { return file_; }
    void paint(QPainter& painter, const QSizeF& pagePoints) const override {
        paintReport(painter, pagePoints, data_);
    }
    int pageCount() const override { return reportPageCount(data_); }
    // Page 0 is the sizing report. The other page, index 1, exists only when pageCount() gives 2,
    // that is, when the data has a drive.
    void paintPage(QPainter& painter, const QSizeF& pagePoints, int page) const override {
        if (page == 0)
            paint(painter, pagePoints);
        else
            paintDrivePage(painter, pagePoints, data_);
    }

private:
    const ReportData& data_;
    QString file_;
};

} // namespace

ReportActions::ReportActions(QWidget* window, Conveyor* conveyor)
    : QObject(window), window_(window), conveyor_(conveyor), chooseFile_(askFileName) {
    setObjectName(QStringLiteral("reportActions"));
    save_ = addAction("actionSaveReport", QStringLiteral("Save report as PDF…"),
                      QKeySequence(Qt::CTRL | Qt::Key_S), &ReportActions::saveReport);
    print_ = addAction("actionPrintReport", QStringLiteral("Print…"),
                       QKeySequence(Qt::CTRL | Qt::Key_P), &ReportActions::printReport);
}

// Builds an action owned by the window and ties it to a member function of this class. The handler
// pointer is captured by value because the lambda outlives this call; the handlers can throw, so
// they run through runGuarded instead of directly from the signal.
QAction* ReportActions::addAction(const char* objectName, const QString& text,
                                  const QKeySequence& key, void (ReportActions::*handler)()) {
    auto* action = new QAction(text, window_);
    action->setObjectName(QString::fromLatin1(objectName));
    action->setShortcut(key);
    action->setShortcutContext(Qt::WindowShortcut);
    action->setShortcutVisibleInContextMenu(true);
    // A shortcut works only once its action belongs to a widget; adding it to the window makes the
    // key work without a menu holding the action.
    window_->addAction(action);
    connect(action, &QAction::triggered, this,
            [this, handler] { runGuarded([&] { (this->*handler)(); }); });
    return action;
}

void ReportActions::setFileChooser(FileChooser chooser) {
    chooseFile_ = std::move(chooser);
}

// Sizes again before reading anything, so the run, material and drive all come from the current
// state. Gives nullopt when sizeAgain() returns false, and both callers then return without a
// message.
std::optional<ReportData> ReportActions::reportOfRun() {
    if (!conveyor_->sizeAgain())
        return std::nullopt;
    // The run has the drive window compute its fields again: fields that do not compute
    // stop the report as a failed run does, rather than report an earlier drive.
    if (!conveyor_->driveError().isEmpty())
        throw std::runtime_error(conveyor_->driveError().toStdString());
    ReportData data = makeReportData(conveyor_->run());
    if (const std::optional<MaterialChoice>& material = conveyor_->material())
        data.material = MaterialNote{material->name(), material->rangeText(QStringLiteral(" – ")) +
                                                           QStringLiteral(" t/m³")};
    // Without a drive this stays empty and the report has one page.
    data.drive = conveyor_->drive();
    return data;
}

// Tries the folder of the last save, then the documents folder, then home. The directory check
// also covers a remembered folder that has been removed since.
QString ReportActions::suggestedPath(const ReportData& data) const {
    QString folder = folder_;
    if (folder.isEmpty())
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        folder = QDir::homePath();
    return QDir(folder).filePath(suggestedReportName(data));
}

void ReportActions::saveReport() {
    const std::optional<ReportData> data = reportOfRun();
    if (!data)
        return;
    const QString path = chooseFile_(window_, suggestedPath(*data));
    if (path.isEmpty())
        return;
    // Remembered before writing, so the next suggestion, for saving or printing, starts here even
    // if the write throws.
    folder_ = QFileInfo(path).absolutePath();
    writeReportPdf(path, *data);
    emit reportSaved(path);
}

void ReportActions::printReport() {
    const std::optional<ReportData> data = reportOfRun();
    if (!data)
        return;
    QString error;
    const PrintEntry print = printEntry(&error);
    if (print == nullptr)
        throw ReportWriteError(QStringLiteral("Cannot print: %1").arg(error).toStdString());
    const ReportPrintJob job(*data, suggestedPath(*data));
    // An empty file name makes the module show its dialog instead of printing straight to a PDF.
    const QString toDialog;
    // False with an empty error means the user cancelled, which is not reported as a failure.
    if (!print(window_, &job, &toDialog, &error) && !error.isEmpty())
        throw ReportWriteError(QStringLiteral("Cannot print: %1").arg(error).toStdString());
}

} // namespace beltsizer
