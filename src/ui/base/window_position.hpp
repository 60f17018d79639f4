#pragma once
// Where a secondary window opens: its place of the last run, kept as "Left"
// and "Top" in its settings section, and for a window the user can resize
// its size, kept as "Width" and "Height".
#include <QPoint>
#include <QSize>
#include <QString>

namespace orvane::ui {

// The stored position of section `section`; a value that is missing or no
// number is the one that centres a window of `size` on the screen. A place
// that would put the window off the screen (kept on a larger one) is moved
// back onto it.
QPoint StoredPosition(const QString& section, QSize size);
void StorePosition(const QString& section, QPoint position);

// The stored size of section `section`, never below `smallest`, which also
// stands in for a size that is missing or no number.
QSize StoredSize(const QString& section, QSize smallest);
void StoreSize(const QString& section, QSize size);

}  // namespace orvane::ui
