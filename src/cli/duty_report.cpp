// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/duty_report.h"

#include "cli/csv_writer.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace beltsizer::cli {

namespace {

// The shortest text that reads back to x (JSON numbers), whatever the locale.
std::string shortestText(Real x) {
    char buffer[64];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, x);
    return std::string(buffer, r.ptr);
}

std::string jsonString(std::string_view s) {
    std::string out = "\"";
    for (const char c : s) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (u < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", u);
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string padLeft(std::string_view s, std::size_t width) {
    std::string out(width > s.size() ? width - s.size() : 0, ' ');
    return out += s;
}

std::string fillText(const SizingInputs& in, const CapacityRow& row) {
    const auto fill = fillPercent(in.requiredCapacity, row.capacity);
    return fill ? fixedText(*fill, 1) : std::string();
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
    for (const CapacityRow& row : table->rows) {
        std::string fill = fillText(options.sizing.inputs, row);
        out << padLeft(formatInteger(row.width), 6)
            << padLeft(fixedText(row.crossSectionArea, 2), 15)
            << padLeft(fixedText(row.capacity, 2), 10) << padLeft(fill.empty() ? "-" : fill, 8)
            << (row.width == table->selectedWidth ? "  <- selected" : "") << '\n';
    }
}

void writeCsv(std::ostream& out, const Options& options, const DutyResult& result,
              const std::optional<CapacityTable>& table) {
    CsvWriter csv(out, ',', false);
    for (const char* name :
         {"capacity", "speed", "density", "surcharge", "trough", "width", "volume", "error"}) {
        csv.field(name);
    }
    csv.endRecord();
    const SizingOptions& s = options.sizing;
    for (const std::string_view field :
         {std::string_view(s.capacity), std::string_view(s.speed), std::string_view(s.density),
          std::string_view(s.surcharge), std::string_view(s.trough), std::string_view(result.width),
          std::string_view(result.volume), std::string_view(result.error)}) {
        csv.field(field);
    }
    csv.endRecord();
    if (!table) {
        return;
    }
    csv.endRecord();
    for (const char* name : {"width", "cross_section", "capacity", "fill", "selected"}) {
        csv.field(name);
    }
    csv.endRecord();
    for (const CapacityRow& row : table->rows) {
        csv.field(formatInteger(row.width));
        csv.field(fixedText(row.crossSectionArea, 2));
        csv.field(fixedText(row.capacity, 2));
        csv.field(fillText(s.inputs, row));
        csv.field(row.width == table->selectedWidth ? "yes" : "no");
        csv.endRecord();
    }
}

void writeJson(std::ostream& out, const Options& options, const DutyResult& result,
               const std::optional<CapacityTable>& table) {
    const SizingInputs& in = options.sizing.inputs;
    const auto textOrNull = [](const std::string& s) { return s.empty() ? "null" : jsonString(s); };
    out << "{\n  \"inputs\": {\"capacity\": " << shortestText(in.requiredCapacity)
        << ", \"speed\": " << shortestText(in.beltSpeed)
        << ", \"density\": " << shortestText(in.density)
        << ", \"surcharge\": " << shortestText(in.surchargeAngle)
        << ", \"trough\": " << shortestText(in.troughAngle) << "},\n"
        << "  \"width\": " << textOrNull(result.width) << ",\n"
        << "  \"volume\": " << textOrNull(result.volume) << ",\n"
        << "  \"error\": " << textOrNull(result.error);
    if (table) {
        out << ",\n  \"table\": [";
        const char* separator = "\n";
        for (const CapacityRow& row : table->rows) {
            const std::string fill = fillText(in, row);
            out << separator << "    {\"width\": " << row.width
                << ", \"cross_section\": " << fixedText(row.crossSectionArea, 2)
                << ", \"capacity\": " << fixedText(row.capacity, 2)
                << ", \"fill\": " << (fill.empty() ? "null" : fill)
                << ", \"selected\": " << (row.width == table->selectedWidth ? "true" : "false")
                << "}";
            separator = ",\n";
        }
        out << "\n  ]";
    }
    out << "\n}\n";
}

} // namespace

std::string fixedText(Real x, int decimals) {
    // Wide enough for the largest extended value in fixed notation.
    char buffer[5000];
    const auto r =
        std::to_chars(buffer, buffer + sizeof buffer, x, std::chars_format::fixed, decimals);
    if (r.ec != std::errc()) {
        return shortestText(x);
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
