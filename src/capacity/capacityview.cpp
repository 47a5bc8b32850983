// SPDX-License-Identifier: GPL-3.0-or-later
#include "capacity/capacityview.h"

#include "capacity/capacitychart.h"
#include "capacity/capacitytext.h"
#include "capacity/isocapacitytext.h"
#include "widgets/fittingscrollarea.h"
#include "widgets/windowplacement.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>
#include <QVBoxLayout>

namespace beltsizer {

namespace {

// The selected width's row: the chart's highlight, lightened.
const QColor kSelectedRow(255, 226, 188);

// The program's four columns, then the ISO 5048 capacity and its difference.
constexpr int kColumns = 6;
// Also the number of texts in CapacityRowText::cells(), which fill columns 0 to 3. The ISO
// capacity goes in column 4 and its difference in column 5, the last of kColumns.
constexpr int kIsoColumn = 4;
// The table is created with this many rows and keeps them; fillTable() ignores any beyond it.
constexpr int kWidths = 9;

// The caller passes the new item to setItem(), which takes ownership. With only the enabled flag,
// the cell is drawn in normal colours but cannot be selected or edited.
QTableWidgetItem* cell(const QString& text, bool selected) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    item->setData(Qt::UserRole, selected);
    if (selected) {
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setBackground(kSelectedRow);
        item->setToolTip(QStringLiteral("The selected width"));
    }
    return item;
}

QTableWidget* makeTable(QWidget* parent) {
    auto* table = new QTableWidget(kWidths, kColumns, parent);
    table->setObjectName(QStringLiteral("capacityTable"));
    table->setAccessibleName(QStringLiteral("Capacity of every width"));
    // The titles must stand in the order in which fillTable() sets the cells. This call also
    // creates the header items, one of which fillTable() later gives a tool tip.
    table->setHorizontalHeaderLabels(capacityColumnTitles() + isoColumnTitles());
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->horizontalHeader()->setHighlightSections(false);
    table->verticalHeader()->hide();
    table->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    table->setSelectionMode(QAbstractItemView::NoSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The scroll bars can be off because fitTableToContents() makes the widget exactly as large as
    // its cells; it has to run after each change of the texts.
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setWordWrap(false);
    table->setCornerButtonEnabled(false);
    // Nothing to choose or edit: no current-cell frame either.
    table->setFocusPolicy(Qt::NoFocus);
    return table;
}

// The table shows every row and every column whole, with no scroll bars.
void fitTableToContents(QTableWidget* table) {
    const int padding = table->fontMetrics().horizontalAdvance(QStringLiteral("00"));
    // Starts again from the contents on every call, so the padding added below does not pile up
    // from run to run.
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    int width = 2 * table->frameWidth();
    for (int column = 0; column < table->columnCount(); ++column) {
        table->setColumnWidth(column, table->columnWidth(column) + padding);
        width += table->columnWidth(column);
    }
    // The vertical header is hidden and adds nothing to the width, but the horizontal one counts
    // towards the height. The frame is counted on both sides.
    int height = 2 * table->frameWidth() + table->horizontalHeader()->sizeHint().height();
    for (int row = 0; row < table->rowCount(); ++row)
        height += table->rowHeight(row);
    table->setFixedSize(width, height);
}

} // namespace

// The widgets get the dialog as parent and are deleted with it. Closing only hides the dialog, as
// it is not set to delete itself, so its run and its place are still there at the next present().
CapacityView::CapacityView(QWidget* owner)
    : QDialog(owner, Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      inputs_(new QLabel(this)), table_(makeTable(this)), chart_(new CapacityChart(this)),
      meaning_(new QLabel(this)), isoIncline_(new QLabel(this)), isoWarning_(new QLabel(this)) {
    setObjectName(QStringLiteral("CapacityView"));
    setWindowTitle(QStringLiteral("Capacity of every width"));
    setModal(false);

    inputs_->setObjectName(QStringLiteral("capacityInputs"));
    inputs_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    meaning_->setObjectName(QStringLiteral("capacityMeaning"));
    meaning_->setWordWrap(true);
    meaning_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Set explicitly because a QLabel otherwise guesses the format and could read a text with
    // markup characters as rich text.
    meaning_->setTextFormat(Qt::PlainText);
    inputs_->setTextFormat(Qt::PlainText);
    chart_->setObjectName(QStringLiteral("capacityChart"));
    isoIncline_->setObjectName(QStringLiteral("capacityIsoIncline"));
    isoIncline_->setTextFormat(Qt::PlainText);
    isoWarning_->setObjectName(QStringLiteral("capacityIsoWarning"));
    isoWarning_->setWordWrap(true);
    isoWarning_->setTextFormat(Qt::PlainText);
    isoWarning_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    QPalette warningPalette = isoWarning_->palette();
    warningPalette.setColor(QPalette::WindowText, QColor(190, 20, 20));
    isoWarning_->setPalette(warningPalette);
    // Hidden until showIso() has a warning to show, so that the layout keeps no empty line for it.
    isoWarning_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // On a screen too small for the view, all but Close scrolls.
    auto* content = new QWidget(this);
    auto* tableAndChart = new QHBoxLayout;
    tableAndChart->addWidget(table_, 0, Qt::AlignTop);
    // The chart has the stretch and the table none, so extra width goes to the chart while the
    // table keeps its fixed size.
    tableAndChart->addWidget(chart_, 1);
    auto* contentLayout = new QVBoxLayout(content);
    contentLayout->setContentsMargins({});
    contentLayout->addWidget(inputs_);
    // A warning is read before the figures it is about.
    contentLayout->addWidget(isoWarning_);
    contentLayout->addLayout(tableAndChart, 1);
    contentLayout->addWidget(meaning_);
    contentLayout->addWidget(isoIncline_);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new FittingScrollArea(content, this), 1);
    layout->addWidget(buttons);
}

void CapacityView::showRun(const SizingRun& run) {
    const SizingInputs& in = run.inputs;
    const CapacityTable& table = run.table;
    // The copy lets setIncline() rebuild the view later without asking for the run again.
    shown_ = run;
    inputs_->setText(QStringLiteral("Inputs: ") + inputsText(in));
    fillTable(table, in);
    chart_->setTable(table, in.requiredCapacity);
    meaning_->setText(widthMeaning(in, table) + QLatin1Char('.'));
}

// Before the first run the incline is only stored, and the first showRun() picks it up.
void CapacityView::setIncline(std::optional<double> inclineDeg) {
    incline_ = inclineDeg;
    if (shown_) {
        // A copy, because showRun() assigns its argument to shown_; passing *shown_ directly would
        // assign the run to itself while references into it are in use.
        const SizingRun run = *shown_;
        showRun(run);
    }
}

void CapacityView::fillTable(const CapacityTable& table, const SizingInputs& in) {
    const QList<CapacityRowText> rows = capacityRowsText(table, in.requiredCapacity);
    // Rows are matched by index alone, so this list must have the order and at least the length of
    // the one above. A missing incline is calculated as 0°, while isoInclineText() receives the
    // optional itself and can tell the two apart.
    const QList<IsoRowText> iso = isoRowsText(in, incline_.value_or(0));
    for (int row = 0; row < rows.size() && row < kWidths; ++row) {
        const CapacityRowText& text = rows.at(row);
        const auto cells = text.cells();
        // setItem() deletes the cell it replaces, so filling the table again for each run does not
        // pile up items.
        for (int column = 0; column < kIsoColumn; ++column)
            table_->setItem(row, column, cell(cells.at(column), text.selected));
        table_->setItem(row, kIsoColumn, cell(iso.at(row).capacity, text.selected));
        table_->setItem(row, kIsoColumn + 1, cell(iso.at(row).difference, text.selected));
    }
    table_->horizontalHeaderItem(kIsoColumn)->setToolTip(isoInclineText(incline_));
    // Comes after the last cell, since the column widths are measured from the new texts.
    fitTableToContents(table_);
    showIso(table, in);
}

void CapacityView::showIso(const CapacityTable& table, const SizingInputs& in) {
    const QString warning = isoWarningText(in, table.selectedWidth, incline_.value_or(0));
    isoIncline_->setText(isoInclineText(incline_) + QLatin1Char('.'));
    isoWarning_->setText(warning);
    isoWarning_->setVisible(!warning.isEmpty());
}

// Expects a run to have been shown, as the first size is taken from the filled table. Size and
// place are worked out once; later calls keep whatever the user has made of them.
void CapacityView::present() {
    if (!placed_) {
        // The table has just been sized to its rows and polishing sets the chart's font:
        // the scroll area's hint follows both.
        ensurePolished();
        if (auto* scroll = findChild<FittingScrollArea*>())
            scroll->contentChanged();
        // Takes the width from the contents; the step after it changes only the height. Placing
        // comes last because it needs the final size.
        adjustSize();
        // As tall as the screen lets it be: the chart takes the room, nothing scrolls.
        if (const QRect room = availableArea(this); !room.isEmpty())
            resize(width(), room.size().shrunkBy(frameMarginsOf(this)).height());
        if (parentWidget() != nullptr)
            placeBeside(this, parentWidget());
        placed_ = true;
    }
    show(); // where it was left (inside the screen, whatever the screen is now)
    // For a view that is already open, show() changes nothing; these two calls bring it to the
    // front and give it the focus.
    raise();
    activateWindow();
}

} // namespace beltsizer
