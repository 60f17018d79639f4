// Computing races (evaluation, parameter file, popularity, marks, bets, and
// for the screen the grid texts): every race of the sample day and of a
// generated 36-race day through the session's batch run, the sample day with
// its loading, and one 18-runner race.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "common/bench_folder.hpp"
#include "common/generated_day.hpp"
#include "core/data/program_folder.hpp"
#include "core/data/race_card.hpp"
#include "core/race/race_session.hpp"
#include "core/race/race_view.hpp"

namespace {
namespace fs = std::filesystem;
using namespace orvane::bench;

orvane::RaceSession SessionOf(const fs::path& folder, orvane::Date today) {
  return orvane::RaceSession(orvane::ProgramFolder(folder), [today] { return today; });
}

// Every race in turn, as the batch outputs compute them; false when a race
// showed no points (its parameter file is missing), which would leave out
// part of the work.
bool ComputeDay(orvane::RaceSession& session, int& races, orvane::RaceDetail detail) {
  bool everyRaceWithPoints = true;
  races = 0;
  (void)session.RunDay(
      {},
      [&](const orvane::RaceView& view) {
        benchmark::DoNotOptimize(view);
        everyRaceWithPoints = everyRaceWithPoints && view.ParamsLoaded;
        ++races;
      },
      detail);
  return everyRaceWithPoints;
}

void ComputeEveryRace(benchmark::State& state, const fs::path& folder, orvane::Date today, orvane::RaceDetail detail) {
  orvane::RaceSession session = SessionOf(folder, today);
  if (!session.LoadCard().loaded) {
    state.SkipWithError("the race day did not load");
    return;
  }
  int races = 0;
  for (auto _ : state) ComputeDay(session, races, detail);
  state.counters["races"] = races;
  state.counters["per_race"] = benchmark::Counter(static_cast<double>(races) * static_cast<double>(state.iterations()),
                                                  benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

// The sample day as the import leaves it in a program folder.
class ImportedSampleDay {
 public:
  explicit ImportedSampleDay(benchmark::State& state) {
    if (!ImportSampleDay(folder_.Path())) state.SkipWithError("the sample day did not import");
  }
  const fs::path& Path() const { return folder_.Path(); }

 private:
  TempFolder folder_{"orvane-compute-bench"};
};

// Each day twice: with everything the window shows (the whole-day race
// sheet), and with the marks and bets the batch bet and index files write.
void BM_ComputeSampleDay(benchmark::State& state, orvane::RaceDetail detail) {
  const ImportedSampleDay day(state);
  if (!state.error_occurred()) ComputeEveryRace(state, day.Path(), SampleToday(), detail);
}
BENCHMARK_CAPTURE(BM_ComputeSampleDay, screen, orvane::RaceDetail::Screen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComputeSampleDay, marks_and_bets, orvane::RaceDetail::MarksAndBets)->Unit(benchmark::kMillisecond);

void BM_ComputeGeneratedDay(benchmark::State& state, orvane::RaceDetail detail) {
  const TempFolder folder("orvane-generated-day-bench");
  WriteGeneratedDay(folder.Path());
  orvane::RaceSession session = SessionOf(folder.Path(), GeneratedToday());
  int races = 0;
  if (!session.LoadCard().loaded || !ComputeDay(session, races, detail) || races != kGeneratedRaces) {
    state.SkipWithError("the generated day did not load, or a race of it showed no points");
    return;
  }
  ComputeEveryRace(state, folder.Path(), GeneratedToday(), detail);
}
BENCHMARK_CAPTURE(BM_ComputeGeneratedDay, screen, orvane::RaceDetail::Screen)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ComputeGeneratedDay, marks_and_bets, orvane::RaceDetail::MarksAndBets)
    ->Unit(benchmark::kMillisecond);

void BM_LoadAndComputeSampleDay(benchmark::State& state) {
  const ImportedSampleDay day(state);
  int races = 0;
  for (auto _ : state) {
    orvane::RaceSession session = SessionOf(day.Path(), SampleToday());
    session.LoadCard();
    ComputeDay(session, races, orvane::RaceDetail::Screen);
  }
}
BENCHMARK(BM_LoadAndComputeSampleDay)->Unit(benchmark::kMillisecond);

// The first race of the sample day with 18 runners.
void BM_ComputeOneRace18(benchmark::State& state) {
  const ImportedSampleDay day(state);
  orvane::RaceCard card;
  card.Load(day.Path());
  const orvane::ProgramFolder folder(day.Path());
  int race = 0;
  while (race < card.RaceCount() && card.RunnerCount(race) != 18) ++race;
  if (race == card.RaceCount()) {
    state.SkipWithError("no 18-runner race in the sample day");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(orvane::ComputeRace(card, race, folder, false, 0, SampleToday()));
}
BENCHMARK(BM_ComputeOneRace18)->Unit(benchmark::kMicrosecond);

}  // namespace
