// SPDX-License-Identifier: GPL-3.0-or-later
// The material reference pages without any painting: reading materials.csv, splitting its rows
// over the pages and their two column groups, and the texts shown in each cell. The picture
// generator draws the pages from it, and the program finds the rows on them with it.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace beltsizer::materials {

// A fault in materials.csv or in fitting its rows onto the pages.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Splits CSV text into records of fields: comma separated, fields optionally in double quotes
// (then holding commas, line breaks and doubled quotes ""), LF or CRLF line ends, an optional
// UTF-8 byte order mark and an optional final line end. Throws DataError, naming the line, on
// an unterminated quoted field or text after a closing quote.
std::vector<std::vector<std::string>> parseCsv(std::string_view text);

// One row of materials.csv, the texts as the file spells them.
struct MaterialRow {
    std::string material;
    std::string densityMin; // t/m³
    std::string densityMax; // t/m³, equal to densityMin for a single value
    std::string surcharge;  // whole degrees, empty when none is known
};

// Reads the rows of materials.csv as the file spells them: the columns are found by their
// header names and every row needs a name. Throws DataError, naming the line, otherwise.
// The values are taken as they are (see rowProblem).
std::vector<MaterialRow> readMaterialRows(std::string_view csvText);
// What keeps a row's values from being used, empty when nothing does: both densities must be
// decimal numbers with min <= max, the surcharge angle empty or a whole number.
std::string rowProblem(const MaterialRow& row);
// readMaterialRows, and every row's values as rowProblem wants them. Throws DataError,
// naming the line, otherwise.
std::vector<MaterialRow> readMaterials(std::string_view csvText);

// The density cell: "min – max" (en dash) or the single value, decimals as in the file.
std::string densityText(const MaterialRow& row);
// The surcharge cell: the whole number, or an en dash when none is known.
std::string surchargeText(const MaterialRow& row);

// The name as it is shown, then shorter spellings of it, each one step further abbreviated,
// for a name too wide for its column. The first entry always reads "≤ 80 mm" for
// "up to 80 mm" and "40–80 mm" (en dash) for "40-80 mm"; the rest only replace words by
// careful, unambiguous short forms.
std::vector<std::string> nameCandidates(const std::string& material);

// The initials covered by a page: "A – C", or one letter when first and last share it.
std::string letterSpan(const std::string& firstMaterial, const std::string& lastMaterial);

// A run of consecutive rows: [first, first + count).
struct RowSpan {
    std::size_t first = 0;
    std::size_t count = 0;
};

// One page: the left column group, then the right one continuing it.
struct PageSplit {
    RowSpan left;
    RowSpan right;
    std::size_t first() const { return left.first; }
    std::size_t count() const { return left.count + right.count; }
};

// Splits rowCount rows in file order over pageCount pages: the pages differ by at most one
// row, the earlier pages taking the extra rows; on each page the left group takes the odd
// row. Throws DataError if a group would need more than rowsPerGroup rows.
std::vector<PageSplit> paginate(std::size_t rowCount, std::size_t pageCount,
                                std::size_t rowsPerGroup);

} // namespace beltsizer::materials
