// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/drive_options.h"

#include "cli/duty.h"
#include "cli/sections_text.h"
#include "cli/shown_text.h"
#include "drive/input_table.h"
#include "engine/sizing_types.h"
#include "numbers/numbers.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace beltsizer::cli {

namespace {

using drive::DriveInput;

// Runs from the last width to the first, so an array of a, b, c reads "c, b or a": the entry at
// index 1 is followed by " or ", the one at index 0 by nothing.
std::string widthList() {
    std::string list;
    for (std::size_t i = StandardBeltWidths.size(); i-- > 0;) {
        list += std::to_string(StandardBeltWidths[i]);
        list += i == 1 ? " or " : (i == 0 ? "" : ", ");
    }
    return list;
}

// Compares the parsed number with the widths, not the spelling, and never rounds: a width with a
// fraction matches none of the whole numbers. `inputs` changes only on a match.
std::optional<std::string> readWidth(std::string_view text, char32_t separator,
                                     drive::DriveInputs& inputs) {
    try {
        const Real width = parseDecimal(text, separator);
        const auto* at = std::find_if(StandardBeltWidths.begin(), StandardBeltWidths.end(),
                                      [&](std::int32_t B) { return Real(B) == width; });
        if (at != StandardBeltWidths.end()) {
            inputs.beltWidth = *at;
            return std::nullopt;
        }
    } catch (const ConversionError&) {
    }
    return quotedText(text) + " is not a standard belt width: " + widthList();
}

// One of a few names into `choice`, or why the text is none of them (`names` says which).
template <typename Choice>
std::optional<std::string> readChoice(std::string_view text,
                                      std::optional<Choice> (*of)(std::string_view),
                                      std::optional<Choice>& choice, std::string_view names) {
    // `choice` keeps its former value when the name is unknown.
    if (const auto named = of(trimmed(text))) {
        choice = named;
        return std::nullopt;
    }
    return quotedText(text) + " is not " + std::string(names);
}

// Where --help's texts begin, in characters.
constexpr std::size_t kHelpTextColumn = 22;

// A figure of --help: plain, without grouping, to the row's decimals where it has them.
std::string helpFigure(const drive::InputRow& row, double x) {
    // Negative helpDecimals gives the fewest digits that read back as the same double, still
    // without an exponent. With 0.5, that is "0.5", while helpDecimals of 2 gives "0.50".
    std::array<char, 64> buffer{};
    const auto end = row.helpDecimals >= 0
                         ? std::to_chars(buffer.begin(), buffer.end(), x, std::chars_format::fixed,
                                         row.helpDecimals)
                         : std::to_chars(buffer.begin(), buffer.end(), x, std::chars_format::fixed);
    return std::string(buffer.data(), end.ptr);
}

std::string choiceNames(const drive::InputRow& row, std::string_view between) {
    std::string names;
    const bool classes = row.input == DriveInput::MaterialClass;
    // The indexes are cast straight to the enums, so these counts have to follow the enumerators,
    // numbered from 0. Every row but the material class is taken for the lump share.
    const int count = classes ? 4 : 2;
    for (int i = 0; i < count; ++i) {
        names += i == 0 ? "" : std::string(between);
        names += classes ? drive::materialClassName(static_cast<drive::MaterialClass>(i))
                         : drive::lumpShareName(static_cast<drive::LumpShare>(i));
    }
    return names;
}

std::string metavarOf(const drive::InputRow& row) {
    return row.kind == drive::InputKind::Choice ? choiceNames(row, "|") : std::string(row.metavar);
}

// What an input left out is, in --help's parentheses; nothing for the required length.
std::string defaultText(const drive::InputRow& row) {
    // The cases go from the most definite to the least: a named default, a fixed figure, the words
    // of a rule, and last the words for an input left empty.
    if (row.kind == drive::InputKind::Choice) {
        return std::string(row.input == DriveInput::MaterialClass
                               ? drive::materialClassName(drive::kDefaultMaterialClass)
                               : drive::lumpShareName(drive::kDefaultLumpShare));
    }
    if (row.input == DriveInput::TakeUp) {
        return std::string(drive::takeUpName(drive::kDefaultTakeUp));
    }
    if (row.fixedDefault) {
        return helpFigure(row, *row.fixedDefault);
    }
    // The empty string for the length makes helpTextOf() leave out the parentheses.
    return std::string(row.input == DriveInput::Length ? std::string_view()
                       : row.ruleWords.empty()         ? row.empty
                                                       : row.ruleWords);
}

std::string helpTextOf(const drive::InputRow& row) {
    std::string text(row.help);
    if (row.kind == drive::InputKind::Width) {
        // The nine widths take two lines.
        std::string widths = widthList();
        // Only the space before "or" is replaced, so the second line starts with "or" under the
        // text column. This needs at least two widths: without an " or " in the list, rfind()
        // finds nothing and replace() throws.
        widths.replace(widths.rfind(" or "), 1, "\n" + std::string(kHelpTextColumn, ' '));
        text += " " + widths;
    } else if (row.kind == drive::InputKind::Number && row.boundBy == nullptr &&
               row.range.closed()) {
        // The range is written only for a number whose row has no boundBy; other rows go straight
        // on to their default.
        text += ", " + helpFigure(row, row.range.low) + " to " + helpFigure(row, row.range.high);
    }
    const std::string fallback = defaultText(row);
    return fallback.empty() ? text : text + " (" + fallback + ")";
}

// "  --option VALUE" and its text from the 23rd column on (the next line where the option
// reaches it).
std::string helpLine(const std::string& option, const std::string& text) {
    std::string line = "  " + option;
    // The comparison is strict so that at least one space parts option and text: an option of 19
    // characters makes a line of 21 and gets one space, one of 20 fills all 22 columns and moves
    // its text to the next line.
    line += line.size() < kHelpTextColumn ? std::string(kHelpTextColumn - line.size(), ' ')
                                          : "\n" + std::string(kHelpTextColumn, ' ');
    return line + text + "\n";
}

} // namespace

// Derived from the input's key, so renaming a key renames its option: a key "belt_width" gives
// "--belt-width".
std::string optionName(DriveInput input) {
    std::string name = "--" + std::string(drive::inputKey(input));
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

// Returns nothing on success and otherwise the message saying why the text was refused.
std::optional<std::string> readDriveInput(DriveInput input, std::string_view text,
                                          char32_t separator, drive::DriveInputs& inputs) {
    switch (input) {
    case DriveInput::BeltWidth:
        return readWidth(text, separator, inputs);
    case DriveInput::MaterialClass:
        return readChoice(text, drive::materialClassOf, inputs.materialClass,
                          "a material class: A, B, C or D");
    case DriveInput::Lumps:
        return readChoice(text, drive::lumpShareOf, inputs.lumps, "few or all");
    case DriveInput::Sections:
        return readSections(text, separator, inputs.sections);
    case DriveInput::TakeUp:
        return readChoice(text, drive::takeUpOf, inputs.takeUp, "drive or tail");
    // Everything without a case above is taken for a plain number that numberOf() can find. A new
    // input of another kind needs its own case here and in clearDriveInput().
    default:
        break;
    }
    std::optional<double>* number = inputs.numberOf(input);
    // parseDecimal() throws before the assignment takes place, so a refused text leaves the
    // earlier number standing.
    try {
        *number = static_cast<double>(parseDecimal(text, separator));
    } catch (const ConversionError&) {
        return notANumber(text);
    }
    return std::nullopt;
}

// Undoes readDriveInput() for one input. The width goes back to 0 as it is no optional; the
// choices and numbers become empty, which keeps a number left out apart from an entered 0.
void clearDriveInput(DriveInput input, drive::DriveInputs& inputs) {
    switch (input) {
    case DriveInput::BeltWidth:
        inputs.beltWidth = 0;
        return;
    case DriveInput::MaterialClass:
        inputs.materialClass.reset();
        return;
    case DriveInput::Lumps:
        inputs.lumps.reset();
        return;
    case DriveInput::Sections:
        inputs.sections.clear();
        return;
    case DriveInput::TakeUp:
        inputs.takeUp.reset();
        return;
    default:
        inputs.numberOf(input)->reset();
    }
}

std::string driveOptionsHelp() {
    std::string help;
    const auto lineOf = [](const drive::InputRow& row) {
        return helpLine(optionName(row.input) + " " + metavarOf(row), helpTextOf(row));
    };
    // Follows the order of the input table, except for the sections, width and take-up, which are
    // placed by hand after the lift and the slack tension. Those three depend on their neighbour's
    // row being in the table, and would appear twice if their kind became Number or Choice.
    for (const drive::InputRow& row : drive::inputTable()) {
        // The sections stand in for the length and lift, and the width follows them, before
        // what they run on; the take-up's place goes with the tension it holds.
        if (row.kind == drive::InputKind::Number || row.kind == drive::InputKind::Choice) {
            help += lineOf(row);
        }
        if (row.input == DriveInput::Lift) {
            help += lineOf(drive::inputRow(DriveInput::Sections));
            help += lineOf(drive::inputRow(DriveInput::BeltWidth));
        }
        if (row.input == DriveInput::SlackTension) {
            help += lineOf(drive::inputRow(DriveInput::TakeUp));
        }
    }
    return help;
}

} // namespace beltsizer::cli
