// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menu bar, above its client area (the window grows by the bar's
// height, the client area stays as it is): File, Edit, View and Help, holding the
// window's actions (the report's, the capacity view's, the summary's) and those that open
// the other windows. Saving the report and copying the summary say so in a short note over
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
    // What the entries of other windows open.
    struct Openers {
        std::function<void()> materials; // the material reference
        std::function<void()> portfolio;
        std::function<void()> drive; // the drive and belt tension
    };
    // `window` holds the report and capacity actions already, and a box layout.
    MainMenu(QWidget* window, Openers openers);

    QMenuBar* bar() const { return bar_; }
    QAction* driveAction() const { return drive_; }
    StatusNote* note() const { return note_; }
    void openReadme();
    ReadmeWindow* readmeWindow() const { return readme_; }

private:
    QAction* windowAction(const char* objectName) const;
    QAction* addAction(QMenu* menu, const char* objectName, const QString& text,
                       const QKeySequence& key, std::function<void()> handler);
    void addFileMenu();
    void addEditMenu();
    void addViewMenu();
    void addHelpMenu();
    void sayWhatIsDone();

    QWidget* window_;
    Openers openers_;
    QMenuBar* bar_;
    StatusNote* note_;
    QAction* drive_ = nullptr;
    QPointer<ReadmeWindow> readme_;
};

} // namespace beltsizer
