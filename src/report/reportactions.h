// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's report actions: "Save report as PDF…" (Ctrl+S) and "Print…" (Ctrl+P).
// The report describes the sizing the fields give: each action runs "  Calc." first, as
// the button does, and makes no report when the run fails.
#pragma once

#include "report/reportdata.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace beltsizer {

class ReportActions : public QObject {
    Q_OBJECT
public:
    // `runSizing` does what "  Calc." does, fails as it fails, and gives the run.
    ReportActions(QWidget* window, std::function<SizingRun()> runSizing);

    // Asks where to save: the parent window and the suggested path; empty when cancelled.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggestedPath)>;
    void setFileChooser(FileChooser chooser);

    // Where the report finds the material the density was taken from, if any (the main
    // window's choice from the material reference); shown in the report.
    using MaterialSource = std::function<std::optional<MaterialNote>()>;
    void setMaterialSource(MaterialSource source);

    // Where the report finds the drive of the conveyor's profile, if one is set (the drive
    // window's last result): the report's second page.
    using DriveSource = std::function<std::optional<drive::DriveResult>()>;
    void setDriveSource(DriveSource source);

    // Runs "  Calc." and returns the report of that run; nothing when it failed (the error
    // box has been shown).
    std::optional<ReportData> reportOfRun();

    void saveReport();
    void printReport();

signals:
    void reportSaved(const QString& path);

private:
    QAction* addAction(const char* objectName, const QString& text, const QKeySequence& key,
                       void (ReportActions::*handler)());
    QString suggestedPath(const ReportData& data) const;

    QWidget* window_;
    std::function<SizingRun()> runSizing_;
    FileChooser chooseFile_;
    MaterialSource material_;
    DriveSource drive_;
    QString folder_; // where the last report was saved
};

} // namespace beltsizer
