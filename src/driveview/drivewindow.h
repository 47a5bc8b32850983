// SPDX-License-Identifier: GPL-3.0-or-later
// The drive and belt tension of the sized conveyor: a window of its own beside the main
// window (which can come in front of it) with the profile and drive inputs (each showing its
// default, estimates marked, presets where the published tables give them), the results
// with their units, the warnings and the tension along the belt loop. It follows the
// conveyor's runs; Enter in any input computes, and a failed computation shows no figures,
// the reason said above where they were. Each result computed becomes the conveyor's drive;
// a failure leaves it without one. Its size is decided when it first opens and stays: the
// results beside the inputs where the screen is wide enough (else under them), every column
// as wide as the widest figure it can show, as tall as the screen.
#pragma once

#include "drive/drive_model.h"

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

class Conveyor;
class TensionDiagram;

class DriveWindow : public QDialog {
    Q_OBJECT
public:
    explicit DriveWindow(Conveyor* conveyor, QWidget* owner = nullptr);

    // Computes from the inputs: true with the new result shown, false with the reason
    // said and no figures.
    bool compute();

    // The result of the inputs; nothing before the first or after a failure.
    const std::optional<drive::DriveResult>& result() const;

    // The drive's summary as text, from the sizing to the warnings, and to the clipboard.
    QString summary() const;
    void copySummary();

    // Shows the window and gives it the keyboard: the first time beside its owner, then
    // where the user left it.
    void present();

    // The whole content without scrolling.
    QSize sizeHint() const override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    struct Field {
        drive::DriveInput input;
        QLineEdit* edit;
    };

    QWidget* makeInputs();
    QWidget* makeResults();
    void fitResults();
    void fitRow(int row);
    void settleSize();
    void stackResults();
    void addField(QGridLayout* grid, int row, int column, const drive::InputRow& input);
    QToolButton* addPresets(QLineEdit* edit, const QString& objectName,
                            const std::vector<std::pair<QString, double>>& presets);
    void addChoice(QGridLayout* grid, int row, int column, drive::DriveInput input,
                   QComboBox* combo);
    QLineEdit* fieldOf(drive::DriveInput input) const;
    void addIncline(QGridLayout* grid, int row, int column);
    bool readIncline(drive::DriveInputs& in, QString& error) const;
    static void explain(QLabel* label, QWidget* field, drive::DriveInput input);
    std::optional<drive::DriveInputs> readInputs(QString& error) const;
    std::int32_t sizedWidth() const;
    std::int32_t chosenWidth() const;
    QString sizingText() const;
    void showResult();
    void fail(const QString& message);
    void showError(const QString& message);
    void showMessages();
    std::optional<drive::DriveInputsUsed> defaultsBeforeAResult() const;
    void showPlaceholders(const std::optional<drive::DriveInputsUsed>& computed);
    // A run has completed: computes again when a profile has been entered.
    void followRun();
    void showSizing();

    Conveyor* conveyor_;
    std::vector<Field> fields_;
    QWidget* content_;
    QGridLayout* grid_;
    QWidget* resultsColumn_ = nullptr;
    QScrollArea* scroll_;
    QLabel* sizingLabel_;
    QComboBox* width_;
    QComboBox* materialClass_;
    QComboBox* lumps_;
    QLineEdit* incline_;
    QTableWidget* results_;
    QLabel* warnings_;
    QLabel* status_;
    TensionDiagram* diagram_;
    bool sized_ = false;
    bool placed_ = false;
};

} // namespace beltsizer
