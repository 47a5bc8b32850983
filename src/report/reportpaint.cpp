// SPDX-License-Identifier: GPL-3.0-or-later
#include "report/reportpaint.h"

namespace beltsizer::reportpaint {

// Text is set in a font kSubdivision times its size and painted through a painter scaled down by
// the same factor, so callers give and get boxes in points.
QFont fontOf(const Type& type) {
    QFont font(QString::fromLatin1(type.family));
    font.setPixelSize(type.size * kSubdivision);
    font.setBold(type.bold);
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setKerning(true);
    return font;
}

QRectF drawText(QPainter& p, const QRectF& box, int flags, const QString& text, const Type& type,
                Qt::LayoutDirection direction) {
    const QFont font = fontOf(type);
    p.save();
    p.scale(1.0 / kSubdivision, 1.0 / kSubdivision);
    p.setFont(font);
    p.setPen(type.colour);
    p.setLayoutDirection(direction);
    QRectF taken;
    p.drawText(QRectF(box.topLeft() * kSubdivision, box.size() * kSubdivision), flags, text,
               &taken);
    p.restore();
    // The space taken was measured in the enlarged units; divided back to points, its height tells
    // callers how far to move y.
    return {taken.topLeft() / kSubdivision, taken.size() / kSubdivision};
}

void rule(QPainter& p, double left, double right, double y) {
    p.save();
    p.setPen(QPen(colour::rule, 0.6));
    p.drawLine(QPointF(left, y), QPointF(right, y));
    p.restore();
}

Frame frameOf(const QSizeF& pagePoints) {
    Frame f;
    f.right = pagePoints.width() - f.left;
    f.bottom = pagePoints.height() - 28;
    // The split is 8 points right of the middle; the inputs column stops 18 short of it, 10 left
    // of the middle.
    f.split = f.left + f.width() / 2 + 8;
    return f;
}

void paintFooter(QPainter& p, const Frame& f, const ReportData& data) {
    // On a page 842 points high, bottom is 814: the rule lies at 800 and the text box runs from
    // 803 to 815.
    rule(p, f.left, f.right, f.bottom - 14);
    drawText(p, QRectF(f.left, f.bottom - 11, f.width(), 12), Qt::AlignLeft | Qt::AlignTop,
             QStringLiteral("beltsizer %1 \u00b7 GPL-3.0-or-later").arg(data.version), kSmall);
    drawText(p, QRectF(f.left, f.bottom - 11, f.width(), 12), Qt::AlignRight | Qt::AlignTop,
             QStringLiteral("A first sizing, to be confirmed against the belt maker's data."),
             kSmall);
}

} // namespace beltsizer::reportpaint
