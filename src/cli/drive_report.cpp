// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/drive_report.h"

#include "cli/drive_options.h"
#include "cli/duty_report.h"
#include "cli/shortest_double.h"
#include "drive/drive_tables.h"
#include "drive/number_text.h"

#include <algorithm>
#include <cmath>

namespace beltsizer::cli {

namespace {

using drive::DriveInput;
using drive::DriveResult;

// One output: a number (none where it does not exist) or a word.
struct Figure {
    std::optional<double> number;
    std::string_view word;
};

// The outputs but the warnings, in the order of kDriveOutputKeys.
std::array<Figure, kDriveOutputKeys.size() - 1> figuresOf(const DriveResult& r) {
    return {{{r.inclination, {}},
             {r.loadMass, {}},
             {r.carryIdlerMassPerM, {}},
             {r.returnIdlerMassPerM, {}},
             {r.beltMass, {}},
             {r.lengthCoefficient, {}},
             {r.mainResistance, {}},
             {r.secondaryResistance, {}},
             {r.slopeResistance, {}},
             {r.specialResistance, {}},
             {r.peripheralForce, {}},
             {r.pulleyPower, {}},
             {r.motorPower, {}},
             {r.motorRating, {}},
             {r.pulleyTorque, {}},
             {r.pulleySpeed, {}},
             {r.wrapFactor, {}},
             {r.t1, {}},
             {r.t2, {}},
             {r.t3, {}},
             {std::nullopt, drive::tensionMinimumName(r.t2GovernedBy)},
             {r.takeupMass, {}},
             {r.maxTension, {}},
             {r.beltStrength, {}},
             {r.beltRating, {}},
             {r.iso.capacity, {}},
             {r.iso.slopeFactor, {}},
             {r.iso.differencePercent, {}}}};
}

// A figure for people: rounded to `decimals`, grouped by thousands, no "-0".
std::string shown(double x, int decimals) {
    if (std::fabs(x) < std::pow(10.0, -decimals) / 2) {
        x = 0;
    }
    return drive::fixedText(x, decimals);
}

// An input as used: at most four decimals, no trailing zeros.
std::string shownInput(double x) {
    std::string text = shown(x, 4);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text;
}

constexpr std::size_t kLabelWidth = 30;

// Characters, not bytes: labels hold "μ" and "φ".
std::size_t charactersIn(std::string_view text) {
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

void line(std::ostream& out, std::string_view label, const std::string& value) {
    const std::size_t length = charactersIn(label);
    out << "  " << label << ':' << std::string(kLabelWidth - std::min(kLabelWidth, length), ' ')
        << value << '\n';
}

std::string withUnit(const std::string& figure, DriveInput input) {
    const std::string_view unit = drive::inputUnit(input);
    if (unit.empty()) {
        return figure;
    }
    return figure + (unit == "\u00b0" ? "" : " ") + std::string(unit);
}

std::string capitalised(std::string_view label) {
    std::string text(label);
    if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') {
        text[0] = static_cast<char>(text[0] - 'a' + 'A');
    }
    return text;
}

// What the text says of an input that has no value: the slack tension is then
// computed, and without a lump size there is no lump check.
std::string_view noValueText(DriveInput input) {
    return input == DriveInput::SlackTension ? "computed" : "not checked";
}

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
    return x ? withUnit(shownInput(*x), input) : std::string(noValueText(input));
}

void writeInputsUsed(std::ostream& out, const drive::DriveInputsUsed& u) {
    out << "  Inputs:\n";
    for (std::size_t k = kFirstDriveProfileInput; k < drive::kDriveInputCount; ++k) {
        const auto input = static_cast<DriveInput>(k);
        std::string value = usedText(u, input);
        // "computed" and "not checked" say already what the default is.
        const bool hasValue = input != DriveInput::SlackTension && input != DriveInput::Lump;
        if (u.sourceOf(input) != drive::InputSource::Given && (hasValue || u.numberOf(input))) {
            value += " (" + std::string(drive::inputSourceName(u.sourceOf(input))) + ")";
        }
        line(out, "  " + capitalised(drive::inputLabel(input)), value);
    }
}

// A rating of a series, as the series writes it ("7.5 kW"), or the words for none.
std::string ratingText(const std::optional<double>& x, std::string_view unit,
                       std::string_view none) {
    return x ? shownInput(*x) + std::string(unit) : std::string(none);
}

std::string motorText(const DriveResult& r) {
    const std::string rating = ratingText(r.motorRating, " kW", drive::kMotorAboveSeries);
    if (r.motorPower < 0) {
        return "braking " + shown(-r.motorPower, 2) + " kW (regenerative), rating " + rating;
    }
    return shown(r.motorPower, 2) + " kW, rating " + rating;
}

std::string isoText(const DriveResult& r) {
    if (!r.iso.capacity) {
        return "none: the incline is steeper than the surcharge angle";
    }
    std::string text = shown(*r.iso.capacity, 2) + " t/h (slope factor " +
                       shown(r.iso.slopeFactor.value_or(1), 3) + ")";
    if (r.iso.differencePercent) {
        text += ", " + shown(*r.iso.differencePercent, 1) + " % beside the width model's";
    }
    return text;
}

void writeOutputs(std::ostream& out, const DriveResult& r) {
    line(out, "Incline", shown(r.inclination, 2) + "\u00b0");
    line(out, "Load", shown(r.loadMass, 2) + " kg/m");
    line(out, "Idlers, carrying / return",
         shown(r.carryIdlerMassPerM, 2) + " / " + shown(r.returnIdlerMassPerM, 2) + " kg/m");
    line(out, "Belt", shown(r.beltMass, 2) + " kg/m");
    line(out, "Length coefficient C", shown(r.lengthCoefficient, 2));
    line(out, "Main resistance F_H", shown(r.mainResistance, 0) + " N");
    line(out, "Secondary resistances F_N", shown(r.secondaryResistance, 0) + " N");
    line(out, "Slope resistance F_St", shown(r.slopeResistance, 0) + " N");
    line(out, "Special resistances F_S", shown(r.specialResistance, 0) + " N");
    line(out, "Peripheral force F_U", shown(r.peripheralForce, 0) + " N");
    line(out, "Power at the pulley", shown(r.pulleyPower, 2) + " kW");
    line(out, "Motor", motorText(r));
    line(out, "Pulley torque", shown(r.pulleyTorque, 0) + " N\u00b7m");
    line(out, "Pulley speed", shown(r.pulleySpeed, 1) + " rpm");
    line(out, "Wrap factor e^(\u03bc\u03c6)", shown(r.wrapFactor, 3));
    line(out, "T1, tight side", shown(r.t1, 0) + " N");
    line(out, "T2, slack side",
         shown(r.t2, 0) + " N, governed by " +
             std::string(drive::tensionMinimumName(r.t2GovernedBy)));
    line(out, "T3, tail", shown(r.t3, 0) + " N");
    line(out, "Take-up mass", shown(r.takeupMass, 0) + " kg");
    line(out, "Belt strength",
         shown(r.beltStrength, 1) + " N/mm, rating " +
             ratingText(r.beltRating, " N/mm", drive::kBeltAboveTextile));
    line(out, "ISO 5048 capacity", isoText(r));
}

} // namespace

std::string exactDoubleText(double x, char32_t decimal) {
    char buffer[kShortestDoubleMax];
    return std::string(buffer, writeShortestDouble(buffer, x, decimal));
}

void writeDriveText(std::ostream& out, const DriveResult& r) {
    out << "\nDrive at " << r.used.beltWidth << " mm\n";
    writeInputsUsed(out, r.used);
    writeOutputs(out, r);
    if (r.warnings.empty()) {
        return;
    }
    out << "  Warnings:\n";
    for (const drive::DriveWarning& w : r.warnings) {
        out << "    - " << drive::warningText(w) << '\n';
    }
}

void writeDriveFields(CsvWriter& csv, const DriveResult* r, char32_t decimal,
                      DriveFieldTexts& texts) {
    if (r == nullptr) {
        for (std::size_t i = 0; i < kDriveOutputKeys.size(); ++i) {
            csv.field({});
        }
        return;
    }
    const auto figures = figuresOf(*r);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        if (figures[i].number) {
            csv.numberField(texts.figureText(i, *figures[i].number, decimal));
        } else {
            csv.field(figures[i].word);
        }
    }
    if (r->warnings.size() == 1) {
        csv.field(texts.warningText(r->warnings.front()));
        return;
    }
    std::string warnings;
    for (const drive::DriveWarning& w : r->warnings) {
        warnings += warnings.empty() ? "" : "; ";
        warnings += texts.warningText(w);
    }
    csv.field(warnings);
}

void writeDriveInputsJson(std::ostream& out, const drive::DriveInputsUsed& u) {
    for (std::size_t k = kFirstDriveProfileInput; k < drive::kDriveInputCount; ++k) {
        const auto input = static_cast<DriveInput>(k);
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
            const auto x = u.numberOf(input);
            out << (x ? exactDoubleText(*x) : std::string("null"));
        }
        }
    }
}

void writeDriveJson(std::ostream& out, const DriveResult& r) {
    out << "{";
    const auto figures = figuresOf(r);
    for (std::size_t i = 0; i < figures.size(); ++i) {
        const Figure& f = figures[i];
        out << (i == 0 ? "\n    " : ",\n    ") << jsonString(kDriveOutputKeys[i]) << ": ";
        if (!f.word.empty()) {
            out << jsonString(f.word);
        } else {
            out << (f.number ? exactDoubleText(*f.number) : std::string("null"));
        }
    }
    out << ",\n    \"warnings\": [";
    for (std::size_t i = 0; i < r.warnings.size(); ++i) {
        out << (i == 0 ? "" : ", ") << jsonString(drive::warningText(r.warnings[i]));
    }
    out << "]\n  }";
}

} // namespace beltsizer::cli
