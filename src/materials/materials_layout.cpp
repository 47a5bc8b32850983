// SPDX-License-Identifier: GPL-3.0-or-later
#include "materials/materials_layout.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <utility>

namespace beltsizer::materials {

namespace {

// Reads a table of materials from CSV text, checks it, and prepares names, numbers and page splits
// for display. A Scan cursor moves through the text: a field is read, then endsRecord steps over
// what follows and tells whether the record is complete. readRows picks the columns by header
// name, and readMaterials adds the value checks that readMaterialRows leaves out. Numbers stay
// strings so that they are shown with the digits of the file; they are converted only to be
// compared.
const std::string kEnDash = "\u2013";
const std::string kLessOrEqual = "\u2264";

std::string lineText(std::size_t line) {
    return "line " + std::to_string(line) + ": ";
}

// Both parts need a digit, so "2." and ".5" fail. A sign, a space or an exponent fails as well,
// and so does "1.2.3", whose second point ends up in the fraction.
bool isDecimal(const std::string& s) {
    // digits, optionally a point and more digits: "1.296", "2", "0.80"
    const auto point = s.find('.');
    const std::string whole = s.substr(0, point);
    const std::string frac = point == std::string::npos ? std::string() : s.substr(point + 1);
    auto allDigits = [](const std::string& t) {
        return !t.empty() && std::all_of(t.begin(), t.end(),
                                         [](unsigned char c) { return std::isdigit(c) != 0; });
    };
    return allDigits(whole) && (point == std::string::npos || allDigits(frac));
}

// Meant for text that isDecimal accepts; text that does not start with a number leaves the result
// at 0.
double decimalValue(const std::string& s) {
    double v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v); // locale independent
    return v;
}

// The search goes on behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, or the loop would keep finding a match.
void replaceAll(std::string& s, const std::string& from, const std::string& to) {
    for (auto pos = s.find(from); pos != std::string::npos; pos = s.find(from, pos + to.size()))
        s.replace(pos, from.size(), to);
}

// Where parsing is in the text, and on which line of the file.
struct Scan {
    std::string_view text;
    std::size_t pos = 0;
    std::size_t line = 1;

    bool atEnd() const { return pos >= text.size(); }
    // Whether the next character is `c`.
    bool next(char c) const { return !atEnd() && text[pos] == c; }
    // A carriage return ends a field by itself; endsRecord then insists on the line feed after it.
    bool atFieldEnd() const { return atEnd() || next(',') || next('\n') || next('\r'); }
};

// A field in quotes, from its opening quote: "" inside is one quote, line ends are kept.
std::string quotedField(Scan& scan) {
    // The field may run over several lines, so an unclosed quote is reported with the line it was
    // opened on.
    const std::size_t openedOn = scan.line;
    std::string field;
    ++scan.pos;
    for (;;) {
        if (scan.atEnd())
            throw DataError(lineText(openedOn) + "quoted field not closed");
        // A quote either closes the field or is the first of a pair. In "a""b" the second quote is
        // followed by a third, so one quote is added and reading goes on, giving a"b.
        if (scan.next('"')) {
            ++scan.pos;
            if (!scan.next('"'))
                break;
            field += '"';
            ++scan.pos;
            continue;
        }
        if (scan.next('\n'))
            ++scan.line;
        field += scan.text[scan.pos++];
    }
    // Refuses input such as "ab"c, where text follows the closing quote.
    if (!scan.atFieldEnd())
        throw DataError(lineText(scan.line) + "text after a closing quote");
    return field;
}

std::string plainField(Scan& scan) {
    std::string field;
    // Spaces are not trimmed, so a space before an opening quote makes the field a plain one, and
    // the quote is then an error.
    while (!scan.atFieldEnd()) {
        if (scan.next('"'))
            throw DataError(lineText(scan.line) + "quote inside an unquoted field");
        field += scan.text[scan.pos++];
    }
    return field;
}

// Steps over what ends a field; whether that also ends the record (a line end or the end of
// the text) rather than a comma.
bool endsRecord(Scan& scan) {
    if (scan.next(',')) {
        ++scan.pos;
        return false;
    }
    if (scan.next('\r')) {
        ++scan.pos;
        // A carriage return as the last character of the text is accepted as a line end.
        if (!scan.atEnd() && !scan.next('\n'))
            throw DataError(lineText(scan.line) + "carriage return without line feed");
    }
    if (scan.next('\n'))
        ++scan.pos;
    ++scan.line;
    return true;
}

} // namespace

std::vector<std::vector<std::string>> parseCsv(std::string_view text) {
    // A UTF-8 byte order mark would otherwise become part of the first column's name, and that
    // column would not be found.
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> record;
    Scan scan{text};
    while (!scan.atEnd()) {
        record.push_back(scan.next('"') ? quotedField(scan) : plainField(scan));
        if (endsRecord(scan)) {
            records.push_back(std::move(record));
            // A moved-from vector has no guaranteed content, so it is emptied before the next
            // record uses it.
            record.clear();
        } else if (scan.atEnd()) {
            record.emplace_back(); // a final comma: one more, empty field
        }
    }
    // Reached with fields left only when the text ends in a comma: "a," gives "a" and an empty
    // field. A final line end has already completed its record and adds no empty one.
    if (!record.empty())
        records.push_back(std::move(record));
    return records;
}

namespace {

// The rows and, for each, the line of the file it starts on.
std::vector<MaterialRow> readRows(std::string_view csvText, std::vector<std::size_t>& lines) {
    const auto records = parseCsv(csvText);
    if (records.empty())
        throw DataError("no header line");
    const auto& header = records.front();
    // Names have to match exactly, but the columns may stand in any order and others may be
    // present. If a name occurs twice, the first one counts.
    auto column = [&header](const std::string& name) {
        const auto it = std::find(header.begin(), header.end(), name);
        if (it == header.end())
            throw DataError("line 1: no column \"" + name + "\"");
        return static_cast<std::size_t>(it - header.begin());
    };
    const std::size_t cMaterial = column("material");
    const std::size_t cMin = column("density_min_t_m3");
    const std::size_t cMax = column("density_max_t_m3");
    const std::size_t cSurcharge = column("surcharge_angle_deg");

    std::vector<MaterialRow> rows;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const auto& rec = records[r];
        const std::string where = lineText(r + 1);
        // Tested before the field count, which a blank line would fail. Four different columns are
        // required, so a record with a single field cannot be a real row.
        if (rec.size() == 1 && rec.front().empty())
            continue; // a blank line
        // Equal counts also guarantee that the four column positions, taken from the header, exist
        // in this record.
        if (rec.size() != header.size())
            throw DataError(where + std::to_string(rec.size()) + " fields, header has " +
                            std::to_string(header.size()));
        MaterialRow row{rec[cMaterial], rec[cMin], rec[cMax], rec[cSurcharge]};
        if (row.material.empty())
            throw DataError(where + "no material name");
        rows.push_back(std::move(row));
        // Filled in step with `rows`, so the same index fits both. Skipped blank lines make the
        // row index alone insufficient.
        lines.push_back(r + 1);
    }
    return rows;
}

} // namespace

std::vector<MaterialRow> readMaterialRows(std::string_view csvText) {
    std::vector<std::size_t> lines;
    return readRows(csvText, lines);
}

std::string rowProblem(const MaterialRow& row) {
    // Has to come before the comparison, which is meaningful only for two valid numbers.
    if (!isDecimal(row.densityMin) || !isDecimal(row.densityMax))
        return "density is not a decimal number";
    if (decimalValue(row.densityMin) > decimalValue(row.densityMax))
        return "density minimum above maximum";
    // An empty angle is allowed and means that none is given. At most two digits pass: "5" and
    // "25" are accepted, "100" and "7.5" are not.
    if (!row.surcharge.empty() &&
        (row.surcharge.size() > 2 || row.surcharge.find('.') != std::string::npos ||
         !isDecimal(row.surcharge)))
        return "surcharge angle is not a whole number of degrees";
    return {};
}

std::vector<MaterialRow> readMaterials(std::string_view csvText) {
    std::vector<std::size_t> lines;
    auto rows = readRows(csvText, lines);
    for (std::size_t i = 0; i < rows.size(); ++i)
        if (const std::string problem = rowProblem(rows[i]); !problem.empty())
            throw DataError(lineText(lines[i]) + problem);
    return rows;
}

std::string densityText(const MaterialRow& row) {
    // Compared by value, not by spelling: "0.8" and "0.80" are shown as the single density "0.8".
    if (decimalValue(row.densityMin) == decimalValue(row.densityMax))
        return row.densityMin;
    return row.densityMin + " " + kEnDash + " " + row.densityMax;
}

std::string surchargeText(const MaterialRow& row) {
    return row.surcharge.empty() ? kEnDash : row.surcharge;
}

// Returns spellings of the name from the longest to the shortest, so a caller can take the first
// that fits. The full name, with its typographic signs, is there even when no shortening applies.
std::vector<std::string> nameCandidates(const std::string& material) {
    std::string name;
    for (std::size_t i = 0; i < material.size(); ++i) {
        // a range of numbers takes an en dash: "lumps 40-80 mm" -> "lumps 40–80 mm"
        const bool rangeDash = material[i] == '-' && i > 0 && i + 1 < material.size() &&
                               std::isdigit(static_cast<unsigned char>(material[i - 1])) &&
                               std::isdigit(static_cast<unsigned char>(material[i + 1]));
        name += rangeDash ? kEnDash : std::string(1, material[i]);
    }
    // "lumps up to 50 mm" becomes "lumps ≤ 50 mm" in the first candidate already, and so in those
    // built from it.
    replaceAll(name, "up to ", kLessOrEqual + " ");
    std::vector<std::string> out{name};
    // Each step is applied on top of the ones before, only to names that do not fit.
    const std::pair<const char*, const char*> steps[] = {
        {" or ", "/"},
        {"excavated with shovel", "shovel-excavated"},
    };
    for (const auto& [from, to] : steps) {
        std::string shorter = out.back();
        replaceAll(shorter, from, to);
        // A step that changes nothing adds no entry, so the list has no repeats: "sand or gravel"
        // gives itself and "sand/gravel".
        if (shorter != out.back())
            out.push_back(std::move(shorter));
    }
    return out;
}

std::string letterSpan(const std::string& firstMaterial, const std::string& lastMaterial) {
    auto initial = [](const std::string& name) {
        if (name.empty())
            throw DataError("no material name");
        // The inner cast matters because toupper is undefined for the negative values a plain char
        // can have.
        return std::string(1, static_cast<char>(std::toupper(static_cast<unsigned char>(name[0]))));
    };
    const std::string a = initial(firstMaterial);
    const std::string b = initial(lastMaterial);
    // "Ash" and "coal" give "A – C"; "Ash" and "asphalt" share their initial and give just "A".
    return a == b ? a : a + " " + kEnDash + " " + b;
}

std::vector<PageSplit> paginate(std::size_t rowCount, std::size_t pageCount,
                                std::size_t rowsPerGroup) {
    // Also protects the divisions below from a zero divisor. Zero rows are fine and give pages
    // with empty groups.
    if (pageCount == 0)
        throw DataError("no pages to fill");
    // The remainder goes to the first pages, one row each: 50 rows on 3 pages give a base of 16
    // and 2 extra, so the pages hold 17, 17 and 16.
    const std::size_t base = rowCount / pageCount;
    const std::size_t extra = rowCount % pageCount;
    std::vector<PageSplit> pages;
    std::size_t next = 0;
    for (std::size_t p = 0; p < pageCount; ++p) {
        const std::size_t count = base + (p < extra ? 1 : 0);
        const std::size_t left = (count + 1) / 2;
        // The left group takes the odd row and is never smaller than the right one, so checking it
        // covers both.
        if (left > rowsPerGroup)
            throw DataError(std::to_string(rowCount) + " rows do not fit on " +
                            std::to_string(pageCount) + " pages of 2 x " +
                            std::to_string(rowsPerGroup) + " rows");
        PageSplit page;
        // Each group is a start and a count, and the groups follow on without gaps. In the example
        // page one has {0, 9} and {9, 8}, and page two starts at 17.
        page.left = {next, left};
        page.right = {next + left, count - left};
        next += count;
        pages.push_back(page);
    }
    return pages;
}

} // namespace beltsizer::materials
