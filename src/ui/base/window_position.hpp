#pragma once
// Where a secondary window opens: its place of the last run, kept as "Left"
// and "Top" in its settings section.
#include <QPoint>
#include <QSize>
#include <QString>

namespace orvane::ui {

// The stored position of section `section`; a value that is missing or no
// number is the one that centres a window of `size` on the screen.
QPoint StoredPosition(const QString& section, QSize size);
void StorePosition(const QString& section, QPoint position);

}  // namespace orvane::ui
