// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a material in the reference and using its values: the find field and the status
// line beside it, the rows of the page pictures under the mouse, and the page list, which
// raises the page of the row found.
#pragma once

#include "conveyor/materialchoice.h"
#include "reference/materialcatalog.h"

#include <QList>
#include <QObject>

#include <array>
#include <optional>

class QComboBox;
class QHelpEvent;
class QLabel;
class QLineEdit;
class QMouseEvent;
class QWidget;

namespace beltsizer {

class MaterialPage;

class MaterialFinder : public QObject {
    Q_OBJECT
public:
    MaterialFinder(QWidget* window, QLineEdit* field, QLabel* status, QComboBox* pageList,
                   const std::array<MaterialPage*, 6>& pages);

    // Searches another table from now on (the embedded one is read when first needed).
    void setCatalog(MaterialCatalog catalog);
    bool tableRead() const { return catalog_.has_value(); }
    // The row marked as chosen, or -1.
    int chosenRow() const { return chosen_; }

signals:
    // The user asked to use this material (its values can be used).
    void used(const beltsizer::MaterialChoice& material);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const MaterialCatalog& catalog();
    void find(const QString& text);
    void step(int delta); // to the next (1) or previous (-1) match
    void choose(int row);
    void point(int row);
    void use(int row);
    void showPage(int page);
    void refreshPages();
    void say(const QString& line1, const QString& line2 = {});
    QString describe(int row) const;
    bool pageEvent(int page, QEvent* event);
    void pagePress(int page, const QMouseEvent& mouse);
    void pageToolTip(int page, const QHelpEvent& help);
    bool windowKey(QEvent* event);

    QWidget* window_;
    QLineEdit* field_;
    QLabel* status_;
    QComboBox* pageList_;
    std::array<MaterialPage*, 6> pages_;
    std::optional<MaterialCatalog> catalog_;
    QList<int> matches_;
    int match_ = -1;      // index into matches_ of the chosen row
    int chosen_ = -1;     // the marked row
    bool usable_ = false; // Enter uses the chosen row: it answers the text or was clicked
    int pointed_ = -1;    // the row under the mouse
};

} // namespace beltsizer
