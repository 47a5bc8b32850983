// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/drive_report.h"

#include "cli/drive_options.h"
#include "cli/json_text.h"
#include "cli/profile_report.h"
#include "drive/drive_tables.h"
#include "drive/number_text.h"
#include "numbers/ascii_case.h"

#include <fmt/format.h>

#include <algorithm>

namespace beltsizer::cli {

namespace {

using drive::DriveInput;
using drive::DriveResult;

// An input as used: at most four decimals, no trailing zeros.
std::string shownInput(double x) {
    // Four decimals are fixed first and then trimmed: 1.25 goes "1.2500" to "1.25", and 12 goes
    // "12.0000" to "12." to "12".
    std::string text = drive::fixedText(x, 4);
    // The trimming is only for a text with a decimal point; without this test a whole number such
    // as "100" would lose its own zeros and read "1".
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        // The erase stops at the point at the latest, so a figure whose decimals were all zeros
        // still ends in it here.
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

// The values start in one column: the label, its colon and the room up to it.
constexpr std::size_t kLabelWidth = 31;

// fmt counts the label's characters, not its bytes: labels hold "μ" and "φ". A label longer
// than the column keeps a space before its value.
void line(std::ostream& out, std::string_view label, const std::string& value) {
    // The inner format joins label, colon and space before the padding is applied, so the width
    // covers all three. Padding only fills up and never cuts, which is why a long label keeps its
    // space.
    out << fmt::format("  {:<{}}{}\n", fmt::format("{}: ", label), kLabelWidth, value);
}

// Width, class and lumps have fields of their own and are worded here; the other inputs go through
// numberOf. An input that has no number shows the unset text of its row in the table of inputs,
// without a unit.
std::string usedText(const drive::DriveInputsUsed& u, DriveInput input) {
    switch (input) {
    case DriveInput::BeltWidth:
        return std::to_string(u.beltWidth) + " mm";
    case DriveInput::MaterialClass:
        return std::string(drive::materialClassName(u.materialClass));
    case DriveInput::Lumps:
        return std::string(drive::lumpShareName(u.lumps));
    default:
        break;
    }
    const auto x = u.numberOf(input);
    return x ? drive::withUnit(shownInput(*x), drive::inputUnit(input))
             : std::string(drive::inputRow(input).unset);
}

void writeInputsUsed(std::ostream& out, const drive::DriveInputsUsed& u) {
    out << "  Inputs:\n";
    // The counter is cast back to a DriveInput, so the profile inputs must stay consecutive in
    // that enum. The other input writers below run over the same range, which keeps text, CSV and
    // JSON listing the same inputs in the same order.
    for (std::size_t k = kFirstDriveProfileInput; k < kDriveProfileInputEnd; ++k) {
        const auto input = static_cast<DriveInput>(k);
        std::string value = usedText(u, input);
        // "computed" and "not checked" say already what the default is.
        const bool hasValue = drive::inputRow(input).usedIfAny == nullptr;
        // A given input gets no mark. Where the row sets usedIfAny, the mark also needs a number,
        // since the value shown is otherwise the row's unset text and not a figure.
        if (u.sourceOf(input) != drive::InputSource::Given && (hasValue || u.numberOf(input))) {
            value += " (" + std::string(drive::inputSourceName(u.sourceOf(input))) + ")";
        }
        // The two extra spaces are part of the label, so they count towards its width: the inputs
        // are indented under their heading while their values stay in the same column as the
        // outputs'.
        line(out, "  " + capitalised(drive::inputLabel(input)), value);
    }
}

// One line for each output that people read, as the window shows it.
void writeOutputs(std::ostream& out, const DriveResult& r) {
    // Which outputs appear is decided by shownOutput, not by the key as in forEachKeyedOutput: an
    // output it gives nothing for has no line at all, where CSV and JSON keep an empty place for a
    // missing figure.
    for (const drive::DriveOutput& output : drive::driveOutputs()) {
        if (const auto shown = drive::shownOutput(output, r)) {
            line(out, shown->label, drive::withUnit(shown->value, shown->unit));
        }
    }
}

// One output as a CSV field: its word or name, its figure, or empty where it has none.
void writeOutputField(CsvWriter& csv, const drive::DriveOutput& output, const DriveResult& r,
                      DriveFieldTexts& texts, std::size_t column, const NumberStyle& style) {
    // The order of the tests matters: a row with a word is written as that word and its other
    // members are not asked. Exactly one field is written on every path, because a skipped one
    // would shift all later columns of the record away from their header.
    if (output.word != nullptr) {
        csv.field(output.word(r));
    } else if (output.name != nullptr) {
        csv.field(output.name(r).value_or(std::string()));
    } else if (const auto x = output.number(r)) {
        csv.numberField(texts.figureText(column, *x, style));
    } else {
        csv.field({});
    }
}

// One output as a JSON member's value.
std::string jsonValueOf(const drive::DriveOutput& output, const DriveResult& r) {
    // Tests in the same order as writeOutputField, so that both formats take an output from the
    // same member. A missing name becomes null here, where the CSV field is empty.
    if (output.word != nullptr) {
        return jsonString(output.word(r));
    }
    if (output.name != nullptr) {
        const auto name = output.name(r);
        return name ? jsonString(*name) : "null";
    }
    return jsonNumberOrNull(output.number(r));
}

// The rows of the outputs programs read (those with a key), in their order.
template <typename Write> void forEachKeyedOutput(Write write) {
    // The column names, the CSV fields and the JSON members all pass through this one filter, and
    // that is what keeps their order the same.
    for (const drive::DriveOutput& output : drive::driveOutputs()) {
        if (!output.key.empty()) {
            write(output);
        }
    }
}

} // namespace

const std::array<std::string_view, kDriveColumnCount>& driveOutputKeys() {
    // Built once, on the first call, and then shared. The names are written through a pointer that
    // checks no bounds, so the rows with a key, the program outputs and the two warning columns
    // must add up to exactly kDriveColumnCount; a new keyed row needs its count raised too.
    static const auto keys = [] {
        std::array<std::string_view, kDriveColumnCount> all;
        auto* at = all.begin();
        forEachKeyedOutput([&at](const drive::DriveOutput& output) { *at++ = output.key; });
        for (const drive::DriveOutput& output : drive::programOutputs()) {
            *at++ = output.key;
        }
        *at++ = drive::kWarningsKey;
        *at = drive::kWarningKeysKey;
        return all;
    }();
    return keys;
}

void writeDriveHeader(CsvWriter& csv) {
    for (const std::string_view key : driveOutputKeys()) {
        csv.field(key);
    }
}

void writeDriveText(std::ostream& out, const DriveResult& r) {
    out << "\nDrive at " << r.used.beltWidth << " mm";
    // The mark follows the width on the heading line, so an overload is seen before any figure.
    if (drive::isOverloaded(r)) {
        out << ": " << drive::kOverloadedMark;
    }
    out << '\n';
    writeInputsUsed(out, r.used);
    writeOutputs(out, r);
    if (!r.warnings.empty()) {
        out << "  Warnings:\n";
        for (const drive::DriveWarning& w : r.warnings) {
            out << "    - " << drive::warningText(w) << '\n';
        }
    }
    writeProfileText(out, r);
}

void writeDriveFields(CsvWriter& csv, const DriveResult* r, const NumberStyle& style,
                      DriveFieldTexts& texts) {
    // A row without a result must still be as long as the header, so it gets one empty field for
    // each key.
    if (r == nullptr) {
        for (std::size_t i = 0; i < driveOutputKeys().size(); ++i) {
            csv.field({});
        }
        return;
    }
    // Counts on through both loops below, for words and names as well as figures, so an output's
    // number is its place in driveOutputKeys(). It tells `texts` which column a figure belongs to,
    // and is the same in every row.
    std::size_t column = 0;
    const auto field = [&](const drive::DriveOutput& output) {
        writeOutputField(csv, output, *r, texts, column++, style);
    };
    forEachKeyedOutput(field);
    std::for_each(drive::programOutputs().begin(), drive::programOutputs().end(), field);
    // A single warning needs no joining and is written straight from `texts`; the loop below would
    // give the same text. No warnings give an empty field.
    if (r->warnings.size() == 1) {
        csv.field(texts.warningText(r->warnings.front()));
    } else {
        // Sentences joined into one: the full stop of each but the last gives way to "; ".
        std::string warnings;
        for (const drive::DriveWarning& w : r->warnings) {
            if (!warnings.empty()) {
                // Done just before the next sentence is added, so the last one keeps its stop:
                // "A." and "B." become "A; B.".
                if (warnings.back() == '.') {
                    warnings.pop_back();
                }
                warnings += "; ";
            }
            warnings += texts.warningText(w);
        }
        csv.field(warnings);
    }
    csv.field(drive::warningKeys(*r));
}

void writeDriveInputsHeader(CsvWriter& csv) {
    for (std::size_t k = kFirstDriveProfileInput; k < kDriveProfileInputEnd; ++k) {
        csv.field(drive::inputKey(static_cast<DriveInput>(k)));
    }
}

void writeDriveInputFields(CsvWriter& csv, const DriveResult* r, const drive::DriveInputs& given,
                           const NumberStyle& style) {
    for (std::size_t k = kFirstDriveProfileInput; k < kDriveProfileInputEnd; ++k) {
        const auto input = static_cast<DriveInput>(k);
        switch (input) {
        case DriveInput::BeltWidth: {
            // With a result this is the width the drive was computed at, which may have come from
            // the sizing; without one it is the width given, where 0 stands for none and leaves
            // the field empty.
            const std::int32_t width = r != nullptr ? r->used.beltWidth : given.beltWidth;
            csv.field(width != 0 ? std::to_string(width) : std::string());
            break;
        }
        case DriveInput::MaterialClass:
            csv.field(r != nullptr          ? drive::materialClassName(r->used.materialClass)
                      : given.materialClass ? drive::materialClassName(*given.materialClass)
                                            : std::string_view());
            break;
        case DriveInput::Lumps:
            csv.field(r != nullptr  ? drive::lumpShareName(r->used.lumps)
                      : given.lumps ? drive::lumpShareName(*given.lumps)
                                    : std::string_view());
            break;
        default: {
            // The given inputs hand out a pointer to the optional they hold, hence the extra
            // dereference. Every input that reaches this branch must therefore have a number
            // field; one of another kind needs its own case above.
            const std::optional<double> x =
                r != nullptr ? r->used.numberOf(input) : *given.numberOf(input);
            csv.numberField(x ? shortestText(*x, style) : std::string());
        }
        }
    }
}

void writeDriveInputsJson(std::ostream& out, const drive::DriveInputsUsed& u) {
    for (std::size_t k = kFirstDriveProfileInput; k < kDriveProfileInputEnd; ++k) {
        const auto input = static_cast<DriveInput>(k);
        // Each member brings its comma in front, so this can only follow at least one member
        // already written in an open object.
        out << ", " << jsonString(drive::inputKey(input)) << ": ";
        switch (input) {
        case DriveInput::BeltWidth:
            out << u.beltWidth;
            break;
        case DriveInput::MaterialClass:
            out << jsonString(drive::materialClassName(u.materialClass));
            break;
        case DriveInput::Lumps:
            out << jsonString(drive::lumpShareName(u.lumps));
            break;
        default: {
            out << jsonNumberOrNull(u.numberOf(input));
        }
        }
    }
}

void writeDriveJson(std::ostream& out, const DriveResult& r) {
    out << "{";
    // The first member goes without a comma; the lambda switches to the form with one once it has
    // written a member.
    const char* separator = "\n    ";
    const auto member = [&](const drive::DriveOutput& output) {
        out << separator << jsonString(output.key) << ": " << jsonValueOf(output, r);
        separator = ",\n    ";
    };
    forEachKeyedOutput(member);
    std::for_each(drive::programOutputs().begin(), drive::programOutputs().end(), member);
    // The comma is fixed from here on, as the outputs have already been written before the
    // warnings.
    out << ",\n    " << jsonString(drive::kWarningsKey) << ": [";
    for (std::size_t i = 0; i < r.warnings.size(); ++i) {
        out << (i == 0 ? "" : ", ") << jsonString(drive::warningText(r.warnings[i]));
    }
    out << "],\n    " << jsonString(drive::kWarningKeysKey) << ": "
        << jsonString(drive::warningKeys(r));
    // Called while the object is still open, so what it writes are further members of "drive"; the
    // brace below closes them in.
    writeProfileJson(out, r);
    out << "\n  }";
}

} // namespace beltsizer::cli
