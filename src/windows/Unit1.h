// SPDX-License-Identifier: GPL-3.0-or-later
// The main sizing window: the material and belt inputs, "  Calc.", the results, and the
// idler-set drawing whose annotations follow the inputs.
#pragma once

#include "conveyor/materialchoice.h"
#include "engine/sizing_run.h"
#include "ui_Unit1.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>
#include <string>

class QAbstractButton;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QPoint;

namespace beltsizer {
class AboutBox;
class AutoSizeLabel;
class CapacityResults;
class Conveyor;
class DriveWindow;
class MainMenu;
class ReportActions;
} // namespace beltsizer

class TForm1 : public QWidget {
    Q_OBJECT
public:
    // Sizes `conveyor`, which the window set shares with the other windows and which
    // outlives this one.
    explicit TForm1(beltsizer::Conveyor* conveyor, QWidget* parent = nullptr);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

public slots:
    void FormCreate();
    void BitBtn1Click();
    void ComboBox1Change();
    void Edit4Change();
    void Button1Click(); // both reference buttons (Button1, Button2)
    void BitBtn2Click();
    // The drive and belt tension of the sized conveyor (View menu, Ctrl+D): a window
    // made on first use, beside this one, that follows every run.
    void showDriveWindow();

public:
    // Runs "  Calc." as the button does, failing as it fails, and returns the run.
    const beltsizer::SizingRun& calc();
    // Writes a number text of the program's own, written with "." (the start-up density
    // "1.25"), into a field in the locale's decimal separator, and remembers it: when the
    // regional settings change, a field that still holds it is rewritten in the new
    // separator; a field the user has edited since is left as it is.
    void setProgramText(QLineEdit* field, const QString& text);
    // Writes a material chosen in the reference: its lower density into the density field,
    // its surcharge angle (when it lists one) into the surcharge field, the material into
    // the density field's tool tip and the conveyor; then "  Calc." has the focus. Nothing
    // is computed.
    void useMaterial(const beltsizer::MaterialChoice& material);
    // The material the density field's text came from, until the user edits that field.
    const std::optional<beltsizer::MaterialChoice>& usedMaterial() const;
    beltsizer::Conveyor* conveyor() const { return conveyor_; }

    // "About beltsizer", made on first use.
    beltsizer::AboutBox* aboutBox();

signals:
    void referenceWanted(); // the material reference is to be shown above this window
    void portfolioWanted(); // the portfolio is to be shown above this window

protected:
    // Enter presses "  Calc." from the fields and the list, or the button that has the focus.
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override; // a locale change rewrites the program's texts

private:
    struct ProgramText {
        QLineEdit* field;
        QString text;  // as the program wrote it, with "."
        QString shown; // as it was put into the field
    };
    void buildLayout();
    void nameControls();
    void connectHandlers();
    beltsizer::SizingRun startupRun() const;
    void showWidth(const std::string& widthText);
    void forgetMaterial();
    QAction* installAboutAction();
    void installContextMenu();
    void showContextMenu(const QPoint& position);
    QLabel* selectedResult() const;
    QList<QLabel*> results() const;
    void installMenuBar(QAction* about);

    Ui::TForm1 ui;
    // The layout's controls by what they hold (their objectNames are the layout's).
    QLineEdit* density_ = nullptr;          // t/m³
    QLineEdit* surcharge_ = nullptr;        // surcharge angle, degrees
    QLineEdit* capacity_ = nullptr;         // required capacity, t/h
    QLineEdit* speed_ = nullptr;            // belt speed, m/s
    QComboBox* trough_ = nullptr;           // trough angle, degrees
    QAbstractButton* calcButton_ = nullptr; // "  Calc."
    // The labels size themselves to the texts they are given (setText is their own).
    beltsizer::AutoSizeLabel* width_ = nullptr;        // the result: belt width, mm
    beltsizer::AutoSizeLabel* volume_ = nullptr;       // the result: volume flow, m³/h
    beltsizer::AutoSizeLabel* drawingWidth_ = nullptr; // the drawing's annotations
    beltsizer::AutoSizeLabel* drawingTrough_ = nullptr;
    beltsizer::AutoSizeLabel* drawingSurcharge_ = nullptr;

    QList<ProgramText> programTexts_;
    beltsizer::Conveyor* conveyor_;
    beltsizer::CapacityResults* capacityResults_; // capacity view, result tips, summary
    beltsizer::ReportActions* reportActions_;
    beltsizer::MainMenu* menu_ = nullptr;
    QPointer<beltsizer::AboutBox> about_;
    QPointer<beltsizer::DriveWindow> driveWindow_;
};
