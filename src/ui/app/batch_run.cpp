/*
 * Wraps a run over every race in one scope. The constructor records which secondary windows and
 * which race were showing, hides them and the main window, and opens the progress dialog; the
 * destructor undoes this. Hooks gives the session a Continue that moves the gauge, runs pending
 * events and reads the main window's abort flag. That is how done_, total_ and aborted_ come to
 * hold what Report later describes.
 */
#include "ui/app/batch_run.hpp"

#include <QApplication>
#include <QProgressBar>
#include <cmath>

#include "ui/app/export_report.hpp"
#include "ui/app/main_window.hpp"
#include "ui/base/desktop.hpp"
#include "ui/bets/bet_details_window.hpp"
#include "ui/details/details_window.hpp"
#include "ui/map/map_window.hpp"
#include "ui/output/progress_window.hpp"

namespace orvane::ui {
namespace {

TfrmGraph* ShowingMap(const TfrmOrvane& window) {
  TfrmGraph* map = window.MapWindow();
  return map && map->isVisible() ? map : nullptr;
}

}  // namespace

// The bet details, details and map windows that were showing are hidden for
// the run and shown again after it.
BatchRun::BatchRun(TfrmOrvane& window)
    : window_(window),
      race_(window.CurrentRace()),
      betWindowShown_(window.BetWindowShown()),
      detailsWindowShown_(window.DetailsWindowShown()),
      detailsHorse_(detailsWindowShown_ ? window.DetailsWindow().PickerIndex() : -1),
      map_(ShowingMap(window)) {
  // The initialisers read each window's state before anything is hidden; detailsHorse_ relies on
  // detailsWindowShown_ being initialised before it.
  if (betWindowShown_) window_.BetDetailsWindow().hide();
  if (detailsWindowShown_) window_.DetailsWindow().hide();
  if (map_) map_->hide();
  window_.hide();
  TfrmProgress& progress = TfrmProgress::Open(&window_);
  // UniqueConnection ignores a second identical connection when the same dialog is opened again.
  QObject::connect(&progress, &TfrmProgress::AbortClicked, &window_, &TfrmOrvane::RequestAbort, Qt::UniqueConnection);
  progress.show();
  SetGauge(0);
}

BatchRun::~BatchRun() {
  // After an abort the gauge stays where the run stopped.
  if (!aborted_) SetGauge(100);
  // A negative race means none was showing, so none is shown again.
  if (race_ >= 0) window_.ShowRace(race_);
  // The progress dialog closes before the hidden windows come back.
  TfrmProgress::CloseInstance();
  if (betWindowShown_) window_.BetDetailsWindow().show();
  if (detailsWindowShown_) window_.DetailsWindow().ShowAgain(detailsHorse_);
  if (map_) map_->show();
}

DayRunHooks BatchRun::Hooks() {
  DayRunHooks hooks;
  hooks.Continue = [this](int done, int total) { return Continue(done, total); };
  hooks.Notice = [this](const std::string& message) {
    // Warnings are parented to the progress dialog, the one window showing during the run.
    TheDesktop().Warn(TfrmProgress::Instance(), QString::fromStdString(message));
  };
  return hooks;
}

void BatchRun::SetGauge(int percent) {
  if (TfrmProgress* progress = TfrmProgress::Instance()) progress->Gauge()->setValue(percent);
}

QString BatchRun::Report(const QString& what, const QString& where) const {
  return aborted_ ? StoppedRunReport(what, where, done_, total_) : WrittenReport(what, where);
}

bool BatchRun::Continue(int done, int total) {
  done_ = done;
  total_ = total;
  // With 3 of 12 races done the gauge shows 25.
  SetGauge(static_cast<int>(std::lround(done * 100.0 / total)));
  // The run holds the event loop, so without this the abort click would never arrive before the
  // flag is read.
  QApplication::processEvents();
  aborted_ = window_.AbortRequested();
  return !aborted_;
}

}  // namespace orvane::ui
