// SPDX-License-Identifier: GPL-3.0-or-later
// The capacity of every width: for the inputs of a sizing run, a table of the nine standard
// widths (width, cross-section, capacity, fill) with the selected width marked, a bar chart of
// the capacities, and a sentence on what the result means. A tool window of the main window,
// shown beside it without blocking it.
#pragma once

#include "engine/sizing_run.h"

#include <QDialog>

class QLabel;
class QTableWidget;

namespace beltsizer {

class CapacityChart;

class CapacityView : public QDialog {
    Q_OBJECT
public:
    explicit CapacityView(QWidget* owner);

    // Shows the capacities of this run.
    void showRun(const SizingRun& run);
    // Shows the window and gives it the keyboard: the first time beside its owner, then
    // where the user left it; always within the screen.
    void present();

private:
    void fillTable(const CapacityTable& table, Real required);

    QLabel* inputs_;
    QTableWidget* table_;
    CapacityChart* chart_;
    QLabel* meaning_;
    bool placed_ = false;
};

} // namespace beltsizer
