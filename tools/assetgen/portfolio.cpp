// SPDX-License-Identifier: GPL-3.0-or-later
// The portfolio window's pictures: ten illustrations of the fields of work, the window
// background, the arrow glyphs of the two browse buttons and the industries list.
#include "portfolio_style.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPaintDevice>
#include <QPainterPathStroker>
#include <QStringList>
#include <QTransform>

#include <cstdio>
#include <cstdlib>

namespace assetgen {

using namespace pf;

namespace {

// Window layout (design pixels) the background is drawn around.
const QRectF kViewArea(8, 8, 425, 313);      // thumbnails, later the enlarged picture
const QRectF kHeader(448, 4, 146, 80);       // title and subtitle of the picture on view
const QRectF kIndustries(472, 88, 112, 182); // the industries list picture
const QRectF kBanner(61, 342, 509, 46);      // the maker's banner picture
const QSize kBackground(684, 459);

// The ground of the window outside the viewing area: the brand colour. The industries
// list and the maker's banner are keyed on it, so it stays flat under both.
const QColor kBase = palette::brand;

// The viewing area: the same blueprint sheet the work pictures are drawn on.
void viewSheet(QPainter& p) {
    p.save();
    p.setClipRect(kViewArea);
    p.translate(kViewArea.topLeft());
    sheetGround(p, kViewArea.width(), kViewArea.height());
    p.restore();
}

// The viewing area's frame, just outside it, with corner marks. Leaves the brush off.
void viewFrame(QPainter& p) {
    QColor frame = ink::line;
    frame.setAlpha(110);
    p.setPen(QPen(frame, 0.8));
    p.setBrush(Qt::NoBrush);
    p.drawRect(kViewArea.adjusted(-1.5, -1.5, 1.5, 1.5));
    frame.setAlpha(220);
    p.setPen(QPen(frame, 1.4));
    const QRectF f = kViewArea.adjusted(-3, -3, 3, 3);
    for (const QPointF c : {f.topLeft(), f.topRight(), f.bottomLeft(), f.bottomRight()}) {
        const qreal sx = c.x() < f.center().x() ? 1 : -1, sy = c.y() < f.center().y() ? 1 : -1;
        p.drawLine(c, c + QPointF(sx * 14, 0));
        p.drawLine(c, c + QPointF(0, sy * 14));
    }
}

// The header panel: a darker plate under the title, outlined with the brush still off.
void headerPanel(QPainter& p) {
    QPainterPath panel;
    panel.addRoundedRect(kHeader, 4, 4);
    p.fillPath(panel, ink::ground);
    QColor edge = ink::line;
    edge.setAlpha(90);
    p.setPen(QPen(edge, 0.8));
    p.drawPath(panel);
}

// A thin rule framing the industries list, kept clear of the list's own rectangle.
void industriesRule(QPainter& p) {
    QColor edge = ink::line;
    edge.setAlpha(80);
    p.setPen(QPen(edge, 0.8));
    const qreal x = kIndustries.right() + 6;
    p.drawLine(QPointF(x, kIndustries.top() + 4), QPointF(x, kIndustries.bottom() - 4));
    edge.setAlpha(200);
    p.setPen(QPen(edge, 1.4));
    p.drawLine(QPointF(x, kIndustries.top() + 4), QPointF(x, kIndustries.top() + 22));
}

// A scale bar under the banner: the calm technical motif of the bottom strip.
void bannerScale(QPainter& p) {
    QColor tick = ink::line;
    tick.setAlpha(70);
    p.setPen(QPen(tick, 0.7));
    const qreal y = kBanner.bottom() + 16, x0 = kBanner.left(), x1 = kBanner.right();
    p.drawLine(QPointF(x0, y), QPointF(x1, y));
    int i = 0;
    for (qreal x = x0; x <= x1 + 0.1; x += (x1 - x0) / 50, ++i)
        p.drawLine(QPointF(x, y), QPointF(x, y - (i % 10 == 0 ? 6 : (i % 5 == 0 ? 4 : 2))));
    for (int k = 0; k < 5; ++k) {
        const qreal a = x0 + (x1 - x0) * k / 5, b = x0 + (x1 - x0) * (k + 1) / 5;
        if (k % 2 == 0)
            p.fillRect(QRectF(a, y + 1.5, b - a, 2.5), tick);
    }
}

void drawBackground(QPainter& p, int w, int h) {
    p.fillRect(QRectF(0, 0, w, h), kBase);
    viewSheet(p);
    viewFrame(p);
    headerPanel(p);
    industriesRule(p);
    bannerScale(p);
}

// Samples the flat ground under the industries list as the JPEG decoder gives it back.
QColor decodedKey(const Output& out, const QString& rel, qreal scale) {
    QImage img(out.root.filePath(rel));
    if (img.isNull()) {
        std::fprintf(stderr, "cannot read %s back\n", qPrintable(rel));
        std::exit(1);
    }
    const QPoint c = (kIndustries.center() * scale).toPoint();
    return img.pixelColor(c);
}

// The arrow's outline, rounded by half a stroke; the down arrow is the up one mirrored.
QPainterPath arrowShape(int w, int h, bool up) {
    const qreal cx = w / 2.0;
    QPainterPath arrow;
    arrow.moveTo(cx, 3.5);
    arrow.lineTo(w - 3.5, 19.5);
    arrow.lineTo(cx + 7, 19.5);
    arrow.lineTo(cx + 7, h - 6);
    arrow.quadTo(cx + 7, h - 3.5, cx + 4.5, h - 3.5);
    arrow.lineTo(cx - 4.5, h - 3.5);
    arrow.quadTo(cx - 7, h - 3.5, cx - 7, h - 6);
    arrow.lineTo(cx - 7, 19.5);
    arrow.lineTo(3.5, 19.5);
    arrow.closeSubpath();
    QPainterPathStroker round;
    round.setWidth(3);
    round.setJoinStyle(Qt::RoundJoin);
    QPainterPath s = arrow.united(round.createStroke(arrow)).simplified();
    if (!up) {
        QTransform flip;
        flip.translate(0, h);
        flip.scale(1, -1);
        s = flip.map(s);
    }
    return s;
}

// The light from above, whichever way the arrow points: a lighter upper half and a gloss
// streak along the upper left edge.
void arrowLight(QPainter& p, const QPainterPath& s, int w, bool up) {
    const qreal cx = w / 2.0;
    p.save();
    p.setClipPath(s);
    p.fillRect(QRectF(0, 0, w, s.boundingRect().center().y() - 1), QColor(96, 196, 112));
    QPen gloss(QColor(214, 244, 218, 200), 1.4);
    gloss.setCapStyle(Qt::RoundCap);
    p.setPen(gloss);
    const QRectF b = s.boundingRect();
    if (up)
        p.drawLine(QPointF(cx - 2, b.top() + 3.2), QPointF(b.left() + 6, b.top() + 13.5));
    else
        p.drawLine(QPointF(cx - 5, b.top() + 3), QPointF(cx - 5, b.top() + 14));
    p.restore();
}

// The green arrow of a browse button, pointing up or down: a soft drop shadow, then the
// body, its light and a darker rim.
void drawArrow(QPainter& p, int w, int h, bool up) {
    const QPainterPath s = arrowShape(w, h, up);
    QPainterPath shadow = s.translated(0.8, 1.2);
    p.fillPath(shadow, QColor(0, 0, 0, 70));
    const QColor green = palette::green;
    p.fillPath(s, green);
    arrowLight(p, s, w, up);
    p.setPen(QPen(QColor(22, 96, 38), 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPath(s);
}

// The heading, and under it a rule: a strong stroke on the right, a faint one to the left.
void industriesHeading(QPainter& p, qreal right) {
    QFont head("Titr");
    head.setPixelSize(19);
    head.setHintingPreference(QFont::PreferNoHinting);
    p.setFont(head);
    p.setPen(QColor(255, 255, 255));
    p.drawText(QRectF(0, 0, right, 30), Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter,
               QString::fromUtf8("صنایع"));
    p.fillRect(QRectF(right - 34, 31, 34, 1.6), palette::cyan);
    QColor faint = palette::cyan;
    faint.setAlpha(90);
    p.fillRect(QRectF(18, 31.4, right - 34 - 20, 0.8), faint);
}

// The list under the heading, each line with a small diamond bullet at the right.
void industriesList(QPainter& p, int h, qreal right) {
    const QStringList lines = {
        QString::fromUtf8("سیمان"),    QString::fromUtf8("فولاد"),
        QString::fromUtf8("معدن"),     QString::fromUtf8("نیروگاه"),
        QString::fromUtf8("پتروشیمی"), QString::fromUtf8("صنایع غذایی"),
        QString::fromUtf8("شیمیایی"),  QString::fromUtf8("نفت و گاز"),
    };
    QFont item = persianFont(14, true);
    p.setFont(item);
    const qreal top = 38, step = (h - top - 4) / lines.size();
    for (int i = 0; i < lines.size(); ++i) {
        const qreal y = top + i * step;
        const QPointF b(right - 4, y + step / 2 + 1);
        p.setPen(Qt::NoPen);
        p.setBrush(palette::cyan);
        p.drawPolygon(
            poly({b + QPointF(0, -3), b + QPointF(3, 0), b + QPointF(0, 3), b + QPointF(-3, 0)}));
        p.setPen(QColor(240, 250, 252));
        p.drawText(QRectF(0, y, right - 12, step),
                   Qt::AlignAbsolute | Qt::AlignRight | Qt::AlignVCenter, lines[i]);
    }
}

// The industries served, right-aligned Persian lines on the key colour.
void drawIndustries(QPainter& p, int w, int h, const QColor& key) {
    p.fillRect(QRectF(0, 0, w, h), key);
    p.setLayoutDirection(Qt::RightToLeft);
    const qreal right = w - 3;
    industriesHeading(p, right);
    industriesList(p, h, right);
}

} // namespace

void drawPortfolioAssets(const Output& out) {
    const DrawFn works[] = {drawBeltConveyor,   drawScrewConveyor, drawBucketElevator,
                            drawDragChain,      drawBinSilo,       drawDucting,
                            drawSteelStructure, drawLubrication,   drawWeldInspection,
                            draw3dDrawing};
    for (int i = 0; i < 10; ++i)
        writePicture(out, QString("portfolio/work%1.jpg").arg(i + 1, 2, 10, QChar('0')), 425, 313,
                     works[i], ink::ground);

    writePicture(out, "portfolio/background.jpg", kBackground.width(), kBackground.height(),
                 drawBackground, kBase);

    for (bool up : {true, false})
        writePicture(
            out, up ? "portfolio/arrow_up.png" : "portfolio/arrow_down.png", 38, 39,
            [up](QPainter& p, int w, int h) { drawArrow(p, w, h, up); }, Qt::transparent);

    // The list is keyed on the background exactly as the decoder returns it at each scale.
    const QColor key1 = decodedKey(out, "portfolio/background.jpg", 1);
    const QColor key2 = decodedKey(out, "portfolio/background@2x.jpg", 2);
    writePicture(out, "portfolio/industries.bmp", int(kIndustries.width()),
                 int(kIndustries.height()), [&](QPainter& p, int w, int h) {
                     const bool twin = p.device()->width() > 2 * w; // drawn for the @2x twin
                     drawIndustries(p, w, h, twin ? key2 : key1);
                 });
    for (const auto& [rel, key] : {std::pair{"portfolio/industries.bmp", key1},
                                   std::pair{"portfolio/industries@2x.bmp", key2}}) {
        const QImage img(out.root.filePath(rel));
        if (img.pixelColor(0, img.height() - 1) != key) {
            std::fprintf(stderr, "%s: bottom-left pixel is not the key colour\n", rel);
            std::exit(1);
        }
    }
}

} // namespace assetgen
