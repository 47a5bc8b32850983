// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit3.h"

#include "numbers/numbers.h"
#include "shell/handlers.h"
#include "widgets/picturebox.h"
#include "widgets/pixelfontsizes.h"
#include "widgets/skinpalette.h"
#include "widgets/unicodelabel.h"

#include <QEvent>
#include <QLineEdit>
#include <QScrollArea>

#include <cstdint>
#include <string>

namespace {

using Form = Ui::TForm3;

// The gallery's controls in the order of the entries' numbers (1 to 10): the picture,
// which is the thumbnail and, once shown, the enlarged picture; its two captions; and the
// entry's click handler. Places, sizes and texts are the form's.
struct EntryControls {
    beltsizer::PictureBox* Form::*picture;
    beltsizer::UnicodeLabel* Form::*title;
    beltsizer::UnicodeLabel* Form::*subtitle;
    void (TForm3::*click)();
};

// clang-format off
const EntryControls kGallery[TForm3::kEntryCount] = {
    {&Form::Image1, &Form::TntLabel16, &Form::TntLabel17, &TForm3::Image1Click},
    {&Form::Image3, &Form::TntLabel13, &Form::TntLabel12, &TForm3::Image3Click},
    {&Form::Image4, &Form::TntLabel14, &Form::TntLabel18, &TForm3::Image4Click},
    {&Form::Image5, &Form::TntLabel19, &Form::TntLabel20, &TForm3::Image5Click},
    {&Form::Image6, &Form::TntLabel21, &Form::TntLabel22, &TForm3::Image6Click},
    {&Form::Image7, &Form::TntLabel23, &Form::TntLabel24, &TForm3::Image7Click},
    {&Form::Image8, &Form::TntLabel25, &Form::TntLabel26, &TForm3::Image8Click},
    {&Form::Image9, &Form::TntLabel27, &Form::TntLabel28, &TForm3::Image9Click},
    {&Form::Image10, &Form::TntLabel29, &Form::TntLabel30, &TForm3::Image10Click},
    {&Form::Image11, &Form::TntLabel31, &Form::TntLabel32, &TForm3::Image11Click},
};
// clang-format on

} // namespace

TForm3::TForm3(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint) {
    setPalette(beltsizer::skinPalette()); // the same colours on any desktop
    {
        const beltsizer::PixelFontSizes pixelFontSizes;
        ui.setupUi(this);
    }
    move(360, 251); // the form's place; the generated code sets only its size

    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const EntryControls& controls = kGallery[i];
        PortfolioEntry& entry = entries_[i];
        entry.index = static_cast<int>(i) + 1;
        entry.picture = ui.*controls.picture;
        entry.thumbnailAt = entry.picture->pos();
        entry.title = ui.*controls.title;
        entry.subtitle = ui.*controls.subtitle;
        beltsizer::connectHandler(entry.picture, &beltsizer::PictureBox::clicked, this,
                                  controls.click);
    }

    // The bevel is a single raised line along its top edge.
    ui.Bevel1->setFrameRect(QRect(0, 0, ui.Bevel1->width(), 2));

    // The design surface grows with the window beyond the layout size (never below it:
    // then the scroll bars appear), and the background follows it.
    ui.client->installEventFilter(this);
    ui.Image2->setGeometry(ui.client->rect());

    beltsizer::connectHandler(ui.Edit1, &QLineEdit::textChanged, this, &TForm3::Edit1Change);
    beltsizer::connectHandler(ui.BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    beltsizer::connectHandler(ui.BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui.client && event->type() == QEvent::Resize)
        ui.Image2->setGeometry(ui.client->rect());
    return QDialog::eventFilter(watched, event);
}

void TForm3::showPicture(int k) {
    const PortfolioEntry& entry = entries_.at(static_cast<std::size_t>(k - 1));
    entry.picture->setGeometry(QRect(kViewingAreaAt, kViewingAreaSize));
    entry.picture->setVisible(true);
    entry.picture->raise();
    ui.TntLabel1->setText(entry.title->text());
    ui.TntLabel3->setText(entry.subtitle->text());
}

void TForm3::Edit1Change() {
    const QString index = ui.Edit1->text();
    for (int k = 1; k <= kEntryCount; ++k) {
        if (index == QString::number(k)) {
            showPicture(k);
            return;
        }
    }
}

void TForm3::imageClick(int k) {
    ui.Edit1->setText(QString::number(k)); // a different text fires Edit1Change
    showPicture(k);
}

void TForm3::Image1Click() {
    imageClick(1);
}
void TForm3::Image3Click() {
    imageClick(2);
}
void TForm3::Image4Click() {
    imageClick(3);
}
void TForm3::Image5Click() {
    imageClick(4);
}
void TForm3::Image6Click() {
    imageClick(5);
}
void TForm3::Image7Click() {
    imageClick(6);
}
void TForm3::Image8Click() {
    imageClick(7);
}
void TForm3::Image9Click() {
    imageClick(8);
}
void TForm3::Image10Click() {
    imageClick(9);
}
void TForm3::Image11Click() {
    imageClick(10);
}

void TForm3::stepIndex(int step) {
    // Each text set that differs from the one before fires Edit1Change.
    for (const QString& text : beltsizer::nextIndex(ui.Edit1->text(), step))
        ui.Edit1->setText(text);
}

void TForm3::BitBtn1Click() {
    stepIndex(1);
}

void TForm3::BitBtn2Click() {
    stepIndex(-1);
}

namespace beltsizer {

QStringList nextIndex(const QString& index, int step) {
    const std::int64_t from = parseInteger(index.toStdString());
    const std::int64_t to = from + step;
    QStringList texts{QString::fromStdString(formatInteger(to))};
    const bool offTheRing = step > 0 ? from == TForm3::kEntryCount : (from == 1 || from == 0);
    if (offTheRing)
        texts << QString::number(step > 0 ? 1 : TForm3::kEntryCount);
    return texts;
}

} // namespace beltsizer
