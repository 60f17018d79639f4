// Program start to the first painted race, offscreen: a new process of
// orvane-first-paint (the program's start, see first_paint.cpp) on a program
// folder holding the sample day, timed from its start until the race grid
// has painted race 0. Each start loads Qt, the fonts and the skin anew.
#include <benchmark/benchmark.h>

#include "common/bench_folder.hpp"
#include "common/child_process.hpp"

namespace {
using namespace orvane::bench;

void BM_StartToFirstPaint(benchmark::State& state) {
  const TempFolder home("orvane-start-bench");
  if (!ImportSampleDay(home.Path())) {
    state.SkipWithError("the sample day did not import");
    return;
  }
  for (auto _ : state) {
    const std::optional<Seconds> painted = TimeToFirstOutput({ORVANE_FIRST_PAINT, "--home", home.Path().string()});
    if (!painted) {
      state.SkipWithError("orvane-first-paint did not paint a race");
      break;
    }
    state.SetIterationTime(painted->count());
  }
}
BENCHMARK(BM_StartToFirstPaint)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
