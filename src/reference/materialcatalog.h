// SPDX-License-Identifier: GPL-3.0-or-later
// The material table as the reference window searches it: every row's name, values and
// place on the page pictures, and finding rows by words of their names.
#pragma once

#include "conveyor/materialchoice.h"
#include "materials/materials_layout.h"
#include "materials/page_geometry.h"

#include <QList>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <string_view>
#include <vector>

namespace beltsizer {

class MaterialCatalog {
public:
    // Reads a table in the format of data/materials.csv. A table that cannot be read holds
    // no rows, and error() says why; a row whose values cannot be used is kept (it can be
    // found) and its choice says why it cannot be used.
    explicit MaterialCatalog(std::string_view csvText);
    // The table the program carries.
    static MaterialCatalog embedded();

    int size() const { return static_cast<int>(rows_.size()); }
    const QString& error() const { return error_; }

    // The rows whose name holds every word of `text`, in table order. Case, accents and
    // punctuation do not count: "coal bit" finds "Coal, bituminous, …". A text without a
    // letter or digit finds nothing.
    QList<int> find(const QString& text) const;
    // `text` folded for finding: lower case, accents dropped, anything but letters and
    // digits a space.
    static QString fold(const QString& text);

    const QString& name(int row) const { return names_.at(static_cast<std::size_t>(row)); }
    int page(int row) const; // 0 for the first page
    // The row's band on its page picture, in the picture's pixels.
    QRectF band(int row) const;
    // The row whose band holds `point` on page `page`, or -1.
    int rowAt(int page, QPointF point) const;
    MaterialChoice choice(int row) const;

private:
    std::vector<materials::MaterialRow> rows_;
    std::vector<materials::RowPlace> places_;
    std::vector<QString> names_;
    std::vector<QString> folded_;
    QString error_;
};

} // namespace beltsizer
