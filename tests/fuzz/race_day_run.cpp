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
    // The day's files compute the race without its grid and must get the same.
    const auto marks = ComputeRace(card, race, folder, false, pattern, kToday, RaceDetail::MarksAndBets);
    if (view.has_value() != marks.has_value()) Fail("the grid decides whether a race computes");
    if (!view) {
      if (view.error() != marks.error()) Fail("the grid changes a race's failure");
      continue;
    }
    if (view->Rows.size() != static_cast<size_t>(card.RunnerCount(race))) Fail("a grid row per runner");
    if (marks->Marks != view->Marks || marks->Bets.Lists.QuinellaCodes != view->Bets.Lists.QuinellaCodes ||
        marks->Bets.Lists.TrifectaCodes != view->Bets.Lists.TrifectaCodes ||
        marks->Bets.Lists.FormationPattern != view->Bets.Lists.FormationPattern) {
      Fail("the grid changes a race's marks or bets");
    }
    pattern = view->Bets.Lists.FormationPattern;
  }
}

}  // namespace orvane::fuzz
