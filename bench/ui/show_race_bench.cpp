// ShowRace in the real main window, offscreen: compute, render the grid and
// the header, re-sort and fit, for an 18-runner race of the sample day.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "common/bench_folder.hpp"
#include "ui/app/main_window.hpp"
#include "ui/view/race_grid_delegate.hpp"
#include "ui/view/race_grid_view.hpp"

namespace {

// Two different races, so that no race is shown twice in a row.
constexpr int kEighteenRunners[] = {10, 1};  // 東京11R, 東京2R

// The sample day imported into a temporary program folder, loaded into a shown main window.
class SampleDayWindow {
 public:
  explicit SampleDayWindow(benchmark::State& state) {
    if (!orvane::bench::ImportSampleDay(home_.Path())) state.SkipWithError("the sample day did not import");
    window_.show();
    window_.LoadRaceCard();
  }
  // Shows the race and lets it paint: the repaint belongs to showing a race.
  void Show(int race) {
    window_.ShowRace(race);
    QApplication::processEvents();
  }
  // Forgets every cell the grid has drawn, so that the next race is a first view.
  void ForgetCells() { static_cast<orvane::ui::RaceGridDelegate*>(window_.Grid().itemDelegate())->Forget(); }

 private:
  orvane::bench::TempFolder home_{"orvane-show-race-bench"};
  orvane::ui::TfrmOrvane window_{
      {orvane::ProgramFolder(home_.Path()), QString::fromStdString((home_.Path() / "orvane.ini").string()), {}}};
};

void BM_ShowRace18(benchmark::State& state) {
  SampleDayWindow window(state);
  size_t shown = 0;
  for (auto _ : state) window.Show(kEighteenRunners[shown++ % 2]);
}
BENCHMARK(BM_ShowRace18)->Unit(benchmark::kMillisecond);

// Stepping through the whole day (8 to 18 runners), each race a first view:
// the grid has no picture and no layout of its cells.
void BM_StepThroughDay(benchmark::State& state) {
  SampleDayWindow window(state);
  constexpr int kRaces = 24;
  int race = 0;
  for (auto _ : state) {
    state.PauseTiming();
    window.ForgetCells();
    state.ResumeTiming();
    window.Show(race++ % kRaces);
  }
}
BENCHMARK(BM_StepThroughDay)->Unit(benchmark::kMillisecond);

}  // namespace
