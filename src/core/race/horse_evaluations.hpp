#pragma once
// The evaluation of each runner of a race card, made once per card: a
// runner's past runs, their texts and its entry fields depend only on its two
// records and its race, not on the race shown before, the popularity or the
// parameter file. Stepping through a day, or a batch run over it, then only
// adds what does depend on those.
#include <array>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "core/data/race_card.hpp"
#include "core/engine/evaluation.hpp"

namespace orvane {

// The grid texts of a runner that its records alone decide.
struct RecordCells {
  std::string Bracket;  // the entry record's bracket (枠)
  std::string BracketCell, HorseNumberCell, HorseNameCell, PatternCell;
};

// A runner as its records give it: evaluated with the entry fields applied,
// without points or popularity. Its texts are kept apart, so that a
// computation that shows no grid copies none.
struct EvaluatedHorse {
  TBachu Runner;                        // PastText empty
  std::array<std::string, 3> PastText;  // as TBachu::PastText
  std::string SexAgeCoat;               // CP932
  RecordCells Cells;
  bool TextsBuilt = false;  // PastText, SexAgeCoat and Cells are there
};

class HorseEvaluations {
 public:
  // Forgets every evaluation: the card was loaded again.
  void Clear() { races_.clear(); }

  // Runner `k` (0-based) of race `race` of `card`, evaluated on its first use,
  // and again when `texts` asks for the texts that an earlier use did not
  // build. Fails as EvaluatePastRuns does, whatever `texts` asks. `race` and
  // `k` must lie within the card. The reference holds until the next call.
  const std::expected<EvaluatedHorse, ConversionError>& Runner(const RaceCard& card, int race, int k, PastTexts texts);

  // RaceCard::FirstEntry, summed once per race.
  int FirstEntry(const RaceCard& card, int race);

 private:
  using Evaluation = std::optional<std::expected<EvaluatedHorse, ConversionError>>;
  struct Race {
    std::optional<int> first;
    std::vector<Evaluation> runners;  // [k]
  };
  Race& RaceAt(int race);

  std::vector<Race> races_;
};

}  // namespace orvane
