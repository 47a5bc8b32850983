// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/unicodelabel.h"

#include <QEvent>
#include <QFont>
#include <QFontMetrics>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>
#include <QTextOption>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <memory>

namespace beltsizer {

namespace {

// The ascent and descent a face declares in its tables, in pixels at the raw font's size.
LineExtent tableExtent(const QRawFont& raw) {
    LineExtent extent;
    if (!raw.isValid() || raw.unitsPerEm() <= 0)
        return extent;
    const qreal scale = raw.pixelSize() / raw.unitsPerEm();
    auto pixels = [scale](qreal units) { return static_cast<int>(std::ceil(units * scale)); };
    const QByteArray hhea = raw.fontTable("hhea");
    if (hhea.size() >= 8) {
        const auto* data = reinterpret_cast<const uchar*>(hhea.constData());
        extent.ascent = std::max(extent.ascent, pixels(qFromBigEndian<qint16>(data + 4)));
        extent.descent = std::max(extent.descent, pixels(-qFromBigEndian<qint16>(data + 6)));
    }
    const QByteArray os2 = raw.fontTable("OS/2");
    if (os2.size() >= 78) {
        const auto* data = reinterpret_cast<const uchar*>(os2.constData());
        extent.ascent = std::max(extent.ascent, pixels(qFromBigEndian<quint16>(data + 74)));
        extent.descent = std::max(extent.descent, pixels(qFromBigEndian<quint16>(data + 76)));
    }
    return extent;
}

LineExtent widest(LineExtent a, LineExtent b) {
    return {std::max(a.ascent, b.ascent), std::max(a.descent, b.descent)};
}

// The text on one line that never wraps, in the given direction, in the font as `device`
// (the label) resolves it.
std::unique_ptr<QTextLayout> oneLineLayout(const QString& text, const QFont& font,
                                           Qt::LayoutDirection direction,
                                           const QPaintDevice* device) {
    auto layout = std::make_unique<QTextLayout>(text, font, device);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setTextDirection(direction);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    QTextLine line = layout->createLine();
    if (line.isValid())
        line.setLineWidth(1e6);
    layout->endLayout();
    return layout;
}

// The ink of every glyph of the laid-out line, relative to its top left; `extent` grows to
// take in the line extent each face on it declares.
QRectF glyphInk(const QTextLayout& layout, LineExtent& extent) {
    QRectF ink;
    const auto runs = layout.glyphRuns();
    for (const QGlyphRun& run : runs) {
        const QRawFont raw = run.rawFont();
        extent = widest(extent, tableExtent(raw));
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype i = 0; i < glyphs.size() && i < positions.size(); ++i) {
            const QRectF glyph = raw.boundingRect(glyphs[i]);
            if (!glyph.isEmpty())
                ink = ink.united(glyph.translated(positions[i]));
        }
    }
    return ink;
}

} // namespace

LineExtent designLineExtent(const QFont& font) {
    const QFontMetrics metrics(font);
    return widest({metrics.ascent(), metrics.descent()}, tableExtent(QRawFont::fromFont(font)));
}

UnicodeLabel::UnicodeLabel(QWidget* parent) : QLabel(parent), sizing_(this, [this] { layOut(); }) {
    setTextFormat(Qt::PlainText);
    setWordWrap(false);
    setMargin(0);
    setIndent(0);
    relayout();
}

UnicodeLabel::~UnicodeLabel() = default;

void UnicodeLabel::setText(const QString& text) {
    QLabel::setText(text);
    relayout();
}

void UnicodeLabel::setRightToLeft(bool on) {
    if (rightToLeft_ == on)
        return;
    rightToLeft_ = on;
    relayout();
}

QSize UnicodeLabel::sizeHint() const {
    settle();
    return size_;
}

QSize UnicodeLabel::minimumSizeHint() const {
    return sizeHint();
}

int UnicodeLabel::baseline() const {
    settle();
    return baseline_;
}

void UnicodeLabel::relayout() {
    sizing_.request();
}

void UnicodeLabel::settle() const {
    // Laying out changes only what the label shows, not what it is.
    sizing_.settle();
}

void UnicodeLabel::layOut() {
    layout_ = oneLineLayout(text(), font(), rightToLeft_ ? Qt::RightToLeft : Qt::LeftToRight, this);
    const QTextLine line = layout_->lineCount() > 0 ? layout_->lineAt(0) : QTextLine();
    const qreal advance = line.isValid() ? line.naturalTextWidth() : 0;
    const qreal layoutBaseline = line.isValid() ? line.ascent() : 0;

    // The line as every face on it designs it, and the ink of every glyph, relative to
    // the baseline at the start of the text.
    LineExtent extent = designLineExtent(font());
    QRectF ink = glyphInk(*layout_, extent);
    ink.translate(0, -layoutBaseline);
    place(advance, layoutBaseline, extent, ink);

    updateGeometry();
    resize(size_);
    update();
}

// The label is as large as the line's advance and the ink that overhangs it, as high as
// the tallest face's design or the ink, whichever is more; the layout is drawn so that its
// baseline lands on the label's.
void UnicodeLabel::place(qreal advance, qreal layoutBaseline, const LineExtent& extent,
                         const QRectF& ink) {
    const int left = ink.isEmpty() ? 0 : std::max(0, -static_cast<int>(std::floor(ink.left())));
    const qreal right = ink.isEmpty() ? advance : std::max(advance, ink.right());
    baseline_ = extent.ascent;
    int descent = extent.descent;
    if (!ink.isEmpty()) {
        baseline_ = std::max(baseline_, static_cast<int>(std::ceil(-ink.top())));
        descent = std::max(descent, static_cast<int>(std::ceil(ink.bottom())));
    }
    size_ = QSize(left + static_cast<int>(std::ceil(right)), baseline_ + descent);
    origin_ = QPointF(left, baseline_ - layoutBaseline);
}

void UnicodeLabel::paintEvent(QPaintEvent*) {
    settle();
    if (layout_ == nullptr)
        return;
    QPainter painter(this);
    painter.setPen(palette().color(foregroundRole()));
    layout_->draw(&painter, origin_);
}

void UnicodeLabel::changeEvent(QEvent* event) {
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        relayout();
}

} // namespace beltsizer
