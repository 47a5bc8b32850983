// SPDX-License-Identifier: GPL-3.0-or-later
#include "cli/options.h"

#include "cli/duty.h"
#include "cli/json_text.h"
#include "cli/shown_text.h"
#include "numbers/ascii_case.h"
#include "numbers/errortext.h"

#include <algorithm>
#include <functional>
#include <vector>

namespace beltsizer::cli {

namespace {

// Turns the command line into an Options value, or throws UsageError at the first thing it
// refuses. parseOptions walks the arguments and applyOption looks each one up in a table of
// OptionSpec entries, whose apply functions check the value and store it straight into the
// Options. The names found are collected on the way, and once all are read checkOneProfile and
// commandOf use them to refuse bad combinations and choose the command. Conflicts are therefore
// found whatever the order of the options, but a bad value earlier on the line is reported before
// them.
[[noreturn]] void usage(std::string_view message) {
    std::string text(message);
    text += " (see beltsizer --help)";
    throw UsageError(text);
}

std::string quoted(std::string_view text) {
    return quotedText(text);
}

// A sizing option's value that will not do: what a run would say of it, named by the option.
[[noreturn]] void badValue(std::string_view option, std::string_view why) {
    throw UsageError(errorBoxMessage(std::string(option) + ": " + std::string(why)));
}

// A number option's value: the text kept for the run, its value checked now.
void readNumber(std::string_view option, std::string_view text, std::string& keep, Real& value,
                bool& given) {
    // A failed parse arrives as ConversionError and leaves as UsageError, naming the option. The
    // text and the flag are set only after the parse, so a refused value changes neither.
    try {
        value = parseDecimal(text, U'.');
    } catch (const ConversionError&) {
        badValue(option, notANumber(text));
    }
    keep = text;
    given = true;
}

// The report is a PDF, and its file says so: a name without ".pdf" (in any case) is more
// likely a mistake, such as an option's value taken for the file, than a wish.
bool namesPdf(std::string_view path) {
    constexpr std::string_view pdf = ".pdf";
    // The length must be strictly greater, so ".pdf" alone is refused for want of a name, while
    // "a.PDF" passes.
    return path.size() > pdf.size() && endsWithIgnoringCase(path, pdf);
}

// A stray argument that is no number is most likely the list meant for --batch; the hint
// names it only when it is short enough to repeat.
[[noreturn]] void unexpectedArgument(std::string_view arg) {
    constexpr std::size_t kLongestHint = 60;
    bool number = true;
    // The parse serves only as a test; its result is dropped.
    try {
        parseDecimal(arg, U'.');
    } catch (const ConversionError&) {
        number = false;
    }
    // The cast matters where char is signed: bytes from 0x80 up would compare as negative, and a
    // file name with UTF-8 letters would count as not plain.
    const bool plain = std::all_of(arg.begin(), arg.end(), [](char c) {
        return static_cast<unsigned char>(c) > ' ' && c != '\x7f';
    });
    // "12.5" gets the bare complaint, as does a name with a space in it or one of 61 bytes;
    // "duties.csv" goes on to the hint.
    if (number || !plain || arg.size() > kLongestHint) {
        usage("unexpected argument " + quoted(arg));
    }
    // Thrown directly rather than through usage(), so the hint is not followed by the pointer to
    // --help.
    throw UsageError("unexpected argument " + quoted(arg) + " (did you mean --batch " +
                     std::string(arg) + "?)");
}

// One entry for each spelling, so "-h" and "--help" have their own. The name is only a view: its
// text has to live as long as the table, as a literal or a static string does. For an option that
// takes no value, apply is called with an empty one.
struct OptionSpec {
    std::string_view name;
    bool takesValue;
    std::function<void(Options&, std::string_view)> apply;
};

// The profile inputs' options, each read as it comes (a list reads its columns alike).
void addDriveOptions(std::vector<OptionSpec>& specs) {
    // The table's names are views into these strings, so the array is static and of fixed size:
    // its elements neither move nor die while the table is in use. Slots below
    // kFirstDriveProfileInput stay empty.
    static std::array<std::string, drive::kDriveInputCount> names;
    for (std::size_t k = kFirstDriveProfileInput; k < drive::kDriveInputCount; ++k) {
        const auto input = static_cast<drive::DriveInput>(k);
        names[k] = optionName(input);
        specs.push_back({names[k], true, [input](Options& o, std::string_view v) {
                             // A result here is the reason for refusing the value; no result means
                             // it was accepted. The input is captured by value because the loop is
                             // long over when the option is applied.
                             if (auto why = readDriveInput(input, v, U'.', o.drive.inputs)) {
                                 badValue(optionName(input), *why);
                             }
                         }});
    }
}

// The sizing entries set given[0] to given[4] in the order SizingOptions lays down: capacity,
// speed, density, surcharge, trough. The index, the text and the value in an entry must all belong
// to the same input.
std::vector<OptionSpec> makeOptionSpecs() {
    std::vector<OptionSpec> specs = {
        {"--help", false, [](Options& o, std::string_view) { o.command = Command::Help; }},
        {"-h", false, [](Options& o, std::string_view) { o.command = Command::Help; }},
        {"--version", false, [](Options& o, std::string_view) { o.command = Command::Version; }},
        {"-V", false, [](Options& o, std::string_view) { o.command = Command::Version; }},
        {"--capacity", true,
         [](Options& o, std::string_view v) {
             readNumber("--capacity", v, o.sizing.capacity, o.sizing.inputs.requiredCapacity,
                        o.sizing.given[0]);
         }},
        {"--speed", true,
         [](Options& o, std::string_view v) {
             readNumber("--speed", v, o.sizing.speed, o.sizing.inputs.beltSpeed, o.sizing.given[1]);
         }},
        {"--density", true,
         [](Options& o, std::string_view v) {
             readNumber("--density", v, o.sizing.density, o.sizing.inputs.density,
                        o.sizing.given[2]);
         }},
        {"--surcharge", true,
         [](Options& o, std::string_view v) {
             readNumber("--surcharge", v, o.sizing.surcharge, o.sizing.inputs.surchargeAngle,
                        o.sizing.given[3]);
         }},
        {"--trough", true,
         [](Options& o, std::string_view v) {
             // The angle goes through troughAngleOf instead of readNumber, because a text that is
             // a good number may still be no trough angle. Nothing is stored until it is accepted.
             const auto angle = troughAngleOf(v, U'.');
             if (!angle) {
                 badValue("--trough", notATroughAngle(v));
             }
             o.sizing.trough = v;
             o.sizing.inputs.troughAngle = *angle;
             o.sizing.given[4] = true;
         }},
        {"--table", false, [](Options& o, std::string_view) { o.table = true; }},
        {"--format", true,
         [](Options& o, std::string_view v) {
             // The match is exact, so "CSV" in capitals is refused.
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
        {"--report", true,
         [](Options& o, std::string_view v) {
             if (!namesPdf(v)) {
                 usage("--report: " + quoted(v) + " does not end in .pdf");
             }
             o.reportFile = v;
         }},
    };
    addDriveOptions(specs);
    return specs;
}

const std::vector<OptionSpec>& optionSpecs() {
    // Built on the first call and shared afterwards. The vector is const and never grows, which
    // keeps the pointers from findSpec valid.
    static const std::vector<OptionSpec> specs = makeOptionSpecs();
    return specs;
}

const OptionSpec* findSpec(std::string_view name) {
    for (const OptionSpec& spec : optionSpecs()) {
        // Only the whole name matches; a shortened "--cap" is not found and gives null.
        if (spec.name == name) {
            return &spec;
        }
    }
    return nullptr;
}

// What one duty's output is; a list's results are always its CSV file.
constexpr std::array<std::string_view, 2> kSizeOnly{"--table", "--format"};

// The option at args[i] applied to `options`; its value comes after "=" or is the next
// argument, which `i` then steps over. Gives the option's name.
std::string_view applyOption(std::span<const std::string_view> args, std::size_t& i,
                             Options& options) {
    std::string_view arg = args[i];
    std::optional<std::string_view> value;
    // Only an argument starting with "--" is split, and at the first "=": "--output=a=b.csv" gives
    // the value "a=b.csv", while "-h=1" stays whole and is an unknown option. "--batch=" gives an
    // empty value, which still counts as a value.
    if (const auto eq = arg.find('='); arg.starts_with("--") && eq != std::string_view::npos) {
        value = arg.substr(eq + 1);
        arg = arg.substr(0, eq);
    }
    const OptionSpec* spec = findSpec(arg);
    if (spec == nullptr) {
        // A lone "-" is treated as a stray argument, not as an option. A stray "-5" does start
        // with a dash, so it is reported as an unknown option.
        if (!arg.starts_with("-") || arg == "-") {
            unexpectedArgument(arg);
        }
        usage("unknown option " + quoted(arg));
    }
    if (spec->takesValue && !value) {
        if (i + 1 == args.size()) {
            usage(std::string(arg) + " needs a value");
        }
        // The next argument is taken whatever it looks like, so "--lift -5" can pass a negative
        // number, and "--output --table" names a file "--table". Advancing i here moves the
        // caller's index, so the value is not read again as an option.
        value = args[++i];
    } else if (!spec->takesValue && value) {
        usage(std::string(arg) + " takes no value");
    }
    spec->apply(options, value.value_or(std::string_view()));
    return spec->name;
}

bool hasOption(const std::vector<std::string_view>& given, std::string_view name) {
    return std::find(given.begin(), given.end(), name) != given.end();
}

// A profile is its sections or a length with its lift, never both.
void checkOneProfile(const std::vector<std::string_view>& given) {
    const auto has = [&](std::string_view name) { return hasOption(given, name); };
    // One of the two is enough for a conflict: --sections with --lift alone is refused as well.
    if (!has("--sections")) {
        return;
    }
    for (const std::string_view name : {"--length", "--lift"}) {
        if (has(name)) {
            usage("--sections cannot be used with " + std::string(name));
        }
    }
}

// What to do, from the options given (by name): a report, a list of duties or one duty,
// each refusing the options that belong to another.
Command commandOf(const std::vector<std::string_view>& given) {
    const auto has = [&](std::string_view name) { return hasOption(given, name); };
    // --report is looked at first, so a line with both --batch and --report is told that --batch
    // cannot be used with --report.
    if (has("--report")) {
        for (const std::string_view name : {"--batch", "--output", "--table", "--format"}) {
            if (has(name)) {
                usage(std::string(name) + " cannot be used with --report");
            }
        }
        return Command::Report;
    }
    // --output is not refused here, as a list is the one command that takes it.
    if (has("--batch")) {
        for (const std::string_view name : kSizeOnly) {
            if (has(name)) {
                usage(std::string(name) + " cannot be used with --batch");
            }
        }
        return Command::Batch;
    }
    // Both other commands have returned or thrown by now, so --output stands without --batch.
    if (has("--output")) {
        usage("--output needs --batch");
    }
    return Command::Size;
}

// JSON echoes the sizing inputs as numbers, and one no JSON reader holds would come back
// as an infinity; the text and CSV keep the figure, so it is refused for JSON alone.
void checkJsonInputs(const SizingOptions& s) {
    // The text is held by reference and belongs to the SizingOptions passed in, which outlives
    // this array.
    struct Input {
        std::string_view option;
        const std::string& text;
        Real value;
    };
    // The trough angle is left out: it comes from troughAngleOf, not from a freely typed number.
    const Input inputs[] = {
        {"--capacity", s.capacity, s.inputs.requiredCapacity},
        {"--speed", s.speed, s.inputs.beltSpeed},
        {"--density", s.density, s.inputs.density},
        {"--surcharge", s.surcharge, s.inputs.surchargeAngle},
    };
    for (const Input& input : inputs) {
        if (!jsonHolds(input.value)) {
            throw UsageError(std::string(input.option) + ": " + quoted(input.text) +
                             " is beyond the range of a JSON number (a double, up to about "
                             "1.8e308); --format text or csv takes it");
        }
    }
}

} // namespace

Options parseOptions(std::span<const std::string_view> args) {
    Options options;
    // No arguments leaves the default command, Window. Any argument leads to another command or to
    // an error, since commandOf does not return Window.
    if (args.empty()) {
        return options;
    }
    std::vector<std::string_view> given;
    for (std::size_t i = 0; i < args.size(); ++i) {
        // An option given twice is applied twice, so the later value of --speed wins; its name is
        // then in the list twice, which hasOption does not mind.
        given.push_back(applyOption(args, i, options));
        // Inside the loop only the help and version entries change the command, as commandOf runs
        // after it. What came before is still checked: "--speed x --help" fails on the x.
        if (options.command == Command::Help || options.command == Command::Version) {
            return options;
        }
    }
    // Both checks need the full list of names, so they wait until the loop has ended.
    checkOneProfile(given);
    options.command = commandOf(given);
    // This has to follow commandOf, which sets the command tested here.
    if (options.command == Command::Size && options.format == Format::Json) {
        checkJsonInputs(options.sizing);
    }
    return options;
}

std::string usageText() {
    // The figures in the help come from a default SizingOptions, the same start-up values a run
    // uses for options left out, so the two cannot drift apart.
    const SizingOptions startup;
    // Each raw string ends at the first )" it meets, so the brackets around a start-up value are
    // split: one piece ends in "t/h (", the value is added, and the next piece begins with ")".
    // Help text added inside a piece must not contain )" itself.
    return R"(Usage: beltsizer [OPTION]...
Size a troughed belt conveyor. Without options, opens the window.

Sizing one duty (options left out take the start-up values):
  --capacity T/H      required capacity in t/h ()" +
           startup.capacity + R"()
  --speed M/S         belt speed in m/s ()" +
           startup.speed + R"()
  --density T/M3      bulk density in t/m3 ()" +
           startup.density + R"()
  --surcharge DEG     surcharge angle in degrees ()" +
           startup.surcharge + R"()
  --trough DEG        trough angle: )" +
           troughAngleList() + " (" + startup.trough + R"()
  --table             add every standard width: cross-section, capacity, fill
  --format FORMAT     text (the default), csv or json

The drive of a conveyor profile (ISO 5048 / DIN 22101), after the sizing; --length
or --sections turns it on, every other value has a default (shown in the output):
)" + driveOptionsHelp() +
           R"(  The text adds a "Drive" block with a line per loading case and per curve, csv the
  drive's columns, json a "drive" object with the arrays sections, cases, points and
  curves; with --table, every width's ISO 5048 capacity is at the steepest section.

Sizing a list of duties:
  --batch FILE        CSV file with the columns capacity,speed,density,surcharge,trough
                      (others are kept); writes it back with width,volume,error,
                      capacity_at_width,fill added. A column the file lacks takes the
                      value of its sizing option (--capacity, ..., --trough) for every row.
                      FILE "-" reads the standard input. A header separated by ";"
                      makes "," the decimal separator of the file.
                      Profile columns are named like the drive options without the
                      dashes (length, lift, sections, belt_width, friction_factor, ...,
                      take_up); with a length or sections column (or --length or
                      --sections) each row gets the drive's columns after fill, empty
                      for an empty length; a row with both sections and length fails.
                      In a ";" file the sections take "," decimals: 300,5:0 200:30,25.
  --output FILE       write the results to FILE instead of the standard output
                      (FILE "-" is the standard output)

Keeping a report of one duty:
  --report FILE.pdf   write the sizing report (inputs, result, the annotated idler
                      drawing, every width's capacity, the model and the sources of the
                      material data) as a PDF, without a display; with --length and
                      the other profile options, a second page: the drive and belt
                      tension

  -h, --help          show this help and exit
  -V, --version       show the version and exit

Numbers use "." as the decimal separator whatever the locale.
Exit status: 0 sized, 1 a run failed (the message is on the standard error, and in the
error column for a list), 2 bad options or a file that cannot be read or written
(the report's file included).
)";
}

} // namespace beltsizer::cli
