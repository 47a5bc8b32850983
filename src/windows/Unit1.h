// SPDX-License-Identifier: GPL-3.0-or-later
// The main sizing window: the material and belt inputs, "  Calc.", the results, and the
// idler-set drawing whose annotations follow the inputs.
#pragma once

#include <QWidget>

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

protected:
    // Enter presses "  Calc." from the fields and the list, or the button that has the focus.
    void keyPressEvent(QKeyEvent* event) override;

private:
    Ui::TForm1* ui;
    beltsizer::CapacityResults* capacityResults_; // capacity view, result tips, summary
};
