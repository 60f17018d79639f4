#pragma once
// What the program starts with: the program folder (--home DIR, $ORVANE_HOME,
// the program's own folder when writable, else the per-user data folder), the
// ini file beside the program, the archive named on the command line; and the
// windows a start opens.
#include <QStringList>
#include <memory>

#include "ui/app/main_window.hpp"

class QApplication;

namespace orvane::ui {

// `arguments` without the program name.
TfrmOrvane::Startup StartupFrom(const QStringList& arguments, const QString& programFile);

// The windows of a start: the skin, the splash painted at once, then the main
// window built and shown over it. The splash goes when the main window is
// activated.
std::unique_ptr<TfrmOrvane> OpenWindows(QApplication& app, TfrmOrvane::Startup startup);

}  // namespace orvane::ui
