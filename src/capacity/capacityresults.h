// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window adds around its results: the capacity of every width (a tool window
// opened from the window's context menu or its shortcut, following each run while open),
// tool tips that say what the width and volume mean, and a summary of the run copied to the
// clipboard. Everything follows the last successful run, whose width and volume were both
// shown; before the first, the inputs the window starts with.
#pragma once

#include "engine/capacity_table.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <optional>

class QAction;
class QLabel;
class QPoint;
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
    // Adds the actions to `window`, and its context menu; the view is made on first use.
    CapacityResults(QWidget* window, Labels labels);

    // A run has shown its width: the width labels' tips no longer describe them until
    // the run completes.
    void widthShown();
    // A run has shown its width and its volume: the tips and the view follow it (from the
    // sizing state).
    void runCompleted();

    void openView();
    // The incline (°) of the drive's profile, for the view's ISO 5048 capacities; nothing
    // while no profile is set.
    void setIncline(std::optional<double> inclineDeg);
    // The summary of the last successful run, and to the clipboard.
    QString summary() const;
    void copySummary();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showMenu(const QPoint& position);
    QLabel* selectedResult() const;

    QWidget* window_;
    Labels labels_;
    QAction* viewAction_;
    QAction* copyAction_;
    QPointer<CapacityView> view_;
    SizingInputs inputs_;
    QString volume_;
    std::optional<double> incline_;
};

} // namespace beltsizer
