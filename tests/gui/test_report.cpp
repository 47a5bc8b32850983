// SPDX-License-Identifier: GPL-3.0-or-later
// The sizing report: the PDF's text (read back with pdftotext), its drawing, its fonts and
// paper, writing failures, the main window's report actions, the print module and the
// About window.
#include "capacity/capacitytext.h"
#include "cli/drive_report.h"
#include "conveyor/materialchoice.h"
#include "drive/iso_capacity.h"
#include "drive/sizing_figures.h"
#include "driveview/drivetext.h"
#include "driveview/drivewindow.h"
#include "engine/capacity_table.h"
#include "report/printloader.h"
#include "report/reportactions.h"
#include "report/reportpage.h"
#include "report/reportwriter.h"
#include "testsupport.h"
#include "windows/Unit1.h"
#include "windows/aboutbox.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <iterator>
#include <optional>
#include <sstream>
#include <sys/resource.h>
#include <sys/stat.h>
#include <utility>

using beltsizer::testing::control;
using beltsizer::testing::watcher;

namespace {

// The text of a PDF as pdftotext lays it out; `extra` crops or sets other options.
QString pdfText(const QString& path, const QStringList& extra = {}) {
    // The final "-" sends the text to standard output, so nothing is written beside the PDF.
    // `extra` goes between -layout and the path, where pdftotext takes its options.
    QProcess process;
    process.start(QStringLiteral("pdftotext"),
                  QStringList{QStringLiteral("-layout")} + extra + QStringList{path, "-"});
    // A failed run comes back as text, not as an error: a caller looking for words in the page
    // then fails its check and prints the reason in its message.
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") +
               QString::fromLocal8Bit(process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A word of a PDF's text with its box (points), as pdftotext -bbox gives them.
struct PdfWord {
    // The origin is the page's top left with y growing downwards, so top() is yMin and a word
    // further down the page has the larger top().
    QRectF box;
    QString text;
};

// The word's text is taken as it stands in the HTML, without decoding entities, and its page is
// not kept: the words of a longer PDF come in one list. Output without words gives an empty list.
QList<PdfWord> pdfWords(const QString& path) {
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), path, "-"});
    process.waitForFinished(30000);
    const QString html = QString::fromUtf8(process.readAllStandardOutput());
    // The captures are xMin, yMin, xMax, yMax and the text, in that order. The expression is
    // static, so it is compiled once for the several calls a test may make.
    static const QRegularExpression word(QString::fromLatin1(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    QList<PdfWord> words;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        const QPointF topLeft(m.captured(1).toDouble(), m.captured(2).toDouble());
        const QPointF bottomRight(m.captured(3).toDouble(), m.captured(4).toDouble());
        words.append({QRectF(topLeft, bottomRight), m.captured(5)});
    }
    return words;
}

// Puts an empty "plain.txt" into the folder: a path through it, as if it were a folder,
// cannot be written.
bool makePlainFile(const QTemporaryDir& folder) {
    // Opening for writing creates the file, and the destructor closes it on return. Callers check
    // the result, as their unwritable path depends on this file being there.
    QFile plain(folder.filePath(QStringLiteral("plain.txt")));
    return plain.open(QIODevice::WriteOnly);
}

// Runs pdfinfo or pdffonts with the path as the one argument and returns standard output. The exit
// status is not looked at, and a tool that cannot start gives an empty string, so the caller
// judges by the text.
QString toolOutput(const QString& tool, const QString& path) {
    QProcess process;
    process.start(tool, {path});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Starts from the start-up data and replaces three values. Bulk density and belt speed keep their
// start-up 1.25 t/m³ and 1 m/s, on which the figures expected below rest: 200 t/h is 200 / 1.25 =
// 160 m³/h.
beltsizer::SizingInputs inputs(double capacity, double trough = 35, double surcharge = 20) {
    beltsizer::SizingInputs in = beltsizer::startupInputs();
    in.requiredCapacity = capacity;
    in.troughAngle = trough;
    in.surchargeAngle = surcharge;
    return in;
}

// The report of a run on these inputs whose volume label showed `volume`.
beltsizer::ReportData reportOf(const beltsizer::SizingInputs& in, const QString& volume) {
    // There is no window here to fill the volume label, so its text is set by hand. This must come
    // before makeReportData, which is given the finished run.
    beltsizer::SizingRun run = beltsizer::sizingRunOf(in);
    run.volumeText = volume.toStdString();
    return beltsizer::makeReportData(run);
}

// A line of words as it stands in the laid-out text: each word literal, any run of blanks
// between them.
QRegularExpression words(const QString& line) {
    // Skipping empty parts matters for lines joined from fields: a missing unit or mark leaves two
    // blanks or a trailing one, which would otherwise ask for blanks the page does not have.
    QStringList parts = line.split(QLatin1Char(' '), Qt::SkipEmptyParts);
    // Units and labels hold characters such as "/", "(" and ".", which must stand for themselves
    // in the expression.
    for (QString& part : parts)
        part = QRegularExpression::escape(part);
    return QRegularExpression(parts.join(QStringLiteral("\\s+")));
}

// Spaces between the words of a line may be any run of blanks in the laid-out text.
QRegularExpression row(const QString& pattern) {
    // Unlike words(), the rest of the pattern stays a regular expression, so callers can write
    // \\d+ for a figure they do not fix. Brackets meant literally have to be escaped by the
    // caller. \\s+ also matches a line break.
    QString spaced = pattern;
    spaced.replace(QLatin1Char(' '), QStringLiteral("\\s+"));
    return QRegularExpression(spaced);
}

// Hidden entries and folders are included so that a temporary file left by a failed write shows
// up. The list comes in QDir's default order, by name, which lets callers compare it with a fixed
// list.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden);
}

// Looked up in Form1 at each call, so the main window must exist before a test asks for it.
beltsizer::ReportActions* actions() {
    return control<beltsizer::ReportActions>(Form1, QStringLiteral("reportActions"));
}

QAction* action(const char* name) {
    return control<QAction>(Form1, QString::fromLatin1(name));
}

// Puts the shared main window back to known fields. Tests that type into Form1 call it first, and
// several call it again at the end, because the window lives on from one test to the next.
void typeStartupValues() {
    beltsizer::testing::typeStartupFields(Form1);
    control<QComboBox>(Form1, "ComboBox1")->setCurrentIndex(3); // 35
}

} // namespace

// Qt Test runs the slots in the order they are declared, and they share Form1 and dir_. The order
// counts twice: the print module's test must come before the other test that prints, and the last
// test leaves a drive window behind that would add a drive to later reports.
class TestReport : public QObject {
    Q_OBJECT

private:
    // Holds the PDFs written through write() and is removed with the test object, unless
    // initTestCase turns that off. A second write under the same name replaces the first.
    QTemporaryDir dir_;

    // Returns the path so that a call can stand directly inside pdfText() or pdfWords(). A
    // ReportWriteError is not caught here, so the tests of failing writes call writeReportPdf
    // themselves.
    QString write(const beltsizer::ReportData& data, const QString& name) {
        const QString path = dir_.filePath(name);
        beltsizer::writeReportPdf(path, data);
        return path;
    }

private slots:
    // Qt Test calls this once, before the first test. It asks whether the variable is set at all,
    // so its value does not matter.
    void initTestCase() {
        // BELTSIZER_KEEP_REPORTS=1 keeps the PDFs written, to look at them.
        if (qEnvironmentVariableIsSet("BELTSIZER_KEEP_REPORTS")) {
            // The flag also tells the About test, through autoRemove(), to save a picture of its
            // window into the same folder.
            dir_.setAutoRemove(false);
            qInfo("reports kept in %s", qPrintable(dir_.path()));
        }
    }

    // `results` holds patterns for row(). At 200 t/h the 650 mm belt carries 195.69 t/h, just too
    // little, so 800 mm with 307.66 t/h is selected and its fill is 200 / 307.66 = 65 %.
    void pdfHoldsInputsResultsAndEveryWidth_data() {
        QTest::addColumn<double>("capacity");
        QTest::addColumn<bool>("withMaterial");
        QTest::addColumn<QString>("width");
        QTest::addColumn<QStringList>("results");
        // Capacities of the nine widths at the start-up data (trough 35°), narrowest first.
        QTest::newRow("800 mm")
            << 200.0 << true << "800"
            << QStringList{"Volume flow 160 m³/h", "Capacity at 800 mm 307.66 t/h",
                           "Fill at 800 mm 65 %",
                           "800 683.69 307.66 65 \\d+\\.\\d\\d [-+]?\\d+\\.\\d ◀ selected"};
        // 5000 t/h is more than the 2109.58 t/h of the widest belt, so no width is selected and
        // the report shows "----". This row also goes without a material, which checks that none
        // is named.
        QTest::newRow("no width") << 5000.0 << false << "----"
                                  << QStringList{"Volume flow 4000 m³/h",
                                                 "No standard width from 500 to 2000 mm"};
    }
    // Writes one report per row and looks in its text for the inputs, the results, the nine table
    // lines in order and the notes on the model. The page's text goes into the failure messages,
    // since a bare false would not show what was printed instead.
    void pdfHoldsInputsResultsAndEveryWidth() {
        QFETCH(double, capacity);
        QFETCH(bool, withMaterial);
        QFETCH(QString, width);
        QFETCH(QStringList, results);
        // The volume text is worked out here from the start-up density, as the window's label
        // would show it: 200 / 1.25 gives "160" and 5000 / 1.25 gives "4000".
        beltsizer::ReportData data =
            reportOf(inputs(capacity), QString::number(qRound(capacity / 1.25)));
        if (withMaterial)
            data.material = beltsizer::MaterialNote{QStringLiteral("Coal, bituminous"),
                                                    QStringLiteral("0.72 – 0.88 t/m³")};
        // The width in the name keeps the two rows' PDFs apart when the reports are kept.
        const QString text = pdfText(write(data, QStringLiteral("run-%1.pdf").arg(width)));

        // Each entry is label, value and unit as they stand side by side on the page. The values
        // other than the required capacity are those inputs() leaves or sets by default.
        const QStringList inputLines{"Bulk density 1.25 t/m³", "Surcharge angle 20 °",
                                     "Required capacity " + QString::number(capacity) + " t/h",
                                     "Belt speed 1 m/s", "Trough angle 35 °"};
        for (const QString& input : inputLines)
            QVERIFY2(text.contains(row(input)), qPrintable(input + "\n" + text));
        QVERIFY2(text.contains(row("Belt width " + width + " mm")), qPrintable(text));
        for (const QString& result : results)
            QVERIFY2(text.contains(row(result)), qPrintable(result + "\n" + text));
        // Compared both ways: the material must be there with its range when one was given, and
        // absent otherwise.
        QCOMPARE(text.contains(QStringLiteral("Coal, bituminous (0.72 – 0.88 t/m³)")),
                 withMaterial);

        // These do not depend on the required capacity, so one list serves both rows. They fit
        // cross-section × speed × density × 3600: at 800 mm the table's 683.69 cm² gives 0.068369
        // × 1 × 1.25 × 3600 = 307.66 t/h.
        const QList<std::pair<int, QString>> capacities{
            {500, "108.89"},   {650, "195.69"},   {800, "307.66"},
            {1000, "496.11"},  {1200, "729.30"},  {1400, "1007.25"},
            {1600, "1329.95"}, {1800, "1697.39"}, {2000, "2109.58"}};
        // Beside each, its ISO 5048 capacity on the level (no drive).
        const auto iso = beltsizer::drive::isoCapacityTable({1, 1.25, 20, 35}, 0);
        // Starts below zero so that the first match passes the order check even if it lies at the
        // very start of the text.
        qsizetype previous = -1;
        for (const auto& [rowWidth, rowCapacity] : capacities) {
            // The width is copied into `w` because C++17 does not allow a lambda to capture a
            // structured binding directly.
            const auto isoRow = std::find_if(
                iso.begin(), iso.end(), [w = rowWidth](const auto& r) { return r.width == w; });
            // The pattern is a whole table line: width, cross-section, capacity, fill, ISO 5048
            // capacity and a last signed figure with one decimal. The leading \\b stops 800 from
            // matching the end of 1800, which would find the wrong line and upset the order check.
            const QRegularExpression line =
                row(QStringLiteral("\\b%1 \\d+\\.\\d\\d %2 \\d+ %3 [-+]?\\d+\\.\\d\\b")
                        .arg(rowWidth)
                        .arg(rowCapacity, QString::number(*isoRow->capacity, 'f', 2)));
            const QRegularExpressionMatch match = line.match(text);
            QVERIFY2(match.hasMatch(), qPrintable(QString::number(rowWidth) + "\n" + text));
            QVERIFY2(match.capturedStart() > previous, "the widths are listed narrowest first");
            previous = match.capturedStart();
        }
        // The mark must stand on one line of the table, or on none when no width was found.
        QCOMPARE(text.count(QStringLiteral("◀ selected")), width == "----" ? 0 : 1);
        // The sentence may wrap on the page, so line breaks are first turned into single blanks.
        QVERIFY2(
            text.simplified().contains("ISO 5048 capacity on the level (no drive profile set)."),
            qPrintable(text));

        // The model and the sources of the material data.
        for (const char* words : {"circular-arc surcharge", "strictly greater than", "3.14 / 180",
                                  "first sizing", "Rulmeca catalogue", "FH Merseburg", "CEMA"})
            QVERIFY2(text.contains(row(QString::fromUtf8(words))), words);
    }

    // With a drive, a second page: the inputs with defaults and estimates marked, every
    // figure of the results, the diagram's marks, the warnings and the sources; the first
    // page's ISO 5048 column is at the profile's incline, and a report without a drive
    // keeps one page.
    void drivePage_data() {
        // `warnings` holds a telling piece of each sentence expected, not the whole sentence. Its
        // length also counts, as drivePage() compares the number of warnings.
        QTest::addColumn<double>("length");
        QTest::addColumn<double>("lift");
        QTest::addColumn<double>("friction"); // 0: the default
        QTest::addColumn<QStringList>("warnings");
        // 200 m is above the 80 m limit and there is no lift, so no warning is expected.
        QTest::newRow("level") << 200.0 << 0.0 << 0.0 << QStringList{};
        // A fall of 40 m over 400 m with a low friction factor makes the load drive the belt, so
        // the drive has to brake.
        QTest::newRow("downhill, braking")
            << 400.0 << -40.0 << 0.012 << QStringList{"Regenerative: the drive brakes"};
        // A lift of 25 m over 60 m is an incline of more than 20°, the surcharge angle in use, and
        // 60 m is below 80 m: two warnings at once.
        QTest::newRow("short and steep")
            << 60.0 << 25.0 << 0.0 << QStringList{"steeper than the surcharge angle", "Below 80 m"};
    }
    // Writes the same run twice, without and with the drive. The first PDF shows that the second
    // page comes from the drive alone; the second is then read page by page against the computed
    // result.
    void drivePage() {
        QFETCH(double, length);
        QFETCH(double, lift);
        QFETCH(double, friction);
        QFETCH(QStringList, warnings);
        // At 200 t/h the selected width is 800 mm, which the first page's table line below spells
        // out.
        beltsizer::ReportData data = reportOf(inputs(200), "160");
        // The drive takes over the run's inputs and its selected width. The tests then set the
        // profile on top, as a user does in the drive window.
        beltsizer::drive::DriveInputs in =
            beltsizer::drive::driveInputsOf(data.run.inputs, data.run.table.selectedWidth);
        in.length = length;
        in.lift = lift;
        // A 0 in the row leaves the factor that driveInputsOf set, so the page has to show it as
        // the default it is.
        if (friction > 0)
            in.frictionFactor = friction;
        // The outcome is a variant that may hold something other than a result, so the check must
        // come before the std::get further down.
        const auto outcome = beltsizer::drive::computeDrive(in);
        QVERIFY(std::holds_alternative<beltsizer::drive::DriveResult>(outcome));
        // Has to be written before data.drive is set, because both PDFs come from the same object.
        const QString without = write(data, QStringLiteral("no-drive.pdf"));
        data.drive = std::get<beltsizer::drive::DriveResult>(outcome);
        const QString with = write(data, QStringLiteral("drive.pdf"));

        // The line break after the number ends the match there: without it "Pages: 1" would also
        // accept 10 pages or more.
        QVERIFY(toolOutput("pdfinfo", without).contains(row("Pages: 1\\n")));
        QVERIFY(toolOutput("pdfinfo", with).contains(row("Pages: 2\\n")));
        // The selected width's ISO figure on page 1 is the drive's own.
        const QString first = pdfText(with, {"-f", "1", "-l", "1"});
        const beltsizer::drive::DriveResult& drive = *data.drive;
        // The ISO capacity is optional. Where the drive has none, the line shows a dash in both
        // ISO columns; otherwise the capacity is given with two decimals and followed by a signed
        // figure.
        const QString isoCell = drive.iso.capacity ? QString::number(*drive.iso.capacity, 'f', 2) +
                                                         QStringLiteral(" [-+]?\\d+\\.\\d")
                                                   : QStringLiteral("– –");
        QVERIFY2(first.contains(row("800 683.69 307.66 65 " + isoCell + " ◀ selected")),
                 qPrintable(first));
        // The incline is rounded to one decimal here just as the sentence on the page has it, so
        // an incline of 5.71° would be sought as "5.7°".
        QVERIFY2(first.simplified().contains(
                     QStringLiteral("ISO 5048 capacity at the drive profile's incline of %1°.")
                         .arg(drive.inclination, 0, 'f', 1)),
                 qPrintable(first));

        // `page` keeps the line breaks and columns, for figures beside their labels. `flowing` has
        // single blanks in their place, for sentences that may wrap.
        const QString page = pdfText(with, {"-f", "2", "-l", "2"});
        const QString flowing = page.simplified();
        QVERIFY2(page.contains(row("Drive and belt tension")), qPrintable(page));
        const beltsizer::drive::DriveResult& r = *data.drive;
        // r.used holds the inputs the figures were computed with, so the page is checked against
        // those and not against what the test filled in.
        for (const beltsizer::DriveInputText& input : beltsizer::driveInputTexts(r.used)) {
            // Unit and mark may be empty. words() drops the blanks they would leave.
            const QString line =
                QStringList{input.label, input.value, input.unit, input.mark()}.join(' ');
            QVERIFY2(page.contains(words(line)), qPrintable(line + "\n" + page));
        }
        // Tells figures from words. Signs, digits, blanks, points and commas pass, so "20 000"
        // counts as a figure, while a value with a letter or a dash longer than "-" does not.
        static const QRegularExpression number(QStringLiteral("^[-+0-9 .,]+$"));
        for (const beltsizer::DriveResultText& result : beltsizer::driveResultTexts(r)) {
            // A figure stands beside its quantity; a value in words may take a line of its own.
            if (number.match(result.value).hasMatch()) {
                const QString line =
                    QStringList{result.quantity, result.value, result.unit}.join(' ');
                QVERIFY2(page.contains(words(line)), qPrintable(line + "\n" + page));
            } else {
                // Quantity and value are sought separately because other text may come between
                // them once the value has a line to itself.
                QVERIFY2(flowing.contains(result.quantity), qPrintable(result.quantity));
                QVERIFY2(flowing.contains(result.value), qPrintable(result.value));
            }
        }
        // The diagram marks its tensions without decimals, in the form "T1 = 1234 N".
        for (const auto& [name, tension] :
             {std::pair{"T1", r.t1}, std::pair{"T2", r.t2}, std::pair{"T3", r.t3}})
            QVERIFY2(page.contains(words(
                         QStringLiteral("%1 = %2 N").arg(name, beltsizer::driveFixed(tension, 0)))),
                     name);
        for (const char* limit : {"return-run sag minimum", "carrying-run sag minimum"})
            QVERIFY2(flowing.contains(limit), limit);
        // The equal count catches a warning the row does not expect. Then the full sentences must
        // be on the page, and the row's pieces show that they are the right ones.
        const QStringList sentences = beltsizer::driveWarningTexts(r);
        QCOMPARE(sentences.size(), warnings.size());
        for (const QString& sentence : sentences)
            QVERIFY2(flowing.contains(sentence), qPrintable(sentence + "\n" + flowing));
        for (const QString& warning : warnings)
            QVERIFY2(flowing.contains(warning), qPrintable(warning));
        // \\S stands for the single sign between the heading and "None.", which the test leaves
        // open.
        if (warnings.isEmpty())
            QVERIFY(page.contains(row("Warnings \\S None\\.")));
        for (const char* source : {"ISO 5048:1989", "DIN 22101:2011", "IEC 60072-1"})
            QVERIFY2(flowing.contains(source), source);
    }

    // "----" comes with what the widest belt carries and the speed that would carry the
    // load, in the words the capacity view uses.
    void noWidthSaysWhatTheWidestCarries() {
        // 5000 t/h is beyond the nine standard widths, whose largest capacity is 2109.58 t/h.
        const beltsizer::ReportData data = reportOf(inputs(5000), "4000");
        // The result's column alone (the right half of the page's top), so the inputs beside
        // it do not come between its lines.
        const QString flowing = pdfText(write(data, QStringLiteral("no-width.pdf")),
                                        {"-x", "300", "-y", "0", "-W", "300", "-H", "300"})
                                    .simplified();
        // The expected words come from the function for the capacity view, so the two texts cannot
        // drift apart unnoticed.
        const QString meaning = beltsizer::widthMeaning(data.run.inputs, data.run.table);
        // The sentence is cut to start at "the widest". Its speed follows from 5000 / 2109.58 =
        // 2.3701: at 2.37 m/s the widest belt carries 4999.70 t/h, a little short, so the speed
        // named is 2.38 m/s.
        const QString widest = meaning.mid(meaning.indexOf(QStringLiteral("the widest")));
        QVERIFY2(widest.contains("would carry it at a belt speed of 2.38 m/s"), qPrintable(widest));
        QVERIFY2(flowing.contains(widest), qPrintable(widest + "\n" + flowing));
    }

    // Figures far beyond the usual (a fill of thousands of per cent, capacities of hundreds
    // of thousands of t/h) widen their columns instead of running into the one before: the
    // row reads as its figures, each apart from the next.
    void tableColumnsStayApart_data() {
        // `line` is the start of one table line: width, cross-section, capacity and fill in per
        // cent.
        QTest::addColumn<double>("capacity");
        QTest::addColumn<double>("density");
        QTest::addColumn<QStringList>("line");
        // The fill is the required capacity over the line's own: 200 / 108.89 gives 184 %, and in
        // the next row 100000 / 108.89 gives 91834 %.
        QTest::newRow("usual") << 200.0 << 1.25 << QStringList{"500", "241.98", "108.89", "184"};
        QTest::newRow("fill of 91834 %")
            << 100000.0 << 1.25 << QStringList{"500", "241.98", "108.89", "91834"};
        QTest::newRow("fill of millions")
            << 5e9 << 250.0 << QStringList{"650", "434.87", "39137.97", "12775319"};
    }
    // Reads the words with their boxes, since the text alone would not show how near two columns
    // come. Inside this test `words` and `row` are lists and hide the helper functions of the same
    // names.
    void tableColumnsStayApart() {
        QFETCH(double, capacity);
        QFETCH(double, density);
        QFETCH(QStringList, line);
        beltsizer::SizingInputs in = inputs(capacity);
        // inputs() leaves the density at its start-up value, so the row's density is set
        // afterwards.
        in.density = density;
        const beltsizer::ReportData data = reportOf(in, QString::number(capacity / density));
        const QList<PdfWord> words = pdfWords(write(data, QStringLiteral("columns.pdf")));
        // The row is the line of its cross-section, which no other line shows.
        const auto area = std::find_if(words.begin(), words.end(),
                                       [&](const PdfWord& w) { return w.text == line[1]; });
        QVERIFY2(area != words.end(), qPrintable(line[1]));
        // Words belong to the line if their tops differ by less than a point from that of the
        // cross-section. The limit of 150 points to its right leaves out what stands further
        // along, while the width to its left has no limit.
        QList<PdfWord> row;
        for (const PdfWord& w : words)
            if (std::abs(w.box.top() - area->box.top()) < 1 &&
                w.box.left() < area->box.left() + 150)
                row.append(w);
        // pdftotext's order need not run from left to right, and the comparisons below depend on
        // it.
        std::sort(row.begin(), row.end(),
                  [](const PdfWord& a, const PdfWord& b) { return a.box.left() < b.box.left(); });
        QStringList texts;
        for (const PdfWord& w : row)
            texts.append(w.text);
        // Words after the fill, such as the ISO columns, may be in the list too and are cut off.
        // Two figures that touch would be read as a single word and already fail here.
        QCOMPARE(texts.mid(0, line.size()), line);
        // Neighbours that are still separate words must be at least 2 points apart.
        for (qsizetype i = 1; i < line.size(); ++i)
            QVERIFY2(row[i].box.left() - row[i - 1].box.right() >= 2,
                     qPrintable(row[i - 1].text + " runs into " + row[i].text));
    }

    // The drawing carries the run's width and angles, at the places of the main window's
    // labels.
    void drawingCarriesTheRunsValues_data() {
        // With a trough angle of 45° and a surcharge of 17.5° the 650 mm belt carries the 200 t/h
        // that it just misses at 35° and 20°. So the selected width is 650 mm here, not 800 mm.
        QTest::addColumn<double>("capacity");
        QTest::addColumn<QString>("width");
        QTest::newRow("650 mm") << 200.0 << "650";
        QTest::newRow("no width") << 5000.0 << "----";
    }
    // Crops the PDF's text to the rectangle of the drawing and looks for the values there, so the
    // same figures in the list of inputs cannot stand in for them.
    void drawingCarriesTheRunsValues() {
        QFETCH(double, capacity);
        QFETCH(QString, width);
        const beltsizer::ReportData data =
            reportOf(inputs(capacity, 45, 17.5), QStringLiteral("160"));
        const QString path = write(data, QStringLiteral("drawing.pdf"));

        // Where the drawing lies on the page, in points.
        QImage scratch(10, 10, QImage::Format_RGB32);
        // The picture is thrown away: the report is painted once more just for the rectangle
        // paintReport returns. Hence the tiny image.
        QPainter painter(&scratch);
        // The size is A4 in points, the paper of the PDF. With another size the rectangle would
        // not fit the page that is read.
        const QRectF box = beltsizer::paintReport(painter, QSizeF(595.276, 841.89), data);
        painter.end();
        // At 72 dots per inch one pixel of the crop is one point, so the rectangle can be used as
        // it is. pdftotext takes whole numbers, hence the corner is rounded down and the size up.
        const QString inside = pdfText(path, {"-r", "72", "-x", QString::number(qFloor(box.left())),
                                              "-y", QString::number(qFloor(box.top())), "-W",
                                              QString::number(qCeil(box.width())), "-H",
                                              QString::number(qCeil(box.height()))});
        for (const QString& label :
             {QStringLiteral("Surcharge angle"), QStringLiteral("17.5"), QStringLiteral("45"),
              QStringLiteral("Trough Angle"), width + QStringLiteral(" mm")})
            QVERIFY2(inside.contains(row(label)), qPrintable(label + "\n" + inside));
        // A word from the list of inputs must be missing, which shows that the crop really left
        // out the rest of the page.
        QVERIFY2(!inside.contains(QStringLiteral("Bulk density")), qPrintable(inside));
    }

    // Each value lies at its own label's place: the surcharge angle where the main window
    // shows it (beside "Surcharge angle"), the trough angle on the trough, the width beside
    // "mm". The places are found from the words "Surcharge" and "Trough", whose labels fix
    // the drawing's scale and origin on the page.
    void drawingValuesLieAtTheirLabels_data() {
        // The surcharge angle is the smaller of the two in the first row and the larger in the
        // second, so values tied to the wrong label show up whichever way round they are.
        QTest::addColumn<double>("surcharge");
        QTest::addColumn<double>("trough");
        QTest::newRow("17.5 on 45") << 17.5 << 45.0;
        QTest::newRow("30 on 20") << 30.0 << 20.0;
    }
    // Two fixed words give scale and origin, with which each value's place on the page is turned
    // back into the drawing's own coordinates. The label nearest to that place must be the one
    // meant for the value.
    void drawingValuesLieAtTheirLabels() {
        QFETCH(double, surcharge);
        QFETCH(double, trough);
        const beltsizer::ReportData data =
            reportOf(inputs(200, trough, surcharge), QStringLiteral("160"));
        const QString path = write(data, QStringLiteral("places.pdf"));
        QImage scratch(10, 10, QImage::Format_RGB32);
        QPainter painter(&scratch);
        const QRectF box = beltsizer::paintReport(painter, QSizeF(595.276, 841.89), data);
        painter.end();

        // "Surcharge" and "Trough" also stand in the list of inputs, so words outside the drawing
        // have to go before the search.
        QList<PdfWord> inside;
        for (const PdfWord& word : pdfWords(path))
            if (box.contains(word.box.topLeft()))
                inside.append(word);
        // Finds a whole word, exactly as written, and gives its top left corner. The empty result
        // lets the caller say which text is missing.
        const auto wordOf = [&inside](const QString& text) -> std::optional<QPointF> {
            for (const PdfWord& word : inside)
                if (word.text == text)
                    return word.box.topLeft();
            return std::nullopt;
        };
        // An unknown name would give the origin, so the names used below must be in
        // kDrawingLabels.
        const auto placeOf = [](const char* name) {
            for (const beltsizer::DrawingLabel& label : beltsizer::kDrawingLabels)
                if (qstrcmp(label.name, name) == 0)
                    return QPointF(label.x, label.y);
            return QPointF();
        };
        const auto top = wordOf(QStringLiteral("Surcharge"));
        const auto bottom = wordOf(QStringLiteral("Trough"));
        QVERIFY(top && bottom);
        // One scale serves both directions. If the two labels lie 100 units apart in the drawing
        // and the words 80 points apart on the page, it is 0.8.
        const double scale =
            (bottom->y() - top->y()) / (placeOf("Label28") - placeOf("Label17")).y();
        QVERIFY(scale > 0);
        // Solves place on page = origin + place in drawing × scale for the origin, using the upper
        // word.
        const QPointF origin = *top - placeOf("Label17") * scale;

        const QString surchargeText = QString::number(surcharge);
        const QString troughText = QString::number(trough);
        // The texts are written as the page has them: QString::number turns 45.0 into "45" and
        // 17.5 into "17.5".
        const std::pair<QString, const char*> values[] = {{surchargeText, "Label27"},
                                                          {troughText, "Label22"},
                                                          {beltsizer::widthText(data), "Label21"}};
        for (const auto& [text, name] : values) {
            const auto found = wordOf(text);
            QVERIFY2(found, qPrintable(text));
            // The reverse of the step that gave the origin, from points on the page to the
            // drawing's units.
            const QPointF at = (*found - origin) / scale;
            const beltsizer::DrawingLabel* nearest = nullptr;
            // Takes the shortest straight distance. No tolerance is needed: a value may sit a
            // little off its label's corner as long as no other label is nearer.
            for (const beltsizer::DrawingLabel& label : beltsizer::kDrawingLabels) {
                if (nearest == nullptr || QLineF(at, QPointF(label.x, label.y)).length() <
                                              QLineF(at, QPointF(nearest->x, nearest->y)).length())
                    nearest = &label;
            }
            QVERIFY2(qstrcmp(nearest->name, name) == 0,
                     qPrintable(QStringLiteral("%1 lies at %2, %3, nearest to %4, not %5")
                                    .arg(text)
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(QLatin1String(nearest->name), QLatin1String(name))));
        }
    }

    // Keeps the report's table of label places in step with the window: moving a label in the form
    // without changing kDrawingLabels fails here.
    void drawingLabelsLieWhereTheMainWindowHasThem() {
        const auto* drawing = control<QWidget>(Form1, "Image2");
        for (const beltsizer::DrawingLabel& label : beltsizer::kDrawingLabels) {
            const auto* shown = control<QLabel>(Form1, label.name);
            QVERIFY2(shown != nullptr, label.name);
            // pos() is relative to the parent widget, so the difference gives the label's place
            // within the drawing.
            QCOMPARE(QPointF(shown->pos() - drawing->pos()), QPointF(label.x, label.y));
        }
    }

    void fontsAreEmbeddedAndPaperIsTheLocales() {
        const QString path = write(reportOf(inputs(200), "160"), "fonts.pdf");
        // pdffonts prints two heading lines before the fonts. More than two lines therefore means
        // that at least one font is listed.
        const QStringList lines = toolOutput("pdffonts", path).split('\n', Qt::SkipEmptyParts);
        QVERIFY2(lines.size() > 2, qPrintable(lines.join('\n')));
        for (const QString& line : lines.mid(2)) {
            // name, type (one or two words), encoding, emb, sub, uni, object, id
            const QStringList fields = line.split(' ', Qt::SkipEmptyParts);
            // Counted from the end because the type may be one word or two. The last five fields
            // are emb, sub, uni, object and id, so with 8 fields it is field 3 and with 9 field 4,
            // both times emb.
            QVERIFY2(fields.size() >= 7 && fields.at(fields.size() - 5) == "yes", qPrintable(line));
        }
        QVERIFY2(lines.join('\n').contains("Noto"), "the Persian captions' face is used");
        // The test runs in the C locale, whose paper is A4.
        QVERIFY(toolOutput("pdfinfo", path)
                    .contains(row("Page size: 595(\\.\\d+)? x 84[12](\\.\\d+)? pts")));
        // The sizes are whole millimetres, while Letter is 215.9 × 279.4 mm, so the match has to
        // allow for rounding.
        QCOMPARE(beltsizer::pageSizeForPaper(216, 279).id(), QPageSize::Letter);
        QCOMPARE(beltsizer::pageSizeForPaper(210, 297).id(), QPageSize::A4);
    }

    // Without Noto Naskh Arabic (an install without fonts-noto-core), another face sets
    // the Persian captions, and the page keeps its layout: every other word where it was,
    // each caption on its line and clear of the units before it. The stand-in is
    // fontconfig's own choice, or the bold display face Titr (fonts-farsiweb, a dependency).
    void persianCaptionsKeepTheLayoutWithoutTheirFace_data() {
        // `standIn` is the family name put into the fontconfig rules; `standInFace` is the name
        // pdffonts shows for it.
        QTest::addColumn<QString>("standIn");
        QTest::addColumn<QString>("standInFace");
        QTest::newRow("fontconfig's choice") << ""
                                             << "";
        QTest::newRow("Titr") << "Titr"
                              << "Titr-Bold";
    }
    // Runs the program twice, as fontconfig is configured per process: once as installed and once
    // with rules that hide the captions' face. The words of the two PDFs are then compared by
    // their places.
    void persianCaptionsKeepTheLayoutWithoutTheirFace() {
        QFETCH(QString, standIn);
        QFETCH(QString, standInFace);
        QTemporaryDir folder;
        const QString hiding = folder.filePath(QStringLiteral("fonts.conf"));
        QFile conf(hiding);
        QVERIFY(conf.open(QIODevice::WriteOnly));
        // The system's own rules are included first, so the fonts differ from a usual run in the
        // one rejected family and nothing else.
        QString rules = QStringLiteral(R"(<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig>
  <include>/etc/fonts/fonts.conf</include>
  <selectfont><rejectfont><pattern>
    <patelt name="family"><string>Noto Naskh Arabic</string></patelt>
  </pattern></rejectfont></selectfont>
)");
        if (!standIn.isEmpty())
            rules += QStringLiteral(R"(  <match target="pattern">
    <test name="family"><string>Noto Naskh Arabic</string></test>
    <edit name="family" mode="prepend" binding="strong"><string>%1</string></edit>
  </match>
)")
                         .arg(standIn);
        // The closing tag is added here because the optional rule has to stand inside the
        // fontconfig element.
        conf.write((rules + QStringLiteral("</fontconfig>\n")).toUtf8());
        // Closing flushes the rules to the disk before the program starts and reads them.
        conf.close();
        // Returns the path of the PDF, or an empty string if the program did not finish in a
        // minute with status 0.
        const auto report = [&](const QString& name, const QString& fontConfig) {
            QProcess program;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            // Without these variables the program has no display to use, nor a platform plugin
            // handed down from the test run.
            for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                environment.remove(QString::fromLatin1(variable));
            if (!fontConfig.isEmpty())
                environment.insert(QStringLiteral("FONTCONFIG_FILE"), fontConfig);
            program.setProcessEnvironment(environment);
            const QString path = folder.filePath(name);
            program.start(QStringLiteral(BELTSIZER_PROGRAM), {"--report", path});
            return program.waitForFinished(60000) && program.exitCode() == 0 ? path : QString();
        };
        const QString usual = report(QStringLiteral("usual.pdf"), QString());
        const QString fallback = report(QStringLiteral("fallback.pdf"), hiding);
        QVERIFY(!usual.isEmpty() && !fallback.isEmpty());
        const QString fonts = toolOutput("pdffonts", fallback);
        QVERIFY2(!fonts.contains(QStringLiteral("NotoNaskhArabic")), qPrintable(fonts));
        QVERIFY2(fonts.contains(standInFace), qPrintable(fonts));
        QVERIFY2(toolOutput("pdffonts", usual).contains(QStringLiteral("NotoNaskhArabic")),
                 "the captions' own face is installed where the tests run");

        // One letter of Arabic script is enough to make a word part of a caption.
        const auto persian = [](const PdfWord& w) {
            return std::any_of(w.text.begin(), w.text.end(),
                               [](QChar c) { return c.script() == QChar::Script_Arabic; });
        };
        // The words of one kind in page order (pdftotext's reading order may follow the
        // captions' sizes).
        const auto split = [&](const QList<PdfWord>& words, bool wanted) {
            QList<PdfWord> part;
            std::copy_if(words.begin(), words.end(), std::back_inserter(part),
                         [&](const PdfWord& w) { return persian(w) == wanted; });
            // The top is rounded to a tenth of a point before comparing, so words of one line sort
            // by their left edge: tops of 99.98 and 100.04 both become 1000. Unrounded, such a
            // hair's breadth would decide the order.
            std::sort(part.begin(), part.end(), [](const PdfWord& a, const PdfWord& b) {
                return std::pair(qRound(a.box.top() * 10), a.box.left()) <
                       std::pair(qRound(b.box.top() * 10), b.box.left());
            });
            return part;
        };
        const QList<PdfWord> usualWords = pdfWords(usual);
        const QList<PdfWord> fallbackWords = pdfWords(fallback);
        const QList<PdfWord> others = split(fallbackWords, false);
        const QList<PdfWord> usualOthers = split(usualWords, false);
        // The words are compared pair by pair below, so the two lists must have the same length.
        QCOMPARE(others.size(), usualOthers.size());
        for (qsizetype i = 0; i < others.size(); ++i) {
            QCOMPARE(others[i].text, usualOthers[i].text);
            // Far less than the eye can see, but enough to absorb rounding in the coordinates.
            QVERIFY2((others[i].box.topLeft() - usualOthers[i].box.topLeft()).manhattanLength() <
                         0.1,
                     qPrintable(others[i].text + " moved"));
        }

        const QList<PdfWord> captions = split(fallbackWords, true);
        const QList<PdfWord> usualCaptions = split(usualWords, true);
        QVERIFY(!captions.isEmpty() && !usualCaptions.isEmpty());
        // Compares the middles, because the top of a box changes with the face while the line
        // stays where it is.
        const auto onLineOf = [](const PdfWord& a, const PdfWord& b) {
            return std::abs(a.box.center().y() - b.box.center().y()) < 4;
        };
        // The rightmost edge the usual captions reach is taken as the margin. Both lists were
        // checked to hold something, so the iterator can be followed.
        const double rightEdge = std::max_element(usualCaptions.begin(), usualCaptions.end(),
                                                  [](const PdfWord& a, const PdfWord& b) {
                                                      return a.box.right() < b.box.right();
                                                  })
                                     ->box.right();
        for (const PdfWord& caption : captions) {
            QVERIFY2(std::any_of(usualCaptions.begin(), usualCaptions.end(),
                                 [&](const PdfWord& u) { return onLineOf(caption, u); }),
                     qPrintable(caption.text + " is off its line"));
            QVERIFY2(caption.box.right() <= rightEdge + 0.5,
                     qPrintable(caption.text + " runs past the margin"));
            // Another word on the caption's line must end at least 2 points before it or start
            // after it.
            for (const PdfWord& other : others)
                QVERIFY2(!onLineOf(caption, other) || other.box.right() + 2 <= caption.box.left() ||
                             other.box.left() >= caption.box.right(),
                         qPrintable(caption.text + " runs into " + other.text));
        }
    }

    // Two ways for a folder to be no folder: a regular file in its place, and nothing there at
    // all.
    void aFailedWriteLeavesNoFile_data() {
        QTest::addColumn<QString>("relativePath");
        QTest::newRow("under a regular file") << "plain.txt/report.pdf";
        QTest::newRow("missing folder") << "missing/report.pdf";
    }
    void aFailedWriteLeavesNoFile() {
        QFETCH(QString, relativePath);
        QTemporaryDir folder;
        QVERIFY(makePlainFile(folder));
        const QString path = folder.filePath(relativePath);
        // QFAIL returns from the test, so the last check is reached only after the expected error.
        try {
            beltsizer::writeReportPdf(path, reportOf(inputs(200), "160"));
            QFAIL("the report was written");
        } catch (const beltsizer::ReportWriteError& failure) {
            const QString message = QString::fromStdString(failure.what());
            QVERIFY2(message.startsWith("Cannot write the report '" + path + "': "),
                     qPrintable(message));
            // The fixed words around the path take 28 characters, 25 before it and 3 after it.
            // More than 30 beyond the path therefore means a reason of at least 3 characters.
            QVERIFY2(message.size() > path.size() + 30, "the reason is given");
        }
        // Neither a partial PDF, nor a temporary file, nor a folder made on the way may be left.
        QCOMPARE(filesIn(folder.path()), QStringList{"plain.txt"});
    }

    // A disk that fills up while the report is written: the file already there stays.
    void aFailedWriteKeepsTheExistingFile() {
        // A limit on the size of files stands in for a full disk: the write starts normally and
        // fails part of the way through.
        QTemporaryDir folder;
        const QString path = folder.filePath("report.pdf");
        QFile existing(path);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("the report of yesterday");
        existing.close();

        rlimit saved{};
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Passing the limit sends SIGXFSZ, which by default ends the process. Ignored, it makes
        // the write fail with the error "File too large" instead, and that is what the report has
        // to pass on.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Just the soft limit is lowered. The hard one stays, so the process may raise the soft
        // one again afterwards.
        small.rlim_cur = 2000; // bytes: a file may not grow beyond
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        QString message;
        try {
            beltsizer::writeReportPdf(path, reportOf(inputs(200), "160"));
        } catch (const beltsizer::ReportWriteError& failure) {
            message = QString::fromStdString(failure.what());
        }
        // Restored before the checks: a failing check returns from the test, and the limit would
        // then cut short the files of the tests that follow.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        // If no error was thrown the message is empty, and this check fails.
        QVERIFY2(message.startsWith("Cannot write the report '" + path + "': "),
                 qPrintable(message));
        QVERIFY2(message.endsWith("File too large"), qPrintable(message)); // the reason
        QVERIFY(existing.open(QIODevice::ReadOnly));
        QCOMPARE(existing.readAll(), QByteArray("the report of yesterday"));
        // The half-written data must be gone too, hidden files included.
        QCOMPARE(filesIn(folder.path()), QStringList{"report.pdf"});
    }

    // The report is written by the rules of every file the program writes: a link's target
    // is written and the link stays, a private file stays private, a read-only file is
    // refused with the reason and kept.
    void reportFollowsTheFileRules_data() {
        // `kind` is "link" or an octal file mode. An empty `reason` means that the write must
        // succeed.
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("link") << "link"
                              << "";
        QTest::newRow("private file") << "0600"
                                      << "";
        QTest::newRow("read-only file") << "0444"
                                        << "Permission denied";
    }
    // Prepares a file by its kind, writes the report over it, and then checks three things: the
    // content, the kind of file or its mode, and that nothing else is in the folder.
    void reportFollowsTheFileRules() {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        QTemporaryDir folder;
        const QString target = folder.filePath("target.pdf");
        QFile existing(target);
        QVERIFY(existing.open(QIODevice::WriteOnly));
        existing.write("the report of yesterday");
        existing.close();
        QString path = target;
        if (kind == "link") {
            path = folder.filePath("link.pdf");
            // The link is relative and is resolved from its own folder, where target.pdf lies.
            QVERIFY(QFile::link("target.pdf", path));
        } else {
            // Read in base 8, so "0600" becomes the mode 0600 and not six hundred.
            QVERIFY(::chmod(QFile::encodeName(target).constData(), kind.toUInt(nullptr, 8)) == 0);
        }
        QString message;
        try {
            beltsizer::writeReportPdf(path, reportOf(inputs(200), "160"));
        } catch (const beltsizer::ReportWriteError& failure) {
            message = QString::fromStdString(failure.what());
        }
        // Reads the target itself, also when the report was written through the link.
        QVERIFY(existing.open(QIODevice::ReadOnly));
        const QByteArray content = existing.readAll();
        if (reason.isEmpty()) {
            QCOMPARE(message, QString());
            QVERIFY(content.startsWith("%PDF-"));
        } else {
            // The whole message is compared, so nothing may follow the system's reason.
            QCOMPARE(message, "Cannot write the report '" + path + "': " + reason);
            QCOMPARE(content, QByteArray("the report of yesterday"));
        }
        if (kind == "link") {
            // A write that replaced the link with a new file would leave no target to report here.
            // symLinkTarget gives the full path although the link is relative.
            QCOMPARE(QFileInfo(path).symLinkTarget(), target);
        } else {
            struct stat status {};
            QCOMPARE(::stat(QFile::encodeName(target).constData(), &status), 0);
            // The mask drops the file type that st_mode also holds and keeps the permission bits.
            QCOMPARE(status.st_mode & 07777, kind.toUInt(nullptr, 8));
        }
        const QStringList expected =
            kind == "link" ? QStringList{"link.pdf", "target.pdf"} : QStringList{"target.pdf"};
        QCOMPARE(filesIn(folder.path()), expected);
    }

    // Checks the keys and texts users see. A shortcut works only while its action is added to a
    // widget, hence the look into the window's own list of actions.
    void actionsAreInTheMainWindow() {
        const QList<std::pair<const char*, QKeySequence>> expected{
            {"actionSaveReport", QKeySequence(Qt::CTRL | Qt::Key_S)},
            {"actionPrintReport", QKeySequence(Qt::CTRL | Qt::Key_P)},
            {"actionAbout", QKeySequence(Qt::Key_F1)}};
        for (const auto& [name, key] : expected) {
            QAction* found = action(name);
            QVERIFY2(found != nullptr, name);
            QCOMPARE(found->shortcut(), key);
            QVERIFY(Form1->actions().contains(found));
        }
        QCOMPARE(action("actionSaveReport")->text(), QStringLiteral("Save report as PDF…"));
        QCOMPARE(action("actionPrintReport")->text(), QStringLiteral("Print…"));
        QCOMPARE(action("actionAbout")->text(), QStringLiteral("About beltsizer"));
    }

    // Saving runs "  Calc." on the fields first, as the button does, and offers a name
    // with the width.
    void savingRunsTheSizingFirst() {
        // The fields are changed but "  Calc." is not pressed, so the labels can show the new
        // width only if saving ran the sizing.
        typeStartupValues();
        control<QLineEdit>(Form1, "Edit2")->setText(QStringLiteral("1000"));
        QString offered;
        const QString path = dir_.filePath("saved.pdf");
        // Takes the place of the save dialog, which would wait for a user. It refers to locals of
        // this test and stays set afterwards, so a test that saves has to set its own chooser
        // first.
        actions()->setFileChooser([&](QWidget*, const QString& suggested) {
            offered = suggested;
            return path;
        });
        action("actionSaveReport")->trigger();
        // At 35° the 1200 mm belt carries 729.30 t/h and the 1400 mm belt 1007.25 t/h, so 1000 t/h
        // needs 1400 mm. The volume flow is 1000 / 1.25 = 800 m³/h.
        QCOMPARE(QFileInfo(offered).fileName(), QStringLiteral("belt-sizing-1400mm.pdf"));
        QCOMPARE(control<QLabel>(Form1, "Label15")->text(), QStringLiteral("1400"));
        QCOMPARE(control<QLabel>(Form1, "Label21")->text(), QStringLiteral("1400"));
        QCOMPARE(control<QLabel>(Form1, "Label19")->text(), QStringLiteral("800"));
        const QString text = pdfText(path);
        QVERIFY2(text.contains(row("Belt width 1400 mm")), qPrintable(text));
        QVERIFY2(text.contains(row("Volume flow 800 m³/h")), qPrintable(text));
        QVERIFY(watcher().takeBoxes().isEmpty());
        typeStartupValues();
    }

    // A material used from the reference is named in the report with its range, until the
    // user types another density.
    void usedMaterialIsNamedUntilTheDensityIsEdited() {
        // reportOfRun() is used to look at the material in the data itself; the PDF is then read
        // once, to see that it reaches the page.
        typeStartupValues();
        auto* form = qobject_cast<TForm1*>(Form1);
        form->useMaterial(beltsizer::MaterialChoice(QStringLiteral("Alumina"),
                                                    QStringLiteral("0.80"), QStringLiteral("1.04"),
                                                    QStringLiteral("10"), {}));
        std::optional<beltsizer::ReportData> data = actions()->reportOfRun();
        QVERIFY(data.has_value());
        QVERIFY(data->material.has_value());
        QCOMPARE(data->material->name, QStringLiteral("Alumina"));
        QVERIFY2(data->material->densityRange.contains(QStringLiteral("1.04")),
                 qPrintable(data->material->densityRange));
        QVERIFY2(pdfText(write(*data, "material.pdf")).contains(QStringLiteral("Alumina")),
                 "the report names the material");

        // Typed as key presses, not with setText: QLineEdit sends textEdited for a user's edits
        // alone, and an edit by the user is what the test is about.
        auto* density = control<QLineEdit>(Form1, "Edit1");
        density->setFocus();
        QTest::keyClick(density, Qt::Key_End);
        QTest::keyClick(density, Qt::Key_5); // "0.805": the user's own density now
        data = actions()->reportOfRun();
        QVERIFY(data.has_value());
        QVERIFY(!data->material.has_value());
        QVERIFY(watcher().takeBoxes().isEmpty());
        typeStartupValues();
    }

    // A run that fails shows its message as the button would, and makes no report; a
    // file that cannot be written is named in the error box.
    void failuresShowTheErrorBox_data() {
        // `asked` says whether the save dialog is reached. A run that fails must stop before it,
        // so no name is asked for a report that cannot be made.
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("asked");
        QTest::addColumn<QString>("message");
        QTest::newRow("bad speed")
            << "abc"
            << "never.pdf" << false << "'abc' is not a valid floating point value.";
        // An empty answer from the chooser means that the dialog was cancelled. That is no error,
        // so no box is expected.
        QTest::newRow("cancelled") << "1"
                                   << "" << true << "";
        // "%2" is replaced by the full path in the test, as the folder is made there.
        QTest::newRow("unwritable")
            << "1"
            << "plain.txt/report.pdf" << true << "Cannot write the report '%2': ";
    }
    void failuresShowTheErrorBox() {
        QFETCH(QString, speed);
        QFETCH(QString, chosen);
        QFETCH(bool, asked);
        QFETCH(QString, message);
        QTemporaryDir folder;
        QVERIFY(makePlainFile(folder));
        typeStartupValues();
        control<QLineEdit>(Form1, "Edit3")->setText(speed);
        bool wasAsked = false;
        // An empty name stays empty. Passed through filePath() it would become the folder's own
        // path and no longer mean a cancelled dialog.
        const QString path = chosen.isEmpty() ? QString() : folder.filePath(chosen);
        actions()->setFileChooser([&](QWidget*, const QString&) {
            wasAsked = true;
            return path;
        });
        // Clears boxes noted earlier, so the ones counted below belong to this save.
        watcher().takeBoxes();
        watcher().expectBoxes(message.isEmpty() ? 0 : 1);
        action("actionSaveReport")->trigger();
        const auto boxes = watcher().takeBoxes();
        QCOMPARE(wasAsked, asked);
        if (message.isEmpty()) {
            QVERIFY(boxes.isEmpty());
        } else {
            QCOMPARE(boxes.size(), 1);
            // The start is compared because the system's reason follows in the unwritable case.
            QVERIFY2(boxes.first().text.startsWith(QString(message).replace("%2", path)),
                     qPrintable(boxes.first().text));
            QCOMPARE(boxes.first().icon, QMessageBox::Critical);
        }
        QCOMPARE(filesIn(folder.path()), QStringList{"plain.txt"});
        typeStartupValues();
    }

    // Qt's print support comes in with the print module, on first use only.
    void printModuleLoadsOnFirstUseAndPrints() {
        // /proc/self/maps lists the files mapped into this process, so the library's name appears
        // there once it is loaded.
        const auto printSupportLoaded = [] {
            QFile maps(QStringLiteral("/proc/self/maps"));
            return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("libQt6PrintSupport");
        };
        // Holds as long as nothing has printed earlier in this process, so tests that print have
        // to be declared further down.
        QVERIFY(!printSupportLoaded());
        // Set before the first printEntry() call, so that the module is taken from the build's
        // test folder.
        beltsizer::setPrintModuleFolder(QStringLiteral(BELTSIZER_PRINT_MODULE_TEST_DIR));
        QString error;
        const beltsizer::PrintEntry print = beltsizer::printEntry(&error);
        QVERIFY2(print != nullptr, qPrintable(error));
        QVERIFY(printSupportLoaded());

        // A minimal print job: it fixes the title and A4 paper and paints with the same
        // paintReport as the PDF writer. It keeps its own copy of the data, since the report
        // passed in is a temporary.
        class Job : public beltsizer::PrintJob {
        public:
            explicit Job(beltsizer::ReportData data) : data_(std::move(data)) {}
            QString title() const override { return QStringLiteral("test"); }
            QPageSize pageSize() const override { return QPageSize(QPageSize::A4); }
            void paint(QPainter& painter, const QSizeF& page) const override {
                beltsizer::paintReport(painter, page, data_);
            }

        private:
            beltsizer::ReportData data_;
        } job(reportOf(inputs(200), "160"));
        const QString path = dir_.filePath("printed.pdf");
        // Given a path, the print goes to that file, where the text can be read back.
        QVERIFY2(print(Form1, &job, &path, &error), qPrintable(error));
        const QString text = pdfText(path);
        QVERIFY2(text.contains(row("Belt width 800 mm")), qPrintable(text));
        // The widest belt's line is the last of the table, so its presence shows that the table
        // was printed to its end.
        QVERIFY2(text.contains(row("2000 \\d+\\.\\d\\d 2109.58")), qPrintable(text));
    }

    // beltsizer --report FILE.pdf, without a display: the command line's exit statuses.
    void headlessReport_data() {
        // "@" in the arguments and messages stands for the folder the test makes. The rows expect
        // status 0 for a written report, 1 for a sizing that fails, and 2 for wrong options or a
        // file that cannot be written.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("stderrStart");
        // A trough angle of 45° raises the 1400 mm belt to 1087.46 t/h, so 1000 t/h fills it to 92
        // %.
        QTest::newRow("written") << QStringList{"--report", "@/headless.pdf", "--capacity",
                                                "1000",     "--trough",       "45"}
                                 << 0 << "";
        // The options are in order here and the calculation itself fails: a surcharge angle of 0
        // leads to a division by zero.
        QTest::newRow("sizing failed")
            << QStringList{"--report", "@/headless.pdf", "--surcharge", "0"} << 1
            << "beltsizer: width (at 2000 mm): Floating point division by zero.";
        QTest::newRow("bad option") << QStringList{"--report", "@/headless.pdf", "--table"} << 2
                                    << "beltsizer: --table cannot be used with --report";
        QTest::newRow("no file name")
            << QStringList{"--report"} << 2 << "beltsizer: --report needs a value";
        QTest::newRow("unwritable")
            << QStringList{"--report", "@/plain.txt/headless.pdf"} << 2
            << "beltsizer: Cannot write the report '@/plain.txt/headless.pdf': ";
    }
    // Runs the built program as a process of its own, so that the exit status, the error output
    // and the files left behind are those a user would get.
    void headlessReport() {
        QFETCH(QStringList, arguments);
        QFETCH(int, status);
        QFETCH(QString, stderrStart);
        QTemporaryDir folder;
        QVERIFY(makePlainFile(folder));
        arguments.replaceInStrings(QStringLiteral("@"), folder.path());
        stderrStart.replace(QStringLiteral("@"), folder.path());

        QProcess program;
        // The display variables are removed, which shows that the report needs no window system.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            environment.remove(QString::fromLatin1(name));
        program.setProcessEnvironment(environment);
        program.start(QStringLiteral(BELTSIZER_PROGRAM), arguments);
        QVERIFY(program.waitForFinished(60000));
        const QString errors = QString::fromUtf8(program.readAllStandardError());
        // Checked apart from the exit code, which has no meaning if the program crashed.
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QVERIFY2(program.exitCode() == status, qPrintable(errors));
        if (!stderrStart.isEmpty())
            QVERIFY2(errors.contains(stderrStart), qPrintable(errors));

        const QString written = folder.filePath("headless.pdf");
        // The file must exist after status 0 and must not exist after the others.
        QCOMPARE(QFileInfo::exists(written), status == 0);
        if (status == 0) {
            const QString text = pdfText(written);
            for (const char* line :
                 {"Belt width 1400 mm", "Trough angle 45 °", "Required capacity 1000 t/h",
                  "1400 \\d+\\.\\d\\d 1087.46 92 \\d+\\.\\d\\d [-+]?\\d+\\.\\d ◀ selected"})
                QVERIFY2(text.contains(row(QString::fromUtf8(line))), qPrintable(text));
        }
        // plain.txt is there from the start, so a written report makes 2 entries and a failure
        // leaves 1.
        QCOMPARE(filesIn(folder.path()).size(), status == 0 ? 2 : 1);
    }

    // With a profile (--length), the command line's report has the drive page after the
    // sizing page; a profile the drive refuses writes nothing.
    void headlessReportWithAProfile() {
        QTemporaryDir folder;
        const QString path = folder.filePath("drive.pdf");
        // The profile options are added to a fixed run of 180 t/h at 2 m/s. The exit code and
        // error output are returned together for the caller to compare.
        const auto run = [&](const QStringList& profile) {
            QProcess program;
            QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
            for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
                environment.remove(QString::fromLatin1(name));
            program.setProcessEnvironment(environment);
            program.start(QStringLiteral(BELTSIZER_PROGRAM),
                          QStringList{"--report", path, "--capacity", "180", "--speed", "2"} +
                              profile);
            program.waitForFinished(60000);
            return std::pair(program.exitCode(), QString::fromUtf8(program.readAllStandardError()));
        };
        // Tried first, while the folder is still empty, so the missing file shows that the refused
        // run wrote nothing.
        const auto refused = run({"--length", "2"});
        QCOMPARE(refused.first, 1);
        QCOMPARE(refused.second,
                 QStringLiteral("beltsizer: --length: 2 m is outside the range 3 to 20 000 m\n"));
        QVERIFY(!QFileInfo::exists(path));

        const auto written = run({"--length", "200", "--lift", "10"});
        QCOMPARE(written.first, 0);
        // A successful run must say nothing on standard error, not even a remark on the drive.
        QCOMPARE(written.second, QString());
        QVERIFY(toolOutput("pdfinfo", path).contains(row("Pages: 2\\n")));
        const QString text = pdfText(path);
        QVERIFY2(text.contains(QStringLiteral("Drive and belt tension")), qPrintable(text));
        QVERIFY2(text.contains(row("Peripheral force F_U")), qPrintable(text));
        // At 2 m/s the narrowest belt carries 2 × 108.89 = 217.78 t/h, enough for 180 t/h.
        QVERIFY2(text.contains(row("Belt width 500 mm")), qPrintable(text));
    }

    // The save dialog opens where the last report went, during the run; cancelling it
    // changes nothing.
    void saveDialogRemembersItsFolder() {
        typeStartupValues();
        QTemporaryDir first;
        QTemporaryDir second;
        QStringList offered;
        // The answers to four saves: a file in the first folder, a cancel, a file in the second
        // folder, another cancel. The chooser takes one per call, so more saves would need more
        // answers.
        QStringList answers{first.filePath("a.pdf"), QString(), second.filePath("b.pdf"),
                            QString()};
        actions()->setFileChooser([&](QWidget*, const QString& suggested) {
            offered << suggested;
            return answers.takeFirst();
        });
        for (int i = 0; i < 4; ++i)
            action("actionSaveReport")->trigger();
        QCOMPARE(offered.size(), 4);
        const QString name = QStringLiteral("/belt-sizing-800mm.pdf");
        // An offer shows where the save before it went, so the last cancelled dialog is there to
        // reveal the second folder.
        QCOMPARE(offered.at(1), first.path() + name);
        QCOMPARE(offered.at(2), first.path() + name); // the cancelled dialog left it
        QCOMPARE(offered.at(3), second.path() + name);
        QVERIFY(QFileInfo::exists(first.filePath("a.pdf")));
        QVERIFY(QFileInfo::exists(second.filePath("b.pdf")));
        QVERIFY(watcher().takeBoxes().isEmpty());
    }

    // Printing to a file offers what saving offers: the same name, in the same folder.
    void printToFileOffersTheSavedName() {
        // Saves first, so that the program remembers `folder`, and then opens the print dialog to
        // compare the name it proposes.
        typeStartupValues();
        beltsizer::setPrintModuleFolder(QStringLiteral(BELTSIZER_PRINT_MODULE_TEST_DIR));
        QTemporaryDir folder;
        QString offeredBySave;
        actions()->setFileChooser([&](QWidget*, const QString& suggested) {
            offeredBySave = suggested;
            return folder.filePath("saved.pdf");
        });
        action("actionSaveReport")->trigger();
        QString offeredByPrint;
        // The dialog is modal and holds up the code that opened it, so the reading and closing
        // happen in the last function, while it is open. `came` tells whether the dialog appeared
        // at all.
        const bool came = watcher().whileModalByKeys(
            [](QWidget* w) { return w->objectName() == QLatin1String("printDialog"); },
            [] { action("actionPrintReport")->trigger(); },
            [&] {
                QWidget* dialog = QApplication::activeModalWidget();
                offeredByPrint = control<QLineEdit>(dialog, "filename")->text();
                // Escape closes the dialog without printing.
                QTest::keyClick(dialog, Qt::Key_Escape);
            });
        QVERIFY(came);
        QCOMPARE(offeredByPrint, folder.filePath("belt-sizing-800mm.pdf"));
        QCOMPARE(QFileInfo(offeredBySave).fileName(), QFileInfo(offeredByPrint).fileName());
        QVERIFY(watcher().takeBoxes().isEmpty());
    }

    // The window's text is read while it is open and checked afterwards, so a failing check does
    // not leave the modal window waiting.
    void aboutNamesVersionLicenceModelSourcesAndKeys() {
        beltsizer::AboutBox* box = Form1->aboutBox();
        QString shown;
        QVERIFY(watcher().whileModal(
            box, [] { action("actionAbout")->trigger(); },
            [&] {
                shown = control<QLabel>(box, QStringLiteral("aboutText"))->text();
                if (!dir_.autoRemove()) // kept to be looked at
                    box->grab().save(dir_.filePath(QStringLiteral("about.png")));
            }));
        // The keys and action names are sought as the menus have them, so a renamed action or a
        // changed shortcut has to be carried over to this window.
        for (const QString& part :
             {QStringLiteral("beltsizer " BELTSIZER_TEST_VERSION),
              QStringLiteral("GPL-3.0-or-later"), QStringLiteral("3.14 / 180"),
              QStringLiteral("strictly greater than"), QStringLiteral("#how-the-sizing-works"),
              QStringLiteral("Rulmeca catalogue"), QStringLiteral("Ctrl+S"),
              QStringLiteral("Save report as PDF…"), QStringLiteral("Ctrl+P"), QStringLiteral("F1"),
              QStringLiteral("Enter"), QStringLiteral("ISO 5048 / DIN 22101"),
              QStringLiteral("DIN 22101:2011"), QStringLiteral("Ctrl+D\tDrive and belt tension…"),
              QStringLiteral("Ctrl+Q\tQuit")})
            QVERIFY2(shown.contains(part), qPrintable(part + "\n" + shown));
        const auto* text = control<QLabel>(box, QStringLiteral("aboutText"));
        // Plain text keeps the tabs between key and action, which rich text would run together.
        // Selecting by mouse lets a user copy the version.
        QCOMPARE(text->textFormat(), Qt::PlainText);
        QVERIFY(text->textInteractionFlags() & Qt::TextSelectableByMouse);
    }

    // A braking drive reads alike in every output: one row for the braking power, the
    // tensions named by place, the tight side said. The main window's copied summary has the
    // drive after the run.
    void brakingDriveReadsTheSameEverywhere() {
        // Collects the text of five outputs for one braking drive and looks for the same lines in
        // each. The fall of 40 m over 400 m is the same profile as in the drive page's test.
        typeStartupValues();
        Form1->showDriveWindow();
        auto* drive = Form1->findChild<beltsizer::DriveWindow*>();
        QVERIFY(drive != nullptr);
        control<QLineEdit>(drive, "driveLength")->setText(QStringLiteral("400"));
        control<QLineEdit>(drive, "driveLift")->setText(QStringLiteral("-40"));
        control<QLineEdit>(drive, "driveFrictionFactor")->setText(QStringLiteral("0.012"));
        QVERIFY(drive->compute());
        // A copy, because the report made below computes the drive again and may replace the
        // window's own result.
        const beltsizer::drive::DriveResult r = *drive->result();
        // Negative motor power is what marks a braking drive. Without it the lines sought below
        // would not apply.
        QVERIFY(r.motorPower < 0);

        const auto* table = control<QTableWidget>(drive, "driveResults");
        // Puts quantity, value and unit of a table row on one line, the form in which the other
        // outputs are compared.
        QString rows;
        for (int i = 0; i < table->rowCount(); ++i)
            rows += QStringLiteral("%1 %2 %3\n")
                        .arg(table->item(i, 0)->text(), table->item(i, 1)->text(),
                             table->item(i, 2)->text());
        std::ostringstream commandLine;
        beltsizer::cli::writeDriveText(commandLine, r);
        action("actionCopySummary")->trigger();
        const QString copied = QApplication::clipboard()->text();
        const std::optional<beltsizer::ReportData> data = actions()->reportOfRun();
        QVERIFY(data && data->drive);
        const QString page =
            pdfText(write(*data, QStringLiteral("braking.pdf")), {"-f", "2", "-l", "2"});

        // The power is shown without its sign, as the words already say that the drive brakes:
        // -3.5 kW reads "Braking power 3.50 kW (regenerative)".
        const QString braking =
            QStringLiteral("Braking power %1 kW (regenerative)").arg(-r.motorPower, 0, 'f', 2);
        const QList<std::pair<const char*, QString>> outputs{
            {"window", rows},           {"window's copy", drive->summary()},
            {"copied summary", copied}, {"command line", QString::fromStdString(commandLine.str())},
            {"report", page},
        };
        for (const auto& [output, text] : outputs) {
            for (const QString& line :
                 {braking, QStringLiteral("T1, carrying side at the drive pulley"),
                  QStringLiteral("T2, return side"),
                  QStringLiteral("Tight side T2, return side (the drive brakes)")}) {
                // Each on one line: no line break between its words.
                QString pattern = QRegularExpression::escape(line);
                // escape() puts a backslash before each blank. Replacing the pair by [ :]+ allows
                // a colon after the label and several blanks between columns, but no line break,
                // which \\s+ would let through.
                pattern.replace(QStringLiteral("\\ "), QStringLiteral("[ :]+"));
                QVERIFY2(text.contains(QRegularExpression(pattern)),
                         qPrintable(QStringLiteral("%1: %2\n%3").arg(output, line, text)));
            }
            // The braking row takes the place of the motor's, so a second row under the other name
            // must not appear.
            QVERIFY2(!text.contains(QStringLiteral("Motor power")), output);
        }
        // The main window's summary: the run's, then the drive's.
        QVERIFY2(copied.startsWith(QStringLiteral("Belt conveyor size\n")), qPrintable(copied));
        QVERIFY2(copied.endsWith(beltsizer::driveSummary(r)), qPrintable(copied));

        // The drive window lives on with Form1. Without a length it gives later reports no drive.
        control<QLineEdit>(drive, "driveLength")->clear();
        drive->hide();
        QVERIFY(watcher().takeBoxes().isEmpty());
    }

    // The report of a run has the drive its fields give, computed again as Calc. runs: a run
    // the drive cannot follow (no width) has none and the window shows none, a run it follows
    // again has it back, and a drive field that does not read stops the report with the
    // window's message, as a failed run does. Last, as it leaves a drive window behind.
    void reportHasTheDriveOfItsRun() {
        typeStartupValues();
        Form1->showDriveWindow();
        auto* drive = Form1->findChild<beltsizer::DriveWindow*>();
        QVERIFY(drive != nullptr);
        auto* length = control<QLineEdit>(drive, "driveLength");
        length->setText(QStringLiteral("200"));
        QVERIFY(drive->compute());
        // Makes a report, which runs the sizing and the drive anew, and gives the belt width its
        // drive used. 0 stands for a report without a drive and for no report.
        const auto driveWidth = [] {
            const std::optional<beltsizer::ReportData> data = actions()->reportOfRun();
            return data && data->drive ? data->drive->used.beltWidth : 0;
        };
        QCOMPARE(driveWidth(), 800);

        auto* capacity = control<QLineEdit>(Form1, "Edit2");
        // Too much for the widest belt, so there is no width to compute a drive for.
        capacity->setText(QStringLiteral("5000"));
        QCOMPARE(driveWidth(), 0);
        QVERIFY(!drive->result()); // no figures of the earlier belt
        // The drive comes back by itself for the new belt of 1400 mm, without compute() being
        // called on the window.
        capacity->setText(QStringLiteral("1000"));
        QCOMPARE(driveWidth(), 1400);

        // Typed but not entered: the report reads the field, and refuses.
        length->setText(QStringLiteral("abc"));
        // Stays false if the save stops before it asks for a file name, as a report with an
        // unreadable field must.
        bool chosen = false;
        actions()->setFileChooser([&](QWidget*, const QString&) {
            chosen = true;
            return QString();
        });
        watcher().expectBoxes(1);
        action("actionSaveReport")->trigger();
        const auto boxes = watcher().takeBoxes();
        QCOMPARE(boxes.size(), 1);
        // The box and the drive window's status line have to give the same message, with the field
        // named in front.
        const QString status = control<QLabel>(drive, "driveStatus")->text();
        QVERIFY2(status.startsWith(QStringLiteral("Conveyor length: 'abc' is not a valid")),
                 qPrintable(status));
        QVERIFY2(boxes.front().text.startsWith(status), qPrintable(boxes.front().text));
        QVERIFY(!chosen);
        QVERIFY(!drive->result());
        // Clears the bad value so that the reports below are made again, now without a profile.
        length->clear();
        capacity->setText(QStringLiteral("5000"));
        QCOMPARE(driveWidth(), 0);
        typeStartupValues();
        QCOMPARE(driveWidth(), 0); // no length: nothing computed for the start-up belt
        drive->hide();
        QVERIFY(watcher().takeBoxes().isEmpty());
    }
};

// The moc output is included after this because the Q_OBJECT class is defined in the .cpp file
// itself; without it the class would lack its meta-object and Qt Test could not find the slots.
BELTSIZER_TEST_MAIN(TestReport)
#include "test_report.moc"
