// SPDX-License-Identifier: GPL-3.0-or-later
// The windows at the scale they are drawn with (QT_SCALE_FACTOR; ctest runs this program
// at 100 %, 150 % and 200 %): no control's text runs into a neighbour's or hides under a
// field or button, no label cuts off its text, and every picture comes from its "@2x"
// twin when the scale is above 1.
//
// Text is found by its pixels: each control is rendered at the window's device pixel
// ratio with its text and without it, and the pixels that differ are the text's ink. Persian
// captions drawn as pictures count as text too: their ink is the picture's opaque part.
#include "imaging/picturecache.h"
#include "testsupport.h"
#include "widgets/autosizelabel.h"
#include "widgets/bitbtn.h"
#include "widgets/picturebox.h"
#include "widgets/unicodelabel.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

using beltsizer::AutoSizeLabel;
using beltsizer::BitBtn;
using beltsizer::PictureBox;
using beltsizer::UnicodeLabel;

using beltsizer::testing::control;

namespace {

qreal requestedScale() {
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    return ok ? scale : 1.0;
}

QString twinOf(const QString& path) {
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return path.left(dot) + QLatin1String("@2x") + path.mid(dot);
}

QString textOf(QWidget* control) {
    if (auto* label = qobject_cast<QLabel*>(control))
        return label->text();
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        return edit->text();
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->lineEdit()->text();
    if (auto* button = qobject_cast<QAbstractButton*>(control))
        return button->text();
    return {};
}

// Sets a control's text without firing any handler.
void setTextOf(QWidget* control, const QString& text) {
    const QSignalBlocker blockControl(control);
    // The self-sizing labels size themselves to the new text, however it is set; each is
    // put back in its box, so the rendering without the text covers the same region.
    if (auto* unicode = qobject_cast<UnicodeLabel*>(control)) {
        const QRect box = unicode->geometry();
        unicode->setText(text); // it paints its own layout of the text
        unicode->setGeometry(box);
    } else if (auto* sized = qobject_cast<AutoSizeLabel*>(control)) {
        const QRect box = sized->geometry();
        sized->setText(text);
        sized->setGeometry(box);
    } else if (auto* label = qobject_cast<QLabel*>(control)) {
        label->setText(text);
    } else if (auto* edit = qobject_cast<QLineEdit*>(control)) {
        edit->setText(text);
    } else if (auto* list = qobject_cast<QComboBox*>(control)) {
        const QSignalBlocker blockEdit(list->lineEdit());
        list->lineEdit()->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        button->setText(text);
    }
}

// Takes a control's text away for as long as it lives.
class TextTakenAway {
public:
    explicit TextTakenAway(QWidget* control) : control_(control), text_(textOf(control)) {
        setTextOf(control_, QString());
    }
    ~TextTakenAway() { setTextOf(control_, text_); }
    TextTakenAway(const TextTakenAway&) = delete;
    TextTakenAway& operator=(const TextTakenAway&) = delete;

private:
    QWidget* control_;
    QString text_;
};

bool carriesText(QWidget* w) {
    if (!w->isVisibleTo(w->window()))
        return false;
    if (auto* label = qobject_cast<QLabel*>(w))
        return !label->text().trimmed().isEmpty();
    if (auto* list = qobject_cast<QComboBox*>(w))
        return list->isEditable();
    if (qobject_cast<QLineEdit*>(w) != nullptr)
        return qobject_cast<QComboBox*>(w->parentWidget()) == nullptr; // a list's own field
    if (auto* button = qobject_cast<QAbstractButton*>(w))
        return !button->text().trimmed().isEmpty();
    if (auto* picture = qobject_cast<PictureBox*>(w))
        return picture->transparent() && !picture->pixmap().isNull();
    return false;
}

// Fields, lists and buttons are opaque and lie above the pictures and labels.
bool isOpaqueControl(QWidget* w) {
    return qobject_cast<QLineEdit*>(w) != nullptr || qobject_cast<QComboBox*>(w) != nullptr ||
           qobject_cast<QAbstractButton*>(w) != nullptr;
}

// The bounding box of the pixels that differ between two renderings of one region; a
// rendering smaller than the other (a label that shrank with its text) counts as
// transparent beyond its edges.
QRect differingPixels(const QImage& a, const QImage& b) {
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    auto pixel = [](const QImage& image, int col, int row) -> QRgb {
        if (col >= image.width() || row >= image.height())
            return 0;
        return reinterpret_cast<const QRgb*>(image.constScanLine(row))[col];
    };
    const int width = std::max(x.width(), y.width());
    const int height = std::max(x.height(), y.height());
    int left = width, top = height, right = -1, bottom = -1;
    for (int row = 0; row < height; ++row) {
        for (int col = 0; col < width; ++col) {
            if (pixel(x, col, row) != pixel(y, col, row)) {
                left = std::min(left, col);
                right = std::max(right, col);
                top = std::min(top, row);
                bottom = std::max(bottom, row);
            }
        }
    }
    return right < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

// Device pixels of a rendering at `ratio`, in the logical coordinates of its region.
QRectF toLogical(const QRect& pixels, qreal ratio, QPointF regionOrigin) {
    if (pixels.isEmpty())
        return {};
    return QRectF(pixels.x() / ratio, pixels.y() / ratio, pixels.width() / ratio,
                  pixels.height() / ratio)
        .translated(regionOrigin);
}

// The ink of a control's text, in the coordinates of its parent (the design surface).
QRectF textInk(QWidget* control) {
    if (auto* picture = qobject_cast<PictureBox*>(control)) {
        // The opaque part of the picture, as far as the control shows it.
        const QImage image = picture->pixmap().toImage().convertToFormat(QImage::Format_ARGB32);
        QImage alpha(image.size(), QImage::Format_ARGB32);
        alpha.fill(Qt::transparent);
        const qreal ratio = picture->pixmap().devicePixelRatio();
        const QRect shown = QRect(QPoint(0, 0), (QSizeF(control->size()) * ratio).toSize());
        const QRect ink = differingPixels(image.copy(shown), alpha.copy(shown));
        return toLogical(ink, ratio, control->pos());
    }
    // The control alone (a label on a transparent ground), so that text hidden under a
    // sibling still counts.
    const QImage with = control->grab().toImage();
    QImage without;
    {
        TextTakenAway away(control);
        without = control->grab().toImage();
    }
    return toLogical(differingPixels(with, without), with.devicePixelRatio(), control->pos());
}

struct TextPlace {
    QWidget* control;
    QRectF ink;
};

QList<TextPlace> textPlaces(QWidget* surface) {
    QList<TextPlace> places;
    for (QObject* child : surface->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (w != nullptr && carriesText(w))
            places.append({w, textInk(w)});
    }
    return places;
}

// Every pair of sibling texts whose ink meets, and every text that runs under an opaque
// sibling control, as "A / B".
QStringList collisions(QWidget* surface) {
    const QList<TextPlace> places = textPlaces(surface);
    QStringList found;
    for (qsizetype i = 0; i < places.size(); ++i) {
        for (qsizetype j = i + 1; j < places.size(); ++j) {
            if (places[i].ink.intersects(places[j].ink))
                found << places[i].control->objectName() + QLatin1String(" / ") +
                             places[j].control->objectName();
        }
    }
    for (const TextPlace& text : places) {
        if (isOpaqueControl(text.control))
            continue;
        for (QObject* child : surface->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (w == nullptr || !isOpaqueControl(w) || !w->isVisibleTo(w->window()))
                continue;
            if (text.ink.intersects(QRectF(w->geometry())))
                found << text.control->objectName() + QLatin1String(" / ") + w->objectName();
        }
    }
    return found;
}

QWidget* surfaceOf(QWidget* window) {
    return control<QWidget>(window, QStringLiteral("client"));
}

} // namespace

class Test_hidpi : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form3),
                                static_cast<QWidget*>(Form2)}) {
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window));
        }
    }
    void cleanupTestCase() {
        Form2->hide();
        Form3->hide();
    }

    // The scale asked for is the one the windows are drawn with: a run at 150 % that
    // silently drew at 100 % would prove nothing.
    void drawnAtTheRequestedScale() {
        const qreal scale = requestedScale();
        for (QWidget* window : {static_cast<QWidget*>(Form1), static_cast<QWidget*>(Form2),
                                static_cast<QWidget*>(Form3)}) {
            QCOMPARE(window->devicePixelRatio(), scale);
            // The layout keeps its design size; only the pixels per unit change.
            QWidget* surface = surfaceOf(window);
            const QImage rendered = surface->grab().toImage();
            QCOMPARE(rendered.size(), (QSizeF(surface->size()) * scale).toSize());
        }
    }

    // The check itself finds text that runs into a neighbour's and text hidden under a
    // field.
    void collisionsAreFound() {
        QWidget surface;
        surface.resize(300, 100);
        auto* first = new AutoSizeLabel(&surface);
        first->setObjectName(QStringLiteral("first"));
        first->setText(QStringLiteral("Surcharge angle"));
        auto* second = new AutoSizeLabel(&surface);
        second->setObjectName(QStringLiteral("second"));
        second->setText(QStringLiteral("20"));
        auto* field = new QLineEdit(&surface);
        field->setObjectName(QStringLiteral("field"));
        field->setGeometry(200, 60, 60, 24);
        auto* apart = new AutoSizeLabel(&surface);
        apart->setObjectName(QStringLiteral("apart"));
        apart->setText(QStringLiteral("mm"));
        apart->move(200, 10);
        surface.show();
        QVERIFY(QTest::qWaitForWindowExposed(&surface));

        second->move(first->x() + first->width() + 4, first->y());
        QCOMPARE(collisions(&surface), QStringList());
        second->move(first->x() + first->width() / 2, first->y());
        QCOMPARE(collisions(&surface), QStringList{QStringLiteral("first / second")});
        second->move(field->x() + 4, field->y() + 4);
        QCOMPARE(collisions(&surface), QStringList{QStringLiteral("second / field")});
    }

    void textsKeepApart_data() {
        QTest::addColumn<QWidget*>("window");
        QTest::addColumn<bool>("afterCalc");
        QTest::newRow("main window") << static_cast<QWidget*>(Form1) << false;
        QTest::newRow("main window after Calc.") << static_cast<QWidget*>(Form1) << true;
        QTest::newRow("material reference") << static_cast<QWidget*>(Form2) << false;
        QTest::newRow("portfolio") << static_cast<QWidget*>(Form3) << false;
    }
    void textsKeepApart() {
        QFETCH(QWidget*, window);
        QFETCH(bool, afterCalc);
        if (afterCalc) {
            auto* calc = control<QAbstractButton>(Form1, QStringLiteral("BitBtn1"));
            QTest::mouseClick(calc, Qt::LeftButton);
            QCOMPARE(control<QLabel>(Form1, QStringLiteral("Label15"))->text(),
                     QStringLiteral("800"));
        }
        QWidget* surface = surfaceOf(window);
        QVERIFY(surface != nullptr);
        const QList<TextPlace> places = textPlaces(surface);
        QVERIFY(places.size() >= 3);
        for (const TextPlace& place : places)
            QVERIFY2(!place.ink.isEmpty(), qPrintable(place.control->objectName()));
        const QStringList found = collisions(surface);
        QVERIFY2(found.isEmpty(), qPrintable(found.join(QLatin1String(", "))));
    }

    // Labels are sized from the font's metrics; at a fractional scale the glyphs are
    // drawn from a font of another pixel size. Given all the room it wants, a label
    // draws no ink beyond its own box.
    void labelsShowTheirWholeText_data() {
        QTest::addColumn<QWidget*>("window");
        QTest::newRow("main window") << static_cast<QWidget*>(Form1);
        QTest::newRow("material reference") << static_cast<QWidget*>(Form2);
        QTest::newRow("portfolio") << static_cast<QWidget*>(Form3);
    }
    void labelsShowTheirWholeText() {
        QFETCH(QWidget*, window);
        const qreal pixel = 1.0 / window->devicePixelRatio();
        int labels = 0;
        for (QLabel* label : surfaceOf(window)->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            if (!carriesText(label))
                continue;
            ++labels;
            // Wider at the end of the text (the left for Persian text in a plain label),
            // and taller by as much above as below for a label that centres its text
            // vertically (a Unicode label draws from its top): the text stays put.
            const QRect box = label->geometry();
            const bool unicode = qobject_cast<UnicodeLabel*>(label) != nullptr;
            const bool toLeft = !unicode && label->text().isRightToLeft();
            label->setGeometry(
                box.adjusted(toLeft ? -60 : 0, unicode ? 0 : -15, toLeft ? 0 : 60, 15));
            const QRectF ink = textInk(label);
            label->setGeometry(box);
            const QRectF room = QRectF(box).adjusted(-pixel, -pixel, pixel, pixel);
            QVERIFY2(room.contains(ink),
                     qPrintable(QStringLiteral("%1: ink %2,%3 %4x%5 outside %6,%7 %8x%9")
                                    .arg(label->objectName())
                                    .arg(ink.x())
                                    .arg(ink.y())
                                    .arg(ink.width())
                                    .arg(ink.height())
                                    .arg(box.x())
                                    .arg(box.y())
                                    .arg(box.width())
                                    .arg(box.height())));
        }
        QVERIFY(labels > 0);
    }

    // Above 100 % every picture, button glyph included, comes from its twin drawn at
    // twice the size, so nothing is enlarged from the layout's own pixels.
    void picturesFromTheirTwins_data() {
        QTest::addColumn<QWidget*>("window");
        QTest::newRow("main window") << static_cast<QWidget*>(Form1);
        QTest::newRow("material reference") << static_cast<QWidget*>(Form2);
        QTest::newRow("portfolio") << static_cast<QWidget*>(Form3);
    }
    void picturesFromTheirTwins() {
        QFETCH(QWidget*, window);
        const qreal expected = window->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
        QList<QPair<QString, QPixmap>> pictures;
        for (PictureBox* box : window->findChildren<PictureBox*>()) {
            if (!box->picturePath().isEmpty())
                pictures.append({box->objectName(), box->pixmap()});
        }
        for (BitBtn* button : window->findChildren<BitBtn*>()) {
            if (!button->glyphPath().isEmpty())
                pictures.append(
                    {button->objectName(), beltsizer::loadPicture(button->glyphPath())});
            QVERIFY2(QFile::exists(twinOf(button->glyphPath())), qPrintable(button->objectName()));
        }
        QVERIFY(!pictures.isEmpty());
        for (const auto& [name, pixmap] : pictures) {
            QVERIFY2(!pixmap.isNull(), qPrintable(name));
            QVERIFY2(pixmap.devicePixelRatio() == expected, qPrintable(name));
        }
        for (PictureBox* box : window->findChildren<PictureBox*>()) {
            if (!box->picturePath().isEmpty())
                QVERIFY2(QFile::exists(twinOf(box->picturePath())), qPrintable(box->objectName()));
        }
    }
};

BELTSIZER_TEST_MAIN(Test_hidpi)
#include "test_hidpi.moc"
