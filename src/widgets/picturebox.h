// SPDX-License-Identifier: GPL-3.0-or-later
// The window controls the layouts are built from, where plain Qt widgets behave
// differently from what the windows need.
#pragma once

#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace beltsizer {

// Labels sized to their text size themselves when they can be seen: at once in a window
// on the screen; in a window being built or hidden, when the window is next shown (the
// Show event every label gets before the window is painted). Building a
// window thus sizes each label once, to its final font and text, and the windows hidden at
// start-up lay out their texts (and load their faces) only when first opened.
class SizeWhenShown {
public:
    // Sizes the label now if its window is on the screen; otherwise remembers to.
    template <class SizeNow>
    void request(const QWidget* label, SizeNow sizeNow) {
        pending_ = !label->window()->isVisible();
        if (!pending_)
            sizeNow();
    }
    // Sizes the label if that was left for now (its Show event, or anyone asking for its
    // size).
    template <class SizeNow>
    void settle(SizeNow sizeNow) {
        if (pending_) {
            pending_ = false;
            sizeNow();
        }
    }
    static bool isShowing(const QEvent* event);

private:
    bool pending_ = false;
};

// The palette the windows are drawn in, on any desktop: the light palette of the
// application's style, every colour of it fixed. The windows are a skin whose pictures
// were drawn for dark text on light fields and buttons; a dark desktop colour scheme
// would darken the fields, the lists and the buttons around light pictures and leave
// dark captions on dark faces. The error box keeps the desktop's colours.
QPalette skinPalette();

// Font heights are given in pixels in the layouts: the .ui files carry them as the
// dynamic property "fontPixelSize" (Designer files only know point sizes). While one of
// these is alive (a window's construction), each control's pixel size is applied the
// moment the layout sets it, right after its font and before its own controls are built:
// they are born with their final font, and no text is laid out (and no face loaded) in
// the sizes a font passes through on the way.
class PixelFontSizes : public QObject {
public:
    PixelFontSizes();
    ~PixelFontSizes() override;
    PixelFontSizes(const PixelFontSizes&) = delete;
    PixelFontSizes& operator=(const PixelFontSizes&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A label that sizes itself to its text every time the text or font changes (in a window
// not on the screen, when the window is shown); its top-left corner stays where the layout
// put it. A label kept within a room (a sibling control) grows no further than the room's
// edges: a longer text is cut off there, and nothing outside the room is painted over.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
public:
    explicit AutoSizeLabel(QWidget* parent = nullptr);
    void setText(const QString& text);
    void keepWithin(const QWidget* room);

protected:
    bool event(QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void sizeToText();
    void fitToText();
    SizeWhenShown sizing_;
    QPointer<const QWidget> room_;
};

// An embedded picture a control shows: named at once (which lets it be decoded ahead, see
// DecodeAhead), decoded through loadPicture when first needed, so the windows not shown
// at start-up cost neither decoding time nor memory until they are.
class PictureOnDemand {
public:
    void set(const QString& resourcePath, bool transparent = false);
    const QString& path() const { return path_; }
    bool transparent() const { return transparent_; }
    bool decoded() const { return decoded_; }
    const QPixmap& pixmap() const;

private:
    QString path_;
    bool transparent_ = false;
    mutable QPixmap pixmap_;
    mutable bool decoded_ = true; // pixmap_ holds the picture of path_
};

// A picture control. Unscaled: the picture is drawn at its top-left corner and
// clipped to the control (a larger picture shows its top-left part). Stretched: the
// picture fills the control. Press and release on it emits clicked(). A control its
// opaque picture covers tells the window so, which then paints nothing beneath it.
class PictureBox : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString picture READ picturePath WRITE setPicturePath)
    Q_PROPERTY(bool stretch READ stretch WRITE setStretch)
    Q_PROPERTY(bool transparent READ transparent WRITE setTransparent)
    Q_PROPERTY(bool autoSize READ autoSize WRITE setAutoSize)
public:
    explicit PictureBox(QWidget* parent = nullptr);

    QString picturePath() const { return picture_.path(); }
    void setPicturePath(const QString& resourcePath); // loads through loadPicture
    // The picture. It is decoded when first needed (for a window not yet shown, when the
    // window is first painted); until then only its size is known.
    const QPixmap& pixmap() const;
    bool stretch() const { return stretch_; }
    void setStretch(bool on);
    bool transparent() const { return picture_.transparent(); }
    void setTransparent(bool on);
    bool autoSize() const { return autoSize_; } // resize the control to its picture
    void setAutoSize(bool on);

signals:
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void reload(const QString& resourcePath, bool transparent);
    void sizeToPicture();
    void updateOpaque();
    QSize headerSize() const;
    bool pressed_ = false;
    PictureOnDemand picture_;
    mutable QSize pictureSize_; // from the file's header, in device-independent pixels
    mutable bool sizeKnown_ = true;
    bool stretch_ = false;
    bool autoSize_ = false;
};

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
    const QPixmap& glyph() const { return glyph_.pixmap(); }
    PictureOnDemand glyph_;
    bool glyphBelow_ = false;
    int spacing_ = 4;
};

} // namespace beltsizer
