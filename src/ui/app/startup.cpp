/*
 * Builds the start-up settings from the command line and opens the windows of a start. StartupFrom
 * takes out --home with its folder and keeps every other argument, and OpenWindows paints the
 * splash before it builds the main window, whose activation then closes the splash.
 */
#include "ui/app/startup.hpp"

#include <QApplication>
#include <QFileInfo>
#include <optional>

#include "ui/app/about_window.hpp"
#include "ui/base/paths.hpp"
#include "ui/base/skin.hpp"
#include "ui/base/user_settings.hpp"

namespace orvane::ui {

TfrmOrvane::Startup StartupFrom(const QStringList& arguments, const QString& programFile) {
  std::optional<std::filesystem::path> home;
  QStringList rest;
  for (qsizetype i = 0; i < arguments.size(); ++i) {
    // A "--home" given as the last argument has no folder after it, so it is kept in the rest like
    // any other argument.
    if (arguments[i] == QStringLiteral("--home") && i + 1 < arguments.size()) {
      home = PathFromQString(arguments[++i]);
    } else {
      rest << arguments[i];
    }
  }
  const std::filesystem::path programDir = PathFromQString(QFileInfo(programFile).absolutePath());
  return {ProgramFolder::Resolve(home, programDir), IniFileOf(programFile), rest};
}

std::unique_ptr<TfrmOrvane> OpenWindows(QApplication& app, TfrmOrvane::Startup startup) {
  ApplySkin(app);
  // The splash: opaque, no fade-in.
  auto* splash = new TfrmAbout;
  splash->show();
  // Painting now and running the pending events puts the splash on screen before the main window's
  // construction holds the event loop.
  splash->repaint();
  QApplication::processEvents();

  auto window = std::make_unique<TfrmOrvane>(std::move(startup));
  QObject::connect(window.get(), &TfrmOrvane::Activated, splash, &QWidget::close);
  window->show();
  window->activateWindow();
  return window;
}

}  // namespace orvane::ui
