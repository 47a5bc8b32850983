// SPDX-License-Identifier: GPL-3.0-or-later
#include "capacity/capacityresults.h"

#include "capacity/capacitytext.h"
#include "capacity/capacityview.h"
#include "shell/handlers.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QWidget>

namespace beltsizer {

CapacityResults::CapacityResults(QWidget* window, Labels labels, const SizingRun& startup)
    : QObject(window), window_(window), labels_(labels),
      viewAction_(new QAction(QStringLiteral("Capacity of every width…"), window)),
      copyAction_(new QAction(QStringLiteral("Copy summary"), window)), run_(startup) {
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
}

QList<QAction*> CapacityResults::actions() const {
    return {viewAction_, copyAction_};
}

// Ctrl+C on a result with a selection copies the selection, as it did before the window
// had a shortcut of its own for the key.
bool CapacityResults::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        auto* label = qobject_cast<QLabel*>(watched);
        if (label != nullptr && label->hasSelectedText() &&
            static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy))
            event->accept();
    }
    return QObject::eventFilter(watched, event);
}

void CapacityResults::widthShown() {
    labels_.width->setToolTip({});
    labels_.drawingWidth->setToolTip({});
}

void CapacityResults::runCompleted(const SizingRun& run) {
    run_ = run;
    const QString meaning = widthMeaning(run_.inputs, run_.table);
    labels_.width->setToolTip(meaning);
    labels_.drawingWidth->setToolTip(meaning);
    labels_.volume->setToolTip(volumeMeaning(run_.inputs, volumeText()));
    if (view_ != nullptr)
        view_->showRun(run_);
}

void CapacityResults::openView() {
    if (view_ == nullptr) {
        view_ = new CapacityView(window_);
        view_->setIncline(incline_);
        view_->showRun(run_);
    }
    view_->present();
}

void CapacityResults::setIncline(std::optional<double> inclineDeg) {
    incline_ = inclineDeg;
    if (view_ != nullptr)
        view_->setIncline(incline_);
}

QString CapacityResults::volumeText() const {
    return QString::fromStdString(run_.volumeText);
}

QString CapacityResults::summary() const {
    return capacitySummary(run_.inputs, run_.table, volumeText());
}

void CapacityResults::setRunSizing(std::function<void()> runSizing) {
    runSizing_ = std::move(runSizing);
}

void CapacityResults::copySummary() {
    if (runSizing_) {
        bool succeeded = false;
        runGuarded([&] {
            runSizing_();
            succeeded = true;
        });
        if (!succeeded)
            return;
    }
    QApplication::clipboard()->setText(summary());
    emit summaryCopied();
}

} // namespace beltsizer
