#pragma once
// The windows' side of a run over every race (the index, bulk bet and
// newsletter outputs): the windows hidden and the progress dialog shown while
// the session computes the races, then the race of before shown again and the
// windows restored as they were.
#include <QPointer>
#include <QString>

#include "core/race/race_session.hpp"

namespace orvane::ui {

class TfrmGraph;
class TfrmOrvane;

class BatchRun {
 public:
  // Remembers and hides the windows, shows the progress dialog at 0.
  explicit BatchRun(TfrmOrvane& window);
  // The gauge at 100 unless aborted; the race of before, the main window and
  // the windows that were showing shown again.
  ~BatchRun();
  BatchRun(const BatchRun&) = delete;
  BatchRun& operator=(const BatchRun&) = delete;

  // Before each race the gauge shows the races done, the pending window
  // messages run once (so the abort button works) and AbortRequested ends the run.
  DayRunHooks Hooks();
  void SetGauge(int percent);
  // What the status bar says of the run's output `what`, written to `where`:
  // how far the run got when the user stopped it.
  QString Report(const QString& what, const QString& where) const;

 private:
  bool Continue(int done, int total);

  TfrmOrvane& window_;
  const int race_;
  const bool betWindowShown_;
  const bool detailsWindowShown_;
  const int detailsHorse_;         // the picker index of the details window
  const QPointer<TfrmGraph> map_;  // the map window when it was showing
  bool aborted_ = false;
  int done_ = 0;  // races done when the run was asked whether to go on
  int total_ = 0;
};

}  // namespace orvane::ui
