// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit1.h"

#include "capacity/capacityresults.h"
#include "driveview/drivewindow.h"
#include "engine/sizing.h"
#include "imaging/decodeahead.h"
#include "menu/mainmenu.h"
#include "numbers/numbers.h"
#include "report/reportactions.h"
#include "shell/handlers.h"
#include "widgets/pixelfontsizes.h"
#include "widgets/screenguard.h"
#include "widgets/skinpalette.h"
#include "widgets/stdtext.h"
#include "widgets/windowplacement.h"
#include "windows/aboutbox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <utility>

namespace {

// What the drive window takes of a run.
beltsizer::DriveSizing driveSizingOf(const beltsizer::SizingRun& run) {
    return {run.inputs, run.selectedWidth().value_or(0)};
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    buildLayout();
    connectHandlers();
    // The list takes typed text as it is: no completion from the entries, no insertion.
    ui.ComboBox1->setCompleter(nullptr);

    // The layout's start-up texts are the program's own, shown in the locale's separator.
    for (QLineEdit* field : {ui.Edit1, ui.Edit2, ui.Edit3, ui.Edit4})
        setProgramText(field, field->text());
    // A surcharge text of any length is shown on the drawing, never beyond it.
    ui.Label27->keepWithin(ui.Image2);
    // Before the first run, what follows the runs shows the start-up inputs.
    lastRun_ = beltsizer::sizingRunOf(beltsizer::kStartupInputs);
    lastRun_.widthText = ui.Label15->text().toStdString();
    lastRun_.volumeText = ui.Label19->text().toStdString();
    capacityResults_ =
        new beltsizer::CapacityResults(this, {ui.Label15, ui.Label21, ui.Label19}, lastRun_);

    ui.BitBtn1->setFocus();
    installReportActions();
    installAboutAction();
    installContextMenu();
    installMenuBar();
    FormCreate();
}

void TForm1::buildLayout() {
    setPalette(beltsizer::skinPalette()); // the same colours on any desktop
    {
        const beltsizer::PixelFontSizes pixelFontSizes;
        // The main window is shown as soon as it is built: its pictures are decoded
        // meanwhile.
        const beltsizer::DecodeAhead decodeAhead;
        ui.setupUi(this);
    }
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    move(231, 89);

    // The face of the window is the button face, also where the window is larger
    // than its layout.
    for (QWidget* surface : {static_cast<QWidget*>(ui.client), ui.scrollArea->viewport()}) {
        surface->setBackgroundRole(QPalette::Button);
        surface->setAutoFillBackground(true);
    }
}

// Every handler runs guarded: a failure ends in the error box, and the window goes on.
void TForm1::connectHandlers() {
    using beltsizer::connectHandler;
    connectHandler(ui.BitBtn1, &QAbstractButton::clicked, this, &TForm1::BitBtn1Click);
    connectHandler(ui.ComboBox1, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox1Change);
    connectHandler(ui.ComboBox1, &QComboBox::editTextChanged, this, &TForm1::ComboBox1Change);
    connectHandler(ui.Edit4, &QLineEdit::textChanged, this, &TForm1::Edit4Change);
    connectHandler(ui.Button1, &QAbstractButton::clicked, this, &TForm1::Button1Click);
    connectHandler(ui.Button2, &QAbstractButton::clicked, this, &TForm1::Button1Click);
    connectHandler(ui.BitBtn2, &QAbstractButton::clicked, this, &TForm1::BitBtn2Click);
    // A density the user types is no longer the material's.
    connect(ui.Edit1, &QLineEdit::textEdited, this, &TForm1::forgetMaterial);
}

// The context menu's report actions: each runs "  Calc." first, and a report names the
// material the density came from while the field still holds its value.
void TForm1::installReportActions() {
    auto* actions = new beltsizer::ReportActions(this, [this] { return calc(); });
    actions->setMaterialSource([this]() -> std::optional<beltsizer::MaterialNote> {
        if (!usedMaterial_)
            return std::nullopt;
        return beltsizer::MaterialNote{usedMaterial_->name(),
                                       usedMaterial_->rangeText(QStringLiteral(" – ")) +
                                           QStringLiteral(" t/m³")};
    });
    // A profile set in the drive window gives the report its second page.
    actions->setDriveSource([this]() -> std::optional<beltsizer::drive::DriveResult> {
        if (driveWindow_ == nullptr)
            return std::nullopt;
        return driveWindow_->resultForSizing();
    });
}

// The menu bar holds the window's actions and opens the other windows; copying the summary
// runs "  Calc." first, as the report does.
void TForm1::installMenuBar() {
    capacityResults_->setRunSizing([this] { BitBtn1Click(); });
    new beltsizer::MainMenu(this, {[this] { Button1Click(); }, [this] { BitBtn2Click(); },
                                   [this] { showDriveWindow(); }});
    // Every window of the program opens on the screen, at any scale.
    new beltsizer::ScreenGuard(this);
}

void TForm1::showDriveWindow() {
    if (driveWindow_ == nullptr) {
        driveWindow_ = new beltsizer::DriveWindow(this);
        driveWindow_->setSizing(driveSizingOf(lastRun_));
        // It follows each run that shows its width and its volume; a failed run leaves it
        // on the last good one.
        connect(this, &TForm1::sized, driveWindow_, [this](const beltsizer::SizingRun& run) {
            driveWindow_->setSizing(driveSizingOf(run));
        });
        // The capacity view's ISO 5048 column takes the profile's incline.
        connect(driveWindow_, &beltsizer::DriveWindow::profileChanged, this,
                [this] { capacityResults_->setIncline(driveWindow_->incline()); });
        driveWindow_->adjustSize();
        beltsizer::placeBeside(driveWindow_, this);
    }
    // Later openings find it where the user left it.
    driveWindow_->present();
}

void TForm1::FormCreate() {
    beltsizer::setStartupValues();
}

void TForm1::BitBtn1Click() {
    calc();
}

// The run writes the record the windows read, and is handed on as a value.
const beltsizer::SizingRun& TForm1::calc() {
    beltsizer::SizingRun run =
        beltsizer::runWidthStep(ui.Edit2->text().toStdString(), ui.Edit3->text().toStdString(),
                                ui.Edit1->text().toStdString(), ui.Edit4->text().toStdString());
    const QString width = beltsizer::fromStd(run.widthText);
    ui.Label15->setText(width);
    ui.Label21->setText(width);
    capacityResults_->widthShown();
    beltsizer::runVolumeStep(run);
    ui.Label19->setText(beltsizer::fromStd(run.volumeText));
    lastRun_ = std::move(run);
    capacityResults_->runCompleted(lastRun_);
    emit sized(lastRun_);
    return lastRun_;
}

void TForm1::ComboBox1Change() {
    // A typed text equal to an entry selects that entry; any other text selects none and
    // leaves the angle as it was.
    QComboBox* list = ui.ComboBox1;
    const int entry =
        list->findText(list->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0) {
        if (list->currentIndex() != entry) {
            const QSignalBlocker blocker(list);
            list->setCurrentIndex(entry);
        }
        beltsizer::sizingState.troughAngle =
            beltsizer::kTroughAngles.at(static_cast<std::size_t>(entry));
    }
    ui.Label22->setText(
        beltsizer::fromStd(beltsizer::formatGeneral(beltsizer::sizingState.troughAngle)));
}

void TForm1::Edit4Change() {
    ui.Label27->setText(ui.Edit4->text());
}

void TForm1::Button1Click() {
    emit referenceWanted();
}

void TForm1::BitBtn2Click() {
    emit portfolioWanted();
}

void TForm1::setProgramText(QLineEdit* field, const QString& text) {
    const QString shown = beltsizer::fromStd(beltsizer::withDecimalSeparator(text.toStdString()));
    auto owned = std::find_if(programTexts_.begin(), programTexts_.end(),
                              [field](const ProgramText& each) { return each.field == field; });
    if (owned == programTexts_.end())
        programTexts_.append({field, text, shown});
    else
        *owned = {field, text, shown};
    if (field->text() != shown)
        field->setText(shown);
}

void TForm1::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() != QEvent::LocaleChange)
        return;
    // The application has read the new separator before its windows hear of the change.
    for (qsizetype i = 0; i < programTexts_.size(); ++i) {
        const ProgramText owned = programTexts_.at(i);
        if (owned.field->text() == owned.shown)
            setProgramText(owned.field, owned.text);
    }
}

void TForm1::useMaterial(const beltsizer::MaterialChoice& material) {
    setProgramText(ui.Edit1, material.lowerDensity());
    if (material.hasSurcharge())
        setProgramText(ui.Edit4, material.surchargeText());
    ui.Edit1->setToolTip(material.densityTip());
    usedMaterial_ = material;
    ui.BitBtn1->setFocus(Qt::OtherFocusReason);
}

void TForm1::forgetMaterial() {
    if (!usedMaterial_)
        return;
    usedMaterial_.reset();
    ui.Edit1->setToolTip({});
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget()))
            button->click();
        else
            ui.BitBtn1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// "About beltsizer" (F1) follows the report's actions in the window's menu.
void TForm1::installAboutAction() {
    auto* about = new QAction(QStringLiteral("About beltsizer"), this);
    about->setObjectName(QStringLiteral("actionAbout"));
    about->setShortcut(QKeySequence(Qt::Key_F1));
    about->setShortcutContext(Qt::WindowShortcut);
    about->setShortcutVisibleInContextMenu(true);
    addAction(about);
    connect(about, &QAction::triggered, this,
            [this] { beltsizer::runGuarded([this] { aboutBox()->exec(); }); });
}

beltsizer::AboutBox* TForm1::aboutBox() {
    if (about_ == nullptr)
        about_ = new beltsizer::AboutBox(this);
    return about_;
}

QList<QLabel*> TForm1::results() const {
    return {ui.Label15, ui.Label21, ui.Label19};
}

// The menu belongs to the whole window; the selectable results, whose own menu would hide
// it, hand the right button on to the window.
void TForm1::installContextMenu() {
    setContextMenuPolicy(Qt::CustomContextMenu);
    connect(this, &QWidget::customContextMenuRequested, this, &TForm1::showContextMenu);
    for (QLabel* label : results())
        label->setContextMenuPolicy(Qt::NoContextMenu);
}

// The result the keyboard is on, if part of its text is selected.
QLabel* TForm1::selectedResult() const {
    for (QLabel* label : results()) {
        if (label->hasFocus() && label->hasSelectedText())
            return label;
    }
    return nullptr;
}

// Copying a selected result first; then the capacity's actions, and after a separator the
// window's others (the report, About), with their keys.
void TForm1::showContextMenu(const QPoint& position) {
    QMenu menu(this);
    if (const QLabel* label = selectedResult()) {
        const QString selection = label->selectedText();
        menu.addAction(QStringLiteral("Copy"),
                       [selection] { QApplication::clipboard()->setText(selection); });
        menu.addSeparator();
    }
    const QList<QAction*> first = capacityResults_->actions();
    menu.addActions(first);
    bool separated = false;
    for (QAction* action : actions()) {
        if (first.contains(action))
            continue;
        if (!std::exchange(separated, true))
            menu.addSeparator();
        menu.addAction(action);
    }
    menu.exec(mapToGlobal(position));
}
