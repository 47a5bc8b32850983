// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/materialfinder.h"

#include "reference/materialpage.h"

#include <QAccessible>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QShortcut>
#include <QToolTip>

namespace beltsizer {

// Ties the find field, the status label, the page list and the six page pictures into one search.
// Typed text goes through find() to choose(), which turns to the row's page, marks its band and
// describes it; F3, the arrow keys and clicks also end in choose(). matches_ holds the rows found
// and match_ the position among them, while chosen_ is the marked row and pointed_ the one under
// the mouse, each -1 for none. Enter and a double-click go through use(), which emits used() only
// for a row with usable values.
MaterialFinder::MaterialFinder(QWidget* window, QLineEdit* field, QLabel* status,
                               QComboBox* pageList, const std::array<MaterialPage*, 6>& pages)
    : QObject(window), window_(window), field_(field), status_(status), pageList_(pageList),
      pages_(pages) {
    connect(field_, &QLineEdit::textChanged, this, &MaterialFinder::find);
    field_->installEventFilter(this);
    window_->installEventFilter(this);
    for (MaterialPage* page : pages_)
        page->installEventFilter(this);

    auto* next = new QShortcut(QKeySequence(Qt::Key_F3), window_);
    connect(next, &QShortcut::activated, this, [this] { step(1); });
    auto* previous = new QShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F3), window_);
    connect(previous, &QShortcut::activated, this, [this] { step(-1); });
    auto* focusFind = new QShortcut(QKeySequence::Find, window_);
    connect(focusFind, &QShortcut::activated, this, [this] {
        field_->setFocus(Qt::ShortcutFocusReason);
        field_->selectAll();
    });
}

void MaterialFinder::setCatalog(MaterialCatalog catalog) {
    catalog_.emplace(std::move(catalog));
    matches_.clear();
    // The old row numbers mean nothing in the new table, so they are reset before refreshPages()
    // looks rows up in it.
    match_ = chosen_ = pointed_ = -1;
    usable_ = false;
    refreshPages();
}

const MaterialCatalog& MaterialFinder::catalog() {
    // The embedded table is read on first need, unless setCatalog() has already supplied one.
    if (!catalog_)
        catalog_.emplace(MaterialCatalog::embedded());
    return *catalog_;
}

void MaterialFinder::find(const QString& text) {
    // Only blank text counts as rest. Text such as "-" goes on to the search, which finds no words
    // in it and so reports no match.
    if (text.trimmed().isEmpty()) {
        // Back at rest: nothing found, nothing marked.
        matches_.clear();
        match_ = chosen_ = -1;
        usable_ = false;
        say({});
        refreshPages();
        return;
    }
    const MaterialCatalog& table = catalog();
    if (!table.error().isEmpty()) {
        say(QStringLiteral("The material table cannot be read: %1.").arg(table.error()));
        return;
    }
    matches_ = table.find(text);
    if (matches_.isEmpty()) {
        // The page and the mark stay; Enter has nothing to use.
        match_ = -1;
        usable_ = false;
        say(QStringLiteral("No material matches."));
        return;
    }
    // Set before choose(), which reads match_ to write "match 1 of 3".
    match_ = 0;
    choose(matches_.front());
}

void MaterialFinder::step(int delta) {
    if (matches_.isEmpty())
        return;
    const int count = static_cast<int>(matches_.size());
    // Wraps at both ends: with 5 matches, going back from 0 gives -1 % 5 = -1, then (-1 + 5) % 5 =
    // 4. With match_ at -1, after a click on a row outside the matches, either direction starts at
    // the first match.
    match_ = ((match_ < 0 ? 0 : match_ + delta) % count + count) % count;
    choose(matches_.at(match_));
}

void MaterialFinder::choose(int row) {
    chosen_ = row;
    // This says only that Enter has a row to act on. Whether its values can be used is tested in
    // use(), which then gives the reason if they cannot.
    usable_ = true;
    showPage(catalog().page(row));
    refreshPages();
    const MaterialChoice material = catalog().choice(row);
    QString line1 = describe(row);
    if (match_ >= 0 && matches_.size() > 1 && matches_.at(match_) == row)
        line1 += QStringLiteral(" \u00b7 match %1 of %2").arg(match_ + 1).arg(matches_.size());
    if (!material.usable())
        say(line1, QStringLiteral("This row cannot be used: %1.").arg(material.problem()));
    else
        say(line1, QStringLiteral("Enter uses ") + material.writes());
}

void MaterialFinder::point(int row) {
    // Mouse moves within one band end here, without setting the highlights of all six pages again.
    if (row == pointed_)
        return;
    pointed_ = row;
    refreshPages();
}

// Accepts -1, which rowAt() gives for a point outside every band.
void MaterialFinder::use(int row) {
    if (row < 0)
        return;
    const MaterialChoice material = catalog().choice(row);
    if (!material.usable()) {
        say(describe(row), QStringLiteral("This row cannot be used: %1.").arg(material.problem()));
        return;
    }
    emit used(material);
}

// Through the page list, as if the user had chosen the entry: the list names the page.
void MaterialFinder::showPage(int page) {
    pageList_->setCurrentIndex(page);
    const QString entry = pageList_->itemText(page);
    // In an editable list the user may have typed over the text. Setting the index that is already
    // current would leave that text standing, so the entry is written back.
    if (pageList_->currentText() != entry)
        pageList_->setEditText(entry);
}

void MaterialFinder::refreshPages() {
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        const int page = static_cast<int>(i);
        // Gives an empty rectangle for a row on another page, so each refresh also clears the
        // marks left on the pages turned away from. It tests catalog_ itself rather than calling
        // catalog(), so that a refresh never loads the table.
        auto bandOn = [&](int row) {
            return row >= 0 && catalog_ && catalog_->page(row) == page ? catalog_->band(row)
                                                                       : QRectF();
        };
        pages_[i]->setHighlight(bandOn(chosen_), bandOn(pointed_));
    }
}

// Two short lines beside the field, cut to its room; screen readers get the whole text.
void MaterialFinder::say(const QString& line1, const QString& line2) {
    const QString whole = line2.isEmpty() ? line1 : line1 + QLatin1Char('\n') + line2;
    const QFontMetrics metrics(status_->font());
    const int room = status_->width();
    QString shown = metrics.elidedText(line1, Qt::ElideRight, room);
    if (!line2.isEmpty())
        shown += QLatin1Char('\n') + metrics.elidedText(line2, Qt::ElideRight, room);
    status_->setText(shown);
    // The tooltip is needed only when a line was cut; otherwise an empty one removes that of the
    // previous message.
    status_->setToolTip(shown == whole ? QString() : whole);
    status_->setAccessibleName(whole);
    field_->setAccessibleDescription(whole);
    QAccessibleEvent announce(status_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&announce);
}

QString MaterialFinder::describe(int row) const {
    // Reads catalog_ directly, so a caller must have gone through catalog() first. Pages count
    // from 0 in the table and from 1 for the reader.
    return catalog_->choice(row).spoken(catalog_->page(row) + 1);
}

bool MaterialFinder::eventFilter(QObject* watched, QEvent* event) {
    for (std::size_t i = 0; i < pages_.size(); ++i)
        if (watched == pages_[i])
            return pageEvent(static_cast<int>(i), event);
    if (watched == field_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The Enter key of the number pad carries KeypadModifier, so that one is ignored. With
        // other modifiers, such as Shift, the key is left to the field.
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
            return false;
        switch (key->key()) {
        case Qt::Key_Down:
            step(1);
            return true;
        case Qt::Key_Up:
            step(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            if (usable_)
                use(chosen_);
            // Enter is consumed even with nothing to use, so it does not travel on from the field
            // to the window.
            return true;
        default:
            return false;
        }
    }
    if (watched == window_)
        return windowKey(event);
    return false;
}

// Escape first empties the find field, wherever the focus is; with the field empty it
// closes the window as before.
bool MaterialFinder::windowKey(QEvent* event) {
    if (event->type() == QEvent::Hide) {
        // Drops the mark under the mouse, so it is not still there when the window is shown again.
        point(-1);
        return false;
    }
    // The window opens ready to find: typing goes into the field, not into the page list.
    if (event->type() == QEvent::Show) {
        field_->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (event->type() != QEvent::ShortcutOverride && event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Escape || key->modifiers() != Qt::NoModifier ||
        field_->text().isEmpty())
        return false;
    // Escape comes first as a ShortcutOverride and, once that is accepted, as a KeyPress. The
    // field is emptied only at the second: emptied at the first, it would make the KeyPress look
    // like an Escape with an empty field and close the window.
    if (event->type() == QEvent::KeyPress)
        field_->clear();
    key->accept(); // taken here, before the dialog's own Escape closes it
    return true;
}

bool MaterialFinder::pageEvent(int page, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        // The mouse position is compared with the band as it stands, which holds only while a page
        // shows its picture unscaled from its top left corner.
        point(catalog().rowAt(page, mouse->position()));
        return false;
    }
    case QEvent::Leave:
        point(-1);
        return false;
    case QEvent::MouseButtonPress:
        pagePress(page, *static_cast<QMouseEvent*>(event));
        return false;
    case QEvent::MouseButtonDblClick: {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (mouse->button() == Qt::LeftButton)
            use(catalog().rowAt(page, mouse->position()));
        return true;
    }
    case QEvent::ToolTip:
        pageToolTip(page, *static_cast<QHelpEvent*>(event));
        return true;
    default:
        return false;
    }
}

// A left click chooses the row under the mouse, as if found.
void MaterialFinder::pagePress(int page, const QMouseEvent& mouse) {
    const int row = catalog().rowAt(page, mouse.position());
    if (mouse.button() != Qt::LeftButton || row < 0)
        return;
    // Gives -1 when the clicked row is not among the matches; choose() then leaves out the "match
    // … of …" part.
    match_ = static_cast<int>(matches_.indexOf(row));
    choose(row);
    // The keyboard goes on from the field: Enter uses the row.
    field_->setFocus(Qt::MouseFocusReason);
}

// The row under the mouse read out, with what a double-click would do with it.
void MaterialFinder::pageToolTip(int page, const QHelpEvent& help) {
    const int row = catalog().rowAt(page, help.pos());
    if (row < 0) {
        QToolTip::hideText();
        return;
    }
    const MaterialChoice material = catalog().choice(row);
    const QString use =
        material.usable() ? QStringLiteral("Double-click uses ") + material.writes()
                          : QStringLiteral("This row cannot be used: %1.").arg(material.problem());
    // The band is passed as the tip's area, so the tip goes away once the mouse leaves the row.
    // toAlignedRect() rounds outwards to whole pixels that cover the band.
    QToolTip::showText(help.globalPos(), describe(row) + QLatin1Char('\n') + use,
                       pages_.at(static_cast<std::size_t>(page)),
                       catalog().band(row).toAlignedRect());
}

} // namespace beltsizer
