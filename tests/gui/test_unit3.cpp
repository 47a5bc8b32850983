// SPDX-License-Identifier: GPL-3.0-or-later
// The portfolio window: its layout, the index ring of the arrows, the thumbnails, the
// header, keeping its state between openings, and Persian captions drawn whole.
#include "testsupport.h"
#include "widgets/bitbtn.h"
#include "widgets/picturebox.h"
#include "widgets/unicodelabel.h"

#include <QFontInfo>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>
#include <memory>

using beltsizer::UnicodeLabel;

using beltsizer::testing::control;

namespace {

// Drives the TForm3 window with simulated clicks, keys and index texts, and compares what it shows
// with the table kEntries. A Gallery builds a fresh TForm3 for one test row, so nothing leaks
// between rows; its helpers turn an entry number into a click or into the picture seen. An action
// changes the index field, the window reacts to that text, and the tests read back the index, the
// pictures and the header. The two tests that show the window modally use the shared Form3
// instead, so the picture and index left by one are still there for the next.
struct Expected {
    const char* picture;
    const char* titleLabel;
    const char* title;
    const char* subtitleLabel;
    const char* subtitle;
};

// The gallery as the user sees it, index 1 to 10.
const Expected kEntries[10] = {
    {"Image1", "TntLabel16", "طراحي نوار نقاله", "TntLabel17", "( Belt conveyor )"},
    {"Image3", "TntLabel13", "طراحي مارپيچها", "TntLabel12", "( Screw Conveyor )"},
    {"Image4", "TntLabel14", "طراحي باکت الواتور ", "TntLabel18", "( Bucket elevator )"},
    {"Image5", "TntLabel19", "طراحي نقاله زنجيري ", "TntLabel20", "( Drag Chain )"},
    {"Image6", "TntLabel21", "طراحي مخازن مواد ", "TntLabel22", "( Bin silo )"},
    {"Image7", "TntLabel23", "طراحي داکتينگ", "TntLabel24", "( Ducting )"},
    {"Image8", "TntLabel25", "طراحي سازه", "TntLabel26", "( Steel Structure )"},
    {"Image9", "TntLabel27", "تدريس  روانکاري ", "TntLabel28", "( Lubrication )"},
    {"Image10", "TntLabel29", "بازرسي جوش", "TntLabel30", "VT_RTi_UT_MT"},
    {"Image11", "TntLabel31", "طراحي سه بعدی", "TntLabel32", "( 3D Drawing )"},
};

// An enlarged picture takes exactly this rectangle. It spans x 8 to 432 and y 8 to 320, so its
// center(), the point used for clicks and look-ups, is (220, 164).
const QRect kViewingArea(8, 8, 425, 313);

// The Persian captions are UTF-8 bytes in the table; fromLatin1() would turn each byte into a
// character of its own.
QString text(const char* utf8) {
    return QString::fromUtf8(utf8);
}

// A portfolio window of its own for one test, shown and looked at as the user would.
class Gallery {
public:
    // The index field is connected before open(), so a text set during the first showing would be
    // logged too. The lambda holds `this`, so a Gallery must stay at the address where it was
    // built.
    Gallery() : form_(std::make_unique<TForm3>()) {
        client_ = control<QWidget>(form_.get(), "client");
        index_ = control<QLineEdit>(form_.get(), "Edit1");
        // textChanged is emitted only when the text really differs, so changes() shows no entry
        // for a repeated setText() of the same number.
        QObject::connect(index_, &QLineEdit::textChanged,
                         [this](const QString& now) { changes_ << now; });
        open();
    }

    TForm3* form() const { return form_.get(); }
    QWidget* client() const { return client_; }
    QLineEdit* index() const { return index_; }
    QStringList changes() const { return changes_; }
    // Entry numbers run from 1 to 10 here, while kEntries counts from 0: picture(1) is "Image1",
    // picture(4) is "Image5".
    QWidget* picture(int k) const { return control<QWidget>(form_.get(), kEntries[k - 1].picture); }
    UnicodeLabel* label(const char* name) const { return control<UnicodeLabel>(form_.get(), name); }
    QString headerTitle() const { return label("TntLabel1")->text(); }
    QString headerSubtitle() const { return label("TntLabel3")->text(); }

    // Used for the first showing and for opening again after close(). The wait matters because
    // childAt() and isVisible() take only shown widgets into account.
    void open() {
        form_->show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
    }
    // Closing only hides the form. form_ still owns it, so open() shows the same object again with
    // whatever it kept.
    void close() {
        form_->close();
        QVERIFY(form_->isHidden());
    }

    // A click where the user points, on whatever lies on top there.
    void clickAt(QPoint inClient) {
        // childAt() gives the topmost visible widget at the point, so a thumbnail covered by an
        // enlarged picture does not get the click. mapFrom() then turns the point into the
        // target's own coordinates, as mouseClick() needs.
        QWidget* target = client_->childAt(inClient);
        QVERIFY2(target != nullptr, "nothing to click there");
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client_, inClient));
    }
    void clickThumbnail(int k) {
        // The place comes from the entry and not from the picture's present geometry, because the
        // same widget is moved and resized when it is enlarged. Adding (24, 20) hits the middle of
        // a 49 by 41 thumbnail.
        const QPoint place = form_->entries().at(static_cast<std::size_t>(k - 1)).thumbnailAt;
        clickAt(place + QPoint(24, 20));
    }
    void clickViewingArea() { clickAt(kViewingArea.center()); }
    void clickButton(const char* name) {
        auto* button = control<QAbstractButton>(form_.get(), name);
        QVERIFY(button != nullptr);
        // The click goes straight to the button, whatever may lie over it, unlike the clicks made
        // through clickAt().
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // The entry whose picture the user sees in the viewing area, 0 for none.
    int pictureOnTop() const {
        // Only the widget at the centre point counts, whatever its size. The answer 0 for a new
        // window therefore also relies on no thumbnail lying at (220, 164).
        const QWidget* top = client_->childAt(kViewingArea.center());
        for (int k = 1; k <= 10; ++k) {
            if (top == picture(k))
                return k;
        }
        return 0;
    }
    // Pictures hidden beneath another enlarged one are listed too, since isVisible() stays true
    // for a widget covered by a sibling. The result is in ascending entry order, not in the order
    // of showing.
    QList<int> enlarged() const {
        QList<int> entries;
        for (int k = 1; k <= 10; ++k) {
            if (picture(k)->geometry() == kViewingArea && picture(k)->isVisible())
                entries << k;
        }
        return entries;
    }

private:
    std::unique_ptr<TForm3> form_;
    QWidget* client_ = nullptr;
    QLineEdit* index_ = nullptr;
    QStringList changes_;
};

// Pixels of white ink in a picture of white text on black.
int inkPixels(const QImage& image, QRect* bounds = nullptr) {
    int count = 0;
    QRect box;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Grey values run from 0 to 255; those up to 96 are left out, so the faint edges of
            // smoothed glyphs count neither as ink nor towards the bounds.
            if (qGray(image.pixel(x, y)) > 96) {
                ++count;
                // Uniting a null rectangle with another gives the other one, so the first ink
                // pixel starts the box. Without ink the box stays null.
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    if (bounds != nullptr)
        *bounds = box;
    return count;
}

} // namespace

// Qt Test runs the slots in the order of declaration, and runs a slot once for each row of the
// slot with the same name and `_data` at the end.
class Test_unit3 : public QObject {
    Q_OBJECT

private slots:
    void layoutOfTheWindow();
    void stackingOrder();
    void backgroundFollowsTheWindow();
    void creditLinesFitTheWindow();

    void captionsOfEveryEntry_data();
    void captionsOfEveryEntry();
    void captionsAreDrawnWhole_data();
    void captionsAreDrawnWhole();

    void browsing_data();
    void browsing();
    void clickOnEnlargedPictureShowsItAgain();
    void indexTextsNamingNoEntryShowNothing_data();
    void indexTextsNamingNoEntryShowNothing();
    // Has to run before keysInTheModalWindow(). Both use Form3, and a picture enlarged there would
    // cover thumbnail 4, so the click made here would hit that picture instead.
    void stateSurvivesClosingTheModalWindow();
    void indexRing_data();
    void indexRing();
    void keysInTheModalWindow_data();
    void keysInTheModalWindow();
};

void Test_unit3::layoutOfTheWindow() {
    Gallery gallery;
    TForm3* form = gallery.form();
    QCOMPARE(form->objectName(), QStringLiteral("Form3"));
    QCOMPARE(form->windowTitle(), QStringLiteral("Resume"));
    // The expected place depends on the screen. On one 800 pixels wide, a frame 598 wide placed at
    // 360 would end at 958, so it is moved left to 202.
    QCOMPARE(form->pos(), beltsizer::testing::designedPlaceOnScreen(form, QPoint(360, 251)));
    QCOMPARE(form->size(), QSize(598, 425));
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & Qt::WindowMinimizeButtonHint));
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));

    // First showing: the header names entry 1, nothing is enlarged, the index is "0".
    QCOMPARE(gallery.index()->text(), QStringLiteral("0"));
    QVERIFY(gallery.index()->isReadOnly());
    // isHidden() tells that the field itself was hidden; a test of !isVisible() would also pass if
    // only its window were not on show.
    QVERIFY(gallery.index()->isHidden());
    QCOMPARE(gallery.headerTitle(), text(kEntries[0].title));
    QCOMPARE(gallery.headerSubtitle(), text(kEntries[0].subtitle));
    QCOMPARE(gallery.pictureOnTop(), 0);
    for (const PortfolioEntry& entry : form->entries()) {
        // The size is part of the contract: clickThumbnail() aims at the middle of 49 by 41
        // pixels, and browsing() expects the same rectangle of pictures not shown yet.
        QCOMPARE(entry.picture->geometry(), QRect(entry.thumbnailAt, QSize(49, 41)));
        QVERIFY(entry.picture->stretch());
        QVERIFY(!entry.picture->pixmap().isNull());
    }

    const struct {
        const char* name;
        QRect geometry;
    } fixed[] = {{"Bevel1", {454, 78, 114, 7}},    {"Image12", {61, 342, 509, 46}},
                 {"Image13", {472, 88, 112, 182}}, {"BitBtn1", {442, 99, 41, 49}},
                 {"BitBtn2", {442, 158, 41, 49}},  {"Edit1", {16, 336, 33, 21}}};
    for (const auto& fixedControl : fixed) {
        const QWidget* widget = control<QWidget>(form, fixedControl.name);
        QCOMPARE(widget->geometry(), fixedControl.geometry);
    }
    for (const char* name : {"BitBtn1", "BitBtn2"}) {
        // Looking the button up as a BitBtn also checks its class, as control() ends the test
        // program when no control of that type and name exists.
        auto* button = control<beltsizer::BitBtn>(form, name);
        QCOMPARE(button->text(), QStringLiteral(" "));
        QCOMPARE(button->spacing(), 0);
        QVERIFY(!button->glyphPath().isEmpty());
    }
    for (const char* name : {"Image12", "Image13"})
        QVERIFY(control<beltsizer::PictureBox>(form, name)->transparent());

    const struct {
        const char* name;
        QPoint at;
        const char* family;
        int pixels;
    } header[] = {{"TntLabel1", {460, 12}, "Titr", 16},
                  {"TntLabel3", {463, 48}, "Liberation Sans", 11}};
    for (const auto& caption : header) {
        const UnicodeLabel* label = gallery.label(caption.name);
        QCOMPARE(label->pos(), caption.at);
        // QFontInfo reports the font found by matching, while font().family() would repeat the
        // requested name even where that font is not installed.
        QCOMPARE(QFontInfo(label->font()).family(), QString::fromLatin1(caption.family));
        QCOMPARE(label->font().pixelSize(), caption.pixels);
        QVERIFY(label->font().bold());
    }
    // The header's title really is set in the Persian display face, not in a fallback.
    QCOMPARE(QFontInfo(gallery.label("TntLabel1")->font()).family(), QStringLiteral("Titr"));
}

void Test_unit3::stackingOrder() {
    Gallery gallery;
    QStringList order;
    // Qt keeps child widgets in stacking order, the lowest first, and moves a raised widget to the
    // end of the list. Reading children() therefore gives the order from back to front.
    for (QObject* child : gallery.client()->children()) {
        if (child->isWidgetType())
            order << child->objectName();
    }
    // The list has 42 names: the background at 0, the thirty table controls at 1 to 30, and the
    // eleven others from 31 on. The calls of mid() below rely on these positions.
    QStringList expected{"Image2"};
    for (const Expected& entry : kEntries)
        expected << entry.picture << entry.titleLabel << entry.subtitleLabel;
    expected << "TntLabel1"
             << "TntLabel3"
             << "Bevel1"
             << "Image12"
             << "Image13"
             << "Label1"
             << "Label2"
             << "Label3"
             << "BitBtn1"
             << "BitBtn2"
             << "Edit1";
    // The table's pictures and captions lie between the background and the banner, in
    // any order among themselves.
    QCOMPARE(order.size(), expected.size());
    // Comparing the sizes first keeps first() from being called on an empty list.
    QCOMPARE(order.first(), expected.first());
    QCOMPARE(order.mid(31), expected.mid(31));
    // Both middle parts are sorted before they are compared, so a missing or foreign name still
    // fails while a different order among them does not.
    QStringList table = order.mid(1, 30);
    QStringList expectedTable = expected.mid(1, 30);
    table.sort();
    expectedTable.sort();
    QCOMPARE(table, expectedTable);
}

void Test_unit3::backgroundFollowsTheWindow() {
    Gallery gallery;
    QWidget* background = control<QWidget>(gallery.form(), "Image2");
    auto* scroll = gallery.form()->findChild<QScrollArea*>();
    QCOMPARE(background->geometry(), gallery.client()->rect());
    QCOMPARE(background->size(), QSize(598, 425));

    gallery.form()->resize(700, 460);
    // The new size may reach the background only after further events, so the check is repeated
    // until it holds or times out.
    QTRY_COMPARE(background->size(), QSize(700, 460));
    QVERIFY(!scroll->horizontalScrollBar()->isVisible());

    // Smaller than the layout: the layout keeps its size and the scroll bars appear.
    gallery.form()->resize(400, 300);
    // 400 by 300 is below 598 by 425 in both directions, so both scroll bars are needed. Once the
    // first is seen, the layout has settled and the rest can be checked directly.
    QTRY_VERIFY(scroll->horizontalScrollBar()->isVisible());
    QVERIFY(scroll->verticalScrollBar()->isVisible());
    QCOMPARE(background->size(), QSize(598, 425));
}

void Test_unit3::creditLinesFitTheWindow() {
    Gallery gallery;
    const QRect window(0, 0, 598, 425);
    QList<QRect> lines;
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        auto* label = control<QLabel>(gallery.form(), name);
        QVERIFY2(label != nullptr, name);
        QVERIFY2(!label->text().trimmed().isEmpty(), name);
        QCOMPARE(label->font().pixelSize(), 11);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        const QRect box = label->geometry();
        // The box must be at least as wide as the text measured in the label's own font, or the
        // end of the line would be cut off.
        QVERIFY2(box.width() >= label->fontMetrics().horizontalAdvance(label->text()), name);
        QVERIFY2(window.contains(box), name);
        // Each box is compared with those collected before it, which covers every pair of the
        // three lines once.
        for (const QRect& other : lines)
            QVERIFY2(!other.intersects(box), name);
        lines << box;
    }
    QCOMPARE(control<QLabel>(gallery.form(), "Label1")->pos(), QPoint(68, 324));
    QCOMPARE(control<QLabel>(gallery.form(), "Label2")->pos(), QPoint(442, 301));
    QCOMPARE(control<QLabel>(gallery.form(), "Label3")->pos(), QPoint(510, 323));
    QVERIFY(control<QLabel>(gallery.form(), "Label1")->text().contains("VORLAN"));
}

void Test_unit3::captionsOfEveryEntry_data() {
    QTest::addColumn<int>("k");
    for (int k = 1; k <= 10; ++k)
        QTest::addRow("entry %d", k) << k;
}

// Each thumbnail, clicked at first opening, shows its own picture and captions.
void Test_unit3::captionsOfEveryEntry() {
    QFETCH(int, k);
    const Expected& expected = kEntries[k - 1];
    Gallery gallery;
    // entries() is counted from 0, so entry k is at k - 1; the next check makes sure that its own
    // index says k.
    const PortfolioEntry& entry = gallery.form()->entries().at(static_cast<std::size_t>(k - 1));
    QCOMPARE(entry.index, k);
    QCOMPARE(entry.picture->objectName(), QString::fromLatin1(expected.picture));
    QCOMPARE(entry.title->objectName(), QString::fromLatin1(expected.titleLabel));
    QCOMPARE(entry.subtitle->objectName(), QString::fromLatin1(expected.subtitleLabel));
    QCOMPARE(entry.title->text(), text(expected.title));
    QCOMPARE(entry.subtitle->text(), text(expected.subtitle));
    // Only the two captions of entry 2 are laid out from right to left, though the other titles
    // are Persian as well.
    QCOMPARE(entry.title->rightToLeft(), k == 2);
    QCOMPARE(entry.subtitle->rightToLeft(), k == 2);
    QCOMPARE(QFontInfo(entry.title->font()).family(), QStringLiteral("Titr"));
    QCOMPARE(entry.title->font().pixelSize(), 11);
    QVERIFY(entry.title->font().bold());
    QCOMPARE(QFontInfo(entry.subtitle->font()).family(), QStringLiteral("Liberation Sans"));
    QCOMPARE(entry.subtitle->font().pixelSize(), 11);
    QVERIFY(entry.subtitle->font().bold());

    // The window is new and nothing is enlarged yet, so the thumbnail itself lies on top and gets
    // the click.
    gallery.clickThumbnail(k);
    QCOMPARE(gallery.index()->text(), QString::number(k));
    QCOMPARE(gallery.pictureOnTop(), k);
    QCOMPARE(gallery.enlarged(), QList<int>{k});
    QCOMPARE(gallery.headerTitle(), text(expected.title));
    QCOMPARE(gallery.headerSubtitle(), text(expected.subtitle));
}

void Test_unit3::captionsAreDrawnWhole_data() {
    QTest::addColumn<QString>("name");
    // Gives two rows for each entry, and with the two header labels 22 rows in all.
    for (const Expected& entry : kEntries) {
        QTest::newRow(entry.titleLabel) << QString::fromLatin1(entry.titleLabel);
        QTest::newRow(entry.subtitleLabel) << QString::fromLatin1(entry.subtitleLabel);
    }
    QTest::newRow("header title") << QStringLiteral("TntLabel1");
    QTest::newRow("header subtitle") << QStringLiteral("TntLabel3");
}

// A caption label shows every pixel of its text: drawn on its own into a large picture,
// the text's ink lies inside the label's box, and the label draws the same amount of it.
// (Sized by the font's reported metrics, the Persian face lost everything below the
// baseline at the caption sizes.)
void Test_unit3::captionsAreDrawnWhole() {
    QFETCH(QString, name);
    Gallery gallery;
    UnicodeLabel* label = control<UnicodeLabel>(gallery.form(), name);
    QVERIFY(label != nullptr);
    // The label must have the size it asks for itself; the ink check below then tests that this
    // size is enough.
    QCOMPARE(label->size(), label->sizeHint());

    const QPoint margin(40, 40);
    // 40 spare pixels on each side let ink that leaves the label's box be seen; in a picture of
    // the label's own size it would be clipped unnoticed.
    QImage free(label->size() + QSize(80, 80), QImage::Format_RGB32);
    free.fill(Qt::black);
    {
        QPainter painter(&free);
        painter.setFont(label->font());
        painter.setPen(Qt::white);
        // The direction must match the label's, or text mixing both kinds of script could be
        // ordered differently from what the label draws.
        painter.setLayoutDirection(label->rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
        // With a point, drawText() puts the baseline at y, not the top of the text. Adding the
        // label's own baseline() places the text in the box as the label would.
        painter.drawText(QPointF(margin.x(), margin.y() + label->baseline()), label->text());
    }
    QRect inkBounds;
    const int freeInk = inkPixels(free, &inkBounds);
    // Without this, a text drawing nothing would pass the last check, where 0 * 20 <= 0 holds.
    QVERIFY(freeInk > 0);
    // The numbers in the message are taken relative to the label's corner, so a negative x or y
    // means ink to the left of or above the box.
    QVERIFY2(QRect(margin, label->size()).contains(inkBounds),
             qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside the label's %5x%6")
                            .arg(inkBounds.x() - margin.x())
                            .arg(inkBounds.y() - margin.y())
                            .arg(inkBounds.width())
                            .arg(inkBounds.height())
                            .arg(label->width())
                            .arg(label->height())));

    QImage drawn(label->size(), QImage::Format_RGB32);
    drawn.fill(Qt::black);
    // DrawChildren alone leaves out the window background, so the black fill stays and only the
    // text can add bright pixels.
    label->render(&drawn, QPoint(), QRegion(), QWidget::DrawChildren);
    const int labelInk = inkPixels(drawn);
    // Allows a difference of one twentieth in whole numbers. With 400 free pixels, 20 more or
    // fewer pass (20 * 20 = 400) and 21 fail (420).
    QVERIFY2(
        qAbs(labelInk - freeInk) * 20 <= freeInk,
        qPrintable(QStringLiteral("label %1 pixels, free text %2").arg(labelInk).arg(freeInk)));
}

void Test_unit3::browsing_data() {
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QString>("index");
    QTest::addColumn<int>("entry");           // header and picture on top; 0: none yet
    QTest::addColumn<QList<int>>("enlarged"); // every picture covering the viewing area
    QTest::addColumn<QStringList>("changes"); // every text the index took, in order

    // The list begins with one click to reach entry 1 and ends up with eleven. They give twelve
    // index texts, because the last click sets both "11" and "1".
    QStringList tenUps{"up"};
    QStringList tenUpsChanges{"1"};
    for (int step = 0; step < 10; ++step)
        tenUps << "up";
    for (int k = 2; k <= 11; ++k)
        tenUpsChanges << QString::number(k);
    tenUpsChanges << "1";

    QTest::newRow("first opening") << QStringList{} << "0" << 0 << QList<int>{} << QStringList{};
    QTest::newRow("up") << QStringList{"up"} << "1" << 1 << QList<int>{1} << QStringList{"1"};
    // From "0" the step gives "-1", which names no picture, and then "10". Both texts are logged,
    // but only picture 10 is enlarged.
    QTest::newRow("down") << QStringList{"down"} << "10" << 10 << QList<int>{10}
                          << QStringList{"-1", "10"};
    // A picture stays enlarged when the next one is shown over it, so after the full round all ten
    // fill the viewing area with 1 on top.
    QTest::newRow("up ten times from 1")
        << tenUps << "1" << 1 << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10} << tenUpsChanges;
    // Passing through "0" shows nothing and puts nothing back: picture 1 stays enlarged beneath
    // 10.
    QTest::newRow("down from 1 through 0") << QStringList{"up", "down"} << "10" << 10
                                           << QList<int>{1, 10} << QStringList{"1", "0", "10"};
    QTest::newRow("down twice") << QStringList{"down", "down"} << "9" << 9 << QList<int>{9, 10}
                                << QStringList{"-1", "10", "9"};
    QTest::newRow("thumbnail 7, then down") << QStringList{"thumbnail 7", "down"} << "6" << 6
                                            << QList<int>{6, 7} << QStringList{"7", "6"};
    QTest::newRow("thumbnail 3, then up") << QStringList{"thumbnail 3", "up"} << "4" << 4
                                          << QList<int>{3, 4} << QStringList{"3", "4"};
    // Once a picture is enlarged it covers the thumbnails: a click there hits the picture.
    QTest::newRow("thumbnail after the first showing")
        << QStringList{"thumbnail 1", "thumbnail 5"} << "1" << 1 << QList<int>{1}
        << QStringList{"1"};
    QTest::newRow("enlarged picture clicked")
        << QStringList{"thumbnail 9", "view"} << "9" << 9 << QList<int>{9} << QStringList{"9"};
    // Opening the window again must not touch the index, so "4" remains the only change logged.
    QTest::newRow("closed with 4 on view, reopened")
        << QStringList{"thumbnail 4", "close", "open"} << "4" << 4 << QList<int>{4}
        << QStringList{"4"};
}

void Test_unit3::browsing() {
    QFETCH(QStringList, actions);
    QFETCH(QString, index);
    QFETCH(int, entry);
    QFETCH(QList<int>, enlarged);
    QFETCH(QStringList, changes);

    Gallery gallery;
    // "-1" and "11" are missing on purpose. They may appear in changes() as steps on the way
    // round, but must be gone once the click has been handled.
    const QStringList resting{"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (const QString& action : actions) {
        if (action == "up")
            gallery.clickButton("BitBtn1");
        else if (action == "down")
            gallery.clickButton("BitBtn2");
        else if (action.startsWith("thumbnail "))
            gallery.clickThumbnail(action.section(' ', 1).toInt());
        else if (action == "view")
            gallery.clickViewingArea();
        else if (action == "close")
            gallery.close();
        else if (action == "open")
            gallery.open();
        else
            QFAIL(qPrintable("unknown action " + action));
        // Between two user actions the index always names a picture or none.
        QVERIFY2(resting.contains(gallery.index()->text()),
                 qPrintable(action + " left the index at " + gallery.index()->text()));
    }

    QCOMPARE(gallery.index()->text(), index);
    QCOMPARE(gallery.changes(), changes);
    QCOMPARE(gallery.pictureOnTop(), entry);
    // With nothing shown yet the header already carries the captions of entry 1, so the value 0 is
    // checked against the first table row.
    const Expected& header = kEntries[entry == 0 ? 0 : entry - 1];
    QCOMPARE(gallery.headerTitle(), text(header.title));
    QCOMPARE(gallery.headerSubtitle(), text(header.subtitle));
    QList<int> actual = gallery.enlarged();
    // enlarged() answers in ascending order, so sorting lets a row name its pictures in any order.
    std::sort(enlarged.begin(), enlarged.end());
    QCOMPARE(actual, enlarged);
    // Pictures not shown yet keep their thumbnail places.
    for (const PortfolioEntry& each : gallery.form()->entries()) {
        // Enlarged pictures have left their thumbnail places, so only the others can be checked
        // against them.
        if (!enlarged.contains(each.index))
            QCOMPARE(each.picture->geometry(), QRect(each.thumbnailAt, QSize(49, 41)));
    }
}

// Clicking the picture on view, whose number the index already holds (so the index does
// not change), still shows it: the header is written again.
void Test_unit3::clickOnEnlargedPictureShowsItAgain() {
    Gallery gallery;
    gallery.clickThumbnail(8);
    gallery.clickButton("BitBtn1");
    QCOMPARE(gallery.pictureOnTop(), 9);
    // With the header emptied, the right captions can come back only if the click writes them
    // again.
    gallery.label("TntLabel1")->setText(QString());
    gallery.label("TntLabel3")->setText(QString());

    gallery.clickViewingArea();
    QCOMPARE(gallery.index()->text(), QStringLiteral("9"));
    // The missing third text shows that the header was not rewritten through a change of the
    // index. The extra parentheses keep the macro from splitting the list at its comma.
    QCOMPARE(gallery.changes(), (QStringList{"8", "9"}));
    QCOMPARE(gallery.pictureOnTop(), 9);
    QCOMPARE(gallery.headerTitle(), text(kEntries[8].title));
    QCOMPARE(gallery.headerSubtitle(), text(kEntries[8].subtitle));
}

void Test_unit3::indexTextsNamingNoEntryShowNothing_data() {
    QTest::addColumn<QString>("index");
    // Texts such as "01", " 1" and "+1" would all become 1 through QString::toInt(), so these rows
    // fail if the window reads the index as a number.
    for (const char* index : {"0", "11", "-1", "01", " 1", "1 ", "+1", ""})
        QTest::addRow("\"%s\"", index) << QString::fromLatin1(index);
}

// Only the exact texts "1" to "10" name a picture.
void Test_unit3::indexTextsNamingNoEntryShowNothing() {
    QFETCH(QString, index);
    Gallery gallery;
    // setText() works on a read-only field, which only bars typing by the user. In the row "0" the
    // text is already there, so no change is signalled.
    gallery.index()->setText(index);
    QCOMPARE(gallery.pictureOnTop(), 0);
    QCOMPARE(gallery.enlarged(), QList<int>{});

    gallery.index()->setText(QStringLiteral("5"));
    QCOMPARE(gallery.pictureOnTop(), 5);
    // With picture 5 on view, a text naming no entry must leave both the picture and the header as
    // they are.
    gallery.index()->setText(index);
    QCOMPARE(gallery.pictureOnTop(), 5);
    QCOMPARE(gallery.headerTitle(), text(kEntries[4].title));
    QCOMPARE(gallery.headerSubtitle(), text(kEntries[4].subtitle));
}

// The program's own window, shown modally as the main window shows it, keeps the picture
// on view, the index and the header when it is closed and opened again.
void Test_unit3::stateSurvivesClosingTheModalWindow() {
    QVERIFY(Form3 != nullptr);
    QWidget* client = control<QWidget>(Form3, "client");
    auto* index = control<QLineEdit>(Form3, "Edit1");
    auto* title = control<UnicodeLabel>(Form3, "TntLabel1");
    // at(3) is entry 4, and (24, 20) is again the middle of its thumbnail.
    const QPoint thumbnail4 = Form3->entries().at(3).thumbnailAt + QPoint(24, 20);

    // The call returns only when the window has been closed. The second lambda runs inside the
    // modal loop, and the watcher closes the window after it.
    const bool opened = beltsizer::testing::watcher().whileModal(
        Form3, [] { beltsizer::showModal(Form3, Form1); },
        [&] {
            // No check macro is used in here, since its return would leave only the lambda. If
            // nothing is hit, the index stays off "4" and the checks at the end fail.
            QWidget* target = client->childAt(thumbnail4);
            if (target != nullptr)
                QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(client, thumbnail4));
        });
    QVERIFY(opened);
    QVERIFY(Form3->isHidden());

    // What the window shows is copied out while it is open and compared after it has closed.
    QString onTop;
    QString indexText;
    QString titleText;
    const bool reopened = beltsizer::testing::watcher().whileModal(
        Form3, [] { beltsizer::showModal(Form3, Form1); },
        [&] {
            if (const QWidget* top = client->childAt(kViewingArea.center()))
                onTop = top->objectName();
            indexText = index->text();
            titleText = title->text();
        });
    QVERIFY(reopened);
    // The control names do not follow the entry numbers: entry 4 is "Image5".
    QCOMPARE(onTop, QStringLiteral("Image5"));
    QCOMPARE(indexText, QStringLiteral("4"));
    QCOMPARE(titleText, text(kEntries[3].title));
}

void Test_unit3::indexRing_data() {
    QTest::addColumn<QString>("index");
    QTest::addColumn<int>("step");
    QTest::addColumn<QStringList>("texts"); // every text the index is set to, in order

    QTest::newRow("next from none") << "0" << 1 << QStringList{"1"};
    QTest::newRow("next from 1") << "1" << 1 << QStringList{"2"};
    QTest::newRow("next from 9") << "9" << 1 << QStringList{"10"};
    // Going round yields two texts. Both are set one after the other, and the index comes to rest
    // on the last.
    QTest::newRow("next from 10 goes round") << "10" << 1 << QStringList{"11", "1"};
    QTest::newRow("previous from none goes round") << "0" << -1 << QStringList{"-1", "10"};
    QTest::newRow("previous from 1 goes round") << "1" << -1 << QStringList{"0", "10"};
    QTest::newRow("previous from 2") << "2" << -1 << QStringList{"1"};
    QTest::newRow("previous from 10") << "10" << -1 << QStringList{"9"};
}

// The arrows' arithmetic: one up or down, going round only off the ends of the ring, the
// number stepped to set first even when the ring goes round.
void Test_unit3::indexRing() {
    QFETCH(QString, index);
    QFETCH(int, step);
    QFETCH(QStringList, texts);
    QCOMPARE(beltsizer::nextIndex(index, step), texts);
}

void Test_unit3::keysInTheModalWindow_data() {
    QTest::addColumn<QString>("arrow");
    QTest::addColumn<int>("step");
    QTest::newRow("up") << "BitBtn1" << 1;
    QTest::newRow("down") << "BitBtn2" << -1;
}

// In the program's own window, Enter on an arrow steps the pictures and leaves the window
// open (the arrows are no default buttons: they look as in any window), and Escape closes
// it from either arrow.
void Test_unit3::keysInTheModalWindow() {
    QFETCH(QString, arrow);
    QFETCH(int, step);
    auto* button = Form3->findChild<QPushButton*>(arrow);
    auto* index = Form3->findChild<QLineEdit*>("Edit1");
    QVERIFY(button != nullptr && index != nullptr);
    QString before;
    QString after;
    bool openAfterEnter = false;
    // The three flags start with the values that fail, so they cannot pass unless the lambda has
    // really run.
    bool openAfterEscape = true;
    bool anyDefault = true;
    const bool opened = beltsizer::testing::watcher().whileModal(
        Form3, [] { beltsizer::showModal(Form3, Form1); },
        [&] {
            anyDefault = false;
            // Both properties are read because in a dialog an autoDefault button can become the
            // default one when it gets the focus.
            for (const QPushButton* each : Form3->findChildren<QPushButton*>())
                anyDefault = anyDefault || each->isDefault() || each->autoDefault();
            button->setFocus();
            before = index->text();
            QTest::keyClick(button, Qt::Key_Return);
            after = index->text();
            openAfterEnter = Form3->isVisible();
            // If Escape closes the window, the watcher finds it hidden and has nothing left to
            // close. If not, the watcher closes it, and openAfterEscape records the failure.
            QTest::keyClick(button, Qt::Key_Escape);
            openAfterEscape = Form3->isVisible();
        });
    QVERIFY(opened);
    QVERIFY(!anyDefault);
    QVERIFY(openAfterEnter);
    // The start is read from the window, as Form3 keeps its index from earlier rows and tests.
    // Going down from "1" gives "0" and "10", and the last of them is where the index must rest.
    QCOMPARE(after, beltsizer::nextIndex(before, step).constLast());
    QVERIFY(!openAfterEscape);
}

// The windows are created before the test object, so Form1 and Form3 exist when the modal tests
// use them. The .moc include below is needed because a class with Q_OBJECT is defined in a source
// file.
BELTSIZER_TEST_MAIN(Test_unit3)
#include "test_unit3.moc"
