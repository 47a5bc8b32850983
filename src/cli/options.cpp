// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include "cli/duty.h"

#include <functional>
#include <vector>

namespace beltsizer::cli {

namespace {

[[noreturn]] void usage(std::string_view message) {
    std::string text(message);
    text += " (see beltsizer --help)";
    throw UsageError(text);
}

std::string quoted(std::string_view text) {
    // Appended piece by piece: GCC 12 at -O3 takes "'" + std::string(...) for an overlapping
    // copy (a false -Wrestrict warning in the release build).
    std::string result;
    result.reserve(text.size() + 2);
    result += '\'';
    result += text;
    result += '\'';
    return result;
}

// A number option's value: the text kept for the run, its value checked now.
void readNumber(std::string_view option, std::string_view text, std::string& keep, Real& value) {
    try {
        value = parseDecimal(text, U'.');
    } catch (const ConversionError& e) {
        usage(std::string(option) + ": " + e.what());
    }
    keep = text;
}

struct OptionSpec {
    std::string_view name;
    bool takesValue;
    std::function<void(Options&, std::string_view)> apply;
};

const std::vector<OptionSpec>& optionSpecs() {
    static const std::vector<OptionSpec> specs = {
        {"--help", false, [](Options& o, std::string_view) { o.command = Command::Help; }},
        {"-h", false, [](Options& o, std::string_view) { o.command = Command::Help; }},
        {"--version", false, [](Options& o, std::string_view) { o.command = Command::Version; }},
        {"-V", false, [](Options& o, std::string_view) { o.command = Command::Version; }},
        {"--capacity", true,
         [](Options& o, std::string_view v) {
             readNumber("--capacity", v, o.sizing.capacity, o.sizing.inputs.requiredCapacity);
         }},
        {"--speed", true,
         [](Options& o, std::string_view v) {
             readNumber("--speed", v, o.sizing.speed, o.sizing.inputs.beltSpeed);
         }},
        {"--density", true,
         [](Options& o, std::string_view v) {
             readNumber("--density", v, o.sizing.density, o.sizing.inputs.density);
         }},
        {"--surcharge", true,
         [](Options& o, std::string_view v) {
             readNumber("--surcharge", v, o.sizing.surcharge, o.sizing.inputs.surchargeAngle);
         }},
        {"--trough", true,
         [](Options& o, std::string_view v) {
             const auto angle = troughAngleOf(v, U'.');
             if (!angle) {
                 usage("--trough: " + notATroughAngle(v));
             }
             o.sizing.trough = v;
             o.sizing.inputs.troughAngle = *angle;
         }},
        {"--table", false, [](Options& o, std::string_view) { o.table = true; }},
        {"--format", true,
         [](Options& o, std::string_view v) {
             if (v == "text") {
                 o.format = Format::Text;
             } else if (v == "csv") {
                 o.format = Format::Csv;
             } else if (v == "json") {
                 o.format = Format::Json;
             } else {
                 usage("--format: " + quoted(v) + " is not text, csv or json");
             }
         }},
        {"--batch", true, [](Options& o, std::string_view v) { o.batchFile = v; }},
        {"--output", true, [](Options& o, std::string_view v) { o.outputFile = std::string(v); }},
        {"--report", true, [](Options& o, std::string_view v) { o.reportFile = v; }},
    };
    return specs;
}

const OptionSpec* findSpec(std::string_view name) {
    for (const OptionSpec& spec : optionSpecs()) {
        if (spec.name == name) {
            return &spec;
        }
    }
    return nullptr;
}

constexpr std::array<std::string_view, 7> kSizeOnly{
    "--capacity", "--speed", "--density", "--surcharge", "--trough", "--table", "--format"};

// The option at args[i] applied to `options`; its value comes after "=" or is the next
// argument, which `i` then steps over. Gives the option's name.
std::string_view applyOption(std::span<const std::string_view> args, std::size_t& i,
                             Options& options) {
    std::string_view arg = args[i];
    std::optional<std::string_view> value;
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
        value = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
    }
    const OptionSpec* spec = findSpec(arg);
    if (spec == nullptr) {
        usage(arg.starts_with("-") ? "unknown option " + quoted(arg)
                                   : "unexpected argument " + quoted(arg));
    }
    if (spec->takesValue && !value) {
        if (i + 1 == args.size()) {
            usage(std::string(arg) + " needs a value");
        }
        value = args[++i];
    } else if (!spec->takesValue && value) {
        usage(std::string(arg) + " takes no value");
    }
    spec->apply(options, value.value_or(std::string_view()));
    return spec->name;
}

// What to do, from the options given (by name): a report, a list of duties or one duty,
// each refusing the options that belong to another.
Command commandOf(const std::vector<std::string_view>& given) {
    const auto has = [&](std::string_view name) {
        return std::find(given.begin(), given.end(), name) != given.end();
    };
    if (has("--report")) {
        for (const std::string_view name : {"--batch", "--output", "--table", "--format"}) {
            if (has(name)) {
                usage(std::string(name) + " cannot be used with --report");
            }
        }
        return Command::Report;
    }
    if (has("--batch")) {
        for (const std::string_view name : kSizeOnly) {
            if (has(name)) {
                usage(std::string(name) + " cannot be used with --batch");
            }
        }
        return Command::Batch;
    }
    if (has("--output")) {
        usage("--output needs --batch");
    }
    return Command::Size;
}

} // namespace

Options parseOptions(std::span<const std::string_view> args) {
    Options options;
    if (args.empty()) {
        return options;
    }
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        given.push_back(applyOption(args, i, options));
        if (options.command == Command::Help || options.command == Command::Version) {
            return options;
        }
    }
    options.command = commandOf(given);
    return options;
}

std::string usageText() {
    return R"(Usage: beltsizer [OPTION]...
Size a troughed belt conveyor. Without options, opens the window.

Sizing one duty (options left out take the start-up values):
  --capacity T/H      required capacity in t/h (200)
  --speed M/S         belt speed in m/s (1)
  --density T/M3      bulk density in t/m3 (1.25)
  --surcharge DEG     surcharge angle in degrees (20)
  --trough DEG        trough angle: 20, 25, 30, 35, 40 or 45 (35)
  --table             add every standard width: cross-section, capacity, fill
  --format FORMAT     text (the default), csv or json

Sizing a list of duties:
  --batch FILE        CSV file with the columns capacity,speed,density,surcharge,trough
                      (others are kept); writes it back with width,volume,error added.
                      FILE "-" reads the standard input. A header separated by ";"
                      makes "," the decimal separator of the file.
  --output FILE       write the results to FILE instead of the standard output

Keeping a report of one duty:
  --report FILE.pdf   write the sizing report (inputs, result, the annotated idler
                      drawing, every width's capacity, the model and the sources of the
                      material data) as a one-page PDF, without a display

  -h, --help          show this help and exit
  -V, --version       show the version and exit

Numbers use "." as the decimal separator whatever the locale.
Exit status: 0 sized, 1 a run failed (the message is on the standard error, and in the
error column for a list), 2 bad options or a file that cannot be read or written
(the report's file included).
)";
}

} // namespace beltsizer::cli
