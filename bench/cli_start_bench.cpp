// orvane-cli races as a user or a script meets it: a new process on a
// program folder holding the sample day, from its start to its end, output
// thrown away. The figure is the CPU time of that process (loading the
// program and its libraries, loading the race card, printing the races),
// which the load of a busy machine moves less than its wall time.
#include <benchmark/benchmark.h>

#include "common/bench_folder.hpp"
#include "common/child_process.hpp"

namespace {
using namespace orvane::bench;

void BM_CliRaces(benchmark::State& state) {
  const TempFolder home("orvane-cli-bench");
  if (!ImportSampleDay(home.Path())) {
    state.SkipWithError("the sample day did not import");
    return;
  }
  double wall = 0;
  for (auto _ : state) {
    const std::optional<ProcessTimes> taken = TimeToEnd({ORVANE_CLI, "--home", home.Path().string(), "races"});
    if (!taken) {
      state.SkipWithError("orvane-cli races failed");
      return;
    }
    state.SetIterationTime(taken->cpu.count());
    wall += taken->wall.count();
  }
  state.counters["wall_ms"] = 1e3 * wall / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CliRaces)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
