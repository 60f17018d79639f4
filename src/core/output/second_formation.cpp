#include "core/output/second_formation.hpp"

#include "core/bets/formation.hpp"

namespace orvane {

// Requires both a race number that IsTrifectaRace accepts and a visible label 14, the fourth
// card's count.
bool ShowsSecondFormation(const RaceView& view) {
  constexpr size_t kFourthCardCount = 14;  // lblkai14
  return IsTrifectaRace(view.Summary.RaceNumberText) && view.Bets.Panel.LabelVisible[kFourthCardCount];
}

}  // namespace orvane
