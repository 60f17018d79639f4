#pragma once
// Where windows go on the primary screen.
#include <QPoint>
#include <QSize>

namespace orvane::ui {

// The position that centres a window of `size` on the primary screen:
// screen width div 2 - window width div 2, and the same for the height.
QPoint CentredOnScreen(QSize size);

}  // namespace orvane::ui
