// SPDX-License-Identifier: GPL-3.0-or-later
// The capacity of every width: for the inputs of a sizing run, a table of the nine standard
// widths (width, cross-section, capacity, fill) with the selected width marked, a bar chart of
// the capacities, and a sentence on what the result means. Beside the program's capacity,
// the ISO 5048 capacity of each width at the drive profile's incline (level without one). A tool
// window of the main window, shown beside it without blocking it.
#pragma once

#include "engine/sizing_run.h"

#include <QDialog>

#include <optional>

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
    // The incline (°) of the drive's profile for the ISO 5048 capacities; nothing: level.
    void setIncline(std::optional<double> inclineDeg);
    // Shows the window and gives it the keyboard: the first time beside its owner, then
    // where the user left it; always within the screen.
    void present();

private:
    void fillTable(const CapacityTable& table, const SizingInputs& in);
    void showIso(const CapacityTable& table, const SizingInputs& in);

    QLabel* inputs_;
    QTableWidget* table_;
    CapacityChart* chart_;
    QLabel* meaning_;
    QLabel* isoIncline_;
    QLabel* isoWarning_;
    std::optional<SizingRun> shown_; // the run shown, to show again at a new incline
    std::optional<double> incline_;
    bool placed_ = false;
};

} // namespace beltsizer
