// SPDX-License-Identifier: GPL-3.0-or-later
// The main sizing window: the material and belt inputs, "  Calc.", the results, and the
// idler-set drawing whose annotations follow the inputs.
#pragma once

#include "engine/sizing_run.h"
#include "reference/materialchoice.h"
#include "ui_Unit1.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QLineEdit;
class QPoint;

namespace beltsizer {
class AboutBox;
class CapacityResults;
class DriveWindow;
} // namespace beltsizer

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

public slots:
    void FormCreate();
    void BitBtn1Click();
    void ComboBox1Change();
    void Edit4Change();
    void Button1Click(); // both reference buttons (Button1, Button2)
    void BitBtn2Click();
    // The drive and belt tension of the sized conveyor (View menu, Ctrl+D): a tool window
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
    // the density field's tool tip; then "  Calc." has the focus. Nothing is computed.
    void useMaterial(const beltsizer::MaterialChoice& material);
    // The material the density field's text came from, until the user edits that field.
    const std::optional<beltsizer::MaterialChoice>& usedMaterial() const { return usedMaterial_; }

    // "About beltsizer", made on first use.
    beltsizer::AboutBox* aboutBox();

signals:
    void referenceWanted(); // the material reference is to be shown above this window
    void portfolioWanted(); // the portfolio is to be shown above this window
    // A run has shown its width and its volume.
    void sized(const beltsizer::SizingRun& run);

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
    void connectHandlers();
    void forgetMaterial();
    void installReportActions();
    void installAboutAction();
    void installContextMenu();
    void showContextMenu(const QPoint& position);
    QLabel* selectedResult() const;
    QList<QLabel*> results() const;
    void installMenuBar();

    Ui::TForm1 ui;
    QList<ProgramText> programTexts_;
    // The last run that showed both its width and its volume; before the first, the
    // start-up inputs with the result texts the window starts with.
    beltsizer::SizingRun lastRun_;
    beltsizer::CapacityResults* capacityResults_; // capacity view, result tips, summary
    std::optional<beltsizer::MaterialChoice> usedMaterial_;
    QPointer<beltsizer::AboutBox> about_;
    QPointer<beltsizer::DriveWindow> driveWindow_;
};
