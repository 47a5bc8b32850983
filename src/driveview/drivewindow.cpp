// SPDX-License-Identifier: GPL-3.0-or-later
#include "driveview/drivewindow.h"

#include "capacity/capacitytext.h"
#include "conveyor/conveyor.h"
#include "drive/drive_outputs.h"
#include "drive/drive_tables.h"
#include "drive/sizing_figures.h"
#include "driveview/drivetext.h"
#include "driveview/tensiondiagram.h"
#include "numbers/ascii_case.h"
#include "numbers/numbers.h"
#include "widgets/stdtext.h"
#include "widgets/windowplacement.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace beltsizer {

using drive::DriveInput;

namespace {

const QColor kErrorText(190, 20, 20);
// An incline steeper than a wall is no profile.
constexpr drive::InputRange kInclineRange{-90, 90, true, true};
// The table keeps the room of a full result before the first, so the window does not
// grow when it comes.
constexpr int kResultRowsShown = static_cast<int>(drive::kDriveOutputCount);

QString labelOf(DriveInput input) {
    return fromStd(capitalised(drive::inputLabel(input)));
}

// The published values offered beside an input, as the list shows them.
std::vector<std::pair<QString, double>> presetsOf(const drive::InputRow& row) {
    std::vector<std::pair<QString, double>> presets;
    for (const drive::InputPreset& preset : row.presets)
        presets.emplace_back(QString::fromStdString(drive::presetText(
                                 preset, driveShortest(preset.value).toStdString(), row.unit)),
                             preset.value);
    return presets;
}

// "driveCarrySpacing" for carry_spacing.
QString fieldName(const drive::InputRow& row) {
    QString name = QStringLiteral("drive");
    for (const QString& word : fromStd(row.key).split(QLatin1Char('_')))
        name += word.left(1).toUpper() + word.mid(1);
    return name;
}

// The widest text each column of the results can hold, so that the table keeps its width
// whatever it shows: every quantity and unit of the outputs, the words for the governing
// minimum, and figures of seven integer digits with each output's decimals. The longer sentences
// said where no figure exists take the value's and the unit's cells, and wrap.
std::array<int, 3> widestResultTexts(const QFontMetrics& metrics) {
    std::array<int, 3> widest{};
    const auto widen = [&](int column, const QString& text) {
        widest[column] = std::max(widest[column], metrics.horizontalAdvance(text));
    };
    constexpr double kLargest = 9999999;
    for (const drive::DriveOutput& output : drive::driveOutputs()) {
        widen(0, fromStd(output.label));
        widen(2, fromStd(output.unit));
        const int decimals = output.decimals == drive::kAsTheSeries ? 2 : output.decimals;
        widen(1, driveFixed(-kLargest, decimals));
        // A negative figure may be said by another name, with a note after its unit.
        widen(0, fromStd(output.negativeLabel));
        widen(2, fromStd(output.unit) + QLatin1Char(' ') + fromStd(output.negativeNote));
    }
    for (const auto minimum : {drive::TensionMinimum::Adhesion, drive::TensionMinimum::CarrySag,
                               drive::TensionMinimum::ReturnSag, drive::TensionMinimum::Set})
        widen(1, fromStd(drive::governingMinimumText(minimum)));
    return widest;
}

QTableWidget* makeResultTable(QWidget* parent) {
    auto* table = new QTableWidget(0, 3, parent);
    table->setObjectName(QStringLiteral("driveResults"));
    table->setAccessibleName(QStringLiteral("Drive results"));
    table->setHorizontalHeaderLabels(
        {QStringLiteral("Result"), QStringLiteral("Value"), QStringLiteral("Unit")});
    table->verticalHeader()->hide();
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setFocusPolicy(Qt::NoFocus);
    table->setWordWrap(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 4);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    return table;
}

QTableWidgetItem* resultCell(const QString& text, Qt::Alignment align) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(align | Qt::AlignVCenter);
    return item;
}

// A figure written with the other separator than the program's is the likeliest slip.
QString separatorHint(const QString& typed) {
    if (decimalSeparator() == U',' && typed.contains(QLatin1Char('.')))
        return QStringLiteral("; use ',' as the decimal separator");
    return {};
}

// What an input shows while it is empty: the value the calculation takes, and whether it
// is a default or an estimate; nothing for a value the user gave.
QString placeholderOf(const DriveInputText& text) {
    if (text.source == drive::InputSource::Given)
        return {};
    return QStringLiteral("%1 %2").arg(text.value, text.mark());
}

} // namespace

DriveWindow::DriveWindow(Conveyor* conveyor, QWidget* owner)
    : QDialog(owner, Qt::Window | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                         Qt::WindowMinMaxButtonsHint),
      conveyor_(conveyor), sizingLabel_(new QLabel(this)), width_(new QComboBox(this)),
      materialClass_(new QComboBox(this)), lumps_(new QComboBox(this)),
      incline_(new QLineEdit(this)), results_(makeResultTable(this)), warnings_(new QLabel(this)),
      status_(new QLabel(this)), diagram_(new TensionDiagram(this)) {
    setObjectName(QStringLiteral("driveWindow"));
    setWindowTitle(QStringLiteral("Drive and belt tension"));
    setModal(false);

    sizingLabel_->setObjectName(QStringLiteral("driveSizing"));
    sizingLabel_->setTextFormat(Qt::PlainText);
    sizingLabel_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    diagram_->setObjectName(QStringLiteral("tensionDiagram"));
    warnings_->setObjectName(QStringLiteral("driveWarnings"));
    warnings_->setTextFormat(Qt::PlainText);
    warnings_->setWordWrap(true);
    warnings_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    warnings_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    status_->setObjectName(QStringLiteral("driveStatus"));
    status_->setTextFormat(Qt::PlainText);
    status_->setWordWrap(true);
    status_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    auto* computeButton =
        buttons->addButton(QStringLiteral("Compute"), QDialogButtonBox::ActionRole);
    computeButton->setObjectName(QStringLiteral("driveCompute"));
    computeButton->setAutoDefault(false);
    auto* copyButton = buttons->addButton(QStringLiteral("Copy"), QDialogButtonBox::ActionRole);
    copyButton->setObjectName(QStringLiteral("driveCopy"));
    copyButton->setAutoDefault(false);
    copyButton->setToolTip(QStringLiteral("Copy the drive's summary as text"));
    buttons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(computeButton, &QPushButton::clicked, this, [this] { compute(); });
    connect(copyButton, &QPushButton::clicked, this, &DriveWindow::copySummary);

    // The inputs over the diagram, the results beside both.
    grid_ = new QGridLayout;
    grid_->addWidget(makeInputs(), 0, 0);
    grid_->addWidget(diagram_, 1, 0);
    grid_->addWidget(makeResults(), 0, 1, 2, 1, Qt::AlignTop);
    grid_->setColumnStretch(0, 1);
    grid_->setRowStretch(1, 1);
    // Everything but the buttons scrolls where the screen is smaller than the window.
    content_ = new QWidget;
    auto* contentLayout = new QVBoxLayout(content_);
    contentLayout->setContentsMargins(0, 0, 0, 0);
    contentLayout->addWidget(sizingLabel_);
    contentLayout->addLayout(grid_, 1);
    scroll_ = new QScrollArea(this);
    scroll_->setObjectName(QStringLiteral("driveScroll"));
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setWidget(content_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scroll_, 1);
    layout->addWidget(buttons);

    showSizing();
    showPlaceholders(std::nullopt);
    // A failed run leaves the conveyor, and the window, on the last good one.
    connect(conveyor_, &Conveyor::sized, this, &DriveWindow::followRun);
}

QWidget* DriveWindow::makeInputs() {
    auto* box = new QGroupBox(QStringLiteral("Profile and drive"), this);
    auto* grid = new QGridLayout(box);
    grid->setVerticalSpacing(2);
    // Left: the width, the profile, the running resistances and the drive pulley's grip.
    width_->setObjectName(QStringLiteral("driveWidth"));
    width_->setAccessibleName(QStringLiteral("Belt width"));
    addChoice(grid, 0, 0, DriveInput::BeltWidth, width_);
    grid->addWidget(new QLabel(QStringLiteral("mm"), box), 0, 2);
    // Left: the profile, the running resistances and the drive pulley's grip; right, from
    // the efficiency on: the drive, the take-up, the special resistances and the checks.
    int row = 1;
    int column = 0;
    for (const drive::InputRow& input : drive::inputTable()) {
        if (input.kind != drive::InputKind::Number)
            continue;
        if (input.input == DriveInput::Efficiency) {
            row = 0;
            column = 4;
        }
        addField(grid, row++, column, input);
        if (input.input == DriveInput::Lift)
            addIncline(grid, row++, column);
    }

    materialClass_->setObjectName(QStringLiteral("driveMaterialClass"));
    // Each class says what it is; the closed list keeps to the width of a short entry and
    // opens as wide as its entries.
    for (std::size_t c = 0; c < drive::kMaterialClassMeanings.size(); ++c) {
        const auto cls = static_cast<drive::MaterialClass>(c);
        QString name = fromStd(drive::materialClassName(cls)) + QStringLiteral(": ") +
                       fromStd(drive::kMaterialClassMeanings[c]);
        if (cls == drive::kDefaultMaterialClass)
            name += QStringLiteral(" (default)");
        materialClass_->addItem(name, static_cast<int>(c));
    }
    materialClass_->setCurrentIndex(static_cast<int>(drive::kDefaultMaterialClass));
    materialClass_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    materialClass_->setMinimumContentsLength(16);
    addChoice(grid, 10, 4, DriveInput::MaterialClass, materialClass_);
    lumps_->setObjectName(QStringLiteral("driveLumps"));
    lumps_->addItem(QStringLiteral("few (default)"), static_cast<int>(drive::LumpShare::Few));
    lumps_->addItem(QStringLiteral("all"), static_cast<int>(drive::LumpShare::All));
    addChoice(grid, 11, 4, DriveInput::Lumps, lumps_);
    for (QComboBox* combo : {width_, materialClass_, lumps_})
        connect(combo, &QComboBox::activated, this, [this] { compute(); });
    grid->setColumnMinimumWidth(3, fontMetrics().horizontalAdvance(QStringLiteral("MMM")));
    return box;
}

void DriveWindow::addField(QGridLayout* grid, int row, int column, const drive::InputRow& input) {
    QWidget* box = grid->parentWidget();
    auto* label = new QLabel(labelOf(input.input), box);
    auto* edit = new QLineEdit(box);
    edit->setObjectName(fieldName(input));
    edit->setAccessibleName(label->text());
    edit->setMinimumWidth(fontMetrics().horizontalAdvance(QStringLiteral("000.00 estimate")) +
                          fontMetrics().height());
    label->setBuddy(edit);
    explain(label, edit, input.input);
    grid->addWidget(label, row, column);
    grid->addWidget(edit, row, column + 1);
    grid->addWidget(new QLabel(fromStd(input.unit), box), row, column + 2);
    connect(edit, &QLineEdit::returnPressed, this, [this] { compute(); });
    fields_.push_back({input.input, edit});
    if (!input.presets.empty())
        grid->addWidget(
            addPresets(edit, fieldName(input) + QStringLiteral("Presets"), presetsOf(input)), row,
            column + 3);
}

// The lift may be given as the incline instead: typing one empties the other, which then
// shows what was computed from it.
void DriveWindow::addIncline(QGridLayout* grid, int row, int column) {
    auto* label = new QLabel(QStringLiteral("Or incline"), grid->parentWidget());
    incline_->setObjectName(QStringLiteral("driveIncline"));
    incline_->setAccessibleName(QStringLiteral("Incline"));
    incline_->setPlaceholderText(QStringLiteral("or the lift"));
    const QString tip =
        QStringLiteral("δ: the incline of the conveyor, instead of the lift (H = L·sin δ); "
                       "negative downhill.\nRange: %1.")
            .arg(fromStd(drive::rangeText(kInclineRange, "°")));
    label->setToolTip(tip);
    incline_->setToolTip(tip);
    label->setBuddy(incline_);
    grid->addWidget(label, row, column);
    grid->addWidget(incline_, row, column + 1);
    grid->addWidget(new QLabel(QStringLiteral("°"), grid->parentWidget()), row, column + 2);
    QLineEdit* lift = fieldOf(DriveInput::Lift);
    connect(incline_, &QLineEdit::textEdited, lift, &QLineEdit::clear);
    connect(lift, &QLineEdit::textEdited, incline_, &QLineEdit::clear);
    connect(incline_, &QLineEdit::returnPressed, this, [this] { compute(); });
}

QLineEdit* DriveWindow::fieldOf(DriveInput input) const {
    const auto field = std::find_if(fields_.begin(), fields_.end(),
                                    [input](const Field& f) { return f.input == input; });
    return field != fields_.end() ? field->edit : nullptr;
}

// The lift over the length at the incline typed, when the incline is typed.
bool DriveWindow::readIncline(drive::DriveInputs& in, QString& error) const {
    const QString text = incline_->text().trimmed();
    if (text.isEmpty() || in.lift || !in.length)
        return true;
    try {
        const auto degrees = static_cast<double>(parseDecimal(text.toStdString()));
        if (!kInclineRange.holds(degrees)) {
            error = QStringLiteral("Incline: %1° is outside the range %2")
                        .arg(text, fromStd(drive::rangeText(kInclineRange, "°")));
            incline_->setFocus();
            return false;
        }
        in.lift = *in.length * std::sin(degrees * std::numbers::pi / 180);
    } catch (const ConversionError& e) {
        error =
            QStringLiteral("Incline: ") + QString::fromStdString(e.what()) + separatorHint(text);
        incline_->setFocus();
        return false;
    }
    return true;
}

// The input explained where it is typed, on its field and on its label alike.
void DriveWindow::explain(QLabel* label, QWidget* field, DriveInput input) {
    const QString description = fromStd(drive::inputDescription(drive::inputRow(input)));
    label->setToolTip(description);
    field->setToolTip(description);
}

// A small button beside the input with the published values as a list: choosing one
// writes it into the input and computes.
QToolButton* DriveWindow::addPresets(QLineEdit* edit, const QString& objectName,
                                     const std::vector<std::pair<QString, double>>& presets) {
    auto* button = new QToolButton(edit->parentWidget());
    button->setObjectName(objectName);
    button->setText(QStringLiteral("…"));
    button->setToolTip(
        QStringLiteral("Published values for the %1").arg(edit->accessibleName().toLower()));
    button->setAccessibleName(button->toolTip());
    button->setPopupMode(QToolButton::InstantPopup);
    auto* menu = new QMenu(button);
    for (const auto& [text, value] : presets) {
        const double v = value;
        menu->addAction(text, this, [this, edit, v] {
            edit->setText(driveShortest(v));
            compute();
        });
    }
    button->setMenu(menu);
    return button;
}

void DriveWindow::addChoice(QGridLayout* grid, int row, int column, DriveInput input,
                            QComboBox* combo) {
    auto* title = new QLabel(labelOf(input), grid->parentWidget());
    title->setBuddy(combo);
    combo->setAccessibleName(title->text());
    explain(title, combo, input);
    grid->addWidget(title, row, column);
    grid->addWidget(combo, row, column + 1);
}

// What went wrong and the warnings first, where they are seen, then the figures.
QWidget* DriveWindow::makeResults() {
    resultsColumn_ = new QWidget(this);
    auto* layout = new QVBoxLayout(resultsColumn_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(status_);
    layout->addWidget(warnings_);
    layout->addWidget(results_);
    layout->addStretch(1);
    fitResults();
    resultsColumn_->setFixedWidth(results_->width());
    return resultsColumn_;
}

// Every row and column whole, without scroll bars, so the table reads at a glance; the
// columns as wide as their widest text can be, so the table never widens.
void DriveWindow::fitResults() {
    const QFontMetrics metrics = results_->fontMetrics();
    const int padding = 2 * metrics.horizontalAdvance(QStringLiteral("0"));
    const std::array<int, 3> widest = widestResultTexts(metrics);
    int width = 2 * results_->frameWidth();
    for (int column = 0; column < results_->columnCount(); ++column) {
        const int columnWidth =
            std::max(widest[column], results_->horizontalHeader()->sectionSizeHint(column)) +
            padding;
        results_->setColumnWidth(column, columnWidth);
        width += columnWidth;
    }
    int height = 2 * results_->frameWidth() + results_->horizontalHeader()->sizeHint().height();
    for (int row = 0; row < results_->rowCount(); ++row)
        height += results_->rowHeight(row);
    const int emptyRows = std::max(kResultRowsShown - results_->rowCount(), 0);
    height += emptyRows * results_->verticalHeader()->defaultSectionSize();
    results_->setFixedSize(width, height);
}

// A sentence where no figure exists takes the value's and the unit's cells, and wraps
// when it is longer than both.
void DriveWindow::fitRow(int row) {
    const QTableWidgetItem* value = results_->item(row, 1);
    const QFontMetrics metrics = results_->fontMetrics();
    const int padding = 2 * metrics.horizontalAdvance(QStringLiteral("0"));
    if (value == nullptr ||
        metrics.horizontalAdvance(value->text()) + padding <= results_->columnWidth(1))
        return;
    results_->setSpan(row, 1, 1, 2);
    const int room = results_->columnWidth(1) + results_->columnWidth(2) - padding;
    const int textHeight =
        metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, value->text()).height();
    results_->setRowHeight(
        row, std::max(results_->verticalHeader()->defaultSectionSize(), textHeight + 4));
}

void DriveWindow::followRun() {
    showSizing();
    // A result, once there is one, follows the sizing; before, the inputs wait for a length.
    if (result() || fields_.front().edit->text().trimmed().size() > 0) {
        compute();
    } else {
        conveyor_->dropDrive();
        showPlaceholders(std::nullopt);
    }
}

// The sizing the drive takes its figures and width from: the last run made; before the
// first, the main window's fields, with no width yet.
QString DriveWindow::sizingText() const {
    const SizingRun& run = conveyor_->run();
    const std::int32_t sized = run.table.selectedWidth;
    if (!conveyor_->hasRun())
        return QStringLiteral("Sizing: %1; not sized yet").arg(inputsText(run.inputs));
    const QString width =
        sized != 0 ? QStringLiteral("%1 mm").arg(sized) : QString::fromLatin1(kNoWidthText);
    return QStringLiteral("Sizing: %1; sized width %2").arg(inputsText(run.inputs), width);
}

void DriveWindow::showSizing() {
    const std::int32_t sized = sizedWidth();
    sizingLabel_->setText(sizingText());
    const int current = width_->currentIndex();
    width_->clear();
    const QString sizedText = !conveyor_->hasRun() ? QStringLiteral("not yet")
                              : sized != 0         ? QString::number(sized)
                                                   : QString::fromLatin1(kNoWidthText);
    width_->addItem(QStringLiteral("sized: %1").arg(sizedText), 0);
    for (auto it = StandardBeltWidths.rbegin(); it != StandardBeltWidths.rend(); ++it)
        width_->addItem(QString::number(*it), *it);
    width_->setCurrentIndex(std::max(current, 0));
}

std::int32_t DriveWindow::sizedWidth() const {
    return conveyor_->hasRun() ? conveyor_->run().table.selectedWidth : 0;
}

std::int32_t DriveWindow::chosenWidth() const {
    const int picked = width_->currentData().toInt();
    return picked != 0 ? picked : sizedWidth();
}

std::optional<drive::DriveInputs> DriveWindow::readInputs(QString& error) const {
    drive::DriveInputs in = drive::driveInputsOf(conveyor_->run().inputs, chosenWidth());
    for (const Field& field : fields_) {
        const QString text = field.edit->text().trimmed();
        if (text.isEmpty())
            continue;
        try {
            *in.numberOf(field.input) = static_cast<double>(parseDecimal(text.toStdString()));
        } catch (const ConversionError& e) {
            error = labelOf(field.input) + QStringLiteral(": ") + QString::fromStdString(e.what()) +
                    separatorHint(text);
            field.edit->setFocus();
            return std::nullopt;
        }
    }
    if (!readIncline(in, error))
        return std::nullopt;
    in.materialClass = static_cast<drive::MaterialClass>(materialClass_->currentData().toInt());
    in.lumps = static_cast<drive::LumpShare>(lumps_->currentData().toInt());
    // The two choices count as given only when moved off their defaults.
    if (in.materialClass == drive::MaterialClass::B)
        in.materialClass.reset();
    if (in.lumps == drive::LumpShare::Few)
        in.lumps.reset();
    return in;
}

bool DriveWindow::compute() {
    if (chosenWidth() == 0) {
        // Nothing to compute: no figures, and no drive for the report either.
        conveyor_->dropDrive();
        showError(conveyor_->hasRun()
                      ? QStringLiteral("No belt width: the drive needs a width; pick one or "
                                       "change the duty.")
                      : QStringLiteral("Not sized yet: the drive needs a width; run Calc. in the "
                                       "main window or pick one."));
        return false;
    }
    QString error;
    const std::optional<drive::DriveInputs> in = readInputs(error);
    if (!in) {
        fail(error);
        return false;
    }
    auto outcome = drive::computeDrive(*in);
    if (const auto* failed = std::get_if<drive::DriveError>(&outcome)) {
        fail(QString::fromStdString(failed->message()));
        if (failed->input) {
            for (const Field& field : fields_)
                if (field.input == *failed->input)
                    field.edit->setFocus();
        }
        return false;
    }
    conveyor_->setDrive(std::get<drive::DriveResult>(std::move(outcome)));
    showResult();
    return true;
}

const std::optional<drive::DriveResult>& DriveWindow::result() const {
    return conveyor_->lastDrive();
}

// The fields do not compute: the conveyor has no drive, and the report says why.
void DriveWindow::fail(const QString& message) {
    conveyor_->dropDrive(message);
    showError(message);
}

// No figures but for the fields as they are: the message says why there are none.
void DriveWindow::showError(const QString& message) {
    QPalette palette = status_->palette();
    palette.setColor(QPalette::WindowText, kErrorText);
    status_->setPalette(palette);
    status_->setText(message);
    results_->clearContents();
    results_->setRowCount(0);
    warnings_->clear();
    diagram_->setProfile(std::nullopt);
    showPlaceholders(std::nullopt);
    showMessages();
}

void DriveWindow::showResult() {
    const drive::DriveResult& r = *result();
    status_->setPalette(palette());
    QString computed = QStringLiteral("Computed for %1 mm, %2 m long, lift %3 m")
                           .arg(QString::number(r.used.beltWidth), driveShortest(r.used.length),
                                driveShortest(r.used.lift));
    if (drive::isOverloaded(r))
        computed += QStringLiteral(": ") + fromStd(drive::kOverloadedMark);
    status_->setText(computed + QLatin1Char('.'));
    const QList<DriveResultText> rows = driveResultTexts(r);
    results_->clearContents();
    results_->clearSpans();
    results_->setRowCount(0);
    results_->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < rows.size(); ++i) {
        results_->setItem(i, 0, resultCell(rows[i].quantity, Qt::AlignLeft));
        results_->setItem(i, 1, resultCell(rows[i].value, Qt::AlignRight));
        results_->setItem(i, 2, resultCell(rows[i].unit, Qt::AlignLeft));
        fitRow(i);
    }
    fitResults();
    const QStringList warnings = driveWarningTexts(r);
    warnings_->setText(warnings.isEmpty() ? QStringLiteral("No warnings.")
                                          : QStringLiteral("Warnings:\n• ") +
                                                warnings.join(QStringLiteral("\n• ")));
    diagram_->setProfile(tensionProfile(r));
    showPlaceholders(r.used);
    if (!incline_->text().trimmed().isEmpty())
        fieldOf(DriveInput::Lift)
            ->setPlaceholderText(driveFixed(r.used.lift, 2) + QStringLiteral(" from the incline"));
    incline_->setPlaceholderText(driveFixed(r.inclination, 2) + QStringLiteral(" computed"));
    showMessages();
}

// Where the window is too small for all of it, the outcome is scrolled to.
void DriveWindow::showMessages() {
    if (isVisible() && content_->isAncestorOf(status_))
        scroll_->ensureWidgetVisible(status_, 0, 0);
}

// Before the first result the defaults are those of the sizing's width on any length
// (only the length coefficient depends on it, and says so).
std::optional<drive::DriveInputsUsed> DriveWindow::defaultsBeforeAResult() const {
    if (chosenWidth() == 0)
        return std::nullopt;
    drive::DriveInputs in = drive::driveInputsOf(conveyor_->run().inputs, chosenWidth());
    in.length = 1000;
    const auto checked = drive::checkInputs(in);
    if (const auto* used = std::get_if<drive::DriveInputsUsed>(&checked))
        return *used;
    return std::nullopt;
}

void DriveWindow::showPlaceholders(const std::optional<drive::DriveInputsUsed>& computed) {
    const std::optional<drive::DriveInputsUsed> used =
        computed ? computed : defaultsBeforeAResult();
    const QList<DriveInputText> texts = used ? driveInputTexts(*used) : QList<DriveInputText>();
    for (const Field& field : fields_) {
        const drive::InputRow& row = drive::inputRow(field.input);
        QString text;
        for (const DriveInputText& t : texts)
            if (t.input == field.input)
                text = placeholderOf(t);
        if (!row.empty.empty())
            text = fromStd(row.empty);
        else if (!row.beforeAResult.empty() && !computed)
            text = fromStd(row.beforeAResult);
        else if (!used)
            text = QStringLiteral("default");
        field.edit->setPlaceholderText(text);
    }
}

void DriveWindow::showEvent(QShowEvent* event) {
    settleSize();
    // A window of its own: Qt would keep a window with an owner above the owner.
    if (QWindow* handle = windowHandle())
        handle->setTransientParent(nullptr);
    QDialog::showEvent(event);
}

// Decided once, when the window first opens: the results beside the inputs where the
// screen is wide enough for both, else under them (the content then scrolls up and down,
// never sideways); as tall as the screen's available area, so that the diagram takes
// what the screen has to give rather than anything scrolling.
void DriveWindow::settleSize() {
    if (std::exchange(sized_, true))
        return;
    ensurePolished();
    fitResults();
    const QRect room = availableArea(this);
    if (room.isEmpty()) {
        resize(sizeHint());
        return;
    }
    const QSize roomForClient = room.size().shrunkBy(frameMarginsOf(this));
    if (sizeHint().width() > roomForClient.width())
        stackResults();
    QSize size = sizeHint();
    if (size.height() > roomForClient.height())
        size.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    resize(std::min(size.width(), roomForClient.width()), roomForClient.height());
}

// The results under the inputs; what went wrong and the warnings above everything that
// scrolls, where they stay in view.
void DriveWindow::stackResults() {
    auto* windowLayout = static_cast<QVBoxLayout*>(layout());
    windowLayout->insertWidget(0, warnings_);
    windowLayout->insertWidget(0, status_);
    grid_->removeWidget(resultsColumn_);
    grid_->removeWidget(diagram_);
    grid_->addWidget(resultsColumn_, 1, 0, Qt::AlignLeft | Qt::AlignTop);
    grid_->addWidget(diagram_, 2, 0);
    grid_->setRowStretch(1, 0);
    grid_->setRowStretch(2, 1);
}

QSize DriveWindow::sizeHint() const {
    QSize size = content_->sizeHint();
    // And what stands outside the scrolled part: the buttons, and the messages above it.
    for (int i = 0; i < layout()->count(); ++i) {
        const QWidget* widget = layout()->itemAt(i)->widget();
        if (widget != nullptr && widget != scroll_)
            size.rheight() += layout()->spacing() + widget->sizeHint().height();
    }
    return size.grownBy(layout()->contentsMargins());
}

QString DriveWindow::summary() const {
    return result() ? sizingText() + QLatin1Char('\n') + driveSummary(*result()) : QString();
}

void DriveWindow::copySummary() {
    const QString text = summary();
    if (!text.isEmpty())
        QApplication::clipboard()->setText(text);
}

void DriveWindow::present() {
    if (!std::exchange(placed_, true)) {
        settleSize();
        // Its columns keep their width: a side without the room for all of it is no place.
        if (parentWidget() != nullptr)
            placeBeside(this, parentWidget(), Shrinking::NotAllowed);
    }
    show();
    raise();
    activateWindow();
    fields_.front().edit->setFocus();
}

} // namespace beltsizer
