// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/Unit1.h"

#include "capacity/capacityresults.h"
#include "conveyor/conveyor.h"
#include "driveview/drivetext.h"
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

std::string textOf(const QLineEdit* field) {
    return field->text().toStdString();
}

} // namespace

TForm1::TForm1(beltsizer::Conveyor* conveyor, QWidget* parent)
    : QWidget(parent), conveyor_(conveyor) {
    buildLayout();
    nameControls();
    connectHandlers();
    // The list takes typed text as it is: no completion from the entries, no insertion.
    trough_->setCompleter(nullptr);

    // The layout's start-up texts are the program's own, shown in the locale's separator.
    for (QLineEdit* field : {density_, capacity_, speed_, surcharge_})
        setProgramText(field, field->text());
    // A surcharge text of any length is shown on the drawing, never beyond it.
    drawingSurcharge_->keepWithin(ui.Image2);
    // Before the first run, what follows the runs shows the start-up inputs.
    conveyor_->setStartRun(startupRun());
    capacityResults_ =
        new beltsizer::CapacityResults(this, {width_, drawingWidth_, volume_}, conveyor_);
    capacityResults_->setDriveSummary([this] {
        const std::optional<beltsizer::drive::DriveResult> drive = conveyor_->drive();
        return drive ? beltsizer::driveSummary(*drive) : QString();
    });

    calcButton_->setFocus();
    reportActions_ = new beltsizer::ReportActions(this, conveyor_);
    QAction* about = installAboutAction();
    installContextMenu();
    installMenuBar(about);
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

void TForm1::nameControls() {
    density_ = ui.Edit1;
    surcharge_ = ui.Edit4;
    capacity_ = ui.Edit2;
    speed_ = ui.Edit3;
    trough_ = ui.ComboBox1;
    calcButton_ = ui.BitBtn1;
    width_ = ui.Label15;
    volume_ = ui.Label19;
    drawingWidth_ = ui.Label21;
    drawingTrough_ = ui.Label22;
    drawingSurcharge_ = ui.Label27;
}

// Every handler runs guarded: a failure ends in the error box, and the window goes on.
void TForm1::connectHandlers() {
    using beltsizer::connectHandler;
    connectHandler(calcButton_, &QAbstractButton::clicked, this, &TForm1::BitBtn1Click);
    connectHandler(trough_, &QComboBox::currentIndexChanged, this, &TForm1::ComboBox1Change);
    connectHandler(trough_, &QComboBox::editTextChanged, this, &TForm1::ComboBox1Change);
    connectHandler(surcharge_, &QLineEdit::textChanged, this, &TForm1::Edit4Change);
    connectHandler(ui.Button1, &QAbstractButton::clicked, this, &TForm1::Button1Click);
    connectHandler(ui.Button2, &QAbstractButton::clicked, this, &TForm1::Button1Click);
    connectHandler(ui.BitBtn2, &QAbstractButton::clicked, this, &TForm1::BitBtn2Click);
    // A density the user types is no longer the material's.
    connect(density_, &QLineEdit::textEdited, this, &TForm1::forgetMaterial);
    // The report and the copied summary describe what the fields give: they have the
    // sizing run first, as the button runs it.
    connectHandler(conveyor_, &beltsizer::Conveyor::sizingWanted, this, &TForm1::BitBtn1Click);
}

// The start-up inputs, with the result texts the window starts with.
beltsizer::SizingRun TForm1::startupRun() const {
    beltsizer::SizingRun run = beltsizer::sizingRunOf(beltsizer::kStartupInputs);
    run.widthText = width_->text().toStdString();
    run.volumeText = volume_->text().toStdString();
    return run;
}

// The menu bar holds the window's actions and opens the other windows.
void TForm1::installMenuBar(QAction* about) {
    auto* menu = menu_ = new beltsizer::MainMenu(
        this,
        {reportActions_->saveAction(), reportActions_->printAction(),
         capacityResults_->copyAction(), capacityResults_->viewAction(), about},
        {[this] { Button1Click(); }, [this] { BitBtn2Click(); }, [this] { showDriveWindow(); }});
    connect(reportActions_, &beltsizer::ReportActions::reportSaved, menu,
            &beltsizer::MainMenu::sayReportSaved);
    connect(capacityResults_, &beltsizer::CapacityResults::summaryCopied, menu,
            &beltsizer::MainMenu::saySummaryCopied);
    // Every window of the program opens on the screen, at any scale.
    new beltsizer::ScreenGuard(this);
}

void TForm1::showDriveWindow() {
    if (driveWindow_ == nullptr) {
        // It follows each run that shows its width and its volume; a failed run leaves it
        // on the last good one.
        driveWindow_ = new beltsizer::DriveWindow(conveyor_, this);
    }
    // Beside this window the first time; later openings find it where the user left it.
    driveWindow_->present();
}

void TForm1::FormCreate() {
    beltsizer::setStartupValues();
}

void TForm1::BitBtn1Click() {
    calc();
}

// The run writes the record, shows its width, then its volume; a run that got that far
// becomes the conveyor's, which the other windows follow.
const beltsizer::SizingRun& TForm1::calc() {
    beltsizer::SizingRun run = beltsizer::runWidthStep(textOf(capacity_), textOf(speed_),
                                                       textOf(density_), textOf(surcharge_));
    showWidth(run.widthText);
    beltsizer::runVolumeStep(run);
    volume_->setText(beltsizer::fromStd(run.volumeText));
    conveyor_->setRun(std::move(run));
    return conveyor_->run();
}

void TForm1::showWidth(const std::string& widthText) {
    const QString width = beltsizer::fromStd(widthText);
    width_->setText(width);
    drawingWidth_->setText(width);
    capacityResults_->widthShown();
}

void TForm1::ComboBox1Change() {
    // A typed text equal to an entry selects that entry; any other text selects none and
    // leaves the angle as it was.
    const int entry =
        trough_->findText(trough_->currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (entry >= 0) {
        if (trough_->currentIndex() != entry) {
            const QSignalBlocker blocker(trough_);
            trough_->setCurrentIndex(entry);
        }
        beltsizer::sizingState.troughAngle =
            beltsizer::kTroughAngles.at(static_cast<std::size_t>(entry));
    }
    drawingTrough_->setText(
        beltsizer::fromStd(beltsizer::formatGeneral(beltsizer::sizingState.troughAngle)));
}

void TForm1::Edit4Change() {
    drawingSurcharge_->setText(surcharge_->text());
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
    setProgramText(density_, material.lowerDensity());
    if (material.hasSurcharge())
        setProgramText(surcharge_, material.surchargeText());
    density_->setToolTip(material.densityTip());
    conveyor_->setMaterial(material);
    calcButton_->setFocus(Qt::OtherFocusReason);
}

const std::optional<beltsizer::MaterialChoice>& TForm1::usedMaterial() const {
    return conveyor_->material();
}

void TForm1::forgetMaterial() {
    if (!conveyor_->material())
        return;
    conveyor_->setMaterial(std::nullopt);
    density_->setToolTip({});
}

void TForm1::keyPressEvent(QKeyEvent* event) {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        event->accept();
        if (auto* button = qobject_cast<QAbstractButton*>(focusWidget()))
            button->click();
        else
            calcButton_->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

// "About beltsizer" (F1) follows the report's actions in the window's menu.
QAction* TForm1::installAboutAction() {
    auto* about = new QAction(QStringLiteral("About beltsizer"), this);
    about->setObjectName(QStringLiteral("actionAbout"));
    about->setShortcut(QKeySequence(Qt::Key_F1));
    about->setShortcutContext(Qt::WindowShortcut);
    about->setShortcutVisibleInContextMenu(true);
    addAction(about);
    connect(about, &QAction::triggered, this,
            [this] { beltsizer::runGuarded([this] { aboutBox()->exec(); }); });
    return about;
}

beltsizer::AboutBox* TForm1::aboutBox() {
    if (about_ == nullptr) {
        about_ = new beltsizer::AboutBox(this);
        // Its link leads to the model's section of the README, in the program's own window.
        connect(about_, &beltsizer::AboutBox::readmeWanted, this, [this] {
            menu_->openReadme();
            menu_->readmeWindow()->showSection(QStringLiteral("How the sizing works"));
        });
    }
    return about_;
}

QList<QLabel*> TForm1::results() const {
    return {width_, drawingWidth_, volume_};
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

// Copying a selected result first; then the capacity's actions and the drive's, and after a
// separator the window's others (the report, About), with their keys.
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
    menu.addAction(menu_->driveAction());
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
