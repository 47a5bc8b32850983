// SPDX-License-Identifier: GPL-3.0-or-later
// The program's options: what to do without the windows and with which sizing inputs.
// Every value is checked as it is read, so a bad option is reported before anything is
// computed or written.
#pragma once

#include "cli/drive_options.h"
#include "engine/capacity_table.h"
#include "numbers/number_text.h"

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace beltsizer::cli {

// A bad command line: the message is one line naming the option.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Command {
    Window,  // no options: the windows, as always
    Help,    // --help
    Version, // --version
    Size,    // one duty from the sizing options
    Batch,   // --batch FILE
    Report,  // --report FILE: one duty's printed report as a PDF file
};

enum class Format { Text, Csv, Json };

// The sizing inputs as given on the command line: the texts (numbers with "." as the
// decimal separator, in the number grammar of the windows) and their values. Options
// left out keep the start-up values. For a list, the options given are the values of the
// columns its file lacks.
struct SizingOptions {
    std::string capacity = formatGeneral(kStartupInputs.requiredCapacity, U'.');
    std::string speed = formatGeneral(kStartupInputs.beltSpeed, U'.');
    std::string density = formatGeneral(kStartupInputs.density, U'.');
    std::string surcharge = formatGeneral(kStartupInputs.surchargeAngle, U'.');
    std::string trough = formatGeneral(kStartupInputs.troughAngle, U'.');
    SizingInputs inputs = kStartupInputs;
    // Which were given, in the order capacity, speed, density, surcharge, trough.
    std::array<bool, 5> given{};
};

struct Options {
    Command command = Command::Window;
    SizingOptions sizing;
    // The profile inputs (--length and the others): the drive of one duty, the values of
    // the profile columns a list lacks.
    DriveOptions drive;
    bool table = false;
    Format format = Format::Text;
    std::string batchFile;
    std::optional<std::string> outputFile;
    std::string reportFile;
};

// The options of a command line without the program name. --help and --version end
// the reading (what follows them is not looked at). Throws UsageError.
Options parseOptions(std::span<const std::string_view> args);

// The --help text.
std::string usageText();

} // namespace beltsizer::cli
