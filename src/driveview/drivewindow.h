// SPDX-License-Identifier: GPL-3.0-or-later
// The drive and belt tension of the sized conveyor: a tool window beside the main window
// with the profile and drive inputs (each showing its default, estimates marked, presets
// where the published tables give them), the results with their units, the warnings and
// the tension along the belt loop. It follows the sizing it is given; Enter in any input
// computes, and a failed computation leaves the last good result shown with the reason
// said beside it.
#pragma once

#include "drive/drive_model.h"
#include "driveview/drivesizing.h"

#include <QDialog>

#include <optional>
#include <vector>

class QComboBox;
class QDialogButtonBox;
class QScrollArea;
class QGridLayout;
class QLabel;
class QLineEdit;
class QTableWidget;
class QToolButton;

namespace beltsizer {

class TensionDiagram;

class DriveWindow : public QDialog {
    Q_OBJECT
public:
    explicit DriveWindow(QWidget* owner = nullptr);

    // The sizing the drive follows (each successful sizing run); computes again when a
    // profile has been entered.
    void setSizing(const DriveSizing& sizing);
    const DriveSizing& sizing() const { return sizing_; }

    // Computes from the inputs: true with the new result shown, false with the reason
    // said and the last good result left as it was.
    bool compute();

    // The last good result; nothing before the first.
    const std::optional<drive::DriveResult>& result() const { return result_; }
    // The last good result when it was computed for the sizing the window follows now:
    // what a report of the present run may show beside it.
    std::optional<drive::DriveResult> resultForSizing() const;
    // The profile's incline δ (°) once a profile has been computed, for the ISO capacity.
    std::optional<double> incline() const;

    // The drive's summary as text, and to the clipboard.
    QString summary() const;
    void copySummary();

    // Shows the window and gives it the keyboard.
    void present();

    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

signals:
    // A new result was computed (the incline and the report's page may have changed).
    void profileChanged();

private:
    struct Field {
        drive::DriveInput input;
        QLineEdit* edit;
    };

    QWidget* makeInputs();
    QWidget* makeResults();
    void fitResults();
    void addField(QGridLayout* grid, int row, int column, const drive::InputRow& input);
    QToolButton* addPresets(QLineEdit* edit, const QString& objectName,
                            const std::vector<std::pair<QString, double>>& presets);
    void addChoice(QGridLayout* grid, int row, int column, const QString& label, QComboBox* combo);
    std::optional<drive::DriveInputs> readInputs(QString& error) const;
    std::int32_t chosenWidth() const;
    void showResult();
    void showError(const QString& message);
    std::optional<drive::DriveInputsUsed> defaultsBeforeAResult() const;
    void showPlaceholders(const std::optional<drive::DriveInputsUsed>& computed);
    void showSizing();

    DriveSizing sizing_;
    std::optional<drive::DriveResult> result_;
    DriveSizing resultSizing_; // the sizing result_ was computed for
    std::vector<Field> fields_;
    QWidget* content_;
    QScrollArea* scroll_;
    QDialogButtonBox* buttons_;
    QLabel* sizingLabel_;
    QComboBox* width_;
    QComboBox* materialClass_;
    QComboBox* lumps_;
    QTableWidget* results_;
    QLabel* warnings_;
    QLabel* status_;
    TensionDiagram* diagram_;
    bool sized_ = false;
};

} // namespace beltsizer
