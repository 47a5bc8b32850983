// SPDX-License-Identifier: GPL-3.0-or-later
// A frameless scroll area that asks for the whole size of what it holds: where the screen
// has the room, its window lays out as if the content stood there without it; where it
// has not, the window can be made smaller and the content scrolls.
#pragma once

#include <QScrollArea>

namespace beltsizer {

class FittingScrollArea : public QScrollArea {
    Q_OBJECT
public:
    // Holds `content`, which follows the area's width and height (never below its minimum).
    FittingScrollArea(QWidget* content, QWidget* parent);

    QSize sizeHint() const override;
    // The content's size hint has changed while the window was never shown (Qt passes no
    // change of a hidden child up to the layouts then): the layouts forget what they knew.
    void contentChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Where the window is cut in height, the vertical scroll bar takes its width from the
    // content: a content that cannot be narrower would scroll sideways by that little, so
    // the window grows by the bar instead, where the screen has the room.
    void makeRoomForScrollBar();
};

} // namespace beltsizer
