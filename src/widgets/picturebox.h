// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "widgets/pictureondemand.h"

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

namespace beltsizer {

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

} // namespace beltsizer
