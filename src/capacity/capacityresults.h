// SPDX-License-Identifier: GPL-3.0-or-later
// What the main window adds around its results: the capacity of every width (a tool window
// opened from its action or its shortcut, following each run while open, at the incline
// of the drive's profile), tool tips that say what the width and volume mean, and a
// summary of the run copied to the clipboard. Everything follows the conveyor's run, the
// last successful one, whose width and volume were both shown; before the first, the run
// the window starts with.
#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QAction;
class QLabel;
class QWidget;

namespace beltsizer {

class CapacityView;
class Conveyor;

class CapacityResults : public QObject {
    Q_OBJECT
public:
    struct Labels {
        QLabel* width;        // the result
        QLabel* drawingWidth; // the width on the drawing
        QLabel* volume;
    };
    // Adds the actions to `window`; the view is made on first use.
    CapacityResults(QWidget* window, Labels labels, Conveyor* conveyor);

    // The view's and the summary's actions, in the order a menu lists them.
    QList<QAction*> actions() const;
    QAction* viewAction() const { return viewAction_; }
    QAction* copyAction() const { return copyAction_; }

    // A run has shown its width: the width labels' tips no longer describe them until
    // the run completes.
    void widthShown();

    void openView();
    // What the summary adds after the run's: the drive's summary, where one is computed
    // (this window does not know how it is written).
    void setDriveSummary(std::function<QString()> driveSummary);
    // The summary of the conveyor's run, with the drive's, and to the clipboard.
    QString summary() const;
    // Copies what the window shows: the conveyor is sized again first, and a failed run
    // copies nothing.
    void copySummary();

signals:
    void summaryCopied();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The run has shown its width and its volume: the tips and the view follow it.
    void runCompleted();
    // The view's ISO 5048 capacities follow the incline of the drive's profile.
    void driveChanged();
    QString volumeText() const;

    QWidget* window_;
    Labels labels_;
    Conveyor* conveyor_;
    QAction* viewAction_;
    QAction* copyAction_;
    QPointer<CapacityView> view_;
    std::function<QString()> driveSummary_;
};

} // namespace beltsizer
