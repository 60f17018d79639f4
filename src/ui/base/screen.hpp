#pragma once
// Where windows go on the screen: centred at first, and always inside the
// room the screen leaves for windows, so a place or a size that came from a
// larger screen never leaves a window out of reach.
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

namespace orvane::ui {

// The position that centres a window of `size` on the primary screen:
// screen width div 2 - window width div 2, and the same for the height.
QPoint CentredOnScreen(QSize size);

// The top-left corner that keeps `frame` (a window with its frame) inside
// `area`, moving it as little as possible; a frame larger than the area
// keeps its top-left corner in the area's.
QPoint KeptInside(const QRect& frame, const QRect& area);

// What the window system's frame and caption add to a window's client size;
// before the window system has framed the window, the frame the program was
// designed with.
QSize FrameExtra(const QWidget& window);

// The largest client size of `window` whose frame fits the screen's room.
QSize ClientRoom(const QWidget& window);

// `window` moved, and shrunk where it is larger, so that it lies inside the
// screen's room.
void KeepOnScreen(QWidget& window);

// A stored top-left corner for a window of client size `size`, kept on the
// primary screen.
QPoint StoredPlaceOnScreen(QPoint topLeft, QSize size);

}  // namespace orvane::ui
