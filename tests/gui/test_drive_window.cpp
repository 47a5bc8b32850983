// SPDX-License-Identifier: GPL-3.0-or-later
// The drive window: its figures against the drive library's for the published examples
// and a downhill conveyor, typed with either decimal separator; a failed computation that
// keeps the last good result; the tension diagram's markers and minima read back from the
// painted picture; the copied summary; and the capacity view's ISO 5048 column following
// the window's profile.
#include "capacity/capacitytext.h"
#include "capacity/capacityview.h"
#include "capacity/isocapacitytext.h"
#include "cli/drive_report.h"
#include "conveyor/conveyor.h"
#include "drive/input_table.h"
#include "drive/iso_capacity.h"
#include "drive/sizing_figures.h"
#include "driveview/drivetext.h"
#include "driveview/drivewindow.h"
#include "driveview/tensiondiagram.h"
#include "driveview/tensionpainter.h"
#include "testsupport.h"
#include "widgets/stdtext.h"

#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTableWidget>
#include <QToolButton>

#include <cmath>
#include <sstream>

using beltsizer::testing::control;

namespace {

using Fields = QList<std::pair<QString, QString>>; // objectName, text typed ("." for the separator)

beltsizer::SizingRun sizingOf(double capacity, double speed, double density = 1.6,
                              double surcharge = 20, double trough = 35) {
    beltsizer::SizingInputs in;
    in.requiredCapacity = capacity;
    in.beltSpeed = speed;
    in.density = density;
    in.surchargeAngle = surcharge;
    in.troughAngle = trough;
    return beltsizer::sizingRunOf(in);
}

// The same profile as the library reads it.
// The library's input behind a field of the window, found by the label the field is named by.
std::optional<double>* libraryField(const beltsizer::DriveWindow& w,
                                    beltsizer::drive::DriveInputs& in, const QString& name) {
    const QString label = control<QLineEdit>(&w, name)->accessibleName();
    for (const beltsizer::drive::InputRow& row : beltsizer::drive::inputTable()) {
        QString rowLabel =
            QString::fromUtf8(row.label.data(), static_cast<qsizetype>(row.label.size()));
        rowLabel[0] = rowLabel[0].toUpper();
        if (rowLabel == label && row.given != nullptr)
            return in.numberOf(row.input);
    }
    qFatal("no library field for %s", qPrintable(name));
}

// The window's cell beside a quantity of the results table.
QString resultValue(const beltsizer::DriveWindow& w, const QString& quantity) {
    const auto* table = control<QTableWidget>(&w, QStringLiteral("driveResults"));
    for (int row = 0; row < table->rowCount(); ++row)
        if (table->item(row, 0) != nullptr && table->item(row, 0)->text() == quantity)
            return table->item(row, 1)->text();
    return QStringLiteral("(no row %1)").arg(quantity);
}

void type(beltsizer::DriveWindow& w, const Fields& fields, const QString& separator) {
    for (const auto& [name, text] : fields) {
        QString typed = text;
        typed.replace(QLatin1Char('.'), separator);
        control<QLineEdit>(&w, name)->setText(typed);
    }
}

// Enter in the length field, as the user computes.
void pressEnter(beltsizer::DriveWindow& w, const QString& field = QStringLiteral("driveLength")) {
    QTest::keyClick(control<QLineEdit>(&w, field), Qt::Key_Return);
}

// Restores the program's separator when a test leaves.
struct SeparatorGuard {
    char32_t saved = beltsizer::decimalSeparator();
    ~SeparatorGuard() { beltsizer::setDecimalSeparator(saved); }
};

// The published worked examples (masses per metre given as masses over a 1 m spacing), a
// downhill conveyor that brakes, and an uphill one on the defaults.
void addProfiles() {
    QTest::addColumn<beltsizer::SizingRun>("sizing");
    QTest::addColumn<Fields>("fields");
    QTest::addColumn<QString>("peripheralForce"); // published F_U, when there is one
    QTest::addColumn<QString>("pulleyPower");
    const Fields example1{{"driveLength", "200"},
                          {"driveFrictionFactor", "0.02"},
                          {"driveLengthCoefficient", "1.45"},
                          {"driveCarryIdlerMass", "10"},
                          {"driveCarrySpacing", "1"},
                          {"driveReturnIdlerMass", "0"},
                          {"driveBeltMass", "8"},
                          {"driveSpecialResistance", "40"}};
    QTest::newRow("example 1, level") << sizingOf(180, 2) << example1 << "2941.80"
                                      << "5.88";
    const Fields example2{{"driveLength", "250"},           {"driveLift", "12"},
                          {"driveFrictionFactor", "0.025"}, {"driveLengthCoefficient", "1.35"},
                          {"driveCarryIdlerMass", "12"},    {"driveCarrySpacing", "1"},
                          {"driveReturnIdlerMass", "0"},    {"driveBeltMass", "9"},
                          {"driveSpecialResistance", "60"}};
    QTest::newRow("example 2, uphill") << sizingOf(270, 2.5) << example2 << "8553.33"
                                       << "21.38";
    QTest::newRow("downhill, braking")
        << sizingOf(500, 2)
        << Fields{{"driveLength", "400"}, {"driveLift", "-40"}, {"driveFrictionFactor", "0.012"}}
        << QString() << QString();
    QTest::newRow("uphill, defaults")
        << sizingOf(500, 2) << Fields{{"driveLength", "300"}, {"driveLift", "30"}} << QString()
        << QString();
    QTest::newRow("slack tension set")
        << sizingOf(500, 2) << Fields{{"driveLength", "300"}, {"driveSlackTension", "500.5"}}
        << QString() << QString();
}

} // namespace

Q_DECLARE_METATYPE(beltsizer::SizingRun)
Q_DECLARE_METATYPE(Fields)

class TestDriveWindow : public QObject {
    Q_OBJECT

private slots:
    // Each profile is typed with "." and with "," as the decimal separator.
    void figuresEqualTheLibrarys_data() { addProfiles(); }
    void figuresEqualTheLibrarys() {
        QFETCH(beltsizer::SizingRun, sizing);
        QFETCH(Fields, fields);
        QFETCH(QString, peripheralForce);
        QFETCH(QString, pulleyPower);
        for (const QString& separator : {QStringLiteral("."), QStringLiteral(",")}) {
            SeparatorGuard guard;
            beltsizer::setDecimalSeparator(separator.at(0).unicode());
            beltsizer::Conveyor conveyor;
            beltsizer::DriveWindow w(&conveyor);
            conveyor.setRun(sizing);
            type(w, fields, separator);
            QSignalSpy changed(&conveyor, &beltsizer::Conveyor::driveChanged);
            pressEnter(w);
            QVERIFY2(w.result().has_value(),
                     qPrintable(control<QLabel>(&w, "driveStatus")->text()));
            QCOMPARE(changed.count(), 1);

            beltsizer::drive::DriveInputs in =
                beltsizer::drive::driveInputsOf(sizing.inputs, sizing.table.selectedWidth);
            for (const auto& [name, text] : fields)
                *libraryField(w, in, name) = text.toDouble();
            const auto outcome = beltsizer::drive::computeDrive(in);
            const auto& expected = std::get<beltsizer::drive::DriveResult>(outcome);
            const beltsizer::drive::DriveResult& got = *w.result();
            QCOMPARE(got.peripheralForce, expected.peripheralForce);
            QCOMPARE(got.pulleyPower, expected.pulleyPower);
            QCOMPARE(got.motorPower, expected.motorPower);
            QCOMPARE(got.t1, expected.t1);
            QCOMPARE(got.t2, expected.t2);
            QCOMPARE(got.t3, expected.t3);
            QCOMPARE(got.t2GovernedBy, expected.t2GovernedBy);
            QCOMPARE(got.warnings, expected.warnings);
            // Every cell as the shared texts word the library's result.
            for (const beltsizer::DriveResultText& row : beltsizer::driveResultTexts(expected))
                QCOMPARE(resultValue(w, row.quantity), row.value);
            if (!peripheralForce.isEmpty()) {
                QString published = peripheralForce;
                published.replace(QLatin1Char('.'), separator);
                QCOMPARE(resultValue(w, "Peripheral force F_U"), published);
                published = pulleyPower;
                published.replace(QLatin1Char('.'), separator);
                QCOMPARE(resultValue(w, "Power at the pulley P_A"), published);
            }
            // The warnings in sentences, or none.
            const QString warnings = control<QLabel>(&w, "driveWarnings")->text();
            for (const QString& sentence : beltsizer::driveWarningTexts(expected))
                QVERIFY2(warnings.contains(sentence), qPrintable(warnings));
            if (expected.warnings.empty())
                QCOMPARE(warnings, QStringLiteral("No warnings."));
        }
    }

    // A figure reads the same in the window, on the report's page (which paints the shared
    // texts) and in the command line's text: one wording, one rounding, one unit.
    void figuresReadTheSameEverywhere_data() { addProfiles(); }
    void figuresReadTheSameEverywhere() {
        QFETCH(beltsizer::SizingRun, sizing);
        QFETCH(Fields, fields);
        beltsizer::Conveyor conveyor;
        beltsizer::DriveWindow w(&conveyor);
        conveyor.setRun(sizing);
        type(w, fields, QStringLiteral("."));
        pressEnter(w);
        QVERIFY(w.result().has_value());
        const auto* table = control<QTableWidget>(&w, QStringLiteral("driveResults"));
        const QList<beltsizer::DriveResultText> report = beltsizer::driveResultTexts(*w.result());
        QCOMPARE(table->rowCount(), report.size());
        std::ostringstream cli;
        beltsizer::cli::writeDriveText(cli, *w.result());
        const QStringList lines = QString::fromStdString(cli.str()).split(QLatin1Char('\n'));
        for (int row = 0; row < table->rowCount(); ++row) {
            const QString quantity = table->item(row, 0)->text();
            const QString value = table->item(row, 1)->text();
            const QString unit = table->item(row, 2)->text();
            QCOMPARE(report[row].quantity, quantity);
            QCOMPARE(report[row].value, value);
            QCOMPARE(report[row].unit, unit);
            const QString shown = unit.isEmpty()                ? value
                                  : unit == QStringLiteral("°") ? value + unit
                                                                : value + u' ' + unit;
            const QString line = QStringLiteral("  %1:").arg(quantity);
            const auto at = std::find_if(lines.begin(), lines.end(),
                                         [&](const QString& l) { return l.startsWith(line); });
            QVERIFY2(at != lines.end(), qPrintable(quantity + "\n" + lines.join('\n')));
            QCOMPARE(at->mid(line.size()).trimmed(), shown);
        }
    }

    // Defaults show in the empty inputs, estimates marked; a given value shows as typed.
    void inputsShowDefaultsAndEstimates() {
        beltsizer::Conveyor conveyor;
        beltsizer::DriveWindow w(&conveyor);
        conveyor.setRun(sizingOf(500, 2));
        // Before the first result: the defaults of the sized width.
        const QList<std::pair<const char*, QString>> before{
            {"driveLength", "required"},
            {"driveLift", "0 default"},
            {"driveLengthCoefficient", "from the length"},
            {"driveReturnIdlerMass", "6.35 estimate"},
            {"driveBeltMass", "6.5 default"},
        };
        for (const auto& [name, text] : before)
            QCOMPARE(control<QLineEdit>(&w, name)->placeholderText(), text);
        control<QLineEdit>(&w, "driveLength")->setText("60");
        pressEnter(w);
        QVERIFY(w.result());
        const QList<std::pair<const char*, QString>> placeholders{
            {"driveLength", "required"},
            {"driveFrictionFactor", "0.02 default"},
            {"driveCarryIdlerMass", "6.35 estimate"},
            {"driveLengthCoefficient", "2.05 estimate"}, // below 80 m the table is an estimate
            {"driveSkirtWidth", "0.433 default"},
            {"driveSlackTension", "computed"},
        };
        for (const auto& [name, text] : placeholders)
            QCOMPARE(control<QLineEdit>(&w, name)->placeholderText(), text);
        QVERIFY(control<QLabel>(&w, "driveWarnings")
                    ->text()
                    .contains("Below 80 m the length coefficient 2.05 is an estimate"));
    }

    // Each input is explained where it is typed, on its field and its label, from the
    // inputs' table: symbol, meaning, range and default (or that it is estimated).
    void inputsExplainThemselves() {
        beltsizer::Conveyor conveyor;
        beltsizer::DriveWindow w(&conveyor);
        int explained = 0;
        for (const beltsizer::drive::InputRow& row : beltsizer::drive::inputTable()) {
            // (The sizing's come from the main window; a profile of sections from the
            // command line.)
            if (row.kind == beltsizer::drive::InputKind::Sizing ||
                row.kind == beltsizer::drive::InputKind::Profile)
                continue;
            QWidget* field = nullptr;
            for (QWidget* candidate : w.findChildren<QWidget*>())
                if ((qobject_cast<QLineEdit*>(candidate) || qobject_cast<QComboBox*>(candidate)) &&
                    candidate->accessibleName().compare(beltsizer::fromStd(row.label),
                                                        Qt::CaseInsensitive) == 0)
                    field = candidate;
            QVERIFY2(field != nullptr, row.label.data());
            const QString tip = field->toolTip();
            QCOMPARE(tip, beltsizer::fromStd(beltsizer::drive::inputDescription(row)));
            QVERIFY2(tip.startsWith(beltsizer::fromStd(row.symbol)), qPrintable(tip));
            QVERIFY2(tip.contains(beltsizer::fromStd(row.meaning).mid(1)), qPrintable(tip));
            QVERIFY2(tip.contains("Default: ") || tip.contains("Left empty: "), qPrintable(tip));
            const auto* label = qobject_cast<QLabel*>([&]() -> QWidget* {
                for (auto* l : w.findChildren<QLabel*>())
                    if (l->buddy() == field)
                        return l;
                return nullptr;
            }());
            QVERIFY2(label != nullptr && label->toolTip() == tip, row.label.data());
            ++explained;
        }
        QCOMPARE(explained, 24);
        const QString friction = control<QLineEdit>(&w, "driveFrictionFactor")->toolTip();
        QCOMPARE(friction, QStringLiteral("f: the artificial friction factor: the running "
                                          "resistance of the idlers and of the belt and load "
                                          "flexing between them, as a share of the moving "
                                          "weight.\nRange: 0.01 to 0.06.\nDefault: 0.02.\n"
                                          "Source: ISO 5048, DIN 22101."));
        QVERIFY(control<QLineEdit>(&w, "driveCarryIdlerMass")->toolTip().contains("estimate"));
        // The material classes say what they are in the list.
        const auto* classes = control<QComboBox>(&w, "driveMaterialClass");
        for (int i = 0; i < classes->count(); ++i)
            QVERIFY(classes->itemText(i).contains(beltsizer::fromStd(
                beltsizer::drive::kMaterialClassMeanings[static_cast<std::size_t>(i)])));
    }

    // The lift can be given as the incline instead; the other is shown as computed.
    void inclineStandsInForTheLift_data() {
        QTest::addColumn<QString>("incline");
        QTest::addColumn<double>("lift"); // on 300 m
        QTest::newRow("uphill") << "5.7391704772667866" << 30.0;
        QTest::newRow("downhill") << "-10" << 300 * std::sin(-10 * M_PI / 180);
        QTest::newRow("level") << "0" << 0.0;
    }
    void inclineStandsInForTheLift() {
        QFETCH(QString, incline);
        QFETCH(double, lift);
        beltsizer::Conveyor conveyor;
        beltsizer::DriveWindow w(&conveyor);
        conveyor.setRun(sizingOf(500, 2));
        control<QLineEdit>(&w, "driveLength")->setText("300");
        control<QLineEdit>(&w, "driveLift")->setText("12");
        QTest::keyClicks(control<QLineEdit>(&w, "driveIncline"), incline);
        QCOMPARE(control<QLineEdit>(&w, "driveLift")->text(), QString()); // one of the two
        pressEnter(w, "driveIncline");
        QVERIFY2(w.result(), qPrintable(control<QLabel>(&w, "driveStatus")->text()));
        QVERIFY(std::abs(w.result()->used.lift - lift) < 1e-9);
        QCOMPARE(control<QLineEdit>(&w, "driveLift")->placeholderText(),
                 beltsizer::driveFixed(lift, 2) + " from the incline");
        // Typing the lift empties the incline, which shows the incline computed.
        QTest::keyClicks(control<QLineEdit>(&w, "driveLift"), "30");
        QCOMPARE(control<QLineEdit>(&w, "driveIncline")->text(), QString());
        pressEnter(w, "driveLift");
        QCOMPARE(control<QLineEdit>(&w, "driveIncline")->placeholderText(),
                 beltsizer::driveFixed(w.result()->inclination, 2) + " computed");
    }

    // A figure typed with "." where "," is the separator gets the hint.
    void failureShowsNoFigures_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("message");
        QTest::addColumn<char>("separator");
        QTest::newRow("length out of range")
            << "driveLength"
            << "2"
            << "conveyor length: 2 m is outside the range 3 to 20 000 m" << '.';
        QTest::newRow("lift beyond the length")
            << "driveLift"
            << "300"
            << "lift: 300 m is outside the range -200 to 200 m" << '.';
        QTest::newRow("not a number") << "driveFrictionFactor"
                                      << "abc"
                                      << "Friction factor: 'abc' is not a valid" << '.';
        QTest::newRow("no length") << "driveLength"
                                   << ""
                                   << "conveyor length: required" << '.';
        QTest::newRow("incline of a wall")
            << "driveIncline"
            << "90"
            << "Incline: 90° is outside the range -90 to 90°, ends excluded" << ',';
        QTest::newRow("incline with a point") << "driveIncline"
                                              << "5.5"
                                              << "Incline: '5.5' is not a valid" << ',';
        QTest::newRow("friction with a point") << "driveFrictionFactor"
                                               << "0.03"
                                               << "Friction factor: '0.03' is not a valid" << ',';
    }
    // A failure leaves no figures of earlier inputs: the message says why there are none,
    // and the conveyor has no drive (the report is refused with that message).
    void failureShowsNoFigures() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(QString, message);
        QFETCH(char, separator);
        SeparatorGuard guard;
        beltsizer::setDecimalSeparator(static_cast<char32_t>(separator));
        beltsizer::Conveyor conveyor;
        beltsizer::DriveWindow w(&conveyor);
        conveyor.setRun(sizingOf(500, 2));
        control<QLineEdit>(&w, "driveLength")->setText("200");
        pressEnter(w);
        QVERIFY(w.result());
        const double t1 = w.result()->t1;
        const QString force = resultValue(w, "Peripheral force F_U");
        const auto* diagram = control<beltsizer::TensionDiagram>(&w, "tensionDiagram");
        QVERIFY(diagram->profile());

        QSignalSpy changed(&conveyor, &beltsizer::Conveyor::driveChanged);
        control<QLineEdit>(&w, field)->setText(text);
        pressEnter(w, field);
        QCOMPARE(changed.count(), 1);
        const QString status = control<QLabel>(&w, "driveStatus")->text();
        QVERIFY2(status.startsWith(message), qPrintable(status));
        QCOMPARE(status.contains("; use ',' as the decimal separator"),
                 separator == ',' && text.contains('.'));
        QVERIFY(!w.result());
        QVERIFY(!conveyor.drive());
        QCOMPARE(conveyor.driveError(), status);
        QCOMPARE(control<QTableWidget>(&w, "driveResults")->rowCount(), 0);
        QCOMPARE(control<QLabel>(&w, "driveWarnings")->text(), QString());
        QVERIFY(!diagram->profile());

        // Mended, the figures are back and the error is gone.
        control<QLineEdit>(&w, field)->setText(field == "driveLength" ? "200" : "");
        pressEnter(w, field);
        QCOMPARE(w.result()->t1, t1);
        QCOMPARE(resultValue(w, "Peripheral force F_U"), force);
        QCOMPARE(conveyor.driveError(), QString());
    }

    // A set slack-side tension that would leave the tail without tension is an input error
    // like the others, with the least tension that would do; one that is merely short of a
    // minimum gives a result and a warning.
    void slackTensionThatWouldPushTheBeltFails() {
        beltsizer::Conveyor conveyor;
        beltsizer::DriveWindow w(&conveyor);
        conveyor.setRun(sizingOf(500, 2));
        control<QLineEdit>(&w, "driveLength")->setText("200");
        control<QLineEdit>(&w, "driveLift")->setText("40");
        control<QLineEdit>(&w, "driveSlackTension")->setText("1");
        pressEnter(w, "driveSlackTension");
        QVERIFY(!w.result());
        const QString status = control<QLabel>(&w, "driveStatus")->text();
        QVERIFY2(status.startsWith("slack-side tension: 1 N makes the tail tension -"),
                 qPrintable(status));
        QVERIFY2(status.contains(", and a belt cannot be pushed: at least "), qPrintable(status));
        control<QLineEdit>(&w, "driveSlackTension")->setText("50000");
        pressEnter(w, "driveSlackTension");
        QVERIFY(w.result());
        QCOMPARE(w.result()->t2, 50000.0);
    }

    // Without a width there is nothing to compute until one is picked; the window follows
    // the sizing it is given.
    void widthFollowsTheSizingOrThePick() {
        beltsizer::Conveyor conveyor;
        beltsizer::DriveWindow w(&conveyor);
        conveyor.setRun(sizingOf(50000, 1)); // no standard width carries it
        QCOMPARE(conveyor.run().table.selectedWidth, 0);
        control<QLineEdit>(&w, "driveLength")->setText("200");
        pressEnter(w);
        QVERIFY(!w.result());
        QCOMPARE(control<QLabel>(&w, "driveStatus")->text(),
                 QStringLiteral("No belt width: the drive needs a width; pick one or change the "
                                "duty."));
        auto* width = control<QComboBox>(&w, "driveWidth");
        QCOMPARE(width->itemText(0), QStringLiteral("sized: ----"));
        width->setCurrentIndex(width->findData(1200));
        pressEnter(w);
        QVERIFY(w.result());
        QCOMPARE(w.result()->used.beltWidth, 1200);
        // The picked width does not carry the duty: the figures are kept, marked, and the
        // first warning says so.
        QVERIFY(beltsizer::drive::isOverloaded(*w.result()));
        const QString status = control<QLabel>(&w, "driveStatus")->text();
        QVERIFY2(status.endsWith(": figures for an overloaded belt."), qPrintable(status));
        const QString warnings = control<QLabel>(&w, "driveWarnings")->text();
        QVERIFY2(warnings.startsWith(QStringLiteral("Warnings:\n\u2022 The required 50 000 t/h is "
                                                    "53.6 times what 1200 mm carries at these "
                                                    "inputs (933.51 t/h).\n")),
                 qPrintable(warnings));
        // "sized: ----" chosen again: no figures, and nothing the report would show.
        width->setCurrentIndex(0);
        emit width->activated(0);
        QVERIFY(!w.result());
        QVERIFY(!conveyor.drive());
        QCOMPARE(conveyor.driveError(), QString());
        QCOMPARE(control<QTableWidget>(&w, "driveResults")->rowCount(), 0);
        QCOMPARE(control<QLabel>(&w, "driveWarnings")->text(), QString());
        QVERIFY(!control<beltsizer::TensionDiagram>(&w, "tensionDiagram")->profile());
        // Back to the sized width, which a new run sets: the window computes again.
        QSignalSpy changed(&conveyor, &beltsizer::Conveyor::driveChanged);
        conveyor.setRun(sizingOf(500, 2));
        QCOMPARE(changed.count(), 1);
        QCOMPARE(w.result()->used.beltWidth, 650);
        QCOMPARE(w.result()->used.requiredCapacity, 500.0);
    }

    // The markers lie where the tensions are: read back from the painted picture, the
    // heights above the zero line are in the ratio of the tensions, the markers are painted
    // at the points the diagram reports, and each sag minimum's line lies at its height.
    void diagramPointsLieAtTheTensions_data() { addProfiles(); }
    void diagramPointsLieAtTheTensions() {
        QFETCH(beltsizer::SizingRun, sizing);
        QFETCH(Fields, fields);
        beltsizer::Conveyor conveyor;
        beltsizer::DriveWindow w(&conveyor);
        conveyor.setRun(sizing);
        type(w, fields, QString(QChar(char16_t(beltsizer::decimalSeparator()))));
        w.resize(1100, 760);
        w.show();
        QVERIFY(w.compute());
        auto* diagram = control<beltsizer::TensionDiagram>(&w, "tensionDiagram");
        const QImage picture = diagram->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const double ratio = picture.devicePixelRatio();
        const auto pixel = [&](QPointF at) {
            return QColor(picture.pixel(qRound(at.x() * ratio), qRound(at.y() * ratio)));
        };
        const QList<QPointF> marks = diagram->markerPoints();
        QCOMPARE(marks.size(), 3);
        for (const QPointF& at : marks)
            QCOMPARE(pixel(at), QColor(200, 30, 30));
        // T2 at the drive, T3 at the tail half way, T1 back at the drive.
        QVERIFY(marks[0].x() < marks[1].x() && marks[1].x() < marks[2].x());
        QVERIFY(std::abs((marks[0].x() + marks[2].x()) / 2 - marks[1].x()) < 1);

        // The zero line: the first dark grey pixel down from the tail's marker (the line is
        // smoothed over the rows it crosses, so the nearest, not an exact colour; the
        // minima's orange and the curve's blue are not grey).
        const auto darkGrey = [](QColor c) {
            return c.lightness() < 200 && std::abs(c.red() - c.green()) < 25 &&
                   std::abs(c.green() - c.blue()) < 25;
        };
        const int column = qRound(marks[1].x() * ratio) + 4;
        int zero = qRound((marks[1].y() + 6) * ratio);
        while (zero < picture.height() && !darkGrey(QColor(picture.pixel(column, zero))))
            ++zero;
        QVERIFY(zero < picture.height());
        const double zeroY = zero / ratio;
        const beltsizer::drive::DriveResult& r = *w.result();
        const double tensions[] = {r.t2, r.t3, r.t1};
        const double scale = (zeroY - marks[2].y()) / r.t1; // points per newton
        for (int i = 0; i < 3; ++i)
            QVERIFY2(std::abs(zeroY - marks[i].y() - tensions[i] * scale) <= 1.5,
                     qPrintable(QStringLiteral("mark %1").arg(i)));
        // Each minimum's dashed line: an orange pixel at its height over its run (smoothed,
        // so near the line's colour).
        const auto orange = [](QColor c) {
            return c.red() > 180 && c.green() > 90 && c.green() < 190 && c.blue() < 130 &&
                   c.red() - c.blue() > 90;
        };
        const auto limitAt = [&](double fromX, double toX, double tension) {
            const int y = qRound((zeroY - tension * scale) * ratio);
            for (int x = qRound(fromX * ratio); x < qRound(toX * ratio); ++x)
                for (int dy = -1; dy <= 1; ++dy)
                    if (orange(QColor(picture.pixel(x, y + dy))))
                        return true;
            return false;
        };
        QVERIFY(limitAt(marks[0].x() + 20, marks[1].x() - 20, r.minimumTension.returnSag));
        QVERIFY(limitAt(marks[1].x() + 20, marks[2].x() - 20, r.minimumTension.carrySag));
    }

    // Every label of the diagram stands clear: of the others, of the lines (the tension,
    // the minima, the axis and the stations) and inside the diagram, in the window's
    // smallest and usual sizes and on the report's page.
    void diagramLabelsStandClear_data() {
        QTest::addColumn<beltsizer::SizingRun>("sizing");
        QTest::addColumn<Fields>("fields");
        QTest::newRow("level") << sizingOf(500, 2) << Fields{{"driveLength", "200"}};
        QTest::newRow("uphill") << sizingOf(500, 2)
                                << Fields{{"driveLength", "300"}, {"driveLift", "30"}};
        QTest::newRow("steep uphill")
            << sizingOf(800, 2.5) << Fields{{"driveLength", "500"}, {"driveLift", "120"}};
        QTest::newRow("downhill, braking")
            << sizingOf(500, 2)
            << Fields{
                   {"driveLength", "400"}, {"driveLift", "-40"}, {"driveFrictionFactor", "0.012"}};
        QTest::newRow("short") << sizingOf(200, 1) << Fields{{"driveLength", "5"}};
        QTest::newRow("long, in kN")
            << sizingOf(3000, 4) << Fields{{"driveLength", "5000"}, {"driveLift", "200"}};
    }
    void diagramLabelsStandClear() {
        QFETCH(beltsizer::SizingRun, sizing);
        QFETCH(Fields, fields);
        beltsizer::Conveyor conveyor;
        beltsizer::DriveWindow w(&conveyor);
        conveyor.setRun(sizing);
        type(w, fields, QString(QChar(char16_t(beltsizer::decimalSeparator()))));
        QVERIFY(w.compute());
        const beltsizer::TensionProfile profile = beltsizer::tensionProfile(*w.result());
        const auto* diagram = control<beltsizer::TensionDiagram>(&w, "tensionDiagram");
        QFont report(QStringLiteral("Liberation Sans"));
        report.setPixelSize(7);
        const QList<std::pair<QRectF, QFont>> boxes{
            {QRectF(QPointF(0, 0), diagram->minimumSizeHint()), diagram->font()},
            {QRectF(QPointF(0, 0), diagram->sizeHint()), diagram->font()},
            {QRectF(40, 300, 515, 170), report}};
        for (const auto& [box, font] : boxes) {
            const QList<beltsizer::DiagramLabel> labels =
                beltsizer::diagramLabels(box, profile, font);
            const QList<QLineF> lines =
                beltsizer::diagramLines(beltsizer::diagramGeometry(box, profile, font), profile);
            for (qsizetype i = 0; i < labels.size(); ++i) {
                const beltsizer::DiagramLabel& label = labels[i];
                QVERIFY2(box.contains(label.box), qPrintable(label.text));
                for (qsizetype j = i + 1; j < labels.size(); ++j)
                    QVERIFY2(!label.box.intersects(labels[j].box),
                             qPrintable(QStringLiteral("%1 / %2 in %3×%4")
                                            .arg(label.text, labels[j].text)
                                            .arg(box.width())
                                            .arg(box.height())));
                for (const QLineF& line : lines) {
                    // The scale stands beside its gridlines, not on a line.
                    const bool crosses =
                        label.box.contains(line.p1()) || label.box.contains(line.p2()) ||
                        QLineF(label.box.topLeft(), label.box.bottomRight())
                                .intersects(line, nullptr) == QLineF::BoundedIntersection ||
                        QLineF(label.box.topRight(), label.box.bottomLeft())
                                .intersects(line, nullptr) == QLineF::BoundedIntersection;
                    QVERIFY2(!crosses, qPrintable(label.text));
                }
            }
            for (const char* name :
                 {"T1 = ", "T2 = ", "T3 = ", "return-run sag minimum", "carrying-run sag minimum"})
                QVERIFY2(std::any_of(labels.begin(), labels.end(),
                                     [&](const beltsizer::DiagramLabel& l) {
                                         return l.text.startsWith(QLatin1String(name));
                                     }),
                         name);
        }
    }

    // The published values beside their inputs: choosing one writes it (in the program's
    // separator) and computes with it; the choices compute as they change.
    void presetsWriteTheirValueAndCompute_data() {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("entry"); // the start of the list entry chosen
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("used");
        QTest::newRow("friction factor, braking downhill") << "driveFrictionFactorPresets"
                                                           << "0.012  downhill"
                                                           << "driveFrictionFactor" << 0.012;
        QTest::newRow("pulley friction, rubber lagged, wet and dirty")
            << "drivePulleyFrictionPresets"
            << "0.25  rubber lagged, wet, dirty"
            << "drivePulleyFriction" << 0.25;
        QTest::newRow("pulley friction, bare steel, wet and clean")
            << "drivePulleyFrictionPresets"
            << "0.1  bare steel, wet, clean"
            << "drivePulleyFriction" << 0.10;
        QTest::newRow("wrap angle with a snub pulley") << "driveWrapPresets"
                                                       << "240°  snub pulley"
                                                       << "driveWrap" << 240.0;
        QTest::newRow("pulley diameter") << "drivePulleyDiameterPresets"
                                         << "630 mm"
                                         << "drivePulleyDiameter" << 630.0;
    }
    void presetsWriteTheirValueAndCompute() {
        QFETCH(QString, button);
        QFETCH(QString, entry);
        QFETCH(QString, field);
        QFETCH(double, used);
        SeparatorGuard guard;
        beltsizer::setDecimalSeparator(U',');
        beltsizer::Conveyor conveyor;
        beltsizer::DriveWindow w(&conveyor);
        conveyor.setRun(sizingOf(500, 2));
        control<QLineEdit>(&w, "driveLength")->setText("300");
        const auto* menu = control<QToolButton>(&w, button)->menu();
        QVERIFY(menu);
        // The entries' figures are in the program's separator: compared with "." in both.
        entry.replace(',', '.');
        QAction* chosen = nullptr;
        for (QAction* action : menu->actions())
            if (action->text().replace(',', '.').startsWith(entry))
                chosen = action;
        QVERIFY2(chosen, qPrintable(entry));
        chosen->trigger();
        QVERIFY(w.result());
        QString written = beltsizer::driveShortest(used);
        QCOMPARE(control<QLineEdit>(&w, field)->text(), written);
        QVERIFY(written.contains(',') == (used != std::floor(used)));
        const beltsizer::drive::DriveInputsUsed& u = w.result()->used;
        const double got = field == "driveFrictionFactor"   ? u.frictionFactor
                           : field == "drivePulleyFriction" ? u.pulleyFriction
                           : field == "driveWrap"           ? u.wrap
                                                            : u.pulleyDiameter;
        QCOMPARE(got, used);
    }

    void choicesCompute() {
        beltsizer::Conveyor conveyor;
        beltsizer::DriveWindow w(&conveyor);
        conveyor.setRun(sizingOf(500, 2)); // 650 mm at 2 m/s
        control<QLineEdit>(&w, "driveLength")->setText("300");
        QVERIFY(w.compute());
        QVERIFY(w.result()->warnings.empty());
        auto* materialClass = control<QComboBox>(&w, "driveMaterialClass");
        // Class D allows 1.68 m/s on 650 mm: choosing it computes, and warns.
        materialClass->setCurrentIndex(3);
        emit materialClass->activated(3);
        QCOMPARE(w.result()->used.materialClass, beltsizer::drive::MaterialClass::D);
        QCOMPARE(w.result()->used.sourceOf(beltsizer::drive::DriveInput::MaterialClass),
                 beltsizer::drive::InputSource::Given);
        QVERIFY(control<QLabel>(&w, "driveWarnings")->text().contains("1.68"));
    }

    // On a screen smaller than the window (the offscreen platform's), it opens no larger
    // than the screen's available area and its content scrolls; the buttons stay in view.
    void windowFitsTheScreenAndScrolls() {
        beltsizer::Conveyor conveyor;
        beltsizer::DriveWindow w(&conveyor);
        conveyor.setRun(sizingOf(500, 2));
        control<QLineEdit>(&w, "driveLength")->setText("300");
        QVERIFY(w.compute());
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QSize room = w.screen()->availableGeometry().size();
        QVERIFY2(w.width() <= room.width() && w.height() <= room.height(),
                 qPrintable(QStringLiteral("%1×%2 on %3×%4")
                                .arg(w.width())
                                .arg(w.height())
                                .arg(room.width())
                                .arg(room.height())));
        auto* scroll = control<QScrollArea>(&w, "driveScroll");
        const QSize content = scroll->widget()->sizeHint();
        if (content.width() <= room.width() && content.height() <= room.height())
            QSKIP("the screen holds the whole window");
        QVERIFY(scroll->horizontalScrollBar()->maximum() > 0 ||
                scroll->verticalScrollBar()->maximum() > 0);
        const auto* close = control<QAbstractButton>(&w, "driveCopy");
        QVERIFY(w.rect().contains(QRect(close->mapTo(&w, QPoint(0, 0)), close->size())));
    }

    void copyPutsTheSummaryOnTheClipboard() {
        beltsizer::Conveyor conveyor;
        beltsizer::DriveWindow w(&conveyor);
        conveyor.setRun(sizingOf(500, 2));
        QCOMPARE(w.summary(), QString()); // nothing before a result
        control<QLineEdit>(&w, "driveLength")->setText("400");
        control<QLineEdit>(&w, "driveLift")->setText("-40");
        pressEnter(w);
        QTest::mouseClick(control<QAbstractButton>(&w, "driveCopy"), Qt::LeftButton);
        const QString text = QApplication::clipboard()->text();
        // The duty first, then the drive, the warnings last.
        const QString duty = QStringLiteral("Sizing: 1.6 t/m\u00b3, surcharge 20\u00b0, trough "
                                            "35\u00b0, 500 t/h at 2 m/s; sized width 650 mm\n");
        QCOMPARE(text, duty + beltsizer::driveSummary(*w.result()));
        for (const char* line : {"Drive and belt tension\n", "Conveyor length:", "400 m\n",
                                 "Carrying idler mass:", "6.35 kg (estimate)",
                                 "Friction factor:", "0.02 (default)", "kW (regenerative)\n"})
            QVERIFY2(text.contains(QString::fromUtf8(line)), line);
        QVERIFY2(
            text.contains(QRegularExpression(QStringLiteral("\nBraking power: +\\d+\\.\\d\\d kW "
                                                            "\\(regenerative\\)\n"))),
            qPrintable(text));
        const QString last = text.trimmed().split(QLatin1Char('\n')).constLast();
        QVERIFY2(last.startsWith("Warning: Regenerative: the drive brakes "), qPrintable(last));
    }

    // The capacity view's ISO 5048 column is the library's table at the profile's incline,
    // and warns when the selected width's ISO capacity on it does not carry the requirement.
    void capacityViewFollowsTheProfile_data() {
        QTest::addColumn<double>("capacity");
        QTest::addColumn<QString>("lift"); // on 300 m
        QTest::addColumn<bool>("warned");
        QTest::newRow("level") << 500.0 << "0" << false;
        QTest::newRow("uphill, ISO still carries") << 500.0 << "30" << false;
        QTest::newRow("steep, ISO short") << 500.0 << "90" << true;
        QTest::newRow("steeper than the surcharge") << 500.0 << "120" << true;
    }
    void capacityViewFollowsTheProfile() {
        QFETCH(double, capacity);
        QFETCH(QString, lift);
        QFETCH(bool, warned);
        const beltsizer::SizingRun sizing = sizingOf(capacity, 2);
        beltsizer::CapacityView view(nullptr);
        view.showRun(sizing);
        beltsizer::Conveyor conveyor;
        beltsizer::DriveWindow w(&conveyor);
        QObject::connect(&conveyor, &beltsizer::Conveyor::driveChanged, &view,
                         [&] { view.setIncline(conveyor.incline()); });
        conveyor.setRun(sizing);
        control<QLineEdit>(&w, "driveLength")->setText("300");
        control<QLineEdit>(&w, "driveLift")->setText(lift);
        pressEnter(w);
        QVERIFY(conveyor.incline());
        const double incline = *conveyor.incline();
        QCOMPARE(incline, std::asin(lift.toDouble() / 300) * 180 / M_PI);

        const auto* table = control<QTableWidget>(&view, "capacityTable");
        QCOMPARE(table->columnCount(), 6);
        const QList<beltsizer::IsoRowText> expected =
            beltsizer::isoRowsText(sizing.inputs, incline);
        for (int row = 0; row < 9; ++row) {
            QCOMPARE(table->item(row, 0)->text().toInt(), expected[row].width);
            QCOMPARE(table->item(row, 4)->text(), expected[row].capacity);
            QCOMPARE(table->item(row, 5)->text(), expected[row].difference);
        }
        // The 650 mm row against the library directly.
        const beltsizer::drive::IsoCapacity iso =
            beltsizer::drive::isoCapacity({2, 1.6, 20, 35}, 650, incline);
        QCOMPARE(table->item(1, 4)->text(),
                 iso.capacity ? beltsizer::windowFixed(*iso.capacity, 2) : QStringLiteral("–"));
        const auto* warning = control<QLabel>(&view, "capacityIsoWarning");
        QCOMPARE(!warning->isHidden(), warned);
        if (warned) {
            QVERIFY2(warning->text().contains("650 mm") || warning->text().contains("steeper"),
                     qPrintable(warning->text()));
            // Read before the figures it is about.
            view.show();
            QVERIFY(QTest::qWaitForWindowExposed(&view));
            QVERIFY(warning->mapTo(&view, QPoint(0, warning->height())).y() <=
                    table->mapTo(&view, QPoint(0, 0)).y());
        }
        QVERIFY(control<QLabel>(&view, "capacityIsoIncline")->text().contains("incline of"));
    }
};

BELTSIZER_TEST_MAIN(TestDriveWindow)
#include "test_drive_window.moc"
