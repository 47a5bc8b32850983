// SPDX-License-Identifier: GPL-3.0-or-later
// The pictures of the main window's two buttons: the calculator and the computer.
#include "main_pictures.h"

#include <QPainterPath>
#include <QPolygonF>

namespace assetgen::mainwin {
namespace {

// ---------------------------------------------------------------------------------------
// Button pictures, drawn on whole pixels so that they stay crisp.

// The dark rim of both button pictures.
const QColor kEdge(16, 38, 48);

// Digits of a 3 × 5 pixel font, one bit per pixel, rows top to bottom.
void pixelDigits(QPainter& p, QPointF at, const char* digits, const QColor& c) {
    static const int glyph[10][5] = {
        {7, 5, 5, 5, 7}, {2, 6, 2, 2, 7}, {7, 1, 7, 4, 7}, {7, 1, 3, 1, 7}, {5, 5, 7, 1, 1},
        {7, 4, 7, 1, 7}, {7, 4, 7, 5, 7}, {7, 1, 1, 1, 1}, {7, 5, 7, 5, 7}, {7, 5, 7, 1, 7}};
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(c);
    for (const char* d = digits; *d; ++d, at.rx() += 4) {
        if (*d == '.') {
            p.drawRect(QRectF(at.x() - 1, at.y() + 4, 1, 1));
            at.rx() -= 2;
            continue;
        }
        const int(&g)[5] = glyph[*d - '0'];
        for (int y = 0; y < 5; ++y)
            for (int x = 0; x < 3; ++x)
                if (g[y] & (4 >> x))
                    p.drawRect(QRectF(at.x() + x, at.y() + y, 1, 1));
    }
    p.restore();
}

} // namespace

void drawCalculator(QPainter& p, int, int) {
    // Body with a darker rim and a lit top edge.
    p.setPen(Qt::NoPen);
    p.setBrush(kEdge);
    p.drawRoundedRect(QRectF(6, 1, 22, 32), 3, 3);
    p.setBrush(palette::brand);
    p.drawRoundedRect(QRectF(7, 2, 20, 30), 2, 2);
    p.setBrush(QColor(52, 108, 130));
    p.drawRect(QRectF(9, 2, 16, 1));
    // Display with its digits.
    p.setBrush(QColor(14, 34, 42));
    p.drawRect(QRectF(9, 4, 16, 8));
    p.setBrush(QColor(196, 228, 214));
    p.drawRect(QRectF(10, 5, 14, 6));
    pixelDigits(p, QPointF(12, 6), "800", QColor(30, 64, 54));
    // Keys: three columns of figures, one column of operations; "=" is the tall red key.
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c) {
            if (c == 3 && r >= 2)
                continue;
            const QRectF key(9 + c * 4, 14 + r * 4, 3, 3);
            p.setBrush(c == 3 ? palette::yellow : QColor(232, 238, 240));
            p.drawRect(key);
            p.setBrush(c == 3 ? QColor(190, 150, 0) : QColor(150, 170, 178));
            p.drawRect(QRectF(key.left(), key.bottom() - 1, 3, 1)); // key shadow
        }
    p.setBrush(palette::red);
    p.drawRect(QRectF(21, 22, 3, 7));
    p.setBrush(QColor(140, 20, 20));
    p.drawRect(QRectF(21, 28, 3, 1));
}

namespace {

// The computer's light grey casing.
const QColor kCasing(176, 192, 200);

// The monitor's casing and its screen. Leaves the pen off for the parts after it.
void monitor(QPainter& p) {
    p.setPen(Qt::NoPen);
    p.setBrush(kEdge);
    p.drawRoundedRect(QRectF(1, 3, 38, 28), 2, 2);
    p.setBrush(kCasing);
    p.drawRoundedRect(QRectF(2, 4, 36, 26), 1.5, 1.5);
    p.setBrush(kEdge);
    p.drawRect(QRectF(4, 6, 32, 21));
    p.setBrush(palette::brand);
    p.drawRect(QRectF(5, 7, 30, 19));
}

// On the screen: a troughed belt with its load, and a dimension line.
void screenDrawing(QPainter& p) {
    p.setBrush(ink::load);
    QPainterPath heap;
    heap.moveTo(11, 15);
    heap.lineTo(15, 20);
    heap.lineTo(25, 20);
    heap.lineTo(29, 15);
    heap.quadTo(20, 9, 11, 15);
    p.drawPath(heap);
    p.setPen(QPen(ink::belt, 1.0));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF{{9.5, 14}, {14.5, 20.5}, {25.5, 20.5}, {30.5, 14}});
    p.setPen(QPen(palette::cyan, 1.0));
    p.drawLine(QPointF(10, 23.5), QPointF(30, 23.5));
    p.setPen(Qt::NoPen);
}

// The monitor's stand and foot.
void monitorStand(QPainter& p) {
    p.setBrush(QColor(120, 140, 150));
    p.drawRect(QRectF(15, 31, 8, 4));
    p.setBrush(kEdge);
    p.drawRoundedRect(QRectF(9, 35, 20, 4), 1, 1);
    p.setBrush(kCasing);
    p.drawRect(QRectF(10, 35, 18, 2));
}

// The circuit board in front of the monitor's corner, with its traces to the chip.
void circuitBoard(QPainter& p) {
    p.setBrush(QColor(10, 54, 28));
    p.drawRect(QRectF(26, 25, 21, 21));
    p.setBrush(QColor(34, 130, 64));
    p.drawRect(QRectF(27, 26, 19, 19));
    p.setBrush(QColor(140, 214, 150));
    for (const QRectF& r :
         {QRectF(29, 28, 4, 1), QRectF(29, 28, 1, 4), QRectF(40, 28, 4, 1), QRectF(43, 28, 1, 4),
          QRectF(29, 42, 4, 1), QRectF(29, 39, 1, 4), QRectF(40, 42, 4, 1), QRectF(43, 39, 1, 4)})
        p.drawRect(r);
}

// The board's chip with its pins, and the gold fingers of its edge connector.
void boardChip(QPainter& p) {
    const QColor gold(214, 178, 60);
    p.setBrush(gold);
    for (int i = 0; i < 3; ++i) {
        p.drawRect(QRectF(33 + i * 2, 30, 1, 2));
        p.drawRect(QRectF(33 + i * 2, 39, 1, 2));
        p.drawRect(QRectF(31, 33 + i * 2, 2, 1));
        p.drawRect(QRectF(39, 33 + i * 2, 2, 1));
    }
    p.setBrush(QColor(28, 32, 36));
    p.drawRect(QRectF(33, 32, 6, 7));
    p.setBrush(QColor(70, 76, 82));
    p.drawRect(QRectF(33, 32, 6, 1));
    p.setBrush(gold);
    for (int i = 0; i < 5; ++i)
        p.drawRect(QRectF(28 + i * 4, 44, 2, 1));
}

} // namespace

void drawComputer(QPainter& p, int, int) {
    monitor(p);
    screenDrawing(p);
    monitorStand(p);
    circuitBoard(p);
    boardChip(p);
}

} // namespace assetgen::mainwin
