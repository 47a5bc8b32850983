// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window adds around its results: the capacity of every width (a tool window
// opened from its action or its shortcut, following each run while open), tool tips that
// say what the width and volume mean, and a summary of the run copied to the clipboard.
// Everything follows the last successful run, whose width and volume were both shown;
// before the first, the run the window starts with.
#pragma once

#include "engine/sizing_run.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QAction;
class QLabel;
class QWidget;

namespace beltsizer {

class CapacityView;

class CapacityResults : public QObject {
    Q_OBJECT
public:
    struct Labels {
        QLabel* width;        // the result
        QLabel* drawingWidth; // the width on the drawing
        QLabel* volume;
    };
    // Adds the actions to `window`; the view is made on first use. `startup` is what the
    // window shows before its first run.
    CapacityResults(QWidget* window, Labels labels, const SizingRun& startup);

    // The view's and the summary's actions, in the order a menu lists them.
    QList<QAction*> actions() const;

    // A run has shown its width: the width labels' tips no longer describe them until
    // the run completes.
    void widthShown();
    // A run has shown its width and its volume: the tips and the view follow it.
    void runCompleted(const SizingRun& run);

    void openView();
    // The incline (°) of the drive's profile, for the view's ISO 5048 capacities; nothing
    // while no profile is set.
    void setIncline(std::optional<double> inclineDeg);
    // The summary of the last successful run, and to the clipboard.
    QString summary() const;
    // Copies what the window shows: the sizing is run first (with `runSizing`, when
    // given), and a failed run copies nothing.
    void copySummary();
    void setRunSizing(std::function<void()> runSizing);

signals:
    void summaryCopied();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString volumeText() const;

    QWidget* window_;
    Labels labels_;
    QAction* viewAction_;
    QAction* copyAction_;
    QPointer<CapacityView> view_;
    SizingRun run_;
    std::function<void()> runSizing_;
    std::optional<double> incline_;
};

} // namespace beltsizer
