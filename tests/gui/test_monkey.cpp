// SPDX-License-Identifier: GPL-3.0-or-later
// A monkey at the keyboard and the mouse: thousands of random user actions on the three
// windows, drawn from fixed seeds, every error box dismissed and recorded. After each
// action the windows must hold only what the program can show: a failed run showed
// exactly one box with one of the program's messages, the results hold a standard width
// and a whole number, the drawing follows the inputs, the material page on top is the
// one the list names, and the gallery index stays inside its ring.
//
// Each seed starts from a fresh window set, as the program starts, so a failing seed
// replays alone:  test_monkey randomActions:"seed 20130410"
#include "testsupport.h"

#include "engine/sizing.h"
#include "numbers/number_text.h"
#include "numbers/numbers.h"
#include "widgets/picturebox.h"
#include "widgets/unicodelabel.h"

#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>

#include <array>
#include <deque>
#include <functional>

using beltsizer::testing::control;
using beltsizer::testing::RecordedBox;
using beltsizer::testing::watcher;

// Actions per seed; the sanitizer build runs fewer (set by tests/gui/CMakeLists.txt).
#ifndef BELTSIZER_MONKEY_ACTIONS
#define BELTSIZER_MONKEY_ACTIONS 2000
#endif

namespace {

constexpr int kActionsPerSeed = BELTSIZER_MONKEY_ACTIONS;

// A small generator of its own (splitmix64), so a seed gives the same actions with any
// standard library.
class Dice {
public:
    explicit Dice(quint64 seed) : state_(seed) {}
    quint64 next() {
        quint64 z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return static_cast<int>(next() % static_cast<quint64>(n)); }
    int between(int low, int high) { return low + below(high - low + 1); }
    bool percent(int p) { return below(100) < p; }
    template <typename T> const T& pick(const QList<T>& list) {
        return list.at(below(static_cast<int>(list.size())));
    }

private:
    quint64 state_;
};

// ---------------------------------------------------------------------------------------
// Texts a user might type or paste into a number field.

QString digits(Dice& dice, int count) {
    QString text;
    for (int i = 0; i < count; ++i)
        text += QChar(u'0' + dice.below(10));
    return text;
}

// Something that looks like a number: sign, digits, separator, exponent, spaces; mostly
// one the parser takes, sometimes one it does not.
QString numberText(Dice& dice) {
    QString text;
    if (dice.percent(10))
        text += QString(dice.between(1, 3), u' ');
    if (dice.percent(20))
        text += dice.percent(70) ? u'-' : u'+';
    text += digits(dice, dice.between(dice.percent(10) ? 0 : 1, 5));
    if (dice.percent(40))
        text += dice.percent(90) ? u'.' : u',';
    if (dice.percent(40))
        text += digits(dice, dice.between(0, 4));
    if (dice.percent(10)) {
        text += dice.percent(50) ? u'e' : u'E';
        if (dice.percent(50))
            text += dice.percent(50) ? u'-' : u'+';
        text += digits(dice, dice.between(0, 4));
    }
    if (dice.percent(10))
        text += QString(dice.between(1, 2), u' ');
    return text;
}

// Values a user means: plausible for the field, zero, negative, tiny or huge.
QString meantValue(Dice& dice) {
    static const QStringList values = {
        "200",   "1",     "1.25",  "20",   "35",  "0",     "0.0", "-0",  ".",    "150",
        "100",   "1000",  "2000",  "5000", "2.5", "0.8",   "45",  "30",  "1e-5", "-5",
        "-200",  "1E3",   "12e-1", "7",    "3.5", "0.001", "90",  "180", "360",  "1e18",
        "1e-18", "99999", "2",     "1.",   " 1 ", "+3",    "0.5", "6",   "0.01", "1e300"};
    return dice.pick(values);
}

// Exponents at and beyond the ends of the extended range, and texts around the exponent.
QString exponentText(Dice& dice) {
    static const QStringList values = {
        "1e4999",  "1e-4999", "1e400",    "1e-400",   "1.18e4932", "1.19e4932", "1.2e4932",
        "-1e4932", "1e4932",  "9e4931",   "1e5000",   "1e-5000",   "4e-4951",   "3e-4951",
        "1e499",   "1e500",   "1e-499",   "1E",       "E5",        "e",         "1e+",
        "1e-",     "1e0005",  "1e999999", "1e-99999", "0e99999",   "1e4932.5",  "1ee5",
        "1e5e5",   "1e 5",    ".e1",      "-.e-"};
    return dice.pick(values);
}

// Characters a keyboard can give: Latin, Persian and Arabic-Indic digits and letters,
// other separators, signs, quotes, and characters markup is made of.
QString junkText(Dice& dice) {
    static const QStringList pieces = {
        "0", "1", "5", "9",  ".", ",", "+", "-", "e", "E", " ", "x", "a", "Z", "۰", "۱",  "۲", "۵",
        "۹", "٠", "٣", "٫",  "٬", "س", "ل", "ا", "م", "پ", "گ", "€", "½", "²", "'", "\"", "%", "&",
        "<", ">", "/", "\\", "_", "#", "*", "=", "(", ")", "$", "@", "~", "^", "`", "|"};
    QString text;
    const int count = dice.between(0, 12);
    for (int i = 0; i < count; ++i)
        text += dice.pick(pieces);
    return text;
}

// Texts that mean something to a text renderer or a formatter.
QString markupText(Dice& dice) {
    static const QStringList values = {"<b>1</b>", "<img src='x'>",
                                       "&amp;",    "&#49;",
                                       "%s",       "%1",
                                       "%n",       "%d%d%d",
                                       "'",        "''",
                                       "'1'",      "\"2\"",
                                       "1<br>2",   "<html><h1>big</h1></html>",
                                       "<!--",     "{{1}}",
                                       "${1}",     "1\u200F",
                                       "\u202E12", "1\u00A0000",
                                       "\uFEFF1",  "1\u2009000",
                                       "１２",     "nan",
                                       "inf",      "-inf",
                                       "0x10",     "1_000",
                                       "1'000",    "NaN",
                                       "Infinity"};
    return dice.pick(values);
}

// Long texts, pasted rather than typed: thousands of digits, letters or both.
QString longText(Dice& dice) {
    const int length = dice.between(100, 4000);
    switch (dice.below(5)) {
    case 0:
        return digits(dice, length);
    case 1:
        return QStringLiteral("1") + QString(length, u'0');
    case 2:
        return QStringLiteral("0.") + digits(dice, length);
    case 3:
        return QString(length, u'۷');
    default: {
        QString text;
        while (text.size() < length)
            text += junkText(dice);
        return text;
    }
    }
}

// Texts only a paste can bring: control characters and characters outside the basic
// plane.
QString pastedOddity(Dice& dice) {
    static const QStringList values = {"1\t2",       "\t1",         "1\n",        "12\r\n",
                                       "\U0001F600", "1\U0001D7D8", "\U00010000", "\u0007"};
    return dice.pick(values);
}

QString randomText(Dice& dice) {
    const int kind = dice.below(100);
    if (kind < 35)
        return meantValue(dice);
    if (kind < 60)
        return numberText(dice);
    if (kind < 70)
        return exponentText(dice);
    if (kind < 85)
        return junkText(dice);
    if (kind < 93)
        return markupText(dice);
    if (kind < 97)
        return longText(dice);
    return pastedOddity(dice);
}

// A text shortened for the action log.
QString shown(const QString& text) {
    QString brief = text.size() > 40 ? text.left(37) + QStringLiteral("...") : text;
    brief.replace(u'\t', QStringLiteral("\\t"));
    brief.replace(u'\n', QStringLiteral("\\n"));
    brief.replace(u'\r', QStringLiteral("\\r"));
    return QStringLiteral("\"%1\"%2")
        .arg(brief, text.size() > 40 ? QStringLiteral(" (%1 chars)").arg(text.size()) : QString());
}

// ---------------------------------------------------------------------------------------
// What the program may show.

const QStringList kWidthTexts = {"0000", "----", "2000", "1800", "1600", "1400",
                                 "1200", "1000", "800",  "650",  "500"};
const QStringList kTroughEntries = {"20", "25", "30", "35", "40", "45"};

// The error box adds a full stop after a message ending in a character that sorts
// after ".".
QString boxText(const QString& message) {
    return !message.isEmpty() && message.back() > u'.' ? message + u'.' : message;
}

const QStringList& arithmeticBoxTexts() {
    static const QStringList texts = {boxText(beltsizer::kDivisionByZero),
                                      boxText(beltsizer::kInvalidOperation),
                                      boxText(beltsizer::kOverflow)};
    return texts;
}

QString conversionBoxText(const QString& fieldText) {
    return boxText(QStringLiteral("'%1' is not a valid floating point value").arg(fieldText));
}

// Whether a field text is a number, decided from the number grammar itself and not by
// the program's parser (which could not then be caught erring):
//   spaces, sign, digits, separator and digits (at least one of the two), exponent
//   ("E" or "e", sign, digits read while the exponent is below 500), spaces, end.
// The digits, read as one whole number with the separator left out, are scaled by ten to
// the exponent less the count of fraction digits; the text fails when that whole number
// or the scaled value is beyond the extended range (about 1.19e4932). Underflow is no
// failure. Only the space character counts as a space, only 0-9 as digits.
class NumberGrammar {
public:
    explicit NumberGrammar(QChar separator) : separator_(separator) {}

    bool accepts(const QString& text) const {
        qsizetype i = 0;
        const qsizetype n = text.size();
        auto isDigit = [&](qsizetype k) { return k < n && text[k] >= u'0' && text[k] <= u'9'; };
        while (i < n && text[i] == u' ')
            ++i;
        if (i < n && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        QString integer;
        while (isDigit(i))
            integer += text[i++];
        bool separator = false;
        QString fraction;
        if (i < n && text[i] == separator_) {
            separator = true;
            ++i;
            while (isDigit(i))
                fraction += text[i++];
        }
        if (integer.isEmpty() && !separator)
            return false;
        long exponent = 0;
        if (i < n && (text[i] == u'e' || text[i] == u'E')) {
            ++i;
            bool negative = false;
            if (i < n && (text[i] == u'+' || text[i] == u'-'))
                negative = text[i++] == u'-';
            while (isDigit(i) && exponent < 500)
                exponent = exponent * 10 + (text[i++].unicode() - u'0');
            if (isDigit(i))
                return false; // a digit left over
            if (negative)
                exponent = -exponent;
        }
        while (i < n && text[i] == u' ')
            ++i;
        if (i != n)
            return false;
        return inRange(integer, fraction, exponent);
    }

private:
    // The largest extended value's leading digits: 1.18973149535723176502e4932.
    static constexpr int kLargestExponent = 4932;
    static constexpr const char* kLargestDigits = "118973149535723176502";

    // Whether digits × 10^power (digits without leading zeros) is within the range.
    static bool withinRange(const QString& digits, long power) {
        if (digits.isEmpty())
            return true; // zero
        const long magnitude = static_cast<long>(digits.size()) - 1 + power;
        if (magnitude != kLargestExponent)
            return magnitude < kLargestExponent;
        return digits.left(21) <= QLatin1String(kLargestDigits);
    }

    static QString withoutLeadingZeros(const QString& digits) {
        qsizetype k = 0;
        while (k < digits.size() && digits[k] == u'0')
            ++k;
        return digits.mid(k);
    }

    static bool inRange(const QString& integer, QString fraction, long exponent) {
        while (!fraction.isEmpty() && fraction.back() == u'0')
            fraction.chop(1); // trailing zeros of the fraction change nothing
        const QString whole = withoutLeadingZeros(integer + fraction);
        if (!withinRange(whole, 0))
            return false;
        QString significant = whole;
        long power = exponent - static_cast<long>(fraction.size());
        while (!significant.isEmpty() && significant.back() == u'0') {
            significant.chop(1);
            ++power;
        }
        return withinRange(significant, power);
    }

    QChar separator_;
};

// The separator is the program's setting (from the locale), a character of the basic plane.
bool parses(const QString& text) {
    const char32_t separator = beltsizer::decimalSeparator();
    return NumberGrammar(QChar(static_cast<char16_t>(separator))).accepts(text);
}

struct PortfolioCaption {
    const char* title;
    const char* subtitle;
};

const std::array<PortfolioCaption, 10> kPortfolioCaptions{{
    {"طراحي نوار نقاله", "( Belt conveyor )"},
    {"طراحي مارپيچها", "( Screw Conveyor )"},
    {"طراحي باکت الواتور ", "( Bucket elevator )"},
    {"طراحي نقاله زنجيري ", "( Drag Chain )"},
    {"طراحي مخازن مواد ", "( Bin silo )"},
    {"طراحي داکتينگ", "( Ducting )"},
    {"طراحي سازه", "( Steel Structure )"},
    {"تدريس  روانکاري ", "( Lubrication )"},
    {"بازرسي جوش", "VT_RTi_UT_MT"},
    {"طراحي سه بعدی", "( 3D Drawing )"},
}};

// ---------------------------------------------------------------------------------------
// The windows as the monkey sees them.

QString labelText(const char* name) {
    return control<QLabel>(Form1, name)->text();
}

struct Results {
    QString width;        // Label15
    QString drawingWidth; // Label21
    QString volume;       // Label19
    bool operator==(const Results&) const = default;
};

Results results() {
    return {labelText("Label15"), labelText("Label21"), labelText("Label19")};
}

// The four inputs of a run, in the order the run reads them.
struct RunInputs {
    QString capacity, speed, density, surcharge;
};

RunInputs runInputs() {
    return {control<QLineEdit>(Form1, "Edit2")->text(), control<QLineEdit>(Form1, "Edit3")->text(),
            control<QLineEdit>(Form1, "Edit1")->text(), control<QLineEdit>(Form1, "Edit4")->text()};
}

class Monkey {
public:
    explicit Monkey(quint64 seed) : seed_(seed), dice_(seed) {}

    // Runs the actions; returns what went wrong, or an empty text.
    QString run(int actions) {
        for (action_ = 1; action_ <= actions; ++action_) {
            watcher().takeBoxes();
            watcher().expectBoxes(1000); // every box is recorded and judged here
            const Results before = results();
            const RunInputs inputs = runInputs();
            bool calc = false;
            act(calc);
            const QList<RecordedBox> boxes = watcher().takeBoxes();
            if (problem_.isEmpty())
                problem_ = calc ? judgeRun(inputs, before, boxes) : judgeQuietAction(before, boxes);
            if (problem_.isEmpty())
                problem_ = checkWindows();
            if (problem_.isEmpty() && QTest::currentTestFailed())
                problem_ = QStringLiteral("the modal watcher reported a failure");
            if (!problem_.isEmpty())
                return report();
        }
        return {};
    }

    // How the runs ended: "sized", "not a number", or the arithmetic message.
    const QMap<QString, int>& outcomes() const { return outcomes_; }

private:
    void log(const QString& what) {
        log_.push_back(QStringLiteral("%1: %2").arg(action_).arg(what));
        if (log_.size() > 16)
            log_.pop_front();
    }

    QString report() const {
        QStringList lines;
        lines << QStringLiteral("seed %1, action %2: %3").arg(seed_).arg(action_).arg(problem_);
        lines << QStringLiteral("last actions:");
        for (const QString& entry : log_)
            lines << QStringLiteral("  ") + entry;
        return lines.join(u'\n');
    }

    // -----------------------------------------------------------------------------------
    // Main window actions.

    void act(bool& calc) {
        const int roll = dice_.below(100);
        if (roll < 30)
            editField();
        else if (roll < 38)
            typeWorkingInputs();
        else if (roll < 46)
            chooseTroughAngle();
        else if (roll < 76) {
            calc = true;
            pressCalc();
        } else if (roll < 85)
            openReference();
        else if (roll < 94)
            openPortfolio();
        else if (roll < 97)
            moveFocus();
        else
            resizeMainWindow();
    }

    QLineEdit* randomInput(QString* name) {
        static const QList<const char*> fields = {"Edit1", "Edit2", "Edit3", "Edit4", "ComboBox1"};
        const char* field = dice_.pick(fields);
        *name = QString::fromLatin1(field);
        if (qstrcmp(field, "ComboBox1") == 0)
            return control<QComboBox>(Form1, field)->lineEdit();
        return control<QLineEdit>(Form1, field);
    }

    // Types a text key by key: one key event per character (a pair of surrogates is one
    // character).
    static void typeText(QWidget* target, const QString& text) {
        for (qsizetype i = 0; i < text.size(); ++i) {
            QString character(text.at(i));
            if (text.at(i).isHighSurrogate() && i + 1 < text.size())
                character += text.at(++i);
            const char16_t unit = character.at(0).toUpper().unicode();
            const Qt::Key key = unit < 0x80 ? Qt::Key(unit) : Qt::Key_unknown;
            QTest::sendKeyEvent(QTest::Click, target, key, character, Qt::NoModifier);
        }
    }

    static bool typeable(const QString& text) {
        if (text.size() > 60)
            return false;
        for (QChar c : text) {
            if (!c.isPrint() || c.isSurrogate())
                return false;
        }
        return true;
    }

    // Pastes a text as Ctrl+V does, through the clipboard when the platform has one.
    static void pasteText(QLineEdit* field, const QString& text) {
        QClipboard* clipboard = QGuiApplication::clipboard();
        clipboard->setText(text);
        if (clipboard->text() == text)
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        else
            field->insert(text);
    }

    void enter(QLineEdit* field, const QString& text) {
        if (typeable(text) && dice_.percent(85))
            typeText(field, text);
        else
            pasteText(field, text);
    }

    // Puts the cursor after a random number of characters, as Home and then Right
    // presses do: never inside a character (a pair of surrogates, a base letter with its
    // combining marks). Returns the number of Right presses.
    int placeCursor(QLineEdit* field) {
        const int steps = dice_.between(0, static_cast<int>(field->text().size()));
        field->home(false);
        field->cursorForward(false, steps);
        return steps;
    }

    void editField() {
        QString name;
        QLineEdit* field = randomInput(&name);
        field->setFocus();
        const int how = dice_.below(100);
        if (how < 50) {
            const QString text = randomText(dice_);
            log(QStringLiteral("replace %1 by %2").arg(name, shown(text)));
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            if (text.isEmpty())
                QTest::keyClick(field, Qt::Key_Delete);
            else
                enter(field, text);
        } else if (how < 65) {
            const QString text = dice_.percent(50) ? junkText(dice_) : numberText(dice_);
            const int at = placeCursor(field);
            log(QStringLiteral("insert %1 into %2 after %3 characters")
                    .arg(shown(text), name, QString::number(at)));
            enter(field, text);
        } else if (how < 78) {
            const int count = dice_.between(1, 4);
            const bool backwards = dice_.percent(60);
            log(QStringLiteral("%1 x%2 in %3")
                    .arg(backwards ? "Backspace" : "Delete", QString::number(count), name));
            placeCursor(field);
            for (int i = 0; i < count; ++i)
                QTest::keyClick(field, backwards ? Qt::Key_Backspace : Qt::Key_Delete);
        } else if (how < 84) {
            log(QStringLiteral("clear %1").arg(name));
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_Backspace);
        } else if (how < 90) {
            log(QStringLiteral("undo in %1").arg(name));
            QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
        } else if (how < 95) {
            log(QStringLiteral("cut and paste back in %1").arg(name));
            QTest::keyClick(field, Qt::Key_Home);
            QTest::keyClick(field, Qt::Key_End, Qt::ShiftModifier);
            QTest::keyClick(field, Qt::Key_X, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            const QString text = longText(dice_);
            log(QStringLiteral("paste into %1: %2").arg(name, shown(text)));
            pasteText(field, text);
        }
    }

    // The user puts numbers into all four fields: mostly values that size a belt, some
    // that make the run fail in its arithmetic (a surcharge angle of 0, a density of 0 or
    // so small that the volume is out of range).
    void typeWorkingInputs() {
        static const QStringList capacities = {"200", "150", "100", "1000", "2000", "50",
                                               "0",   "5",   "7",   "-10",  "3000", "2400"};
        static const QStringList speeds = {"1", "0.5", "2", "3.5", "6", "0", "1.25"};
        static const QStringList densities = {"1.25", "2", "0.8", "1.6", "0", "1e-30", "2.4"};
        static const QStringList surcharges = {"20", "10", "30", "25", "0", "45", "-20", "90"};
        const QString values[4] = {dice_.pick(densities), dice_.pick(surcharges),
                                   dice_.pick(capacities), dice_.pick(speeds)};
        const char* fields[4] = {"Edit1", "Edit4", "Edit2", "Edit3"};
        log(QStringLiteral("type density %1, surcharge %2, capacity %3, speed %4")
                .arg(values[0], values[1], values[2], values[3]));
        for (int i = 0; i < 4; ++i) {
            auto* field = control<QLineEdit>(Form1, fields[i]);
            field->setFocus();
            QTest::keyClick(field, Qt::Key_A, Qt::ControlModifier);
            typeText(field, values[i]);
        }
    }

    void chooseTroughAngle() {
        auto* list = control<QComboBox>(Form1, "ComboBox1");
        list->setFocus();
        if (dice_.percent(50)) {
            const int entry = dice_.below(6);
            log(QStringLiteral("choose trough angle %1 from the list")
                    .arg(kTroughEntries.at(entry)));
            list->setCurrentIndex(entry); // what picking it from the drop-down does
        } else {
            static const QList<Qt::Key> keys = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                                Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            const Qt::Key key = dice_.pick(keys);
            log(QStringLiteral("key %1 in the trough list").arg(QKeySequence(key).toString()));
            QTest::keyClick(list, key);
        }
    }

    void pressCalc() {
        auto* calc = control<QAbstractButton>(Form1, "BitBtn1");
        const int how = dice_.below(4);
        if (how == 0) {
            log(QStringLiteral("click Calc"));
            QTest::mouseClick(calc, Qt::LeftButton);
        } else if (how == 1) {
            log(QStringLiteral("Space on Calc"));
            calc->setFocus();
            QTest::keyClick(calc, Qt::Key_Space);
        } else {
            static const QList<const char*> places = {"Edit1", "Edit2",     "Edit3",
                                                      "Edit4", "ComboBox1", "BitBtn1"};
            const char* place = dice_.pick(places);
            const bool keypad = dice_.percent(30);
            log(QStringLiteral("%1 in %2").arg(keypad ? "keypad Enter" : "Return", place));
            QWidget* target = control(Form1, place);
            target->setFocus();
            QTest::keyClick(target, keypad ? Qt::Key_Enter : Qt::Key_Return,
                            keypad ? Qt::KeypadModifier : Qt::NoModifier);
        }
    }

    void moveFocus() {
        const int presses = dice_.between(1, 9);
        const bool backwards = dice_.percent(30);
        log(QStringLiteral("%1 x%2").arg(backwards ? "Shift+Tab" : "Tab").arg(presses));
        for (int i = 0; i < presses; ++i) {
            QWidget* focus = Form1->focusWidget() != nullptr ? Form1->focusWidget() : Form1;
            QTest::keyClick(focus, backwards ? Qt::Key_Backtab : Qt::Key_Tab,
                            backwards ? Qt::ShiftModifier : Qt::NoModifier);
        }
    }

    void resizeMainWindow() {
        const QSize size(dice_.between(150, 1000), dice_.between(120, 800));
        log(QStringLiteral("resize the main window to %1x%2").arg(size.width()).arg(size.height()));
        Form1->resize(size);
    }

    // -----------------------------------------------------------------------------------
    // The secondary windows, each shown modally: the actions inside run while it is up.

    // Opens `window` with `opener` (click, Space or Return on it), runs `actions` inside
    // and closes it.
    void openModal(QWidget* window, const char* opener, const QString& what,
                   const std::function<void()>& actions) {
        auto* button = control<QAbstractButton>(Form1, opener);
        const int how = dice_.below(3);
        log(QStringLiteral("open %1 with %2 (%3)")
                .arg(what, QString::fromLatin1(opener),
                     how == 0   ? "click"
                     : how == 1 ? "Space"
                                : "Return"));
        const bool opened = watcher().whileModal(
            window,
            [&] {
                if (how == 0) {
                    QTest::mouseClick(button, Qt::LeftButton);
                } else {
                    button->setFocus();
                    QTest::keyClick(button, how == 1 ? Qt::Key_Space : Qt::Key_Return);
                }
            },
            actions);
        if (problem_.isEmpty() && !opened)
            problem_ = QStringLiteral("%1 did not open modally").arg(what);
        if (problem_.isEmpty() && window->isVisible())
            problem_ = QStringLiteral("%1 is still shown after closing").arg(what);
    }

    // Input aimed at the main window while a secondary window is up: it must go nowhere.
    void pokeMainWindow() {
        QWindow* handle = Form1->windowHandle();
        auto* calc = control(Form1, "BitBtn1");
        if (dice_.percent(50)) {
            // On "  Calc." when it is in view, elsewhere in the window when it is not.
            QPoint at = calc->mapTo(Form1, calc->rect().center());
            if (!Form1->rect().contains(at))
                at = QPoint(dice_.below(Form1->width()), dice_.below(Form1->height()));
            log(QStringLiteral("  click at %1,%2 on the blocked main window")
                    .arg(at.x())
                    .arg(at.y()));
            QTest::mouseClick(handle, Qt::LeftButton, {}, at);
        } else {
            log(QStringLiteral("  Return on the blocked main window"));
            QTest::keyClick(handle, Qt::Key_Return);
        }
    }

    void resizeModal(QWidget* window) {
        const QSize size(dice_.between(100, 900), dice_.between(80, 700));
        log(QStringLiteral("  resize to %1x%2").arg(size.width()).arg(size.height()));
        window->resize(size);
    }

    // Escape in a secondary window (it may close the window, which ends the visit).
    void pressEscape(QWidget* window) {
        log(QStringLiteral("  Escape"));
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr || focus->window() != window)
            focus = window;
        QTest::keyClick(focus, Qt::Key_Escape);
    }

    void openReference() {
        const char* opener = dice_.percent(50) ? "Button1" : "Button2";
        QWidget* window = Form2;
        openModal(window, opener, QStringLiteral("the material reference"), [this, window] {
            const int count = dice_.between(0, 10);
            for (int i = 0; i < count && problem_.isEmpty() && window->isVisible(); ++i) {
                referenceAction();
                if (problem_.isEmpty())
                    problem_ = checkReference();
                if (problem_.isEmpty())
                    problem_ = checkGalleryIndex();
            }
        });
    }

    void referenceAction() {
        auto* list = control<QComboBox>(Form2, "ComboBox1");
        const int roll = dice_.below(100);
        if (roll < 35) {
            const int entry = dice_.below(6);
            log(QStringLiteral("  choose Page %1").arg(entry + 1));
            list->setCurrentIndex(entry);
        } else if (roll < 55) {
            static const QList<Qt::Key> keys = {Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                                                Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
            const Qt::Key key = dice_.pick(keys);
            log(QStringLiteral("  key %1 in the page list").arg(QKeySequence(key).toString()));
            list->setFocus();
            QTest::keyClick(list, key);
        } else if (roll < 85) {
            static const QStringList texts = {"Page 1",  "Page 2", "Page 3", "Page 4", "Page 5",
                                              "Page 6",  "Page 7", "Page 0", "Page",   "page 3",
                                              "Page 33", "3",      "",       " Page 2"};
            const QString text = dice_.percent(80) ? dice_.pick(texts) : junkText(dice_);
            log(QStringLiteral("  type %1 into the page list").arg(shown(text)));
            QLineEdit* edit = list->lineEdit();
            edit->setFocus();
            QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
            QTest::keyClick(edit, Qt::Key_Delete);
            typeText(edit, text);
            if (dice_.percent(30))
                QTest::keyClick(edit, Qt::Key_Return);
        } else if (roll < 93) {
            pokeMainWindow();
        } else if (roll < 97) {
            resizeModal(Form2);
        } else {
            pressEscape(Form2);
        }
    }

    void openPortfolio() {
        QWidget* window = Form3;
        openModal(window, "BitBtn2", QStringLiteral("the portfolio"), [this, window] {
            const int count = dice_.between(0, 12);
            for (int i = 0; i < count && problem_.isEmpty() && window->isVisible(); ++i) {
                portfolioAction();
                if (problem_.isEmpty())
                    problem_ = checkGalleryIndex();
            }
        });
    }

    void portfolioAction() {
        QWidget* client = control(Form3, "client");
        const int roll = dice_.below(100);
        if (roll < 45) {
            const bool up = dice_.percent(55);
            auto* arrow = control<QAbstractButton>(Form3, up ? "BitBtn1" : "BitBtn2");
            if (dice_.percent(75)) {
                log(QStringLiteral("  click the %1 arrow").arg(up ? "up" : "down"));
                QTest::mouseClick(arrow, Qt::LeftButton);
            } else {
                log(QStringLiteral("  Space on the %1 arrow").arg(up ? "up" : "down"));
                arrow->setFocus();
                QTest::keyClick(arrow, Qt::Key_Space);
            }
        } else if (roll < 85) {
            // A thumbnail's place, or anywhere in the viewing area: whatever lies on top
            // there gets the click.
            QPoint at;
            if (dice_.percent(60)) {
                const int k = dice_.below(TForm3::kEntryCount);
                at = Form3->entries().at(static_cast<std::size_t>(k)).thumbnailAt +
                     QPoint(dice_.between(0, 48), dice_.between(0, 40));
            } else {
                at = QPoint(dice_.between(0, client->width() - 1),
                            dice_.between(0, client->height() - 1));
            }
            QWidget* target = client->childAt(at);
            log(QStringLiteral("  click at %1,%2 (%3)")
                    .arg(at.x())
                    .arg(at.y())
                    .arg(target != nullptr ? target->objectName() : QStringLiteral("nothing")));
            QTest::mouseClick(target != nullptr ? target : client, Qt::LeftButton, {},
                              target != nullptr ? target->mapFrom(client, at) : at);
        } else if (roll < 93) {
            pokeMainWindow();
        } else if (roll < 97) {
            resizeModal(Form3);
        } else {
            pressEscape(Form3);
        }
    }

    // -----------------------------------------------------------------------------------
    // Judging.

    QString judgeRun(const RunInputs& inputs, const Results& before,
                     const QList<RecordedBox>& boxes) {
        if (boxes.size() > 1)
            return QStringLiteral("one run showed %1 boxes, first \"%2\", second \"%3\"")
                .arg(boxes.size())
                .arg(boxes.at(0).text, boxes.at(1).text);
        for (const RecordedBox& box : boxes) {
            if (box.icon != QMessageBox::Critical || box.buttonCount != 1)
                return QStringLiteral("the box \"%1\" is not an error box with one button")
                    .arg(box.text);
            const QString title =
                beltsizer::applicationTitleFor(QCoreApplication::applicationFilePath());
            if (box.caption != title)
                return QStringLiteral("the box is captioned \"%1\", not \"%2\"")
                    .arg(box.caption, title);
        }
        const Results after = results();

        // The first text that is not a number, in the order the run reads them.
        QString bad;
        bool anyBad = false;
        for (const QString* text :
             {&inputs.capacity, &inputs.speed, &inputs.density, &inputs.surcharge}) {
            if (!parses(*text)) {
                bad = *text;
                anyBad = true;
                break;
            }
        }
        if (anyBad) {
            if (boxes.size() != 1)
                return QStringLiteral(
                           "the field text %1 is not a number, yet the run showed no box")
                    .arg(shown(bad));
            if (boxes.first().text != conversionBoxText(bad))
                return QStringLiteral("the box says %1, expected %2")
                    .arg(shown(boxes.first().text), shown(conversionBoxText(bad)));
            if (!(after == before))
                return QStringLiteral("a run that failed on its input changed the results");
            ++outcomes_[QStringLiteral("not a number")];
            return {};
        }
        if (boxes.size() == 1) {
            if (!arithmeticBoxTexts().contains(boxes.first().text))
                return QStringLiteral("unknown message in the box: %1")
                    .arg(shown(boxes.first().text));
            if (after.volume != before.volume)
                return QStringLiteral("a failed run changed the volume from %1 to %2")
                    .arg(before.volume, after.volume);
            ++outcomes_[boxes.first().text];
            return {};
        }
        if (after.width == QLatin1String("0000"))
            return QStringLiteral("a run that went through left the width at \"0000\"");
        ++outcomes_[QStringLiteral("sized")];
        return {};
    }

    static QString judgeQuietAction(const Results& before, const QList<RecordedBox>& boxes) {
        if (!boxes.isEmpty())
            return QStringLiteral("an action other than Calc showed the box %1")
                .arg(shown(boxes.first().text));
        const Results after = results();
        if (!(after == before))
            return QStringLiteral(
                       "an action other than Calc changed the results from %1/%2 to %3/%4")
                .arg(before.width, before.volume, after.width, after.volume);
        return {};
    }

    // What must hold between any two actions.
    static QString checkWindows() {
        if (QApplication::activeModalWidget() != nullptr)
            return QStringLiteral("a modal window is still up: %1")
                .arg(QApplication::activeModalWidget()->objectName());
        if (!Form1->isVisible() || Form2->isVisible() || Form3->isVisible())
            return QStringLiteral("wrong windows shown");

        const Results now = results();
        if (!kWidthTexts.contains(now.width))
            return QStringLiteral("the width label reads %1").arg(shown(now.width));
        if (now.drawingWidth != now.width)
            return QStringLiteral("the drawing's width %1 differs from the result %2")
                .arg(shown(now.drawingWidth), shown(now.width));
        static const QRegularExpression wholeNumber(QStringLiteral("^-?[0-9]+$"));
        if (!wholeNumber.match(now.volume).hasMatch())
            return QStringLiteral("the volume label reads %1").arg(shown(now.volume));

        const QString surcharge = control<QLineEdit>(Form1, "Edit4")->text();
        if (labelText("Label27") != surcharge)
            return QStringLiteral("the drawing's surcharge angle %1 differs from the field %2")
                .arg(shown(labelText("Label27")), shown(surcharge));
        const QString trough = labelText("Label22");
        if (!kTroughEntries.contains(trough))
            return QStringLiteral("the drawing's trough angle reads %1").arg(shown(trough));
        const QString listText = control<QComboBox>(Form1, "ComboBox1")->currentText();
        if (kTroughEntries.contains(listText) && trough != listText)
            return QStringLiteral("the trough list reads %1 but the drawing %2")
                .arg(listText, trough);
        if (beltsizer::formatGeneral(beltsizer::sizingState.troughAngle) != trough.toStdString())
            return QStringLiteral("the drawing's trough angle %1 is not the run's").arg(trough);

        QString problem = checkReference();
        if (problem.isEmpty())
            problem = checkGalleryIndex();
        return problem;
    }

    // When the page list names a page exactly, that page lies on top of the others.
    static QString checkReference() {
        QWidget* client = control(Form2, "client");
        QString top;
        for (QObject* child : client->children()) {
            static const QRegularExpression page(QStringLiteral("^Image[1-6]$"));
            if (child->isWidgetType() && page.match(child->objectName()).hasMatch())
                top = child->objectName();
        }
        const QString listText = control<QComboBox>(Form2, "ComboBox1")->currentText();
        static const QRegularExpression entry(QStringLiteral("^Page ([1-6])$"));
        const QRegularExpressionMatch match = entry.match(listText);
        if (match.hasMatch() && top != QStringLiteral("Image") + match.captured(1))
            return QStringLiteral("the page list reads %1 but %2 is on top").arg(listText, top);
        return {};
    }

    // The index holds "0" to "10"; from 1 on, its picture is on top of the viewing area
    // and the header carries its captions.
    static QString checkGalleryIndex() {
        const QString index = control<QLineEdit>(Form3, "Edit1")->text();
        bool number = false;
        const int k = index.toInt(&number);
        if (!number || k < 0 || k > 10 || QString::number(k) != index)
            return QStringLiteral("the gallery index reads %1").arg(shown(index));
        if (k == 0)
            return {};
        const PortfolioEntry& entry = Form3->entries().at(static_cast<std::size_t>(k - 1));
        QWidget* client = control(Form3, "client");
        const QRect viewingArea(TForm3::kViewingAreaAt, TForm3::kViewingAreaSize);
        if (client->childAt(viewingArea.center()) != entry.picture)
            return QStringLiteral("index %1, but its picture is not on top").arg(k);
        const PortfolioCaption& caption = kPortfolioCaptions.at(static_cast<std::size_t>(k - 1));
        if (control<beltsizer::UnicodeLabel>(Form3, "TntLabel1")->text() !=
                QString::fromUtf8(caption.title) ||
            control<beltsizer::UnicodeLabel>(Form3, "TntLabel3")->text() !=
                QString::fromUtf8(caption.subtitle))
            return QStringLiteral("index %1, but the header names another picture").arg(k);
        return {};
    }

    quint64 seed_;
    Dice dice_;
    int action_ = 0;
    QString problem_;
    std::deque<QString> log_;
    QMap<QString, int> outcomes_;
};

// A fresh window set and sizing record, as the program has them right after start-up.
void restartWindows() {
    for (QWidget* window : {static_cast<QWidget*>(Form2), static_cast<QWidget*>(Form3),
                            static_cast<QWidget*>(Form1)}) {
        if (window != nullptr)
            window->hide();
    }
    delete Form2;
    delete Form3;
    delete Form1;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    beltsizer::sizingState = {};
    beltsizer::createWindows();
    Form1->show();
}

} // namespace

namespace {

// The offscreen platform says, for every window shown, that it cannot raise it or pass
// on size hints; thousands of those would drown the test's own output.
QtMessageHandler toolkitHandler = nullptr;
void quietPlatformHandler(QtMsgType type, const QMessageLogContext& context,
                          const QString& message) {
    if (type == QtWarningMsg && message.startsWith(QLatin1String("This plugin does not support")))
        return;
    toolkitHandler(type, context, message);
}

} // namespace

class Test_monkey : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { toolkitHandler = qInstallMessageHandler(quietPlatformHandler); }
    void cleanupTestCase() { qInstallMessageHandler(toolkitHandler); }

    void randomActions_data() {
        QTest::addColumn<quint64>("seed");
        for (quint64 seed : {20130410ULL, 7ULL, 4932ULL, 1400650ULL})
            QTest::addRow("seed %llu", static_cast<unsigned long long>(seed)) << seed;
    }

    void randomActions() {
        QFETCH(quint64, seed);
        restartWindows();
        QVERIFY(QTest::qWaitForWindowExposed(Form1));
        Monkey monkey(seed);
        const QString problem = monkey.run(kActionsPerSeed);
        watcher().takeBoxes();
        if (!problem.isEmpty())
            QFAIL(qPrintable(problem));
        QStringList outcomes;
        for (auto it = monkey.outcomes().begin(); it != monkey.outcomes().end(); ++it)
            outcomes << QStringLiteral("%1 x%2").arg(it.key()).arg(it.value());
        qInfo("seed %llu, %d actions; runs: %s", static_cast<unsigned long long>(seed),
              kActionsPerSeed, qPrintable(outcomes.join(QStringLiteral(", "))));
        // The actions reached runs that size a belt and runs that fail on their input.
        QVERIFY(monkey.outcomes().value(QStringLiteral("sized")) > 0);
        QVERIFY(monkey.outcomes().value(QStringLiteral("not a number")) > 0);
    }
};

BELTSIZER_TEST_MAIN(Test_monkey)
#include "test_monkey.moc"
