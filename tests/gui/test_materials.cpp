// SPDX-License-Identifier: GPL-3.0-or-later
// Finding a material in the reference and using its values in the main window: what a typed
// text finds, which page comes up and which row is marked, what Enter writes, the keys of the
// find field, the mouse over the pages, texts that find nothing, and the mark lying on its
// row's text in the page pictures.
#include "testsupport.h"

#include "imaging/picturecache.h"
#include "numbers/numbers.h"
#include "reference/materialcatalog.h"
#include "reference/materialfinder.h"
#include "reference/materialpage.h"

#include <QAccessible>
#include <QComboBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QToolTip>

using beltsizer::MaterialCatalog;
using beltsizer::MaterialPage;
using beltsizer::testing::control;
using beltsizer::testing::watcher;

namespace {

QLineEdit* findField() {
    return control<QLineEdit>(Form2, "materialFind");
}
QLabel* statusLine() {
    return control<QLabel>(Form2, "materialStatus");
}
QComboBox* pageList() {
    return control<QComboBox>(Form2, "ComboBox1");
}
MaterialPage* page(int number) {
    return control<MaterialPage>(Form2, QStringLiteral("Image%1").arg(number));
}
QLineEdit* mainField(const char* name) {
    return control<QLineEdit>(Form1, name);
}
beltsizer::MaterialFinder* finder() {
    return Form2->materialFinder();
}
const MaterialCatalog& table() {
    static const MaterialCatalog catalog = MaterialCatalog::embedded();
    return catalog;
}

// The page on top: the last of Image1..Image6 among the design surface's children.
int pageOnTop() {
    int top = 0;
    for (QObject* child : control(Form2, "client")->children())
        for (int number = 1; number <= 6; ++number)
            if (child == page(number))
                top = number;
    return top;
}

// The page and band the finder marks as chosen: {0, empty} when none.
std::pair<int, QRectF> chosenMark() {
    for (int number = 1; number <= 6; ++number)
        if (!page(number)->chosenBand().isEmpty())
            return {number, page(number)->chosenBand()};
    return {0, QRectF()};
}

// Opens the reference from the main window, runs `whileOpen`, and closes it if it is still up.
void withReference(const std::function<void()>& whileOpen) {
    auto* opener = control<QAbstractButton>(Form1, "Button1");
    QVERIFY2(watcher().whileModal(
                 Form2, [opener] { opener->click(); }, whileOpen),
             "the reference did not open modally");
    QVERIFY(!Form2->isVisible());
}

void retype(const QString& text) {
    QLineEdit* field = findField();
    field->setFocus();
    field->clear();
    for (const QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClicks(field, QString(c));
        } else { // a key of another keyboard layout
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(field, &press);
        }
    }
}

// A mouse event as the window would pass it to the page.
void mouse(QWidget* target, QEvent::Type type, QPoint at) {
    const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease || type == QEvent::MouseMove
                                      ? Qt::NoButton
                                      : Qt::LeftButton;
    QMouseEvent event(type, QPointF(at), target->mapToGlobal(QPointF(at)), button, held,
                      Qt::NoModifier);
    QCoreApplication::sendEvent(target, &event);
}

int rowNamed(const QString& name) {
    for (int row = 0; row < table().size(); ++row)
        if (table().name(row) == name)
            return row;
    return -1;
}

// The lowest luminance in a rectangle of the image (ink is dark, the page is light).
int darkest(const QImage& image, const QRect& area) {
    int least = 255;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x)
            least = std::min(least, qGray(image.pixel(x, y)));
    return least;
}

int colourDistance(QRgb a, QRgb b) {
    return std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                     std::abs(qBlue(a) - qBlue(b))});
}

// The logical rectangle covering every pixel that differs between two grabs of a control.
QRectF differing(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                box |= QRect(x, y, 1, 1);
    const qreal ratio = a.devicePixelRatio();
    return QRectF(box.x() / ratio, box.y() / ratio, box.width() / ratio, box.height() / ratio);
}

} // namespace

class Test_materials : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void tableNotReadAtStart();
    void atRest();
    void findAndUse_data();
    void findAndUse();
    void keysStepThroughMatches();
    void textsThatFindNothing_data();
    void textsThatFindNothing();
    void escapeEmptiesTheFieldThenCloses();
    void pointAndClick();
    void typingIntoTheDensityForgetsTheMaterial();
    void aRowThatCannotBeUsedWritesNothing();
    void findingFoldsCaseAccentsAndPunctuation();
    void markLiesOnTheRowsText();
    void markDrawnOnlyOverItsBand();
    void decimalSeparatorOfTheLocale();
    void germanSeparatorInThisProcess();

private:
    static void markDrawnOverBands();
};

void Test_materials::initTestCase() {
    QVERIFY(Form1 != nullptr && Form2 != nullptr);
    if (!Form1->isVisible())
        Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
    QCOMPARE(table().size(), 166);
}

// Start-up builds the window but reads no table; the table is read when first needed.
void Test_materials::tableNotReadAtStart() {
    QVERIFY(!finder()->tableRead());
    QVERIFY(!Form2->isVisible());
    withReference([] { QVERIFY(!finder()->tableRead()); });
    QVERIFY(!finder()->tableRead());
}

// Opened, the window shows an empty find field with its placeholder, no status, no mark.
void Test_materials::atRest() {
    withReference([] {
        QCOMPARE(findField()->text(), QString());
        QCOMPARE(findField()->placeholderText(), QStringLiteral("Find material"));
        QCOMPARE(findField()->accessibleName(), QStringLiteral("Find material"));
        QVERIFY(findField()->isVisible());
        QCOMPARE(statusLine()->text(), QString());
        QCOMPARE(chosenMark().first, 0);
        // In the strip below the pages, inside the window.
        const QRect strip(0, 512, 697, 38);
        for (QWidget* w : {static_cast<QWidget*>(findField()), static_cast<QWidget*>(statusLine())})
            QVERIFY2(strip.contains(QRect(w->mapTo(Form2, QPoint(0, 0)), w->size())),
                     qPrintable(w->objectName()));
    });
}

void Test_materials::findAndUse_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("material");
    QTest::addColumn<int>("pageNumber");
    QTest::addColumn<QString>("density");
    QTest::addColumn<QString>("surcharge"); // "17": the field keeps the text it had

    QTest::newRow("whole name") << "Alumina"
                                << "Alumina" << 1 << "0.80"
                                << "10";
    QTest::newRow("start of a word") << "alum"
                                     << "Alumina" << 1 << "0.80"
                                     << "10";
    QTest::newRow("two words") << "coal bit"
                               << "Coal, bituminous, 50 mesh" << 2 << "0.80"
                               << "30";
    QTest::newRow("no surcharge listed") << "CORK"
                                         << "Cork" << 2 << "0.19"
                                         << "17";
    QTest::newRow("typed accent") << "Al\u00famina"
                                  << "Alumina" << 1 << "0.80"
                                  << "10";
    QTest::newRow("single value, page 3") << "cryolite"
                                          << "Cryolite" << 3 << "1.76"
                                          << "17";
    QTest::newRow("range with digits") << "gypsum 13"
                                       << "Gypsum, lumps 13-80 mm" << 4 << "1.12"
                                       << "20";
    QTest::newRow("punctuation typed") << "phosphate, florida"
                                       << "Phosphate, Florida" << 5 << "1.488"
                                       << "10";
    QTest::newRow("last row") << "zinc oxide heavy"
                              << "Zinc oxide, heavy" << 6 << "0.48"
                              << "17";
}

// A typed text raises the first match's page through the page list, marks its row, and
// Enter writes its values into the main window, closes the reference and leaves "  Calc."
// with the focus; nothing is computed.
void Test_materials::findAndUse() {
    QFETCH(QString, typed);
    QFETCH(QString, material);
    QFETCH(int, pageNumber);
    QFETCH(QString, density);
    QFETCH(QString, surcharge);

    mainField("Edit1")->setText(QStringLiteral("1.25"));
    mainField("Edit4")->setText(QStringLiteral("17"));
    const QString width = control<QLabel>(Form1, "Label15")->text();
    const int row = rowNamed(material);
    QVERIFY(row >= 0);
    pageList()->setCurrentIndex(pageNumber == 6 ? 0 : 5); // start on another page

    withReference([&] {
        retype(typed);
        QCOMPARE(pageOnTop(), pageNumber);
        QCOMPARE(pageList()->currentText(), QStringLiteral("Page %1").arg(pageNumber));
        QCOMPARE(pageList()->currentIndex(), pageNumber - 1);
        QCOMPARE(chosenMark(), std::make_pair(pageNumber, table().band(row)));
        QCOMPARE(finder()->chosenRow(), row);
        QVERIFY2(statusLine()->text().startsWith(material + QStringLiteral(", ")),
                 qPrintable(statusLine()->text()));
        if (surcharge == QStringLiteral("17"))
            QVERIFY(statusLine()->accessibleName().contains(
                QStringLiteral("No surcharge angle listed: the field keeps its value")));
        QTest::keyClick(findField(), Qt::Key_Return);
        QVERIFY(!Form2->isVisible());
    });
    QCOMPARE(mainField("Edit1")->text(), density);
    QCOMPARE(mainField("Edit4")->text(), surcharge);
    QCOMPARE(control<QLabel>(Form1, "Label27")->text(), surcharge); // the drawing follows
    QCOMPARE(control<QLabel>(Form1, "Label15")->text(), width);
    QCOMPARE(Form1->focusWidget(), control(Form1, "BitBtn1"));
    QVERIFY(Form1->usedMaterial().has_value());
    QCOMPARE(Form1->usedMaterial()->name(), material);
    QVERIFY2(mainField("Edit1")->toolTip().startsWith(material + QStringLiteral(": ") + density),
             qPrintable(mainField("Edit1")->toolTip()));
}

void Test_materials::keysStepThroughMatches() {
    const int alumina = rowNamed("Alumina"), chips = rowNamed("Aluminium chips"),
              oxide = rowNamed("Aluminium oxide"),
              sulphate = rowNamed("Aluminium sulphate, granular");
    withReference([&] {
        QVERIFY(QTest::qWaitForWindowActive(Form2)); // F3 and Ctrl+F are the window's keys
        retype(QStringLiteral("alum"));
        QCOMPARE(finder()->chosenRow(), alumina);
        QVERIFY2(statusLine()->text().contains(QStringLiteral("match 1 of 4")),
                 qPrintable(statusLine()->text()));
        const struct {
            int key;
            Qt::KeyboardModifiers modifiers;
            int row;
        } steps[] = {
            {Qt::Key_Down, {}, chips},    {Qt::Key_Down, {}, oxide},
            {Qt::Key_Down, {}, sulphate}, {Qt::Key_Down, {}, alumina},
            {Qt::Key_Up, {}, sulphate},   {Qt::Key_F3, {}, alumina},
            {Qt::Key_F3, {}, chips},      {Qt::Key_F3, Qt::ShiftModifier, alumina},
        };
        for (const auto& s : steps) {
            QTest::keyClick(Form2->focusWidget(), static_cast<Qt::Key>(s.key), s.modifiers);
            QCOMPARE(finder()->chosenRow(), s.row);
            QCOMPARE(chosenMark().second, table().band(s.row));
        }
        // Ctrl+F brings the keyboard back to the field from the page list.
        pageList()->setFocus();
        QTest::keyClick(Form2->focusWidget(), Qt::Key_F, Qt::ControlModifier);
        QCOMPARE(Form2->focusWidget(), findField());
        findField()->clear();
    });
}

void Test_materials::textsThatFindNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::newRow("no such material") << "unobtainium";
    QTest::newRow("very long") << QString(20000, QLatin1Char('q'));
    QTest::newRow("Persian") << QStringLiteral("\u0633\u06cc\u0645\u0627\u0646");
    QTest::newRow("punctuation only") << "!?,.;:-()";
    QTest::newRow("control characters") << QStringLiteral("\t\u0001\u007f\u200f");
    QTest::newRow("half a surrogate pair") << QString(QChar(0xd800));
}

// Such a text says so beside the field; the page, the mark and the main window stay.
void Test_materials::textsThatFindNothing() {
    QFETCH(QString, text);
    mainField("Edit1")->setText(QStringLiteral("1.25"));
    mainField("Edit4")->setText(QStringLiteral("20"));
    withReference([&] {
        retype(QStringLiteral("Cork"));
        const auto mark = chosenMark();
        const int top = pageOnTop();
        findField()->setText(text); // as pasted
        QCOMPARE(statusLine()->text(), QStringLiteral("No material matches."));
        QCOMPARE(pageOnTop(), top);
        QCOMPARE(chosenMark(), mark);
        QTest::keyClick(findField(), Qt::Key_Return);
        QVERIFY(Form2->isVisible());
        findField()->clear();
        QCOMPARE(statusLine()->text(), QString());
        QCOMPARE(chosenMark().first, 0);
    });
    QCOMPARE(mainField("Edit1")->text(), QStringLiteral("1.25"));
    QCOMPARE(mainField("Edit4")->text(), QStringLiteral("20"));
}

void Test_materials::escapeEmptiesTheFieldThenCloses() {
    withReference([] {
        for (QWidget* focus :
             {static_cast<QWidget*>(findField()), static_cast<QWidget*>(pageList())}) {
            retype(QStringLiteral("alum"));
            focus->setFocus();
            QTest::keyClick(focus, Qt::Key_Escape);
            QCOMPARE(findField()->text(), QString());
            QVERIFY(Form2->isVisible());
        }
        QTest::keyClick(findField(), Qt::Key_Escape);
        QVERIFY(!Form2->isVisible());
    });
}

// The row under the mouse is marked, its tool tip says what using it writes, a click
// chooses it (Enter then uses it) and a double-click uses it.
void Test_materials::pointAndClick() {
    mainField("Edit4")->setText(QStringLiteral("17"));
    const int cork = rowNamed("Cork"), cement = rowNamed("Cement, Portland");
    QVERIFY(cork >= 0 && cement >= 0);
    withReference([&] {
        findField()->clear();
        pageList()->setCurrentIndex(table().page(cork));
        MaterialPage* shown = page(table().page(cork) + 1);
        const QPoint onCork = table().band(cork).center().toPoint();
        mouse(shown, QEvent::MouseMove, onCork);
        QCOMPARE(shown->pointedBand(), table().band(cork));
        mouse(shown, QEvent::MouseMove, QPoint(2, 2)); // the title band: no row
        QCOMPARE(shown->pointedBand(), QRectF());
        mouse(shown, QEvent::MouseMove, onCork);

        QHelpEvent help(QEvent::ToolTip, onCork, shown->mapToGlobal(onCork));
        QCoreApplication::sendEvent(shown, &help);
        QVERIFY2(QToolTip::text().contains(QStringLiteral("Cork, 0.19 to 0.24 t/m\u00b3")),
                 qPrintable(QToolTip::text()));
        QVERIFY2(QToolTip::text().contains(QStringLiteral(
                     "density 0.19. No surcharge angle listed: the field keeps its value.")),
                 qPrintable(QToolTip::text()));
        QToolTip::hideText();

        mouse(shown, QEvent::MouseButtonPress, onCork);
        mouse(shown, QEvent::MouseButtonRelease, onCork);
        QCOMPARE(finder()->chosenRow(), cork);
        QCOMPARE(Form2->focusWidget(), findField());
        QTest::keyClick(findField(), Qt::Key_Return);
        QVERIFY(!Form2->isVisible());
    });
    QCOMPARE(mainField("Edit1")->text(), QStringLiteral("0.19"));
    QCOMPARE(mainField("Edit4")->text(), QStringLiteral("17"));

    withReference([&] {
        pageList()->setCurrentIndex(table().page(cement));
        MaterialPage* shown = page(table().page(cement) + 1);
        const QPoint onCement = table().band(cement).center().toPoint();
        mouse(shown, QEvent::MouseButtonPress, onCement);
        mouse(shown, QEvent::MouseButtonRelease, onCement);
        mouse(shown, QEvent::MouseButtonDblClick, onCement);
        QVERIFY(!Form2->isVisible());
    });
    QCOMPARE(Form1->usedMaterial()->name(), QStringLiteral("Cement, Portland"));
    QCOMPARE(mainField("Edit1")->text(), QStringLiteral("1.15"));
    QCOMPARE(mainField("Edit4")->text(), QStringLiteral("20"));
}

void Test_materials::typingIntoTheDensityForgetsTheMaterial() {
    withReference([] {
        retype(QStringLiteral("Alumina"));
        QTest::keyClick(findField(), Qt::Key_Return);
    });
    QLineEdit* density = mainField("Edit1");
    QCOMPARE(density->toolTip(),
             QStringLiteral("Alumina: 0.80\u20131.04 t/m\u00b3, lower value used"));
    density->setText(QStringLiteral("0.80")); // the program's own writing keeps it
    QVERIFY(Form1->usedMaterial().has_value());
    density->setFocus();
    QTest::keyClick(density, Qt::Key_5);
    QVERIFY(!Form1->usedMaterial().has_value());
    QCOMPARE(density->toolTip(), QString());
}

// A row whose values cannot be read is found, says why it cannot be used, and writes nothing.
void Test_materials::aRowThatCannotBeUsedWritesNothing() {
    finder()->setCatalog(
        MaterialCatalog("material,density_min_t_m3,density_max_t_m3,surcharge_angle_deg\n"
                        "Broken density,\"0,80\",1.04,10\n"
                        "Broken angle,0.80,1.04,ten\n"
                        "Fine,0.80,1.04,10\n"));
    mainField("Edit1")->setText(QStringLiteral("1.25"));
    mainField("Edit4")->setText(QStringLiteral("20"));
    withReference([] {
        for (const char* name : {"broken density", "broken angle"}) {
            retype(QString::fromLatin1(name));
            QCOMPARE(finder()->chosenRow() >= 0, true);
            QVERIFY2(statusLine()->accessibleName().contains(QStringLiteral("cannot be used: ")),
                     qPrintable(statusLine()->accessibleName()));
            QTest::keyClick(findField(), Qt::Key_Return);
            QVERIFY(Form2->isVisible());
        }
        QVERIFY(statusLine()->accessibleName().contains(
            QStringLiteral("surcharge angle is not a whole number of degrees")));
        findField()->clear();
    });
    QCOMPARE(mainField("Edit1")->text(), QStringLiteral("1.25"));
    QCOMPARE(mainField("Edit4")->text(), QStringLiteral("20"));

    // A table that cannot be read at all says so and finds nothing.
    finder()->setCatalog(MaterialCatalog("material\n\"never closed\n"));
    withReference([] {
        retype(QStringLiteral("a"));
        QVERIFY2(
            statusLine()->text().startsWith(QStringLiteral("The material table cannot be read")),
            qPrintable(statusLine()->text()));
        QCOMPARE(chosenMark().first, 0);
        findField()->clear();
    });
    finder()->setCatalog(MaterialCatalog::embedded());
}

void Test_materials::findingFoldsCaseAccentsAndPunctuation() {
    const MaterialCatalog catalog("material,density_min_t_m3,density_max_t_m3,surcharge_angle_deg\n"
                                  "\"Cr\u00e8me br\u00fbl\u00e9e, dry\",0.50,0.60,\n"
                                  "Kalkstein (gebrochen),1.30,1.40,20\n"
                                  "Sand,1.40,1.60,20\n");
    const struct {
        QString typed;
        QList<int> rows;
    } cases[] = {
        {"creme", {0}}, {"BR\u00dbL\u00c9E dry", {0}}, {"brulee,dry", {0}}, {"(gebrochen)", {1}},
        {"s", {1, 2}},  {"stein  kalk", {1}},          {"dry sand", {}},    {"", {}},
        {"--", {}},
    };
    for (const auto& c : cases)
        QCOMPARE(catalog.find(c.typed), c.rows);
}

// For every row of every page, the band the finder marks lies on that row in the picture:
// its edges on the steps between the banded rows, the name's ink inside it, and in the
// surcharge column dark digits exactly when the row lists an angle (a grey dash otherwise).
void Test_materials::markLiesOnTheRowsText() {
    QList<QImage> pictures;
    for (int number = 1; number <= 6; ++number) {
        const QPixmap picture =
            beltsizer::loadPicture(QStringLiteral(":/materials/page%1.jpg").arg(number));
        QVERIFY(!picture.isNull());
        pictures << picture.toImage().convertToFormat(QImage::Format_RGB32);
    }
    for (int row = 0; row < table().size(); ++row) {
        const QImage& picture = pictures.at(table().page(row));
        const qreal ratio = picture.devicePixelRatio();
        const auto px = [ratio](qreal v) { return static_cast<int>(std::lround(v * ratio)); };
        const QRectF band = table().band(row);
        const QByteArray what = table().name(row).toUtf8();

        const int x = px(band.left() + 2);
        QVERIFY2(colourDistance(picture.pixel(x, px(band.top() + 2)),
                                picture.pixel(x, px(band.top() - 2))) > 10,
                 what.constData());
        QVERIFY2(colourDistance(picture.pixel(x, px(band.bottom() - 2)),
                                picture.pixel(x, px(band.bottom() + 2))) > 10,
                 what.constData());

        const QRect name(px(band.left() + 5), px(band.top() + 3), px(190), px(band.height() - 6));
        QVERIFY2(darkest(picture, name) < 100, what.constData());
        const QRect surcharge(px(band.right() - 40), px(band.top() + 3), px(36),
                              px(band.height() - 6));
        const bool digits = darkest(picture, surcharge) < 100;
        QVERIFY2(digits == table().choice(row).hasSurcharge(), what.constData());
    }
}

// The mark changes the page's pixels only over its band, and over most of it; at 100, 150
// and 200 % (this test also runs scaled).
void Test_materials::markDrawnOnlyOverItsBand() {
    withReference([] { markDrawnOverBands(); });
}

void Test_materials::markDrawnOverBands() {
    findField()->clear();
    for (const char* name : {"Alumina", "Cork", "Fly ash, aerated", "Zinc oxide, heavy"}) {
        const int row = rowNamed(QString::fromLatin1(name));
        QVERIFY2(row >= 0, name);
        MaterialPage* shown = page(table().page(row) + 1);
        const QImage plain = shown->grab().toImage();
        findField()->setText(QString::fromLatin1(name));
        QCOMPARE(shown->chosenBand(), table().band(row));
        const QImage marked = shown->grab().toImage();
        const QRectF changed = differing(plain, marked);
        const QRectF band = table().band(row);
        // At 150 % a band edge can fall inside a screen pixel, which the mark then covers.
        const qreal pixel = 1 / marked.devicePixelRatio();
        QVERIFY2(band.adjusted(0, 0, pixel, pixel).contains(changed),
                 qPrintable(QStringLiteral("%1: changed %2,%3 %4x%5")
                                .arg(name)
                                .arg(changed.x())
                                .arg(changed.y())
                                .arg(changed.width())
                                .arg(changed.height())));
        QVERIFY2(changed.width() >= band.width() - 1 && changed.height() >= band.height() - 1,
                 name);
        findField()->clear();
    }
}

// Under a German locale the density is written with a decimal comma (child process).
void Test_materials::decimalSeparatorOfTheLocale() {
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("LANG"), QStringLiteral("de_DE.UTF-8"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("BELTSIZER_TEST_GERMAN"), QStringLiteral("1"));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("germanSeparatorInThisProcess")});
    QVERIFY(child.waitForFinished(120000));
    const QByteArray output = child.readAll();
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
    QVERIFY2(output.contains("PASS   : Test_materials::germanSeparatorInThisProcess()"),
             output.constData());
}

void Test_materials::germanSeparatorInThisProcess() {
    if (qEnvironmentVariableIsEmpty("BELTSIZER_TEST_GERMAN"))
        QSKIP("runs in a child process with a locale of its own");
    QVERIFY2(beltsizer::decimalSeparator() == U',',
             "no decimal comma: the de_DE.UTF-8 locale is missing (tools/deps.sh makes it)");
    withReference([] {
        retype(QStringLiteral("Alumina"));
        QVERIFY2(statusLine()->text().startsWith(QStringLiteral("Alumina, 0,80 to 1,04 t/m\u00b3")),
                 qPrintable(statusLine()->text()));
        QTest::keyClick(findField(), Qt::Key_Return);
    });
    QCOMPARE(mainField("Edit1")->text(), QStringLiteral("0,80"));
    QCOMPARE(mainField("Edit1")->toolTip(),
             QStringLiteral("Alumina: 0,80\u20131,04 t/m\u00b3, lower value used"));
    // The number the field reads is the one written.
    QCOMPARE(beltsizer::parseDecimal(mainField("Edit1")->text().toStdString()), 0.80L);
}

BELTSIZER_TEST_MAIN(Test_materials)
#include "test_materials.moc"
