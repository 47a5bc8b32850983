// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/duty_report.h"

#include "cli/csv_writer.h"
#include "cli/shown_text.h"

#include <algorithm>

#include <charconv>
#include <cmath>
#include <cstdio>

namespace beltsizer::cli {

namespace {

// A JSON string: UTF-8, so a byte that is not part of a UTF-8 character is written as
// U+FFFD.
std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (std::size_t at = 0; at < s.size();) {
        const std::size_t n = utf8SequenceAt(s, at);
        const char c = s[at];
        const auto u = static_cast<unsigned char>(c);
        if (n == 0) {
            out += "\ufffd";
        } else if (n > 1) {
            out += s.substr(at, n);
        } else if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20 || u == 0x7f) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
        at += std::max<std::size_t>(n, 1);
    }
    return out + "\"";
}

// A JSON number in full precision; null for a value JSON cannot hold.
std::string jsonNumber(Real x) {
    return std::isfinite(x) ? exactText(x) : "null";
}

std::string jsonNumberOrNull(const std::optional<Real>& x) {
    return x ? jsonNumber(*x) : "null";
}

std::string jsonTextOrNull(const std::string& s) {
    return s.empty() ? "null" : jsonString(s);
}

std::string padLeft(std::string_view s, std::size_t width) {
    std::string out(width > s.size() ? width - s.size() : 0, ' ');
    return out += s;
}

std::optional<Real> fillOf(const SizingInputs& in, const CapacityRow& row) {
    return fillPercent(in.requiredCapacity, row.capacity);
}

void writeText(std::ostream& out, const Options& options, const DutyResult& result,
               const std::optional<CapacityTable>& table) {
    if (!result.width.empty()) {
        out << "Belt width:  " << result.width << (result.width == kNoWidthText ? "" : " mm")
            << '\n';
    }
    if (!result.volume.empty()) {
        out << "Volume flow: " << result.volume << " m\u00b3/h\n";
    }
    if (!table) {
        return;
    }
    out << "\n Width  Cross-section  Capacity    Fill\n"
        << "  (mm)          (cm\u00b2)     (t/h)     (%)\n";
    for (const CapacityRow& row : rowsNarrowestFirst(*table)) {
        const auto fill = fillOf(options.sizing.inputs, row);
        out << padLeft(formatInteger(row.width), 6)
            << padLeft(fixedText(row.crossSectionArea, 2), 15)
            << padLeft(fixedText(row.capacity, 2), 10)
            << padLeft(fill ? fixedText(*fill, kShownFillDecimals) : "-", 8)
            << (row.width == table->selectedWidth ? "  <- selected" : "") << '\n';
    }
}

constexpr std::array<const char*, 8> kDutyColumns{"capacity", "speed", "density", "surcharge",
                                                  "trough",   "width", "volume",  "error"};
constexpr std::array<const char*, 5> kTableColumns{
    "standard_width", "cross_section", "capacity_at_standard_width", "fill", "selected"};

void writeDutyFields(CsvWriter& csv, const SizingOptions& s, const DutyResult& result) {
    for (const std::string_view field :
         {std::string_view(s.capacity), std::string_view(s.speed), std::string_view(s.density),
          std::string_view(s.surcharge), std::string_view(s.trough), std::string_view(result.width),
          std::string_view(result.volume), std::string_view(result.error)}) {
        csv.field(field);
    }
}

// One table: the duty's columns, then, with the widths asked for, a row per standard width
// repeating the duty with that width's figures and whether it is the selected one (a run
// that failed has no widths: one row with those columns empty).
void writeCsv(std::ostream& out, const Options& options, const DutyResult& result,
              const std::optional<CapacityTable>& table) {
    CsvWriter csv(out, ',', false);
    for (const char* name : kDutyColumns) {
        csv.field(name);
    }
    if (options.table) {
        for (const char* name : kTableColumns) {
            csv.field(name);
        }
    }
    csv.endRecord();
    if (!table) {
        writeDutyFields(csv, options.sizing, result);
        for (std::size_t i = 0; options.table && i < kTableColumns.size(); ++i) {
            csv.field({});
        }
        csv.endRecord();
        return;
    }
    for (const CapacityRow& row : rowsNarrowestFirst(*table)) {
        writeDutyFields(csv, options.sizing, result);
        const auto fill = fillOf(options.sizing.inputs, row);
        csv.field(formatInteger(row.width));
        csv.field(exactText(row.crossSectionArea));
        csv.field(exactText(row.capacity));
        csv.field(fill ? exactText(*fill) : std::string());
        csv.field(row.width == table->selectedWidth ? "yes" : "no");
        csv.endRecord();
    }
}

void writeJson(std::ostream& out, const Options& options, const DutyResult& result,
               const std::optional<CapacityTable>& table) {
    const SizingInputs& in = options.sizing.inputs;
    const bool hasWidth = !result.width.empty() && result.selectedWidth != 0;
    out << "{\n  \"inputs\": {\"capacity\": " << jsonNumber(in.requiredCapacity)
        << ", \"speed\": " << jsonNumber(in.beltSpeed)
        << ", \"density\": " << jsonNumber(in.density)
        << ", \"surcharge\": " << jsonNumber(in.surchargeAngle)
        << ", \"trough\": " << jsonNumber(in.troughAngle) << "},\n"
        << "  \"width\": " << (hasWidth ? formatInteger(result.selectedWidth) : "null") << ",\n"
        << "  \"width_text\": " << jsonTextOrNull(result.width) << ",\n"
        << "  \"volume\": " << jsonNumberOrNull(result.volumeValue) << ",\n"
        << "  \"volume_text\": " << jsonTextOrNull(result.volume) << ",\n"
        << "  \"error\": " << jsonTextOrNull(result.error);
    if (table) {
        out << ",\n  \"table\": [";
        const char* separator = "\n";
        for (const CapacityRow& row : rowsNarrowestFirst(*table)) {
            const auto fill = fillOf(in, row);
            out << separator << "    {\"width\": " << row.width
                << ", \"cross_section\": " << jsonNumber(row.crossSectionArea)
                << ", \"capacity\": " << jsonNumber(row.capacity)
                << ", \"fill\": " << jsonNumberOrNull(fill)
                << ", \"selected\": " << (row.width == table->selectedWidth ? "true" : "false")
                << "}";
            separator = ",\n";
        }
        out << "\n  ]";
    }
    out << "\n}\n";
}

} // namespace

std::string exactText(Real x) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, r.ptr);
}

std::string fixedText(Real x, int decimals) {
    if (std::fabs(x) < std::pow(10.0L, -decimals) / 2) {
        x = 0; // no "-0", as the window shows it
    }
    // Wide enough for the largest extended value in fixed notation.
    char buffer[5000];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) {
        return exactText(x);
    }
    return std::string(buffer, r.ptr);
}

void writeDutyReport(std::ostream& out, const Options& options, const DutyResult& result,
                     const std::optional<CapacityTable>& table) {
    switch (options.format) {
    case Format::Text:
        writeText(out, options, result, table);
        break;
    case Format::Csv:
        writeCsv(out, options, result, table);
        break;
    case Format::Json:
        writeJson(out, options, result, table);
        break;
    }
}

} // namespace beltsizer::cli
