// SPDX-License-Identifier: GPL-3.0-or-later
// The material reference: six picture pages of bulk densities and surcharge angles, one
// shown at a time, chosen from the page list in the top-right corner.
#pragma once

#include <QWidget>
#include <array>

namespace Ui {
class TForm2;
}

class TForm2 : public QWidget {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

public slots:
    // Runs once the window is built: page 1 on top, the window in its dark blue-grey.
    void FormCreate();
    // On every change of the page list's selection or text: a text naming one of the
    // entries raises that page; any other text leaves the page as it is.
    void ComboBox1Change();

private:
    Ui::TForm2* ui;
    std::array<QWidget*, 6> pages_{}; // Image1 .. Image6, lying on top of each other
};
