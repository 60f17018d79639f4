/*
 * Caches one evaluation per runner of each race, indexed by race and by runner position. Runner
 * evaluates on first use. It evaluates again only when texts are asked for that an earlier
 * check-only evaluation did not build. Failures are cached too. Evaluate runs EvaluatePastRuns,
 * applies the entry record, then moves the past texts out of the runner into EvaluatedHorse. The
 * grid cells are built only when texts are asked for.
 */
#include "core/race/horse_evaluations.hpp"

#include <utility>

#include "core/data/entry_layout.hpp"
#include "core/race/grid_cells.hpp"

namespace orvane {
namespace {

std::expected<EvaluatedHorse, ConversionError> Evaluate(std::string_view entryLine, std::string_view horseLine,
                                                        int horseNumber, const RaceSummary& race, PastTexts texts) {
  auto runner = EvaluatePastRuns(horseLine, race, texts);
  // A past-run failure is passed on as it is; the entry fields are not applied.
  if (!runner) return std::unexpected(std::move(runner.error()));
  ApplyEntry(*runner, entryLine);
  EvaluatedHorse horse;
  // Moving the texts out leaves Runner.PastText empty, so copying the runner copies no texts.
  horse.PastText = std::exchange(runner->PastText, {});
  horse.Runner = std::move(*runner);
  horse.TextsBuilt = texts == PastTexts::Build;
  if (horse.TextsBuilt) {
    horse.SexAgeCoat = SexAgeCoat(entryLine, horseLine);
    horse.Cells = {std::string(Field(entryLine, entry_field::kBracket)), BracketCell(entryLine),
                   HorseNumberCell(horseNumber), HorseNameCell(entryLine, horseNumber, horse.Runner),
                   PatternCell(horse.Runner)};
  }
  return horse;
}

}  // namespace

// Grows the race list on demand up to `race`, so races can be first touched in any order.
HorseEvaluations::Race& HorseEvaluations::RaceAt(int race) {
  const auto r = static_cast<size_t>(race);
  if (r >= races_.size()) races_.resize(r + 1);
  return races_[r];
}

int HorseEvaluations::FirstEntry(const RaceCard& card, int race) {
  Race& memo = RaceAt(race);
  // The card's FirstEntry is asked once per race; later calls read the stored value.
  if (!memo.first) memo.first = card.FirstEntry(race);
  return *memo.first;
}

const std::expected<EvaluatedHorse, ConversionError>& HorseEvaluations::Runner(const RaceCard& card, int race, int k,
                                                                               PastTexts texts) {
  const int first = FirstEntry(card, race);
  std::vector<Evaluation>& runners = RaceAt(race).runners;
  const auto position = static_cast<size_t>(k);
  if (position >= runners.size()) runners.resize(position + 1);
  Evaluation& evaluation = runners[position];
  // A failure is the same with or without texts: the check fails where building them would.
  const bool enough = evaluation && (!*evaluation || (*evaluation)->TextsBuilt || texts == PastTexts::CheckOnly);
  if (!enough) {
    // The runner's records sit `k` lines after the race's first entry, and the horse number is k +
    // 1.
    const int line = first + k;
    evaluation = Evaluate(card.EntryLine(line), card.HorseLine(line), k + 1, card.Summary(race), texts);
  }
  // The reference points into `runners`, which a later call may resize.
  return *evaluation;
}

}  // namespace orvane
