// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/drive_options.h"

#include "cli/duty.h"
#include "cli/shown_text.h"
#include "engine/sizing_types.h"
#include "numbers/numbers.h"

#include <algorithm>

namespace beltsizer::cli {

namespace {

using drive::DriveInput;

std::string widthList() {
    std::string list;
    for (std::size_t i = StandardBeltWidths.size(); i-- > 0;) {
        list += std::to_string(StandardBeltWidths[i]);
        list += i == 1 ? " or " : (i == 0 ? "" : ", ");
    }
    return list;
}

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

} // namespace

std::string optionName(DriveInput input) {
    std::string name = "--" + std::string(drive::inputKey(input));
    std::replace(name.begin(), name.end(), '_', '-');
    return name;
}

std::optional<std::string> readDriveInput(DriveInput input, std::string_view text,
                                          char32_t separator, drive::DriveInputs& inputs) {
    switch (input) {
    case DriveInput::BeltWidth:
        return readWidth(text, separator, inputs);
    case DriveInput::MaterialClass:
        if (const auto c = drive::materialClassOf(trimmed(text))) {
            inputs.materialClass = c;
            return std::nullopt;
        }
        return quotedText(text) + " is not a material class: A, B, C or D";
    case DriveInput::Lumps:
        if (const auto s = drive::lumpShareOf(trimmed(text))) {
            inputs.lumps = s;
            return std::nullopt;
        }
        return quotedText(text) + " is not few or all";
    default:
        break;
    }
    std::optional<double>* number = inputs.numberOf(input);
    try {
        *number = static_cast<double>(parseDecimal(text, separator));
    } catch (const ConversionError&) {
        return notANumber(text);
    }
    return std::nullopt;
}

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
    default:
        inputs.numberOf(input)->reset();
    }
}

std::string renamedDriveError(const std::string& message, std::optional<DriveInput> input,
                              std::string_view name) {
    const std::size_t end = message.find(": ");
    if (!input || end == std::string::npos) {
        return message;
    }
    return std::string(name) + message.substr(end);
}

} // namespace beltsizer::cli
