#include "core/race/horse_evaluations.hpp"

#include <utility>

namespace orvane {
namespace {

std::expected<EvaluatedHorse, ConversionError> Evaluate(std::string_view entryLine, std::string_view horseLine,
                                                        const RaceSummary& race, PastTexts texts) {
  auto runner = EvaluatePastRuns(horseLine, race, texts);
  if (!runner) return std::unexpected(std::move(runner.error()));
  ApplyEntry(*runner, entryLine);
  EvaluatedHorse horse;
  horse.PastText = std::exchange(runner->PastText, {});
  horse.Runner = std::move(*runner);
  horse.TextsBuilt = texts == PastTexts::Build;
  if (horse.TextsBuilt) horse.SexAgeCoat = SexAgeCoat(entryLine, horseLine);
  return horse;
}

}  // namespace

const std::expected<EvaluatedHorse, ConversionError>& HorseEvaluations::Runner(const RaceCard& card, int race, int k,
                                                                               PastTexts texts) {
  const auto r = static_cast<size_t>(race), position = static_cast<size_t>(k);
  if (r >= races_.size()) races_.resize(r + 1);
  std::vector<Evaluation>& runners = races_[r];
  if (position >= runners.size()) runners.resize(position + 1);
  Evaluation& evaluation = runners[position];
  // A failure is the same with or without texts: the check fails where building them would.
  const bool enough = evaluation && (!*evaluation || (*evaluation)->TextsBuilt || texts == PastTexts::CheckOnly);
  if (!enough) {
    const int line = card.FirstEntry(race) + k;
    evaluation = Evaluate(card.EntryLine(line), card.HorseLine(line), card.Summary(race), texts);
  }
  return *evaluation;
}

}  // namespace orvane
