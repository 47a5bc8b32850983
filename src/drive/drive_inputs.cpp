// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the drive inputs, kept in one table so that keys, labels and units cannot
// drift apart from the order of DriveInput.
#include "drive/drive_inputs.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace beltsizer::drive {

namespace {

struct InputNames {
    std::string_view key;
    std::string_view label;
    std::string_view unit;
};

constexpr std::array<InputNames, kDriveInputCount> kNames{{
    {"capacity", "required capacity", "t/h"},
    {"speed", "belt speed", "m/s"},
    {"density", "bulk density", "t/m³"},
    {"surcharge", "surcharge angle", "°"},
    {"trough", "trough angle", "°"},
    {"belt_width", "belt width", "mm"},
    {"length", "conveyor length", "m"},
    {"lift", "lift", "m"},
    {"friction_factor", "friction factor", ""},
    {"length_coefficient", "length coefficient", ""},
    {"carry_spacing", "carrying idler spacing", "m"},
    {"return_spacing", "return idler spacing", "m"},
    {"carry_idler_mass", "carrying idler mass", "kg"},
    {"return_idler_mass", "return idler mass", "kg"},
    {"belt_mass", "belt mass", "kg/m"},
    {"wrap", "wrap angle", "°"},
    {"pulley_friction", "pulley friction", ""},
    {"efficiency", "drive efficiency", ""},
    {"sag", "belt sag", "%"},
    {"safety_factor", "safety factor", ""},
    {"pulley_diameter", "pulley diameter", "mm"},
    {"slack_tension", "slack-side tension", "N"},
    {"skirt_length", "skirt length", "m"},
    {"skirt_width", "skirt width", "m"},
    {"cleaners", "belt cleaners", ""},
    {"special_resistance", "special resistances", "N"},
    {"material_class", "material class", ""},
    {"lump", "largest lump", "mm"},
    {"lumps", "largest lumps", ""},
}};

const InputNames& namesOf(DriveInput input) {
    return kNames[static_cast<std::size_t>(input)];
}

bool equalIgnoringCase(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        return std::tolower(static_cast<unsigned char>(x)) ==
               std::tolower(static_cast<unsigned char>(y));
    });
}

constexpr std::array<std::string_view, 4> kClassNames{"A", "B", "C", "D"};
constexpr std::array<std::string_view, 2> kLumpShareNames{"few", "all"};

} // namespace

std::string_view inputKey(DriveInput input) {
    return namesOf(input).key;
}

std::string_view inputLabel(DriveInput input) {
    return namesOf(input).label;
}

std::string_view inputUnit(DriveInput input) {
    return namesOf(input).unit;
}

std::string withUnit(std::string_view figure, std::string_view unit) {
    std::string text(figure);
    if (!unit.empty()) {
        text += unit == "°" ? "" : " ";
        text += unit;
    }
    return text;
}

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
    return kClassNames[static_cast<std::size_t>(c)];
}

std::string_view lumpShareName(LumpShare s) {
    return kLumpShareNames[static_cast<std::size_t>(s)];
}

std::optional<double>* DriveInputs::numberOf(DriveInput input) {
    switch (input) {
    case DriveInput::Length:
        return &length;
    case DriveInput::Lift:
        return &lift;
    case DriveInput::FrictionFactor:
        return &frictionFactor;
    case DriveInput::LengthCoefficient:
        return &lengthCoefficient;
    case DriveInput::CarrySpacing:
        return &carrySpacing;
    case DriveInput::ReturnSpacing:
        return &returnSpacing;
    case DriveInput::CarryIdlerMass:
        return &carryIdlerMass;
    case DriveInput::ReturnIdlerMass:
        return &returnIdlerMass;
    case DriveInput::BeltMass:
        return &beltMass;
    case DriveInput::Wrap:
        return &wrap;
    case DriveInput::PulleyFriction:
        return &pulleyFriction;
    case DriveInput::Efficiency:
        return &efficiency;
    case DriveInput::Sag:
        return &sag;
    case DriveInput::SafetyFactor:
        return &safetyFactor;
    case DriveInput::PulleyDiameter:
        return &pulleyDiameter;
    case DriveInput::SlackTension:
        return &slackTension;
    case DriveInput::SkirtLength:
        return &skirtLength;
    case DriveInput::SkirtWidth:
        return &skirtWidth;
    case DriveInput::Cleaners:
        return &cleaners;
    case DriveInput::SpecialResistance:
        return &specialResistance;
    case DriveInput::Lump:
        return &lump;
    default:
        return nullptr;
    }
}

} // namespace beltsizer::drive
