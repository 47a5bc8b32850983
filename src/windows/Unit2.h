// SPDX-License-Identifier: GPL-3.0-or-later
// The material reference: six picture pages of bulk densities and surcharge angles, one
// shown at a time, chosen from the page list in the top-right corner; below them the find
// field, which finds a material and writes its values into the main window.
#pragma once

#include "ui_Unit2.h"

#include <QDialog>
#include <array>

namespace beltsizer {
class MaterialChoice;
class MaterialFinder;
} // namespace beltsizer

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);

public slots:
    // Runs once the window is built: page 1 on top, the window in its dark blue-grey.
    void FormCreate();
    // On every change of the page list's selection or text: a text naming one of the
    // entries raises that page; any other text leaves the page as it is.
    void ComboBox1Change();

public:
    // Finding a material below the pages and using it in the main window.
    beltsizer::MaterialFinder* materialFinder() const { return finder_; }

signals:
    // A material found is to be used in the main window; the reference closes after it.
    void useMaterial(const beltsizer::MaterialChoice& material);

private:
    void materialUsed(const beltsizer::MaterialChoice& material);

    Ui::TForm2 ui;
    std::array<QWidget*, 6> pages_{}; // Image1 .. Image6, lying on top of each other
    beltsizer::MaterialFinder* finder_ = nullptr;
};
