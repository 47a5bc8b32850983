// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/profile_report.h"

#include "cli/json_text.h"
#include "drive/number_text.h"

#include <string>

namespace beltsizer::cli {

namespace {

using drive::CaseResult;
using drive::CurveResult;
using drive::DriveResult;

// The sections loaded in a case, "1 0 1" from the tail.
std::string loadedText(const CaseResult& c, std::string_view between) {
    std::string text;
    for (const bool loaded : c.loaded) {
        // The separator goes before every digit but the first, which the empty text marks. With "
        // " three sections give "1 0 1"; with ", " they give "1, 0, 1", which jsonCaseResult puts
        // in brackets as an array. No sections give an empty text.
        text += text.empty() ? "" : std::string(between);
        text += loaded ? '1' : '0';
    }
    return text;
}

std::string placeText(const drive::TensionPlace& p) {
    return drive::fixedText(p.tension, 0) + " N at " + drive::shortestText(p.at) + " m, " +
           std::string(drive::runName(p.run));
}

// Power with its sign: a negative motor power brakes, which the case's line says.
std::string motorText(double kW) {
    // Exactly zero power does not count as braking and gets no note.
    return drive::fixedText(kW, 2) + " kW" + (kW < 0 ? " (regenerative)" : "");
}

void writeCaseLine(std::ostream& out, const CaseResult& c) {
    out << "    " << drive::caseName(c.loadCase) << " (loaded " << loadedText(c, " ") << "): F_U "
        << drive::fixedText(c.peripheralForce, 2) << " N, motor " << motorText(c.motorPower)
        << ", T1 " << drive::fixedText(c.t1, 0) << " N, T_max " << placeText(c.tMax) << '\n';
}

void writeCurveLine(std::ostream& out, const CurveResult& c) {
    out << "    " << c.number << " at " << drive::shortestText(c.at) << " m, "
        << (c.concave ? "concave" : "convex") << ": " << drive::fixedText(c.tMin, 0) << " ("
        << drive::caseName(c.tMinCase) << ") to " << drive::fixedText(c.tMax, 0) << " N ("
        << drive::caseName(c.tMaxCase) << ")";
    // A curve without a minimum radius simply ends its line here; the JSON keeps the member and
    // writes null.
    if (c.minRadius) {
        out << ", R_min " << drive::fixedText(*c.minRadius, 2) << " m";
    }
    out << '\n';
}

std::string jsonCase(const drive::LoadingCase& c) {
    return jsonString(drive::caseName(c));
}

// A member of an object on one line: ", "key": value", the first without the comma.
class JsonMembers {
public:
    // The constructor opens the object and the destructor closes it, so the closing brace appears
    // where the variable's scope ends. Copying is deleted because a copy would write a second
    // brace.
    explicit JsonMembers(std::ostream& out) : out_(out) { out_ << '{'; }
    ~JsonMembers() { out_ << '}'; }
    JsonMembers(const JsonMembers&) = delete;
    JsonMembers& operator=(const JsonMembers&) = delete;

    // Writes the separator, the key and the colon, then hands back the stream for the value. The
    // caller must write exactly one JSON value before asking for the next key.
    std::ostream& operator[](std::string_view key) {
        out_ << (first_ ? "" : ", ") << jsonString(key) << ": ";
        first_ = false;
        return out_;
    }

private:
    std::ostream& out_;
    bool first_ = true;
};

// `,\n    "name": [` then each item on a line of its own, written by `item`, then `]`.
template <typename T, typename Write>
void jsonArray(std::ostream& out, std::string_view name, const std::vector<T>& items, Write item) {
    // The leading comma means that the enclosing object must already hold a member when this is
    // called.
    out << ",\n    " << jsonString(name) << ": [";
    for (std::size_t i = 0; i < items.size(); ++i) {
        out << (i == 0 ? "\n      " : ",\n      ");
        item(items[i]);
    }
    // An empty list closes on the same line as "[]"; otherwise the bracket gets its own line below
    // the items.
    out << (items.empty() ? "]" : "\n    ]");
}

void jsonPoints(std::ostream& out, const std::vector<drive::ProfilePoint>& points) {
    out << '[';
    for (std::size_t i = 0; i < points.size(); ++i) {
        out << (i == 0 ? "" : ", ");
        // Declared inside the loop so that each object is closed at the end of its round, before
        // the next comma or the final bracket.
        JsonMembers m(out);
        m["x_m"] << jsonNumber(points[i].at);
        m["carry_n"] << jsonNumber(points[i].carry);
        m["return_n"] << jsonNumber(points[i].ret);
    }
    out << ']';
}

void jsonSection(std::ostream& out, const drive::SectionResult& s) {
    JsonMembers m(out);
    m["number"] << s.number;
    m["start_m"] << jsonNumber(s.start);
    m["end_m"] << jsonNumber(s.end);
    m["length_m"] << jsonNumber(s.length);
    m["lift_m"] << jsonNumber(s.lift);
    m["inclination_deg"] << jsonNumber(s.inclination);
    // Written as words because a stream prints a bool as 1 or 0 by default, which JSON would read
    // as a number.
    m["falling"] << (s.falling ? "true" : "false");
}

// Takes the caller's open object and adds to it instead of nesting a new one: the prefix "t_max"
// gives the keys t_max_n, t_max_at_m and t_max_run.
void jsonPlace(JsonMembers& m, std::string_view prefix, const drive::TensionPlace& p) {
    const std::string key(prefix);
    m[key + "_n"] << jsonNumber(p.tension);
    m[key + "_at_m"] << jsonNumber(p.at);
    m[key + "_run"] << jsonString(drive::runName(p.run));
}

void jsonCaseResult(std::ostream& out, const CaseResult& c) {
    JsonMembers m(out);
    m["name"] << jsonCase(c.loadCase);
    m["loaded"] << '[' << loadedText(c, ", ") << ']';
    m["peripheral_force_n"] << jsonNumber(c.peripheralForce);
    m["pulley_power_kw"] << jsonNumber(c.pulleyPower);
    m["motor_power_kw"] << jsonNumber(c.motorPower);
    m["t1_n"] << jsonNumber(c.t1);
    m["t2_n"] << jsonNumber(c.t2);
    m["t3_n"] << jsonNumber(c.t3);
    m["takeup_needed_n"] << jsonNumber(c.takeupNeeded);
    m["takeup_needed_by"] << jsonString(drive::tensionMinimumName(c.takeupNeededBy));
    // The section is optional, and null is written when there is none.
    m["takeup_needed_section"] << (c.takeupNeededSection ? std::to_string(*c.takeupNeededSection)
                                                         : "null");
    jsonPlace(m, "t_max", c.tMax);
    jsonPlace(m, "t_min", c.tMin);
    // The index operator writes the key and returns the same stream, so the array lands as this
    // member's value while the object is still open.
    jsonPoints(m["points"], c.points);
}

void jsonCurve(std::ostream& out, const CurveResult& c) {
    JsonMembers m(out);
    m["number"] << c.number;
    m["x_m"] << jsonNumber(c.at);
    m["kind"] << (c.concave ? "\"concave\"" : "\"convex\"");
    m["angle_change_deg"] << jsonNumber(c.angleChange);
    m["t_max_n"] << jsonNumber(c.tMax);
    m["t_max_case"] << jsonCase(c.tMaxCase);
    m["t_min_n"] << jsonNumber(c.tMin);
    m["t_min_case"] << jsonCase(c.tMinCase);
    m["lift_off_tension_n"] << jsonNumberOrNull(c.liftOffTension);
    m["lift_off_case"] << (c.liftOffCase ? jsonCase(*c.liftOffCase) : "null");
    m["min_radius_m"] << jsonNumberOrNull(c.minRadius);
}

} // namespace

void writeProfileText(std::ostream& out, const DriveResult& r) {
    out << "  Cases:\n";
    for (const CaseResult& c : r.cases) {
        writeCaseLine(out, c);
    }
    // The heading is left out along with the lines when the profile has no curves.
    if (r.curves.empty()) {
        return;
    }
    out << "  Curves:\n";
    for (const CurveResult& c : r.curves) {
        writeCurveLine(out, c);
    }
}

void writeProfileJson(std::ostream& out, const DriveResult& r) {
    // Writes members only, without the braces around them: the caller opens the object, writes at
    // least one member first and closes it afterwards.
    jsonArray(out, "sections", r.sections, [&](const auto& s) { jsonSection(out, s); });
    jsonArray(out, "cases", r.cases, [&](const auto& c) { jsonCaseResult(out, c); });
    out << ",\n    " << jsonString("points") << ": ";
    // The governing case's points are repeated here at the top level, though each case carries its
    // own. at() throws std::out_of_range for an index outside the cases, and by then the sections
    // and cases are already in the stream.
    jsonPoints(out, r.cases.at(r.governingCase).points);
    jsonArray(out, "curves", r.curves, [&](const auto& c) { jsonCurve(out, c); });
}

} // namespace beltsizer::cli
