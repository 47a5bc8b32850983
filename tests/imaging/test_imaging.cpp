// SPDX-License-Identifier: GPL-3.0-or-later
// The windows' pictures: our JPEG, bitmap and PNG decoders against Qt's own readers and
// against data they must refuse, the embedded pictures, the cache with its transparent
// colour, and decoding ahead.
#include "imaging/bitmapdecoder.h"
#include "imaging/decodeahead.h"
#include "imaging/jpegdecoder.h"
#include "imaging/picturecache.h"
#include "imaging/picturefile.h"
#include "imaging/pngdecoder.h"

#include <QBuffer>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <QtEndian>
#include <QtTest>

namespace {

// Gives the largest difference in red, green or blue at one pixel, leaving alpha out. The loops
// run over a's size and read b at the same coordinates, so b must be at least as large, and a null
// a gives 0, which would pass any limit. The sizes are therefore compared before this is called.
int maxChannelDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            // pixel() gives an QRgb value whatever the format of the image, so the two may be
            // stored differently.
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            worst = qMax(worst, qAbs(qRed(p) - qRed(q)));
            worst = qMax(worst, qAbs(qGreen(p) - qGreen(q)));
            worst = qMax(worst, qAbs(qBlue(p) - qBlue(q)));
        }
    }
    return worst;
}

// The picture as a file of the format would hold it (at `quality`, for formats that have
// one); empty when Qt cannot write it.
QByteArray encoded(const QImage& image, const char* format, int quality = -1) {
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    // An empty array stands for failure here, and the JPEG test checks for it before decoding, so
    // that a missing Qt writer is not taken for a decoder fault.
    if (!image.save(&buffer, format, quality))
        return {};
    return data;
}

} // namespace

// Qt Test runs the private slots as separate tests. They share no members: what a test needs,
// pictures and temporary folders included, it makes itself.
class Test_imaging : public QObject {
    Q_OBJECT

private slots:
    // Two limits are used. Against Qt's reader the difference may be 2 levels, room for rounding
    // in the inverse transform and colour conversion. Against the source it may be 48, because
    // JPEG itself loses detail, most of all at the sharp edge in blue.
    void jpegDecoderMatchesReference() {
        // A picture with sharp colour fields and a gradient, saved by Qt's own JPEG writer.
        QImage source(64, 48, QImage::Format_RGB32);
        // Red grows with x up to 252, green with y up to 235, and blue jumps from 40 to 220 at x =
        // 32. As each channel has its own pattern, swapped channels or swapped axes give large
        // differences.
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, qRgb(x * 4, y * 5, x < 32 ? 40 : 220));
        const QByteArray data = encoded(source, "JPEG", 95);
        QVERIFY(!data.isEmpty());

        const QImage decoded = beltsizer::decodeJpeg(data);
        QCOMPARE(decoded.size(), source.size());
        const QImage reference =
            QImage::fromData(data, "JPEG").convertToFormat(QImage::Format_RGB32);
        QVERIFY(maxChannelDifference(decoded, reference) <= 2);
        // Near the source too: channels in their places, not swapped or shifted.
        QVERIFY(maxChannelDifference(decoded, source) <= 48);
        // The colour comparison skips alpha, so it is checked on its own: every pixel must be
        // fully opaque.
        for (int y = 0; y < decoded.height(); ++y)
            for (int x = 0; x < decoded.width(); ++x)
                QCOMPARE(qAlpha(decoded.pixel(x, y)), 255);

        // A grey picture must come out with its grey level in red, green and blue alike, since the
        // reference is converted to RGB32 before the comparison.
        QImage grey = source.convertToFormat(QImage::Format_Grayscale8);
        const QByteArray greyData = encoded(grey, "JPEG", 95);
        QVERIFY(!greyData.isEmpty());
        const QImage greyDecoded = beltsizer::decodeJpeg(greyData);
        QCOMPARE(greyDecoded.size(), grey.size());
        QVERIFY(maxChannelDifference(
                    greyDecoded,
                    QImage::fromData(greyData, "JPEG").convertToFormat(QImage::Format_RGB32)) <= 2);
    }

    void jpegDecoderRejectsOtherData() {
        QVERIFY(beltsizer::decodeJpeg(QByteArray()).isNull());
        QVERIFY(beltsizer::decodeJpeg(QByteArray("not a picture at all")).isNull());
        // These four bytes are the start-of-image marker and the marker of an application segment,
        // so the data begins as a real JPEG does and then simply ends.
        QVERIFY(beltsizer::decodeJpeg(QByteArray("\xff\xd8\xff\xe0", 4)).isNull());
    }

    // Our bitmap and PNG decoders give exactly what Qt's own readers give, for every
    // layout our pictures use and the ones a bitmap may also have.
    void bitmapAndPngDecodersMatchQt() {
        // Odd width: bitmap rows are padded to four bytes.
        QImage source(13, 7, QImage::Format_ARGB32);
        // Alpha runs from 40 to 220, so no pixel is fully opaque or fully transparent, and a PNG
        // decoder that drops or premultiplies alpha fails the comparison.
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, qRgba(x * 19, y * 36, 255 - x * 9, 40 + x * 15));
        const QImage opaque = source.convertToFormat(QImage::Format_RGB32);
        const QByteArray bmp24 = encoded(opaque, "BMP");
        QByteArray bmpTopDown = bmp24; // the same rows stored first to last
        {
            // A row of 13 pixels takes 39 bytes, and (39 + 3) / 4 * 4 gives 40, so one padding
            // byte follows each row.
            const int stride = (13 * 3 + 3) / 4 * 4;
            // The 32-bit field at byte 10 of a bitmap file says where its pixels start.
            const qsizetype at = qFromLittleEndian<quint32>(bmp24.constData() + 10);
            // Rows are read from the untouched bmp24, not from the copy being written, otherwise
            // the second half would pick up rows already replaced. Row 0 gets row 6, row 3 stays.
            for (int y = 0; y < 7; ++y)
                bmpTopDown.replace(at + y * stride, stride,
                                   bmp24.mid(at + (6 - y) * stride, stride));
            // A negative height at byte 22 marks the rows as stored from the top down. Without it
            // the reversed rows would decode upside down.
            qToLittleEndian<qint32>(-7, bmpTopDown.data() + 22);
        }
        QByteArray bmp32 = bmp24; // 32 bits per pixel, the fourth byte unused
        {
            const qsizetype at = qFromLittleEndian<quint32>(bmp24.constData() + 10);
            const int stride = (13 * 3 + 3) / 4 * 4;
            // No padding is added here: 13 pixels of four bytes make 52, already a multiple of
            // four.
            QByteArray pixels;
            for (int y = 0; y < 7; ++y)
                for (int x = 0; x < 13; ++x)
                    pixels += bmp24.mid(at + y * stride + x * 3, 3) + '\x7f';
            bmp32 = bmp24.left(at) + pixels;
            // Only the depth at byte 28 changes. The other header fields keep what was written for
            // 24 bits.
            qToLittleEndian<quint16>(32, bmp32.data() + 28);
        }
        for (const QByteArray& data : {bmp24, bmpTopDown, bmp32}) {
            const QImage decoded = beltsizer::decodeBmp(data);
            QCOMPARE(decoded.format(), QImage::Format_RGB32);
            QCOMPARE(decoded, opaque);
        }

        const QByteArray png = encoded(source, "PNG");
        const QImage decoded = beltsizer::decodePng(png);
        QCOMPARE(decoded.format(), QImage::Format_ARGB32);
        // PNG loses nothing, so the result must equal the source exactly, alpha included.
        QCOMPARE(decoded, source);
        QCOMPARE(decoded, QImage::fromData(png, "PNG").convertToFormat(QImage::Format_ARGB32));

        // Every embedded bitmap and PNG, at both scales.
        int checked = 0;
        QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.bmp"), QStringLiteral("*.png")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // Qt keeps its own resources in the same tree, and they are not among the pictures
            // this program decodes.
            if (path.startsWith(QLatin1String(":/qt-project.org")))
                continue;
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray data = file.readAll();
            const bool isBmp = path.endsWith(QLatin1String(".bmp"));
            const QImage ours = isBmp ? beltsizer::decodeBmp(data) : beltsizer::decodePng(data);
            const QImage qt = QImage::fromData(data).convertToFormat(ours.format());
            // The null check is needed besides the comparison, because two null images count as
            // equal and a file neither reader takes would pass. The path names the picture in the
            // failure.
            QVERIFY2(!ours.isNull() && ours == qt, qPrintable(path));
            QCOMPARE(beltsizer::pictureSize(path), qt.size());
            ++checked;
        }
        // Without a minimum the test would also pass if the resources were not linked in and the
        // loop had found nothing.
        QVERIFY(checked >= 30);
    }

    // Data the decoders cannot take gives no picture: other formats, bitmap layouts we do
    // not decode, headers that promise more than the data holds.
    void bitmapAndPngDecodersRejectOtherData() {
        QImage source(5, 4, QImage::Format_RGB32);
        source.fill(qRgb(10, 200, 30));
        const QByteArray bmp = encoded(source, "BMP");
        const QByteArray png = encoded(source, "PNG");
        // Takes the data by value and overwrites as many bytes as it is given, so the original
        // stays whole, the length stays the same and later fields keep their places.
        auto patched = [](QByteArray data, int at, QByteArray bytes) {
            data.replace(at, bytes.size(), bytes);
            return data;
        };
        // The length is given because the bytes contain a zero, at which a plain C string would
        // end.
        const QByteArray le16(reinterpret_cast<const char*>("\x08\x00"), 2);
        // The patched entries change one header field each: pixel start at 10, width at 18, height
        // at 22, depth at 28, compression at 30. Rows take 16 bytes for 15 of colour, so the file
        // cut short lacks just one byte of padding and must still be refused. The huge width is
        // 2147483647, whose row size in bytes overflows 32 bits.
        const struct {
            const char* what;
            QByteArray bmp;
        } badBitmaps[] = {
            {"empty", QByteArray()},
            {"a PNG", png},
            {"cut short", bmp.left(bmp.size() - 1)},
            {"8 bits per pixel", patched(bmp, 28, le16)},
            {"run-length compressed", patched(bmp, 30, QByteArray("\x01\x00\x00\x00", 4))},
            {"no width", patched(bmp, 18, QByteArray(4, '\0'))},
            {"no height", patched(bmp, 22, QByteArray(4, '\0'))},
            {"huge width", patched(bmp, 18, QByteArray("\xff\xff\xff\x7f", 4))},
            {"pixels past the end", patched(bmp, 10, QByteArray("\xff\xff\x00\x00", 4))},
            {"header inside the pixels", patched(bmp, 10, QByteArray("\x10\x00\x00\x00", 4))},
        };
        for (const auto& bad : badBitmaps)
            QVERIFY2(beltsizer::decodeBmp(bad.bmp).isNull(), bad.what);
        // The unpatched file decodes, which shows that the refusals above come from the changes.
        QVERIFY(!beltsizer::decodeBmp(bmp).isNull());

        // The signature takes 8 bytes and the header chunk 25, so 33 bytes hold no pixels. The
        // closing chunk takes 12, so cutting 16 also reaches into the chunk before it. Bytes 20
        // and 21 belong to the height, and changing them also breaks the header's checksum.
        const struct {
            const char* what;
            QByteArray png;
        } badPngs[] = {
            {"empty", QByteArray()},
            {"a bitmap", bmp},
            {"header only", png.left(33)},
            {"cut short", png.left(png.size() - 16)},
            {"damaged header", patched(png, 20, QByteArray(2, '\x55'))},
        };
        for (const auto& bad : badPngs)
            QVERIFY2(beltsizer::decodePng(bad.png).isNull(), bad.what);
        QVERIFY(!beltsizer::decodePng(png).isNull());
    }

    void embeddedPicturesDecode() {
        const QPixmap schematic = beltsizer::loadPicture(QStringLiteral(":/main/schematic.jpg"));
        QCOMPARE(schematic.size(), QSize(371, 341));
        // A path with no file behind it gives a null pixmap.
        const QPixmap missing = beltsizer::loadPicture(QStringLiteral(":/main/no-such.jpg"));
        QVERIFY(missing.isNull());
    }

    // Pictures asked for while the main window is built are decoded on another thread;
    // what the controls get is the same picture, whichever variant they ask for, however
    // often it was asked for.
    void picturesDecodedAhead() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        // The left half is white and so is the bottom left pixel, which makes white the
        // transparent colour. Pixel (39, 0) is (234, 0, 90) and has to stay opaque.
        QImage source(40, 30, QImage::Format_RGB32);
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x)
                source.setPixel(x, y, x < 20 ? qRgb(255, 255, 255) : qRgb(x * 6, y * 8, 90));
        QStringList paths;
        for (const char* name : {"a.bmp", "b.jpg", "c.png"}) {
            paths << dir.filePath(QString::fromLatin1(name));
            // With no format given, save() chooses it from the file's suffix.
            QVERIFY(source.save(paths.back()));
        }
        {
            // The object lives only inside this block, and each path is asked for twice while it
            // exists. The loads below come after it is gone.
            const beltsizer::DecodeAhead ahead;
            for (const QString& path : paths + paths)
                beltsizer::pictureWanted(path);
        }
        // Asked for outside the block, and no such file was written. The loads that follow must
        // not be disturbed by it.
        beltsizer::pictureWanted(dir.filePath(QStringLiteral("not-asked-while-building.bmp")));

        QCOMPARE(beltsizer::loadPicture(paths[0]).toImage().convertToFormat(QImage::Format_RGB32),
                 source);
        // The same path was just loaded opaque, so the two variants must be kept apart.
        const QImage seeThrough = beltsizer::loadPicture(paths[0], true).toImage();
        QCOMPARE(qAlpha(seeThrough.pixel(0, 0)), 0);
        QCOMPARE(qAlpha(seeThrough.pixel(39, 0)), 255);
        QFile jpeg(paths[1]);
        QVERIFY(jpeg.open(QIODevice::ReadOnly));
        // JPEG changes the colours, so the expected picture is our decoder's result for the same
        // file and not the source.
        QCOMPARE(beltsizer::loadPicture(paths[1]).toImage().convertToFormat(QImage::Format_RGB32),
                 beltsizer::decodeJpeg(jpeg.readAll()));
        QCOMPARE(beltsizer::loadPicture(paths[2]).toImage().convertToFormat(QImage::Format_RGB32),
                 source);
    }

    void transparentColourIsTheBottomLeftPixel() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QImage bitmap(8, 4, QImage::Format_RGB32);
        bitmap.fill(qRgb(255, 255, 255));
        bitmap.setPixel(3, 1, qRgb(0, 0, 0));
        // One level of red away from the background: the match has to be exact, with no tolerance.
        bitmap.setPixel(4, 1, qRgb(254, 255, 255)); // near white stays
        const QString path = dir.filePath(QStringLiteral("caption.bmp"));
        QVERIFY(bitmap.save(path, "BMP"));

        const QImage shown = beltsizer::loadPicture(path, true).toImage();
        QCOMPARE(shown.size(), bitmap.size());
        // In a picture 4 rows high, (0, 3) is the bottom left pixel. (7, 0) in the opposite corner
        // has the same colour and turns transparent too.
        QCOMPARE(qAlpha(shown.pixel(0, 3)), 0);
        QCOMPARE(qAlpha(shown.pixel(7, 0)), 0);
        QCOMPARE(shown.pixel(3, 1), qRgba(0, 0, 0, 255));
        QCOMPARE(qAlpha(shown.pixel(4, 1)), 255);
        // Loaded after the transparent variant of the same path, this one must still be opaque.
        const QImage opaque = beltsizer::loadPicture(path, false).toImage();
        QCOMPARE(qAlpha(opaque.pixel(0, 3)), 255);
    }
};

// Creates the application object before the tests run, which QPixmap needs.
QTEST_MAIN(Test_imaging)
#include "test_imaging.moc"
