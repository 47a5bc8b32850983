// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's report actions: "Save report as PDF…" (Ctrl+S) and "Print…" (Ctrl+P).
// The report describes the sizing the fields give: each action has the conveyor sized
// again first ("  Calc.", as the button runs it), and makes no report when the run fails.
// The report names the material the density came from and, when the drive window computes
// the drive of this run from its fields, shows it on a second page; when those fields do
// not compute, there is no report either.
#pragma once

#include "report/reportdata.h"

#include <QObject>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QWidget;

namespace beltsizer {

class Conveyor;

class ReportActions : public QObject {
    Q_OBJECT
public:
    // Adds the actions to `window`.
    ReportActions(QWidget* window, Conveyor* conveyor);

    QAction* saveAction() const { return save_; }
    QAction* printAction() const { return print_; }

    // Asks where to save: the parent window and the suggested path; empty when cancelled.
    using FileChooser = std::function<QString(QWidget* parent, const QString& suggestedPath)>;
    void setFileChooser(FileChooser chooser);

    // Runs "  Calc." and returns the report of that run; nothing when it failed (the error
    // box has been shown). Throws with the drive window's message when its fields do not
    // compute.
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
    Conveyor* conveyor_;
    FileChooser chooseFile_;
    QAction* save_;
    QAction* print_;
    QString folder_; // where the last report was saved
};

} // namespace beltsizer
