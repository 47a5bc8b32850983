// SPDX-License-Identifier: GPL-3.0-or-later
// The main sizing window: the material and belt inputs, "  Calc.", the results, and the
// idler-set drawing whose annotations follow the inputs.
#pragma once

#include "materialchoice.h"

#include <QWidget>

#include <optional>

namespace Ui {
class TForm1;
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

public:
    // Writes a material chosen in the reference: its lower density into the density field,
    // its surcharge angle (when it lists one) into the surcharge field, the material into
    // the density field's tool tip; then "  Calc." has the focus. Nothing is computed.
    void useMaterial(const beltsizer::MaterialChoice& material);
    // The material the density field's text came from, until the user edits that field.
    const std::optional<beltsizer::MaterialChoice>& usedMaterial() const { return usedMaterial_; }

protected:
    // Enter presses "  Calc." from the fields and the list, or the button that has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void forgetMaterial();

    Ui::TForm1* ui;
    std::optional<beltsizer::MaterialChoice> usedMaterial_;
};
