// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit2.h"
#include "ui_Unit2.h"

#include "reference/materialfinder.h"
#include "reference/materialpage.h"
#include "shell/forms.h"
#include "shell/handlers.h"
#include "widgets/pixelfontsizes.h"
#include "widgets/skinpalette.h"
#include "windows/Unit1.h"

#include <QColor>
#include <QComboBox>
#include <QPalette>
#include <QScrollArea>
#include <QSignalBlocker>

TForm2::TForm2(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint),
      ui(new Ui::TForm2) {
    setPalette(beltsizer::skinPalette()); // the same colours on any desktop
    {
        const beltsizer::PixelFontSizes pixelFontSizes;
        ui->setupUi(this);
    }
    move(225, 130); // the form's place; the generated code sets only its size

    pages_ = {ui->Image1, ui->Image2, ui->Image3, ui->Image4, ui->Image5, ui->Image6};

    // The list never completes what is typed: a page changes only when the text names
    // an entry exactly, never on the way to another text.
    ui->ComboBox1->setCompleter(nullptr);
    beltsizer::connectHandler(ui->ComboBox1, &QComboBox::currentIndexChanged, this,
                              &TForm2::ComboBox1Change);
    beltsizer::connectHandler(ui->ComboBox1, &QComboBox::editTextChanged, this,
                              &TForm2::ComboBox1Change);

    finder_ = new beltsizer::MaterialFinder(
        this, ui->materialFind, ui->materialStatus, ui->ComboBox1,
        {ui->Image1, ui->Image2, ui->Image3, ui->Image4, ui->Image5, ui->Image6});
    connect(finder_, &beltsizer::MaterialFinder::used, this, &TForm2::useMaterial);

    FormCreate();
}

TForm2::~TForm2() {
    delete ui;
}

void TForm2::FormCreate() {
    // The pages are pictures; the list, a control, always stays above them.
    ui->Image1->stackUnder(ui->ComboBox1);

    QPalette face = palette();
    face.setColor(QPalette::Window, QColor(31, 73, 89));
    setPalette(face);
    QWidget* viewport = ui->scrollArea->viewport();
    viewport->setBackgroundRole(QPalette::Window);
    ui->client->setBackgroundRole(QPalette::Window);
    for (QWidget* w : {static_cast<QWidget*>(this), viewport, ui->client})
        w->setAutoFillBackground(true);
}

void TForm2::ComboBox1Change() {
    QComboBox* list = ui->ComboBox1;
    const int entry =
        list->findText(list->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry < 0 || entry >= static_cast<int>(pages_.size()))
        return; // the text names no page
    if (list->currentIndex() != entry) {
        const QSignalBlocker quiet(list);
        list->setCurrentIndex(entry);
    }
    pages_[static_cast<std::size_t>(entry)]->stackUnder(list);
}

void TForm2::useMaterial(const beltsizer::MaterialChoice& material) {
    if (Form1 != nullptr)
        Form1->useMaterial(material);
    close();
}
