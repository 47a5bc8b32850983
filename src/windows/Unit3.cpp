// SPDX-License-Identifier: GPL-3.0-or-later
#include "Unit3.h"
#include "ui_Unit3.h"

#include "shell/application.h"
#include "shell/numbers.h"
#include "widgets/picturebox.h"
#include "widgets/pixelfontsizes.h"
#include "widgets/skinpalette.h"
#include "widgets/unicodelabel.h"

#include <QEvent>
#include <QLineEdit>
#include <QScrollArea>

#include <string>

namespace {

using Form = Ui::TForm3;

// The gallery as laid out: for each field of work its number, picture control and
// thumbnail place, and its two caption labels with their places and texts. The texts are
// the captions exactly as they are shown, trailing and doubled spaces included.
struct EntryLayout {
    int index;
    beltsizer::PictureBox* Form::*picture;
    QPoint thumbnailAt;
    beltsizer::UnicodeLabel* Form::*title;
    QPoint titleAt;
    const char* titleText;
    beltsizer::UnicodeLabel* Form::*subtitle;
    QPoint subtitleAt;
    const char* subtitleText;
    bool rightToLeft; // both captions read right to left
};

// clang-format off
const EntryLayout kGallery[TForm3::kEntryCount] = {
    {1, &Form::Image1, {8, 8},
        &Form::TntLabel16, {64, 8}, "طراحي نوار نقاله",
        &Form::TntLabel17, {64, 31}, "( Belt conveyor )", false},
    {2, &Form::Image3, {8, 64},
        &Form::TntLabel13, {62, 64}, "طراحي مارپيچها",
        &Form::TntLabel12, {62, 89}, "( Screw Conveyor )", true},
    {3, &Form::Image4, {8, 120},
        &Form::TntLabel14, {72, 120}, "طراحي باکت الواتور ",
        &Form::TntLabel18, {72, 144}, "( Bucket elevator )", false},
    {4, &Form::Image5, {8, 176},
        &Form::TntLabel19, {80, 176}, "طراحي نقاله زنجيري ",
        &Form::TntLabel20, {80, 198}, "( Drag Chain )", false},
    {5, &Form::Image6, {8, 232},
        &Form::TntLabel21, {80, 232}, "طراحي مخازن مواد ",
        &Form::TntLabel22, {80, 256}, "( Bin silo )", false},
    {6, &Form::Image7, {200, 8},
        &Form::TntLabel23, {264, 8}, "طراحي داکتينگ",
        &Form::TntLabel24, {264, 32}, "( Ducting )", false},
    {7, &Form::Image8, {200, 64},
        &Form::TntLabel25, {264, 64}, "طراحي سازه",
        &Form::TntLabel26, {264, 88}, "( Steel Structure )", false},
    {8, &Form::Image9, {200, 120},
        &Form::TntLabel27, {272, 120}, "تدريس  روانکاري ",
        &Form::TntLabel28, {272, 140}, "( Lubrication )", false},
    {9, &Form::Image10, {200, 176},
        &Form::TntLabel29, {272, 184}, "بازرسي جوش",
        &Form::TntLabel30, {272, 204}, "VT_RTi_UT_MT", false},
    {10, &Form::Image11, {200, 232},
        &Form::TntLabel31, {272, 232}, "طراحي سه بعدی",
        &Form::TntLabel32, {272, 256}, "( 3D Drawing )", false},
};
// clang-format on

} // namespace

TForm3::TForm3(QWidget* parent) : QWidget(parent), ui(new Ui::TForm3) {
    setPalette(beltsizer::skinPalette()); // the same colours on any desktop
    {
        const beltsizer::PixelFontSizes pixelFontSizes;
        ui->setupUi(this);
    }
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    move(360, 251);
    resize(598, 425);

    for (std::size_t i = 0; i < entries_.size(); ++i) {
        const EntryLayout& layout = kGallery[i];
        PortfolioEntry& entry = entries_[i];
        entry.index = layout.index;
        entry.picture = ui->*layout.picture;
        entry.thumbnailAt = layout.thumbnailAt;
        entry.title = ui->*layout.title;
        entry.subtitle = ui->*layout.subtitle;

        entry.picture->setStretch(true);
        entry.picture->setGeometry(QRect(entry.thumbnailAt, kThumbnailSize));
        entry.title->setRightToLeft(layout.rightToLeft);
        entry.title->setText(QString::fromUtf8(layout.titleText));
        entry.title->move(layout.titleAt);
        entry.subtitle->setRightToLeft(layout.rightToLeft);
        entry.subtitle->setText(QString::fromUtf8(layout.subtitleText));
        entry.subtitle->move(layout.subtitleAt);
    }

    // The bevel is a single raised line along its top edge.
    ui->Bevel1->setFrameRect(QRect(0, 0, ui->Bevel1->width(), 2));

    // The design surface grows with the window beyond the layout size (never below it:
    // then the scroll bars appear), and the background follows it.
    ui->client->installEventFilter(this);
    ui->Image2->setGeometry(ui->client->rect());

    ui->Edit1->setVisible(false);
    beltsizer::connectHandler(ui->Edit1, &QLineEdit::textChanged, this, &TForm3::Edit1Change);
    beltsizer::connectHandler(ui->Image1, &beltsizer::PictureBox::clicked, this,
                              &TForm3::Image1Click);
    beltsizer::connectHandler(ui->Image3, &beltsizer::PictureBox::clicked, this,
                              &TForm3::Image3Click);
    beltsizer::connectHandler(ui->Image4, &beltsizer::PictureBox::clicked, this,
                              &TForm3::Image4Click);
    beltsizer::connectHandler(ui->Image5, &beltsizer::PictureBox::clicked, this,
                              &TForm3::Image5Click);
    beltsizer::connectHandler(ui->Image6, &beltsizer::PictureBox::clicked, this,
                              &TForm3::Image6Click);
    beltsizer::connectHandler(ui->Image7, &beltsizer::PictureBox::clicked, this,
                              &TForm3::Image7Click);
    beltsizer::connectHandler(ui->Image8, &beltsizer::PictureBox::clicked, this,
                              &TForm3::Image8Click);
    beltsizer::connectHandler(ui->Image9, &beltsizer::PictureBox::clicked, this,
                              &TForm3::Image9Click);
    beltsizer::connectHandler(ui->Image10, &beltsizer::PictureBox::clicked, this,
                              &TForm3::Image10Click);
    beltsizer::connectHandler(ui->Image11, &beltsizer::PictureBox::clicked, this,
                              &TForm3::Image11Click);
    beltsizer::connectHandler(ui->BitBtn1, &QPushButton::clicked, this, &TForm3::BitBtn1Click);
    beltsizer::connectHandler(ui->BitBtn2, &QPushButton::clicked, this, &TForm3::BitBtn2Click);
}

TForm3::~TForm3() {
    delete ui;
}

bool TForm3::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ui->client && event->type() == QEvent::Resize)
        ui->Image2->setGeometry(ui->client->rect());
    return QWidget::eventFilter(watched, event);
}

void TForm3::showPicture(int k) {
    const PortfolioEntry& entry = entries_.at(static_cast<std::size_t>(k - 1));
    entry.picture->setGeometry(QRect(kViewingAreaAt, kViewingAreaSize));
    entry.picture->setVisible(true);
    entry.picture->raise();
    ui->TntLabel1->setText(entry.title->text());
    ui->TntLabel3->setText(entry.subtitle->text());
}

void TForm3::Edit1Change() {
    const QString index = ui->Edit1->text();
    for (int k = 1; k <= kEntryCount; ++k) {
        if (index == QString::number(k)) {
            showPicture(k);
            return;
        }
    }
}

void TForm3::setIndexText(const QString& text) {
    ui->Edit1->setText(text); // a different text fires Edit1Change
}

void TForm3::imageClick(int k) {
    setIndexText(QString::number(k));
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

void TForm3::BitBtn1Click() {
    const std::string index = ui->Edit1->text().toStdString();
    setIndexText(
        QString::fromStdString(beltsizer::formatInteger(beltsizer::parseInteger(index) + 1)));
    if (ui->Edit1->text() == QLatin1String("11"))
        setIndexText(QStringLiteral("1"));
}

void TForm3::BitBtn2Click() {
    const std::string index = ui->Edit1->text().toStdString();
    setIndexText(
        QString::fromStdString(beltsizer::formatInteger(beltsizer::parseInteger(index) - 1)));
    if (ui->Edit1->text() == QLatin1String("-1"))
        setIndexText(QStringLiteral("10"));
    if (ui->Edit1->text() == QLatin1String("0"))
        setIndexText(QStringLiteral("10"));
}
