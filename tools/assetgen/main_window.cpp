// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the main sizing window and the application icon.
//
// Window coordinates of the fixed labels decide where the pictures are dark (white and
// yellow ink) or light (black ink and the black-on-white caption bitmaps):
//   background  786 × 570, shown at -72, 0: only its top band and rims show;
//   panel       753 × 463, shown at 9, 79, clipped to 696 × 434: a dark left block behind
//               the schematic and the version mark, a light work surface on the right,
//               a dark footer under the range note, a light ribbon behind the tagline;
//   schematic   371 × 341 at 20, 86: blueprint of the idler set, with room for its labels;
//   banner      509 × 60 at 13, 4.
#include "main_pictures.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainterPath>
#include <QPen>
#include <QPicture>
#include <QPolygonF>
#include <QRandomGenerator>
#include <QTextOption>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <tuple>
#include <utility>

namespace assetgen {
namespace {

using namespace mainwin;

// The schematic once more as the painter's commands, for the printed report: replayed at
// the size of the page, it stays a vector drawing in the PDF, sharp at any resolution.
void writeSchematicCommands(const Output& out) {
    QPicture picture;
    {
        QPainter p(&picture);
        p.setRenderHint(QPainter::Antialiasing);
        schematic::draw(p, schematic::W, schematic::H);
    }
    picture.setBoundingRect(QRect(0, 0, schematic::W, schematic::H));
    const QString path = out.root.filePath("report/schematic.qpic");
    QDir().mkpath(QFileInfo(path).path());
    if (!picture.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        std::exit(1);
    }
    std::printf("%s (%u bytes)\n", qPrintable(path), picture.size());
}

// ---------------------------------------------------------------------------------------
// Window background and panel.

// Faint blueprint grid over `r`, aligned so that its lines fall on multiples of `step`
// in the coordinates of `origin`.
void blueprintGrid(QPainter& p, const QRectF& r, const QPointF& origin, double step,
                   const QColor& minor, const QColor& major) {
    p.save();
    p.setClipRect(r);
    const auto lines = [&](bool vertical) {
        const double from = vertical ? r.left() : r.top();
        const double to = vertical ? r.right() : r.bottom();
        const double o = vertical ? origin.x() : origin.y();
        for (int k = int(std::floor((from - o) / step)); o + k * step <= to; ++k) {
            const double v = o + k * step + 0.5;
            p.setPen(QPen(k % 5 == 0 ? major : minor, 1.0));
            if (vertical)
                p.drawLine(QPointF(v, r.top()), QPointF(v, r.bottom()));
            else
                p.drawLine(QPointF(r.left(), v), QPointF(r.right(), v));
        }
    };
    lines(true);
    lines(false);
    p.restore();
}

namespace background {
constexpr int W = 786;
constexpr int H = 570;
constexpr double shiftX = 72; // picture x of window x 0

void draw(QPainter& p, int w, int h) {
    p.fillRect(QRectF(0, 0, w, h), ink::background);
    blueprintGrid(p, QRectF(0, 0, w, h), QPointF(shiftX, 0), 10, QColor(24, 55, 68),
                  QColor(29, 63, 77));
    // A steel rule between the title band and the work area.
    p.fillRect(QRectF(0, 72, w, 2), palette::steel);
    p.fillRect(QRectF(0, 74, w, 1), QColor(16, 38, 48));
}
} // namespace background

namespace panel {
constexpr int W = 753;
constexpr int H = 463;
// Window position of the panel and of the regions it serves (window coordinates).
constexpr double left = 9, top = 79;
constexpr double shownW = 696, shownH = 434; // the part of the panel the window shows
constexpr double darkRight = 391;            // right edge of the dark block (the schematic's)
constexpr double footerTop = 489;            // dark footer under the range note
constexpr QRectF ribbon{49, 470, 315, 17};   // light ribbon behind the tagline

void draw(QPainter& p, int w, int h) {
    p.fillRect(QRectF(0, 0, w, h), palette::surface);
    p.save();
    p.translate(-left, -top); // draw in window coordinates
    // Work surface: faint squared paper, aligned to the window.
    blueprintGrid(p, QRectF(darkRight, top, w, footerTop - top), QPointF(0, 0), 10,
                  QColor(236, 234, 226), QColor(230, 228, 219));
    const QColor dark = ink::sheet;
    p.fillRect(QRectF(left, top, darkRight - left, h), dark);
    p.fillRect(QRectF(left, footerTop, w, h), dark);
    // Steel edges: between the dark block and the work surface, and round the part of the
    // panel the window shows. The footer's top edge stays bare: the red result above it and
    // the range note below it leave it only two pixels each side.
    p.fillRect(QRectF(darkRight, top, 1.5, footerTop - top), palette::steel);
    p.setPen(QPen(palette::steel, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(left + 0.5, top + 0.5, shownW - 1, shownH - 1));
    // Light ribbon for the tagline, with a steel rule at each end.
    p.fillRect(ribbon, palette::surface);
    p.fillRect(QRectF(ribbon.left(), ribbon.top(), 3, ribbon.height()), palette::steel);
    p.fillRect(QRectF(ribbon.right() - 3, ribbon.top(), 3, ribbon.height()), palette::steel);
    p.restore();
}
} // namespace panel

// ---------------------------------------------------------------------------------------
// Title banner.

void drawMark(QPainter& p, double size); // the maker's mark, also the application icon

namespace banner {
constexpr int W = 509;
constexpr int H = 60;

// The maker's mark and name, with the line of business under the name.
void drawMaker(QPainter& p) {
    p.save();
    p.translate(8, 5);
    drawMark(p, 46);
    p.restore();

    QFont name = sansFont(31, true);
    name.setLetterSpacing(QFont::AbsoluteSpacing, 4);
    drawText(p, QRectF(64, 2, 220, 36), "VORLAN", name, ink::line,
             Qt::AlignLeft | Qt::AlignVCenter);
    QFont business = sansFont(10, true);
    business.setLetterSpacing(QFont::AbsoluteSpacing, 1.15);
    drawText(p, QRectF(65, 37, 260, 14), "BULK MATERIAL HANDLING ENGINEERING", business,
             palette::cyan, Qt::AlignLeft | Qt::AlignVCenter);
}

// What the program is for, in Persian and English, right-aligned after a divider.
void drawPurpose(QPainter& p) {
    p.setPen(QPen(palette::steel, 1.0));
    p.drawLine(QPointF(340.5, 10), QPointF(340.5, 49));
    p.save();
    QFont fa = persianFont(18, true);
    p.setFont(fa);
    p.setPen(ink::line);
    p.setLayoutDirection(Qt::RightToLeft);
    QTextOption rtl(Qt::AlignHCenter | Qt::AlignVCenter);
    rtl.setTextDirection(Qt::RightToLeft);
    rtl.setWrapMode(QTextOption::NoWrap);
    p.drawText(QRectF(346, 3, 158, 32), "طراحی نوار نقاله", rtl);
    p.restore();
    QFont en = sansFont(10, false);
    en.setLetterSpacing(QFont::AbsoluteSpacing, 0.5);
    drawText(p, QRectF(346, 36, 158, 14), "Belt Conveyor Design", en, palette::cyan,
             Qt::AlignHCenter | Qt::AlignVCenter);
}

void draw(QPainter& p, int w, int h) {
    p.fillRect(QRectF(0, 0, w, h), palette::brand);
    blueprintGrid(p, QRectF(0, 0, w, h), QPointF(0, 0), 10, QColor(34, 78, 95),
                  QColor(38, 84, 102));
    p.setPen(QPen(palette::steel, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawRect(QRectF(0.5, 0.5, w - 1, h - 1));
    p.setPen(QPen(palette::cyan, 1.0));
    p.drawLine(QPointF(4, h - 4.5), QPointF(w - 4, h - 4.5));
    drawMaker(p);
    drawPurpose(p);
}
} // namespace banner

// ---------------------------------------------------------------------------------------
// Persian captions: black on pure white, the white drawn transparent by the window.

QString scaledPath(const Output& out, const QString& relPath, int scale) {
    const QFileInfo fi(relPath);
    const QString dir = fi.path() == "." ? QString() : fi.path() + "/";
    const QString name =
        scale == 1 ? relPath
                   : dir + fi.completeBaseName() + QString("@%1x.").arg(scale) + fi.suffix();
    return out.root.filePath(name);
}

void save(const QImage& img, const QString& path, const char* format) {
    QDir().mkpath(QFileInfo(path).path());
    QImageWriter writer(path);
    writer.setFormat(format);
    if (!writer.write(img)) {
        std::fprintf(stderr, "cannot write %s: %s\n", qPrintable(path),
                     qPrintable(writer.errorString()));
        std::exit(1);
    }
    std::printf("%s (%dx%d)\n", qPrintable(path), img.width(), img.height());
}

// The face of the captions, at the size the measurements are made in; the drawing scales
// it to the size that fits.
constexpr int kProbePixels = 100;

QFont captionFont() {
    QFont f(QStringLiteral("Noto Naskh Arabic"));
    f.setPixelSize(kProbePixels);
    f.setWeight(QFont::Bold);
    f.setHintingPreference(QFont::PreferNoHinting);
    return f;
}

// Draws `text` right to left, centred on the origin.
void drawCentredRtl(QPainter& p, const QString& text, const QFont& font) {
    p.setFont(font);
    p.setLayoutDirection(Qt::RightToLeft);
    QTextOption o(Qt::AlignCenter);
    o.setTextDirection(Qt::RightToLeft);
    o.setWrapMode(QTextOption::NoWrap);
    const double big = 20 * kProbePixels;
    p.drawText(QRectF(-big / 2, -big / 2, big, big), text, o);
}

// Ink bounds of `text` drawn by drawCentredRtl, relative to the origin.
QRectF inkBounds(const QString& text, const QFont& font) {
    QImage img(16 * kProbePixels, 4 * kProbePixels, QImage::Format_Grayscale8);
    img.fill(255);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::TextAntialiasing);
        p.setPen(Qt::black);
        p.translate(img.width() / 2.0, img.height() / 2.0);
        drawCentredRtl(p, text, font);
    }
    int x0 = img.width(), y0 = img.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < img.height(); ++y) {
        const uchar* row = img.constScanLine(y);
        for (int x = 0; x < img.width(); ++x)
            if (row[x] < 240) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    }
    return QRectF(x0 - img.width() / 2.0, y0 - img.height() / 2.0, x1 - x0 + 1, y1 - y0 + 1);
}

struct Caption {
    QString relPath;
    int w, h;
    QString text;
    QRectF ink; // the box its letters may use, in logical pixels
};

// Scale from the probe size at which `c` just fits its ink box.
double fittingScale(const Caption& c) {
    const QRectF b = inkBounds(c.text, captionFont());
    return std::min(c.ink.width() / b.width(), c.ink.height() / b.height());
}

// Writes a caption bitmap at both scales: the text at `k` times the probe size, centred on
// its ink box, black on pure white.
void writeCaption(const Output& out, const Caption& c, double k) {
    const QFont font = captionFont();
    const QRectF b = inkBounds(c.text, font);
    for (int scale : {1, 2}) {
        QImage img = render(c.w, c.h, scale, [&](QPainter& p, int, int) {
            p.translate(c.ink.center() - k * b.center());
            p.scale(k, k);
            p.setPen(Qt::black);
            drawCentredRtl(p, c.text, font);
        });
        img = img.convertToFormat(QImage::Format_RGB888);
        // Near-white edge pixels become white, so that no pale fringe stays round the
        // letters once the white is made transparent.
        for (int y = 0; y < img.height(); ++y) {
            uchar* row = img.scanLine(y);
            for (int x = 0; x < img.width() * 3; x += 3)
                if (row[x] > 232 && row[x + 1] > 232 && row[x + 2] > 232)
                    row[x] = row[x + 1] = row[x + 2] = 255;
        }
        save(img, scaledPath(out, c.relPath, scale), "bmp");
    }
}

// The field captions share one size: the largest at which every one fits its bitmap.
void writeCaptions(const Output& out) {
    const auto field = [](const char* name, int w, int h, const char* text) {
        return Caption{QString("main/caption_%1.bmp").arg(name), w, h, QString::fromUtf8(text),
                       QRectF(3, 2.5, w - 6, h - 5)};
    };
    const Caption fields[] = {
        field("density", 99, 34, "چگالی مواد"),    field("surcharge", 91, 31, "زاویه مواد"),
        field("capacity", 96, 32, "ظرفیت نوار"),   field("speed", 90, 30, "سرعت نوار"),
        field("idler", 129, 28, "زاویه رولیک ها"), field("volume", 86, 28, "حجم مواد"),
        field("width", 129, 31, "عرض نوار نقاله"),
    };
    double k = 1e9;
    for (const Caption& c : fields)
        k = std::min(k, fittingScale(c));
    for (const Caption& c : fields)
        writeCaption(out, c, k);

    // The tagline: its letters in the top 17 pixels, over the panel's light ribbon.
    const Caption tagline{
        "main/tagline.bmp", 315, 34,
        QString::fromUtf8(
            "طراحی و ساخت سیستم‌های انتقال مواد فله"),
        QRectF(10, 1, 295, 15)};
    writeCaption(out, tagline, fittingScale(tagline));
}

// ---------------------------------------------------------------------------------------
// Application icon and the maker's mark: a troughed belt with its load on a three-roll
// idler set, in a rounded brand tile. Drawn on a 64-unit grid, simplified below 48 pixels.

// The rounded brand tile, squared off by a faint grid when there is room for it.
void markTile(QPainter& p, double size, bool small) {
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1.5, 1.5, 61, 61), 12, 12);
    p.setPen(QPen(palette::steel, small ? 1.6 : 1.2));
    p.setBrush(palette::brand);
    p.drawPath(tile);
    if (small)
        return;
    p.save();
    p.setClipPath(tile);
    p.setPen(QPen(QColor(40, 88, 106), 64.0 / size));
    for (double g = 8; g < 64; g += 8) {
        p.drawLine(QPointF(g, 0), QPointF(g, 64));
        p.drawLine(QPointF(0, g), QPointF(64, g));
    }
    p.restore();
}

// Where the mark's belt and rolls lie. The belt's inner face is flat over the centre roll
// and inclined over the wings; the wing rolls lie under the inclined parts.
struct MarkTrough {
    bool small;
    QPointF a{21, 43}, b{43, 43};  // bends
    QPointF el{8, 27}, er{56, 27}; // edges
    double beltW = small ? 4.6 : 3.6;
    double r = small ? 3.8 : 3.4;       // roll radius
    double off = beltW / 2 + r - 0.2;   // belt centre to roll axis
    QPointF lw0{}, lw1{}, rw0{}, rw1{}; // ends of the wing rolls' axes
};

MarkTrough markTrough(bool small) {
    MarkTrough t{small};
    const QPointF ul = normalised(t.el - t.a), ur = normalised(t.er - t.b);
    const QPointF nl(ul.y(), -ul.x()), nr(-ur.y(), ur.x()); // away from the trough
    const auto rollAxis = [&](const QPointF& from, const QPointF& u, const QPointF& n, double s0,
                              double s1) {
        return std::pair{from + t.off * n + s0 * u, from + t.off * n + s1 * u};
    };
    std::tie(t.lw0, t.lw1) = rollAxis(t.a, ul, nl, 0.6, 17.0);
    std::tie(t.rw0, t.rw1) = rollAxis(t.b, ur, nr, 0.6, 17.0);
    return t;
}

void markBaseAndBrackets(QPainter& p, const MarkTrough& t) {
    p.setPen(Qt::NoPen);
    p.setBrush(palette::steel);
    p.drawRect(QRectF(9, 54, 46, t.small ? 5 : 4));
    if (t.small)
        return;
    p.setBrush(QColor(58, 112, 140));
    for (const QPointF& top : {t.lw1, t.rw1, QPointF(t.a.x() + 1, t.a.y() + t.off),
                               QPointF(t.b.x() - 1, t.b.y() + t.off)})
        p.drawRect(QRectF(top.x() - 1.5, top.y(), 3, 54 - top.y()));
}

// Load, heaped to its surcharge arc.
void markLoad(QPainter& p, const MarkTrough& t) {
    QPainterPath load;
    const QPointF ll = t.el + 3.0 * normalised(t.a - t.el);
    const QPointF lr = t.er + 3.0 * normalised(t.b - t.er);
    load.moveTo(ll);
    load.lineTo(t.a);
    load.lineTo(t.b);
    load.lineTo(lr);
    load.quadTo(32, 11, ll.x(), ll.y());
    p.setBrush(ink::load);
    p.drawPath(load);
    if (t.small)
        return;
    p.save();
    p.setClipPath(load);
    p.setBrush(QColor(232, 196, 128));
    p.drawEllipse(QPointF(25, 17), 17, 6); // lit side of the heap
    p.setBrush(ink::loadShade);
    for (const QPointF& g : {QPointF(18, 30), QPointF(27, 29), QPointF(36, 32), QPointF(45, 30),
                             QPointF(28, 38), QPointF(39, 25), QPointF(33, 37), QPointF(23, 35)})
        p.drawEllipse(g, 1.2, 1.1);
    p.restore();
}

void markBelt(QPainter& p, const MarkTrough& t) {
    QPen belt(ink::belt, t.beltW);
    belt.setJoinStyle(Qt::MiterJoin);
    belt.setCapStyle(Qt::FlatCap);
    p.setPen(belt);
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{t.el, t.a, t.b, t.er});
}

// One roll from axis end `s` to axis end `e`, in the painter's current pen.
void markRoll(QPainter& p, const MarkTrough& t, QPointF s, QPointF e) {
    const QPointF u = normalised(e - s);
    const double len = length(e - s);
    p.save();
    p.translate(s);
    p.rotate(std::atan2(u.y(), u.x()) * 180 / kPi);
    p.setBrush(t.small ? QColor(112, 184, 212) : palette::cyan);
    p.drawRoundedRect(QRectF(0, -t.r, len, 2 * t.r), 1.2, 1.2);
    if (!t.small) { // end caps of the tube
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 180, 205));
        p.drawRect(QRectF(0.6, -t.r + 0.6, 1.4, 2 * t.r - 1.2));
        p.drawRect(QRectF(len - 2.0, -t.r + 0.6, 1.4, 2 * t.r - 1.2));
    }
    p.restore();
}

void drawMark(QPainter& p, double size) {
    const bool small = size < 48;
    p.save();
    p.scale(size / 64.0, size / 64.0);
    markTile(p, size, small);
    const MarkTrough t = markTrough(small);
    markBaseAndBrackets(p, t);
    markLoad(p, t);
    markBelt(p, t);
    p.setPen(small ? Qt::NoPen : QPen(QColor(16, 38, 48), 0.9));
    markRoll(p, t, QPointF(t.a.x() + 1.2, t.a.y() + t.off),
             QPointF(t.b.x() - 1.2, t.b.y() + t.off));
    markRoll(p, t, t.lw0, t.lw1);
    markRoll(p, t, t.rw0, t.rw1);
    p.restore();
}

void writeIcons(const Output& out) {
    for (int size : {16, 24, 32, 48, 64, 96, 128, 256}) {
        QImage img = render(
            size, size, 1, [size](QPainter& p, int, int) { drawMark(p, size); }, Qt::transparent);
        img = img.convertToFormat(QImage::Format_ARGB32);
        save(img, out.root.filePath(QString("icon/beltsizer-%1.png").arg(size)), "png");
    }
}

} // namespace

void drawMainAssets(const Output& out) {
    writePicture(out, "main/background.jpg", background::W, background::H, background::draw);
    writePicture(out, "main/panel.jpg", panel::W, panel::H, panel::draw);
    writePicture(out, "main/schematic.jpg", schematic::W, schematic::H, schematic::draw);
    writeSchematicCommands(out);
    writePicture(out, "main/banner.jpg", banner::W, banner::H, banner::draw);

    writeCaptions(out);

    writePicture(out, "main/calc.png", 34, 34, drawCalculator, Qt::transparent);
    writePicture(out, "main/computer.png", 48, 48, drawComputer, Qt::transparent);
    writeIcons(out);
}

} // namespace assetgen
