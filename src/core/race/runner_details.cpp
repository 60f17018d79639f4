/*
 * Gives a runner's details window what it needs from the race on screen: one picker label per
 * entry of Runners, and a bounds-checked handoff to FillHorseDetails that finds the horse record
 * from the race's first entry on the card plus the 0-based position.
 */
#include "core/race/runner_details.hpp"

#include "core/data/text_helpers.hpp"

namespace orvane {

std::vector<std::string> HorsePickerItems(const RaceView& view) {
  std::vector<std::string> items;
  for (size_t k = 0; k < view.Runners.size(); ++k) {
    items.push_back(PadLeft(std::to_string(k + 1), 2) + " " + view.Runners[k].HorseName);
  }
  return items;
}

std::expected<void, HorseDetailsError> FillRunnerDetails(HorseDetails& details, const RaceCard& card,
                                                         const RaceView& view, int position) {
  // SexAgeCoat is checked as well because a MarksAndBets view leaves it empty, so every position
  // of such a view fails here.
  if (position < 0 || static_cast<size_t>(position) >= view.Runners.size() ||
      static_cast<size_t>(position) >= view.SexAgeCoat.size()) {
    return std::unexpected(
        HorseDetailsError{"馬番 " + std::to_string(position + 1) + " はこのレースに出走していません", 0});
  }
  // Horse records of a race lie one after another on the card, e.g. first entry 40 and position 2
  // give record 42.
  const int runner = card.FirstEntry(view.Race) + position;
  return FillHorseDetails(details, card.HorseLine(runner), view.SexAgeCoat[static_cast<size_t>(position)]);
}

}  // namespace orvane
