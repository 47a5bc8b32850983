// SPDX-License-Identifier: GPL-3.0-or-later
#include "reference/materialcatalog.h"

#include <QFile>

namespace beltsizer {

namespace {

// Turns the material table's text into lists that share one index: row r has its values in rows_,
// its place in places_, its name in names_ and its searchable name in folded_. The constructor
// fills them once, and the lookups then only read them. find() folds the typed text in the same
// way as the names, so the two can be compared directly, while rowAt() goes from a point on a page
// back to a row. A DataError leaves the lists empty and its message in error_.
QRectF toRect(const materials::Box& box) {
    return {box.left, box.top, box.width, box.height};
}

} // namespace

MaterialCatalog::MaterialCatalog(std::string_view csvText) {
    try {
        auto rows = materials::readMaterialRows(csvText);
        // rows_ is assigned only after both calls have succeeded, so a failure in either leaves
        // size() at 0.
        places_ = materials::placeRows(rows.size());
        rows_ = std::move(rows);
    } catch (const materials::DataError& e) {
        error_ = QString::fromStdString(e.what());
        return;
    }
    names_.reserve(rows_.size());
    folded_.reserve(rows_.size());
    for (const auto& row : rows_) {
        names_.push_back(QString::fromStdString(row.material));
        folded_.push_back(fold(names_.back()));
    }
}

MaterialCatalog MaterialCatalog::embedded() {
    QFile file(QStringLiteral(":/data/materials.csv"));
    if (!file.open(QIODevice::ReadOnly))
        return MaterialCatalog("");
    // Resources are stored uncompressed: the bytes are read where they lie.
    const qint64 size = file.size();
    // The mapped bytes last only as long as file, so the constructor must copy what it keeps
    // before this function returns.
    const uchar* bytes = file.map(0, size);
    if (bytes != nullptr)
        return MaterialCatalog(
            std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)));
    const QByteArray all = file.readAll();
    return MaterialCatalog(std::string_view(all.constData(), static_cast<std::size_t>(all.size())));
}

QString MaterialCatalog::fold(const QString& text) {
    // Compatibility decomposition splits "é" into "e" and a combining mark, which the loop drops:
    // "Café-3" becomes "cafe 3".
    const QString decomposed = text.normalized(QString::NormalizationForm_KD);
    QString folded;
    folded.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.isMark())
            continue; // the accent of a decomposed letter
        folded += c.isLetterOrNumber() ? c : QChar(u' ');
    }
    return folded.toCaseFolded();
}

QList<int> MaterialCatalog::find(const QString& text) const {
    const QStringList words = fold(text).split(u' ', Qt::SkipEmptyParts);
    QList<int> found;
    if (words.isEmpty())
        return found;
    for (std::size_t r = 0; r < folded_.size(); ++r) {
        bool all = true;
        // contains() also matches inside a word, and the order of the words does not matter.
        for (const QString& word : words)
            if (!folded_[r].contains(word)) {
                all = false;
                break;
            }
        if (all)
            found.append(static_cast<int>(r));
    }
    return found;
}

int MaterialCatalog::page(int row) const {
    return static_cast<int>(places_.at(static_cast<std::size_t>(row)).page);
}

QRectF MaterialCatalog::band(int row) const {
    return toRect(places_.at(static_cast<std::size_t>(row)).band());
}

int MaterialCatalog::rowAt(int page, QPointF point) const {
    // QRectF::contains counts the edges as inside, so a point on an edge shared by two bands gives
    // the earlier row.
    for (std::size_t r = 0; r < places_.size(); ++r)
        if (static_cast<int>(places_[r].page) == page && toRect(places_[r].band()).contains(point))
            return static_cast<int>(r);
    return -1;
}

MaterialChoice MaterialCatalog::choice(int row) const {
    const auto& r = rows_.at(static_cast<std::size_t>(row));
    return MaterialChoice(names_.at(static_cast<std::size_t>(row)),
                          QString::fromStdString(r.densityMin),
                          QString::fromStdString(r.densityMax), QString::fromStdString(r.surcharge),
                          QString::fromStdString(materials::rowProblem(r)));
}

} // namespace beltsizer
