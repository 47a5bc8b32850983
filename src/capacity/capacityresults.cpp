// SPDX-License-Identifier: GPL-3.0-or-later
#include "capacity/capacityresults.h"

#include "capacity/capacitytext.h"
#include "capacity/capacityview.h"
#include "engine/sizing.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QWidget>

#include <utility>

namespace beltsizer {

CapacityResults::CapacityResults(QWidget* window, Labels labels)
    : QObject(window), window_(window), labels_(labels),
      viewAction_(new QAction(QStringLiteral("Capacity of every width…"), window)),
      copyAction_(new QAction(QStringLiteral("Copy summary"), window)), inputs_(startupInputs()),
      volume_(labels.volume->text()) {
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

    // The menu belongs to the whole window; the selectable results, whose own menu would
    // hide it, hand the right button on to the window.
    window->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(window, &QWidget::customContextMenuRequested, this, &CapacityResults::showMenu);
    for (QLabel* label : {labels.width, labels.drawingWidth, labels.volume}) {
        label->setContextMenuPolicy(Qt::NoContextMenu);
        label->installEventFilter(this);
    }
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

void CapacityResults::runCompleted() {
    inputs_ = inputsOf(sizingState);
    volume_ = labels_.volume->text();
    CapacityTable table{};
    try {
        table = capacityTable(inputs_);
    } catch (const ArithmeticFault&) {
        return; // the run itself computed every width, so this does not happen
    }
    const QString meaning = widthMeaning(inputs_, table);
    labels_.width->setToolTip(meaning);
    labels_.drawingWidth->setToolTip(meaning);
    labels_.volume->setToolTip(volumeMeaning(inputs_, volume_));
    if (view_ != nullptr)
        view_->showInputs(inputs_);
}

void CapacityResults::openView() {
    if (view_ == nullptr) {
        view_ = new CapacityView(window_);
        view_->setIncline(incline_);
        view_->showInputs(inputs_);
    }
    view_->present();
}

void CapacityResults::setIncline(std::optional<double> inclineDeg) {
    incline_ = inclineDeg;
    if (view_ != nullptr)
        view_->setIncline(incline_);
}

QString CapacityResults::summary() const {
    return capacitySummary(inputs_, capacityTable(inputs_), volume_);
}

void CapacityResults::copySummary() {
    QApplication::clipboard()->setText(summary());
}

// The result the keyboard is on, if part of its text is selected.
QLabel* CapacityResults::selectedResult() const {
    for (QLabel* label : {labels_.width, labels_.drawingWidth, labels_.volume}) {
        if (label->hasFocus() && label->hasSelectedText())
            return label;
    }
    return nullptr;
}

void CapacityResults::showMenu(const QPoint& position) {
    QMenu menu(window_);
    if (const QLabel* label = selectedResult()) {
        const QString selection = label->selectedText();
        menu.addAction(QStringLiteral("Copy"),
                       [selection] { QApplication::clipboard()->setText(selection); });
        menu.addSeparator();
    }
    menu.addAction(viewAction_);
    menu.addAction(copyAction_);
    // The window's other actions (the report, About) follow, with their keys.
    bool separated = false;
    for (QAction* action : window_->actions()) {
        if (action == viewAction_ || action == copyAction_)
            continue;
        if (!std::exchange(separated, true))
            menu.addSeparator();
        menu.addAction(action);
    }
    menu.exec(window_->mapToGlobal(position));
}

} // namespace beltsizer
