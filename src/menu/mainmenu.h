// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar, above its client area (the window grows by the bar's
// height, the client area stays as it is): File, Edit, View and Help, holding the
// window's actions (the report's, the capacity view's, the summary's) and those that open
// the other windows, the README and the user's guide (also F1 in any window but the main
// one, whose F1 is About). Saving the report and copying the summary say so in a short note over
// the window's corner.
#pragma once

#include "menu/readmewindow.h"
#include <QObject>

#include <QPointer>

#include <functional>

class QAction;
class QMenu;
class QMenuBar;
class QWidget;

namespace beltsizer {

class StatusNote;

class MainMenu : public QObject {
    Q_OBJECT
public:
    // The window's own actions the bar lists; they keep their keys without the bar.
    struct WindowActions {
        QAction* saveReport;
        QAction* printReport;
        QAction* copySummary;
        QAction* capacityTable;
        QAction* about;
    };
    // What the entries of other windows open.
    struct Openers {
        std::function<void()> materials; // the material reference
        std::function<void()> portfolio;
        std::function<void()> drive; // the drive and belt tension
    };
    // `window` has a box layout.
    MainMenu(QWidget* window, const WindowActions& actions, Openers openers);

    QMenuBar* bar() const { return bar_; }
    QAction* driveAction() const { return drive_; }
    StatusNote* note() const { return note_; }
    void openReadme();
    ReadmeWindow* readmeWindow() const { return readme_; }
    void openGuide();
    ReadmeWindow* guideWindow() const { return guide_; }

public slots:
    // The notes over the window's corner.
    void sayReportSaved(const QString& path);
    void saySummaryCopied();

protected:
    // F1 in a window without a help text of its own opens the user's guide.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAction* addAction(QMenu* menu, const char* objectName, const QString& text,
                       const QKeySequence& key, std::function<void()> handler);
    void addFileMenu(const WindowActions& actions);
    void addEditMenu(const WindowActions& actions);
    void addViewMenu(const WindowActions& actions);
    void addHelpMenu(const WindowActions& actions);

    QWidget* window_;
    Openers openers_;
    QMenuBar* bar_;
    StatusNote* note_;
    QAction* drive_ = nullptr;
    QPointer<ReadmeWindow> readme_;
    QPointer<ReadmeWindow> guide_;
};

} // namespace beltsizer
