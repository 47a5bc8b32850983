// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/pictureondemand.h"

#include <QPushButton>
#include <QRect>
#include <QSize>
#include <QString>

namespace beltsizer {

// A push button with a picture beside (left of) or below its caption; the picture and
// the caption are centred together. Enter or Return on the focused button presses it,
// as Space does.
class BitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString glyph READ glyphPath WRITE setGlyphPath)
    Q_PROPERTY(bool glyphBelow READ glyphBelow WRITE setGlyphBelow)
    Q_PROPERTY(int spacing READ spacing WRITE setSpacing)
public:
    explicit BitBtn(QWidget* parent = nullptr);
    QString glyphPath() const { return glyph_.path(); }
    void setGlyphPath(const QString& resourcePath);
    bool glyphBelow() const { return glyphBelow_; }
    void setGlyphBelow(bool on);
    int spacing() const { return spacing_; } // pixels between picture and caption
    void setSpacing(int pixels);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Where the picture and the caption go, centred together in `area`, and the size the
    // two need together.
    struct Layout {
        QSize contents;
        QRect glyph;
        QRect caption;
    };
    Layout layOut(const QRect& area) const;
    const QPixmap& glyph() const { return glyph_.pixmap(); }
    PictureOnDemand glyph_;
    bool glyphBelow_ = false;
    int spacing_ = 4;
};

} // namespace beltsizer
