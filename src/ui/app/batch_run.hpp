#pragma once
// The windows' side of a run over every race (the index, bulk bet and
// newsletter outputs): the windows hidden and the progress dialog shown while
// the session computes the races, then the race of before shown again and the
// windows restored as they were.
#include <QPointer>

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

 private:
  bool Continue(int done, int total);

  TfrmOrvane& window_;
  const int race_;
  const bool betWindowShown_;
  const bool detailsWindowShown_;
  const int detailsHorse_;         // the picker index of the details window
  const QPointer<TfrmGraph> map_;  // the map window when it was showing
  bool aborted_ = false;
};

}  // namespace orvane::ui
