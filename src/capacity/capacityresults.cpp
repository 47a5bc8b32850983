// SPDX-License-Identifier: GPL-3.0-or-later
#include "capacity/capacityresults.h"

#include "capacity/capacitytext.h"
#include "capacity/capacityview.h"
#include "conveyor/conveyor.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace beltsizer {

// Attaches two actions, result tool tips and a capacity window made on demand to an existing main
// window, all fed from the conveyor's run. The constructor does the wiring: the window gets the
// actions so that their shortcuts work there, the labels get this object as event filter, and two
// conveyor signals drive the updates. A completed run rewrites the tips and refreshes the view if
// there is one, while a drive change only passes on the incline. The labels and the conveyor are
// held as plain pointers, so they must stay alive as long as this object uses them.
CapacityResults::CapacityResults(QWidget* window, Labels labels, Conveyor* conveyor)
    : QObject(window), window_(window), labels_(labels), conveyor_(conveyor),
      viewAction_(new QAction(QStringLiteral("Capacity of every width…"), window)),
      copyAction_(new QAction(QStringLiteral("Copy summary"), window)) {
    // Keys the window does not use: Enter runs the sizing and Tab moves the focus, and in
    // the fields Ctrl+C copies their selection before the window sees it.
    viewAction_->setObjectName(QStringLiteral("actionCapacityTable"));
    viewAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_T));
    copyAction_->setObjectName(QStringLiteral("actionCopySummary"));
    copyAction_->setShortcut(QKeySequence::Copy);
    for (QAction* action : {viewAction_, copyAction_}) {
        action->setShortcutContext(Qt::WindowShortcut);
        action->setShortcutVisibleInContextMenu(true);
        window->addAction(action);
    }
    connect(viewAction_, &QAction::triggered, this, &CapacityResults::openView);
    connect(copyAction_, &QAction::triggered, this, &CapacityResults::copySummary);
    for (QLabel* label : {labels.width, labels.drawingWidth, labels.volume})
        label->installEventFilter(this);
    connect(conveyor_, &Conveyor::sized, this, &CapacityResults::runCompleted);
    connect(conveyor_, &Conveyor::driveChanged, this, &CapacityResults::driveChanged);
}

QList<QAction*> CapacityResults::actions() const {
    return {viewAction_, copyAction_};
}

// Ctrl+C on a result with a selection copies the selection, as it did before the window
// had a shortcut of its own for the key.
bool CapacityResults::eventFilter(QObject* watched, QEvent* event) {
    // Qt offers a key to the focused widget as ShortcutOverride before it tries shortcuts.
    // Accepting it makes the key arrive as an ordinary key press, which the label answers by
    // copying its selection; otherwise the window's copy action would take it.
    if (event->type() == QEvent::ShortcutOverride) {
        auto* label = qobject_cast<QLabel*>(watched);
        if (label != nullptr && label->hasSelectedText() &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            event->accept();
    }
    return QObject::eventFilter(watched, event);
}

// The volume's tip is left alone here; runCompleted() replaces all three.
void CapacityResults::widthShown() {
    labels_.width->setToolTip({});
    labels_.drawingWidth->setToolTip({});
}

void CapacityResults::runCompleted() {
    const SizingRun& run = conveyor_->run();
    const QString meaning = widthMeaning(run.inputs, run.table);
    labels_.width->setToolTip(meaning);
    labels_.drawingWidth->setToolTip(meaning);
    labels_.volume->setToolTip(volumeMeaning(run.inputs, volumeText()));
    if (view_ != nullptr)
        view_->showRun(run);
}

void CapacityResults::openView() {
    if (view_ == nullptr) {
        view_ = new CapacityView(window_);
        // The incline goes in before the run, so the first fill of the table already uses it.
        // Later calls skip this block, because runCompleted() and driveChanged() keep an existing
        // view up to date.
        view_->setIncline(conveyor_->incline());
        view_->showRun(conveyor_->run());
    }
    view_->present();
}

void CapacityResults::driveChanged() {
    if (view_ != nullptr)
        view_->setIncline(conveyor_->incline());
}

QString CapacityResults::volumeText() const {
    return QString::fromStdString(conveyor_->run().volumeText);
}

void CapacityResults::setDriveSummary(std::function<QString()> driveSummary) {
    driveSummary_ = std::move(driveSummary);
}

QString CapacityResults::summary() const {
    const SizingRun& run = conveyor_->run();
    QString text = capacitySummary(run.inputs, run.table, volumeText());
    // Calling an empty std::function would throw, so an unset one counts as a drive without a
    // summary.
    const QString drive = driveSummary_ ? driveSummary_() : QString();
    if (!drive.isEmpty())
        text += QLatin1Char('\n') + drive;
    return text;
}

void CapacityResults::copySummary() {
    // Tested before the clipboard is touched: after a failure its old content stays and
    // summaryCopied() is not emitted.
    if (!conveyor_->sizeAgain())
        return;
    QApplication::clipboard()->setText(summary());
    emit summaryCopied();
}

} // namespace beltsizer
