// SPDX-License-Identifier: GPL-3.0-or-later
#include "widgets/windowplacement.h"

#include <QScreen>
#include <QStyle>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <array>
#include <optional>

namespace beltsizer {

// Before the window manager has framed the window (the frame is known once the window is
// on the screen), a title bar of the style's height is assumed, so that a window opening
// at the top of the screen keeps its title bar on it and one as tall as the screen keeps
// its bottom edge on it.
QMargins frameMarginsOf(const QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QRect client = window->geometry();
    const QMargins known(client.left() - frame.left(), client.top() - frame.top(),
                         frame.right() - client.right(), frame.bottom() - client.bottom());
    const QWindow* handle = window->windowHandle();
    if (!known.isNull() || (handle != nullptr && handle->isVisible()) ||
        window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return known;
    return {0, window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window), 0, 0};
}

QRect availableArea(const QWidget* window) {
    const QScreen* screen = window->screen();
    return screen != nullptr ? screen->availableGeometry() : QRect();
}

namespace {

// The frame the window will have at its current place and size. The place is the
// frame's (pos(), not frameGeometry(), knows that a place given before the window was
// shown is the frame's, also while Qt has yet to apply it).
QRect frameOf(const QWidget* window, const QMargins& margins) {
    return QRect(window->pos(), window->size().grownBy(margins));
}

// A window is only ever made smaller here: one that fits keeps the size it has.
void shrinkInto(QWidget* window, const QSize& roomForClient) {
    const QSize size = window->size().boundedTo(roomForClient);
    if (size != window->size())
        window->resize(size);
}

qint64 coveredArea(const QRect& frame, const QRect& owner) {
    const QRect covered = frame.intersected(owner);
    return qint64(covered.width()) * covered.height();
}

// The side beside the owner with the most room for a window made smaller to fit it (it
// scrolls what it cannot show), when that room still holds at least half of the window's
// width and of its height: better a smaller window than one over the owner's controls.
std::optional<QRect> shrunkBesideOwner(const QRect& owner, const QSize& size, const QRect& room) {
    const std::array<QRect, 4> spaces{
        QRect(QPoint(owner.right() + 1 + kBesideGap, room.top()), room.bottomRight()),
        QRect(room.topLeft(), QPoint(owner.left() - kBesideGap - 1, room.bottom())),
        QRect(QPoint(room.left(), owner.bottom() + 1 + kBesideGap), room.bottomRight()),
        QRect(room.topLeft(), QPoint(room.right(), owner.top() - kBesideGap - 1))};
    std::optional<QRect> best;
    for (const QRect& space : spaces) {
        const QSize fits = size.boundedTo(space.size());
        if (space.isEmpty() || 2 * fits.width() < size.width() || 2 * fits.height() < size.height())
            continue;
        const QRect frame = fittedInto(
            QRect(QPoint(std::max(owner.left(), space.left()), std::max(owner.top(), space.top())),
                  fits),
            space);
        if (!best ||
            qint64(frame.width()) * frame.height() > qint64(best->width()) * best->height())
            best = frame;
    }
    return best;
}

} // namespace

QRect fittedInto(const QRect& frame, const QRect& room) {
    const QSize size = frame.size().boundedTo(room.size());
    const int left = std::clamp(frame.left(), room.left(), room.right() + 1 - size.width());
    const int top = std::clamp(frame.top(), room.top(), room.bottom() + 1 - size.height());
    return {QPoint(left, top), size};
}

QRect besideOwner(const QRect& owner, const QSize& size, const QRect& room, Shrinking shrinking) {
    // Beside the owner the top follows the owner's, below or above it the left edge does,
    // each kept on the screen.
    const int top = std::clamp(owner.top(), room.top(), room.bottom() + 1 - size.height());
    const int left = std::clamp(owner.left(), room.left(), room.right() + 1 - size.width());
    const QRect right(QPoint(owner.right() + 1 + kBesideGap, top), size);
    const std::array<QRect, 4> sides{
        right, QRect(QPoint(owner.left() - kBesideGap - size.width(), top), size),
        QRect(QPoint(left, owner.bottom() + 1 + kBesideGap), size),
        QRect(QPoint(left, owner.top() - kBesideGap - size.height()), size)};
    for (const QRect& side : sides) {
        if (room.contains(side) && !side.intersects(owner))
            return side;
    }
    if (shrinking == Shrinking::Allowed) {
        if (const std::optional<QRect> shrunk = shrunkBesideOwner(owner, size, room))
            return *shrunk;
    }
    // No side has the room: the side that, kept on the screen, covers least of the owner.
    QRect best = fittedInto(right, room);
    for (const QRect& side : sides) {
        const QRect fitted = fittedInto(side, room);
        if (coveredArea(fitted, owner) < coveredArea(best, owner))
            best = fitted;
    }
    return best;
}

void keepOnScreen(QWidget* window) {
    const QRect room = availableArea(window);
    if (room.isEmpty())
        return;
    const QMargins margins = frameMarginsOf(window);
    shrinkInto(window, room.size().shrunkBy(margins));
    const QRect frame = frameOf(window, margins);
    const QRect fitted = fittedInto(frame, room);
    if (fitted.topLeft() != frame.topLeft())
        window->move(fitted.topLeft());
}

void placeBeside(QWidget* tool, const QWidget* owner, Shrinking shrinking) {
    const QRect room = availableArea(owner);
    if (room.isEmpty())
        return;
    const QMargins margins = frameMarginsOf(tool);
    shrinkInto(tool, room.size().shrunkBy(margins));
    const QRect frame =
        besideOwner(owner->frameGeometry(), tool->size().grownBy(margins), room, shrinking);
    shrinkInto(tool, frame.size().shrunkBy(margins));
    tool->move(frame.topLeft());
}

} // namespace beltsizer
