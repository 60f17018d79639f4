// The program's start up to its first painted race, for bench/ui/startup_bench:
// starts as the program does, on the program folder of --home DIR, and writes
// one byte to standard output once the race grid has painted its first race,
// then ends. It leaves out the single-instance claim, so that a running
// Orvane is neither raised nor in the way, and keeps its settings in a
// temporary folder, so that every start is a first start.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "ui/app/application_identity.hpp"
#include "ui/app/main_window.hpp"
#include "ui/app/startup.hpp"
#include "ui/view/race_grid_view.hpp"

namespace {

// A start that shows no race within this time has failed.
constexpr int kGiveUpMs = 60'000;

// Lets the grid paint its first race, then reports it and ends the program.
class FirstRacePaint : public QObject {
 public:
  explicit FirstRacePaint(const orvane::ui::TfrmOrvane& window) : window_(window) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::Paint || window_.CurrentRace() < 0) return false;
    // Painted through the grid's own handling, then reported.
    watched->removeEventFilter(this);
    QCoreApplication::sendEvent(watched, event);
    std::fputc('.', stdout);
    std::fflush(stdout);
    // Ends after the paint has been flushed to the window.
    QTimer::singleShot(0, QCoreApplication::instance(), &QCoreApplication::quit);
    return true;
  }

 private:
  const orvane::ui::TfrmOrvane& window_;
};

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane::ui;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  IdentifyApplication();
  const QTemporaryDir settings;
  QSettings::setDefaultFormat(QSettings::IniFormat);
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());

  const auto window =
      OpenWindows(app, StartupFrom(QApplication::arguments().mid(1), QApplication::applicationFilePath()));
  FirstRacePaint firstPaint(*window);
  window->Grid().viewport()->installEventFilter(&firstPaint);
  QTimer::singleShot(kGiveUpMs, [] { QCoreApplication::exit(1); });
  return QApplication::exec();
}
