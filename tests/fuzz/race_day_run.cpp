#include "race_day_run.hpp"

#include "core/race/race_view.hpp"
#include "fuzz_sandbox.hpp"

namespace orvane::fuzz {

void LoadAndComputeEveryRace(const DataSetBytes& files) {
  // The parameter files shipped with the program, so that races on a course
  // that has one get their points too.
  static const ProgramFolder folder(SandboxFolder(), ORVANE_SOURCE_DIR "/resources/Data");
  static constexpr Date kToday{std::chrono::year{2026}, std::chrono::May, std::chrono::day{24}};

  RaceCard card;
  if (!card.Load(files).loaded) return;
  if (card.MenuCaptions().size() != static_cast<size_t>(card.RaceCount())) Fail("a menu caption per race");
  int pattern = 0;
  for (int race = 0; race < card.RaceCount(); ++race) {
    const auto view = ComputeRace(card, race, folder, false, pattern, kToday);
    if (!view) continue;
    if (view->Rows.size() != static_cast<size_t>(card.RunnerCount(race))) Fail("a grid row per runner");
    pattern = view->Bets.Lists.FormationPattern;
  }
}

}  // namespace orvane::fuzz
