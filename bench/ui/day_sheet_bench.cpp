// The race sheet of the whole sample day in one PDF, as the desktop
// program's command and `orvane-cli pdf` write it: every race computed
// through the session and printed, offscreen.
#include <benchmark/benchmark.h>

#include "common/bench_folder.hpp"
#include "core/race/race_session.hpp"
#include "ui/sheet/day_sheet.hpp"

namespace {
using namespace orvane::bench;

// The program's default: 3走前 is not printed.
constexpr bool kShow3Sou = false;

void BM_DaySheetPdf(benchmark::State& state) {
  const TempFolder program("orvane-day-sheet-bench");
  const TempFolder output("orvane-day-sheet-bench-pdf");
  orvane::RaceSession session(orvane::ProgramFolder(program.Path()), SampleToday);
  if (!ImportSampleDay(program.Path()) || !session.LoadCard().loaded || !session.ShowRace(0)) {
    state.SkipWithError("the sample day did not import");
    return;
  }
  for (auto _ : state) {
    if (auto written = orvane::ui::WriteDaySheetPdf(output.Path() / "day.pdf", session, {}, kShow3Sou); !written) {
      state.SkipWithError(written.error().c_str());
      break;
    }
  }
}
BENCHMARK(BM_DaySheetPdf)->Unit(benchmark::kMillisecond);

}  // namespace
