// SPDX-License-Identifier: GPL-3.0-or-later
// The controls the layouts are built from, where they differ from plain Qt widgets: a
// picture that is clicked, a push button that lays out its picture and caption, and
// labels that size themselves to their text.
#include "testsupport.h"

#include "imaging/picturecache.h"
#include "widgets/autosizelabel.h"
#include "widgets/bitbtn.h"
#include "widgets/picturebox.h"
#include "widgets/unicodelabel.h"

#include <QImage>
#include <QSignalSpy>
#include <QtTest>

#include <optional>

using beltsizer::testing::control;

namespace {

// Where `glyph` lies in `shown`: the one place where every opaque pixel of it is drawn
// as it is; none when it lies nowhere or in more than one place.
std::optional<QRect> findGlyph(const QImage& shown, const QImage& glyph) {
    QList<QPoint> opaque;
    for (int y = 0; y < glyph.height(); ++y)
        for (int x = 0; x < glyph.width(); ++x)
            if (qAlpha(glyph.pixel(x, y)) == 255)
                opaque << QPoint(x, y);
    std::optional<QRect> found;
    for (int top = 0; top + glyph.height() <= shown.height(); ++top) {
        for (int left = 0; left + glyph.width() <= shown.width(); ++left) {
            const bool here = std::all_of(opaque.begin(), opaque.end(), [&](QPoint p) {
                return (shown.pixel(left + p.x(), top + p.y()) & 0xffffff) ==
                       (glyph.pixel(p) & 0xffffff);
            });
            if (here && found)
                return std::nullopt;
            if (here)
                found = QRect(QPoint(left, top), glyph.size());
        }
    }
    return found;
}

// The caption's ink: the pixels that change with the caption's colour.
QRect captionInk(beltsizer::BitBtn* button) {
    const QPalette original = button->palette();
    QPalette recoloured = original;
    recoloured.setColor(QPalette::ButtonText, Qt::red);
    button->setPalette(recoloured);
    const QImage red = button->grab().toImage();
    recoloured.setColor(QPalette::ButtonText, Qt::blue);
    button->setPalette(recoloured);
    const QImage blue = button->grab().toImage();
    button->setPalette(original);
    QRect ink;
    for (int y = 0; y < red.height(); ++y)
        for (int x = 0; x < red.width(); ++x)
            if (red.pixel(x, y) != blue.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    return ink;
}

// A new self-sizing label: a plain one or a Unicode one.
QLabel* newSizingLabel(bool unicode, QWidget* parent) {
    if (unicode)
        return new beltsizer::UnicodeLabel(parent);
    return new beltsizer::AutoSizeLabel(parent);
}

// Sets the text through the label's own setText, which sizes the label at once.
void setOwnText(QLabel* label, const QString& text) {
    if (auto* unicode = qobject_cast<beltsizer::UnicodeLabel*>(label))
        unicode->setText(text);
    else
        static_cast<beltsizer::AutoSizeLabel*>(label)->setText(text);
}

// The sizes a widget has when it is painted.
class PaintedSizes : public QObject {
public:
    explicit PaintedSizes(QWidget* widget) { widget->installEventFilter(this); }
    QList<QSize> sizes;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            sizes << static_cast<QWidget*>(watched)->size();
        return false;
    }
};

} // namespace

class Test_controls : public QObject {
    Q_OBJECT

private slots:
    // A picture is clicked by pressing and releasing the left button on it; a press that
    // ends outside it, or another button, is no click.
    void pictureClick_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<QPoint>("released");
        QTest::addColumn<int>("clicks");
        QTest::newRow("released on it") << int(Qt::LeftButton) << QPoint(20, 20) << 1;
        QTest::newRow("released at its far corner") << int(Qt::LeftButton) << QPoint(33, 33) << 1;
        QTest::newRow("released right of it") << int(Qt::LeftButton) << QPoint(34, 20) << 0;
        QTest::newRow("released below it") << int(Qt::LeftButton) << QPoint(20, 60) << 0;
        QTest::newRow("released above and left") << int(Qt::LeftButton) << QPoint(-1, -1) << 0;
        QTest::newRow("right button") << int(Qt::RightButton) << QPoint(20, 20) << 0;
    }
    void pictureClick() {
        QFETCH(int, button);
        QFETCH(QPoint, released);
        QFETCH(int, clicks);
        beltsizer::PictureBox picture;
        picture.setPicturePath(QStringLiteral(":/main/calc.png"));
        picture.setAutoSize(true);
        picture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picture));
        QCOMPARE(picture.size(), QSize(34, 34));
        QSignalSpy clicked(&picture, &beltsizer::PictureBox::clicked);
        const auto mouseButton = Qt::MouseButton(button);
        QTest::mousePress(&picture, mouseButton, {}, QPoint(10, 10));
        QTest::mouseRelease(&picture, mouseButton, {}, released); // the press grabbed the mouse
        QCOMPARE(clicked.count(), clicks);
        // The next click on it counts, whatever the last ended as.
        QTest::mouseClick(&picture, Qt::LeftButton, {}, QPoint(5, 5));
        QCOMPARE(clicked.count(), clicks + 1);
    }

    // A self-sizing label takes the size of its text however the text is set: also
    // through a QLabel pointer, whose setText is not the label's own. In a window on the
    // screen it has that size before it is next painted; in a hidden window, when the
    // window is shown. Growing and shrinking, its top-left corner stays.
    void labelSizeFollowsTextSetAsQLabel_data() {
        QTest::addColumn<bool>("unicode");
        QTest::addColumn<bool>("windowShown");
        QTest::newRow("self-sizing label, window shown") << false << true;
        QTest::newRow("self-sizing label, window hidden") << false << false;
        QTest::newRow("Unicode label, window shown") << true << true;
        QTest::newRow("Unicode label, window hidden") << true << false;
    }
    void labelSizeFollowsTextSetAsQLabel() {
        QFETCH(bool, unicode);
        QFETCH(bool, windowShown);
        QWidget window;
        window.resize(500, 120);
        QLabel* reference = newSizingLabel(unicode, &window);
        reference->move(10, 10);
        QLabel* label = newSizingLabel(unicode, &window);
        label->move(10, 60);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        if (!windowShown)
            window.hide();

        for (const QString& text : {QStringLiteral("Troughed belt conveyor"), QStringLiteral("mm"),
                                    QStringLiteral("بار")}) {
            setOwnText(reference, text);
            PaintedSizes painted(label);
            label->setText(text); // QLabel::setText
            if (windowShown) {
                // The layout request the text posts comes before the repaint it asks for.
                QCoreApplication::sendPostedEvents();
            } else {
                window.show();
                QVERIFY(QTest::qWaitForWindowExposed(&window));
            }
            QVERIFY(reference->width() > 0);
            QCOMPARE(label->size(), reference->size());
            QCOMPARE(label->pos(), QPoint(10, 60));
            QTRY_VERIFY(!painted.sizes.isEmpty());
            for (const QSize& size : std::as_const(painted.sizes))
                QCOMPARE(size, reference->size());
            if (!windowShown)
                window.hide();
        }
    }

    // A picture button draws its picture whole, its caption beside or above it and never
    // over it, and the two together in the middle of the button.
    void pictureButtonLayout_data() {
        QTest::addColumn<QString>("name");
        QTest::newRow("Calc, picture left of the caption") << "BitBtn1";
        QTest::newRow("VORLAN, picture below the caption") << "BitBtn2";
    }
    void pictureButtonLayout() {
        QFETCH(QString, name);
        auto* button = control<beltsizer::BitBtn>(Form1, name);
        const QImage glyph = beltsizer::loadPicture(button->glyphPath())
                                 .toImage()
                                 .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!glyph.isNull());
        const QImage shown = button->grab().toImage().convertToFormat(QImage::Format_ARGB32);
        const std::optional<QRect> picture = findGlyph(shown, glyph);
        QVERIFY2(picture.has_value(), "the picture is not drawn whole, as it is");
        const QRect ink = captionInk(button);
        QVERIFY2(!ink.isEmpty(), "no caption");
        QVERIFY2(!ink.intersects(*picture), "the caption is drawn over the picture");

        const QRect face = button->rect();
        auto centred = [](int before, int after, int slack) {
            return qAbs(before - after) <= slack;
        };
        if (button->glyphBelow()) {
            QVERIFY2(ink.bottom() < picture->top(), "the caption is not above the picture");
            QVERIFY2(centred(picture->left(), face.right() - picture->right(), 1),
                     "the picture is not centred across the button");
            QVERIFY2(centred(ink.left(), face.right() - ink.right(), 2),
                     "the caption is not centred across the button");
        } else {
            QVERIFY2(ink.left() > picture->right(), "the caption is not right of the picture");
            QVERIFY2(centred(picture->top(), face.bottom() - picture->bottom(), 1),
                     "the picture is not centred up and down");
            // Picture and caption together are centred (the caption's leading spaces lie
            // between the two).
            QVERIFY2(centred(picture->left(), face.right() - ink.right(), 2),
                     "picture and caption are not centred together");
        }
    }
};

BELTSIZER_TEST_MAIN(Test_controls)
#include "test_controls.moc"
