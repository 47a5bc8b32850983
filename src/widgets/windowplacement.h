// SPDX-License-Identifier: GPL-3.0-or-later
// Where windows go on the screen. Every window opens inside its screen's available area,
// whatever the scale factor: one larger than that area is made as large as the area (its
// layout scrolls). A tool window opens beside its owner, never over the owner's controls
// while the screen has room for it elsewhere.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>

class QWidget;

namespace beltsizer {

// The gap left between an owner and the tool window placed beside it.
inline constexpr int kBesideGap = 8;

// `frame` moved (and, when larger, cut to the size of `room`) to lie inside `room`.
QRect fittedInto(const QRect& frame, const QRect& room);

// Whether a window may be made smaller than it asks to lie beside its owner.
enum class Shrinking { Allowed, NotAllowed };

// Where a tool window's frame of `size` goes beside the owner's frame: to its right, else
// to its left, else below it, else above it, the first side where it lies whole inside
// `room` without covering the owner; on none of them, where shrinking is allowed, made
// smaller (it scrolls the rest) on the side with the most room, where that room holds at
// least half its width and half its height; else the side that covers least of the owner
// once fitted into `room` (the right one when they tie). The frame returned may be smaller
// than `size`.
QRect besideOwner(const QRect& owner, const QSize& size, const QRect& room,
                  Shrinking shrinking = Shrinking::Allowed);

// The borders of `window`'s frame around its client area (the title bar on top), also
// before the window manager has framed it.
QMargins frameMarginsOf(const QWidget* window);

// The available area (the screen less panels and docks) of the screen `window` is on.
QRect availableArea(const QWidget* window);

// Moves `window` (a top-level widget) inside its screen's available area, making it as
// large as that area where it is larger.
void keepOnScreen(QWidget* window);

// Places the top-level `tool` beside `owner`, inside the screen's available area.
void placeBeside(QWidget* tool, const QWidget* owner, Shrinking shrinking = Shrinking::Allowed);

} // namespace beltsizer
