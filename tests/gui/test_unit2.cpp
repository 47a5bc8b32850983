// SPDX-License-Identifier: GPL-3.0-or-later
// The material reference window: its page book, the page list, and how it behaves as a
// modal window of the main window.
#include "testsupport.h"

#include "imaging/picturecache.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFontInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

using beltsizer::testing::watcher;

using beltsizer::testing::control;

namespace {

const QColor kFace(31, 73, 89);
const QRect kPageArea(8, 55, 679, 457);

QWidget* client() {
    return control<QWidget>(Form2, "client");
}
QComboBox* pageList() {
    return control<QComboBox>(Form2, "ComboBox1");
}
QWidget* page(int number) {
    return control<QWidget>(Form2, QString("Image%1").arg(number));
}

QStringList stackingOrder() {
    QStringList names;
    for (QObject* child : client()->children())
        if (child->isWidgetType())
            names << child->objectName();
    return names;
}

// The page on top of the stack: the last of Image1..Image6 among the design surface's
// children. It must also be the one the surface shows in the page area.
int pageOnTop() {
    int top = 0;
    for (QObject* child : client()->children())
        for (int number = 1; number <= 6; ++number)
            if (child == page(number))
                top = number;
    if (client()->childAt(kPageArea.center()) != page(top))
        return -1;
    return top;
}

QImage pageAreaOnScreen() {
    return client()->grab(kPageArea).toImage().convertToFormat(QImage::Format_RGB32);
}

// Opens the reference with one of the main window's buttons and runs `whileOpen` while
// it is up; fails the test when it does not come up modally.
void openReference(const char* button, const std::function<void()>& whileOpen = {}) {
    auto* opener = control<QAbstractButton>(Form1, button);
    QVERIFY2(opener != nullptr, button);
    QVERIFY2(watcher().whileModal(
                 Form2, [opener] { opener->click(); }, whileOpen),
             "the reference did not open modally");
    QVERIFY(!Form2->isVisible());
}

// Replaces the page list's text by typing, key by key, as the user would.
void typeIntoList(const QString& text) {
    QLineEdit* edit = pageList()->lineEdit();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
}

} // namespace

class Test_unit2 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void firstOpeningShowsPage1();
    void pageSurvivesCloseAndReopen();
    void choosingAPageShowsItsPicture_data();
    void choosingAPageShowsItsPicture();
    void typedText_data();
    void typedText();
    void choosingThePageOnTopChangesNothing();
    void layout_data();
    void layout();
    void captionAndFonts();
    void resizingScrollsAndKeepsTheFace();
    void mainWindowIgnoresInputWhileOpen();
    void keysInTheModalWindow_data();
    void keysInTheModalWindow();
};

void Test_unit2::initTestCase() {
    QVERIFY(Form1 != nullptr && Form2 != nullptr);
    QVERIFY(!Form2->isVisible());
    if (!Form1->isVisible())
        Form1->show();
    QVERIFY(QTest::qWaitForWindowExposed(Form1));
}

void Test_unit2::firstOpeningShowsPage1() {
    openReference("Button1", [] {
        QCOMPARE(QApplication::activeModalWidget(), Form2);
        QCOMPARE(pageOnTop(), 1);
        QCOMPARE(pageList()->currentText(), QString("Page 1"));
        QCOMPARE(pageList()->currentIndex(), 0);
    });
    // Design order from the bottom, with page 1 raised to the top of the pages and the
    // list above every picture.
    QCOMPARE(stackingOrder(), QStringList({"Image12", "Label1", "Image2", "Image3", "Image4",
                                           "Image5", "Image6", "Image1", "ComboBox1"}));
}

void Test_unit2::pageSurvivesCloseAndReopen() {
    openReference("Button1", [] {
        pageList()->setCurrentIndex(3); // the user picks "Page 4" from the list
        QCOMPARE(pageOnTop(), 4);
    });
    if (QTest::currentTestFailed())
        return;
    openReference("Button2", [] {
        QCOMPARE(pageOnTop(), 4);
        QCOMPARE(pageList()->currentText(), QString("Page 4"));
    });
}

void Test_unit2::choosingAPageShowsItsPicture_data() {
    QTest::addColumn<int>("entry");
    for (int entry : {5, 0, 2, 1, 4, 3})
        QTest::addRow("Page %d", entry + 1) << entry;
}

// What the page area shows is exactly the picture of the chosen page.
void Test_unit2::choosingAPageShowsItsPicture() {
    QFETCH(int, entry);
    const int number = entry + 1;
    pageList()->setCurrentIndex(entry);
    QCOMPARE(pageOnTop(), number);
    QCOMPARE(pageList()->currentText(), QString("Page %1").arg(number));

    const QPixmap picture = beltsizer::loadPicture(QString(":/materials/page%1.jpg").arg(number));
    QVERIFY2(!picture.isNull(), "page picture missing");
    QCOMPARE(picture.size(), kPageArea.size());
    QCOMPARE(pageAreaOnScreen(), picture.toImage().convertToFormat(QImage::Format_RGB32));
}

void Test_unit2::typedText_data() {
    QTest::addColumn<int>("startPage");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("expectedPage");

    QTest::newRow("an entry") << 1 << "Page 3" << 3;
    QTest::newRow("the last entry") << 2 << "Page 6" << 6;
    QTest::newRow("no such page") << 2 << "Page 7" << 2;
    QTest::newRow("page zero") << 5 << "Page 0" << 5;
    QTest::newRow("half a name") << 3 << "Page" << 3;
    QTest::newRow("a number alone") << 4 << "2" << 4;
    QTest::newRow("nothing") << 4 << "" << 4;
    QTest::newRow("different case") << 2 << "PAGE 5" << 2;
    // The text names page 5 for one keystroke: that page comes up and stays.
    QTest::newRow("an entry, then more") << 2 << "Page 5x" << 5;
}

void Test_unit2::typedText() {
    QFETCH(int, startPage);
    QFETCH(QString, typed);
    QFETCH(int, expectedPage);

    pageList()->setCurrentIndex(startPage - 1);
    QCOMPARE(pageOnTop(), startPage);

    typeIntoList(typed);
    QCOMPARE(pageOnTop(), expectedPage);
    QCOMPARE(pageList()->currentText(), typed);
    if (expectedPage != startPage)
        QCOMPARE(pageList()->currentIndex(), expectedPage - 1);

    // Enter does not add the text as an entry.
    QTest::keyClick(pageList()->lineEdit(), Qt::Key_Return);
    QCOMPARE(pageList()->count(), 6);
    for (int entry = 0; entry < 6; ++entry)
        QCOMPARE(pageList()->itemText(entry), QString("Page %1").arg(entry + 1));
}

void Test_unit2::choosingThePageOnTopChangesNothing() {
    pageList()->setCurrentIndex(3);
    QCOMPARE(pageOnTop(), 4);
    const QStringList order = stackingOrder();
    const QImage shown = pageAreaOnScreen();

    pageList()->setCurrentIndex(3);
    Form2->ComboBox1Change();
    typeIntoList("Page 4");

    QCOMPARE(stackingOrder(), order);
    QCOMPARE(pageAreaOnScreen(), shown);
    QCOMPARE(pageList()->currentText(), QString("Page 4"));
}

void Test_unit2::layout_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("geometry");

    QTest::newRow("banner") << "Image12" << QRect(6, 7, 509, 46);
    for (int number = 1; number <= 6; ++number)
        QTest::addRow("page %d", number) << QString("Image%1").arg(number) << kPageArea;
    QTest::newRow("page list") << "ComboBox1" << QRect(599, 16, 73, 21);
}

void Test_unit2::layout() {
    QFETCH(QString, name);
    QFETCH(QRect, geometry);
    QWidget* widget = control<QWidget>(client(), name);
    QCOMPARE(widget->parentWidget(), client());
    QCOMPARE(widget->geometry(), geometry);
    QVERIFY(widget->isVisibleTo(Form2));
}

void Test_unit2::captionAndFonts() {
    QCOMPARE(Form2->windowTitle(), QString("Density & Surcharge angle"));
    QCOMPARE(Form2->pos(), beltsizer::testing::designedPlaceOnScreen(Form2, QPoint(225, 130)));
    const Qt::WindowFlags flags = Form2->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));

    QCOMPARE(QFontInfo(pageList()->font()).family(), QString("Liberation Sans Narrow"));
    QCOMPARE(pageList()->font().pixelSize(), 11);

    auto* caption = control<QLabel>(client(), "Label1");
    QVERIFY(caption != nullptr);
    QCOMPARE(caption->text(), QString("Pages :"));
    QCOMPARE(QFontInfo(caption->font()).family(), QString("Liberation Serif"));
    QCOMPARE(caption->font().pixelSize(), 19);
    QVERIFY(caption->font().bold());
    QCOMPARE(caption->palette().color(QPalette::WindowText), QColor(Qt::white));
    QCOMPARE(caption->pos(), QPoint(531, 14));
    // Sized to its text, and clear of the list beside it.
    QVERIFY(caption->width() >= caption->fontMetrics().horizontalAdvance(caption->text()));
    QVERIFY(caption->geometry().right() < pageList()->x());
}

void Test_unit2::resizingScrollsAndKeepsTheFace() {
    QCOMPARE(Form2->size(), QSize(697, 550));
    QCOMPARE(client()->size(), QSize(697, 550));

    // The face colour fills the surface around the pages and the scroll area beyond it.
    QCOMPARE(client()->grab().toImage().pixelColor(692, 540), kFace);

    auto* scroll = Form2->findChild<QScrollArea*>();
    QVERIFY(scroll != nullptr);
    openReference("Button2", [scroll] {
        Form2->resize(400, 300);
        QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
        QVERIFY(scroll->verticalScrollBar()->isVisible());
        QCOMPARE(client()->size(), QSize(697, 550));

        Form2->resize(800, 650);
        QTRY_VERIFY(!scroll->horizontalScrollBar()->isVisible());
        QVERIFY(!scroll->verticalScrollBar()->isVisible());
        const QImage window = Form2->grab().toImage();
        QCOMPARE(window.pixelColor(780, 630), kFace);
        QCOMPARE(window.pixelColor(692, 540), kFace);
    });
    Form2->resize(697, 550);
}

// While the reference is open the main window is blocked: a click or key that would
// press "  Calc." does nothing. The same events do press it once the reference is closed.
void Test_unit2::mainWindowIgnoresInputWhileOpen() {
    auto* calc = control<QAbstractButton>(Form1, "BitBtn1");
    QVERIFY(calc != nullptr);
    QWindow* mainWindow = Form1->windowHandle();
    QVERIFY(mainWindow != nullptr);
    QSignalSpy pressed(calc, &QAbstractButton::clicked);
    const auto pressCalc = [&] {
        QTest::mouseClick(mainWindow, Qt::LeftButton, {},
                          calc->mapTo(Form1, calc->rect().center()));
        calc->setFocus();
        QTest::keyClick(mainWindow, Qt::Key_Space);
    };

    openReference("Button1", [&] {
        QCOMPARE(QApplication::activeModalWidget(), Form2);
        pressCalc();
        QCOMPARE(pressed.count(), 0);
    });
    if (QTest::currentTestFailed())
        return;
    Form1->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(Form1));
    pressCalc();
    QCOMPARE(pressed.count(), 2);
}

void Test_unit2::keysInTheModalWindow_data() {
    QTest::addColumn<QString>("focus");
    QTest::newRow("find field") << "materialFind";
    QTest::newRow("page list") << "ComboBox1";
}

// Enter with nothing found to use leaves the reference open (it has no default button to
// press); the first Escape empties the find field, the second closes the window.
void Test_unit2::keysInTheModalWindow() {
    QFETCH(QString, focus);
    auto* field = Form2->findChild<QLineEdit*>("materialFind");
    auto* control = Form2->findChild<QWidget*>(focus);
    QVERIFY(field != nullptr && control != nullptr);
    QStringList seen; // after each key: the find text and whether the window is open
    const auto look = [&] { seen << field->text() + (Form2->isVisible() ? " open" : " closed"); };
    openReference("Button1", [&] {
        field->setText(QStringLiteral("no such material"));
        control->setFocus();
        QTest::keyClick(control, Qt::Key_Return);
        look();
        QTest::keyClick(control, Qt::Key_Escape);
        look();
        QTest::keyClick(control, Qt::Key_Escape);
        look();
    });
    QCOMPARE(seen, (QStringList{"no such material open", " open", " closed"}));
}

BELTSIZER_TEST_MAIN(Test_unit2)
#include "test_unit2.moc"
