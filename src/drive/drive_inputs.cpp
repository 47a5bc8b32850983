// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the drive inputs, from the table of inputs, and the names of the choices.
#include "drive/drive_inputs.h"

#include "drive/input_table.h"
#include "numbers/ascii_case.h"

#include <algorithm>
#include <array>
#include <utility>

namespace beltsizer::drive {

namespace {

// The position in each array is the enum's value: the functions below cast between them, so a new
// or moved enumerator needs the same change here.
constexpr std::array<std::string_view, 4> kClassNames{"A", "B", "C", "D"};
constexpr std::array<std::string_view, 2> kLumpShareNames{"few", "all"};

} // namespace

std::string_view inputKey(DriveInput input) {
    return inputRow(input).key;
}

std::string_view inputLabel(DriveInput input) {
    return inputRow(input).label;
}

std::string_view inputUnit(DriveInput input) {
    return inputRow(input).unit;
}

std::string withUnit(std::string_view figure, std::string_view unit) {
    std::string text(figure);
    if (!unit.empty()) {
        // An empty unit adds nothing, not even the space: "0.02" stays "0.02", while "2" and "m"
        // give "2 m".
        text += unit == "°" ? "" : " ";
        text += unit;
    }
    return text;
}

// The index of the matching name becomes the class: "c" matches at index 2, which is
// MaterialClass::C.
std::optional<MaterialClass> materialClassOf(std::string_view text) {
    for (std::size_t i = 0; i < kClassNames.size(); ++i) {
        if (equalIgnoringCase(text, kClassNames[i])) {
            return static_cast<MaterialClass>(i);
        }
    }
    return std::nullopt;
}

std::optional<LumpShare> lumpShareOf(std::string_view text) {
    for (std::size_t i = 0; i < kLumpShareNames.size(); ++i) {
        if (equalIgnoringCase(text, kLumpShareNames[i])) {
            return static_cast<LumpShare>(i);
        }
    }
    return std::nullopt;
}

std::string_view materialClassName(MaterialClass c) {
    // The index is not checked, so c must be one of the named enumerators.
    return kClassNames[static_cast<std::size_t>(c)];
}

std::string_view lumpShareName(LumpShare s) {
    return kLumpShareNames[static_cast<std::size_t>(s)];
}

std::optional<double>* DriveInputs::numberOf(DriveInput input) {
    // as_const selects the const overload; without it this function would call itself. Casting the
    // const away is sound because this object is not const here.
    return const_cast<std::optional<double>*>(std::as_const(*this).numberOf(input));
}

const std::optional<double>* DriveInputs::numberOf(DriveInput input) const {
    const auto given = inputRow(input).given;
    // The row holds a pointer to a member, not to a value, so one table serves every DriveInputs
    // object. The result points into this object and lives no longer than it.
    return given != nullptr ? &(this->*given) : nullptr;
}

} // namespace beltsizer::drive
