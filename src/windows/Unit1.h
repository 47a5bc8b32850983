// SPDX-License-Identifier: GPL-3.0-or-later
// The main sizing window: the material and belt inputs, "  Calc.", the results, and the
// idler-set drawing whose annotations follow the inputs.
#pragma once

#include "reference/materialchoice.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QLineEdit;

namespace Ui {
class TForm1;
}
namespace beltsizer {
class CapacityResults;
}

class TForm1 : public QWidget {
    Q_OBJECT
public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;
    TForm1(const TForm1&) = delete;
    TForm1& operator=(const TForm1&) = delete;

public slots:
    void FormCreate();
    void BitBtn1Click();
    void ComboBox1Change();
    void Edit4Change();
    void Button1Click();
    void Button2Click();
    void BitBtn2Click();
    // The drive and belt tension of the sized conveyor (View menu, Ctrl+D).
    void showDriveWindow();

public:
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
    void installMenuBar();

    Ui::TForm1* ui;
    QList<ProgramText> programTexts_;
    beltsizer::CapacityResults* capacityResults_; // capacity view, result tips, summary
    std::optional<beltsizer::MaterialChoice> usedMaterial_;
};
