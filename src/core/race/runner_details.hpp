#pragma once
// The horse details of a runner of the race on screen, and the picker that
// chooses the runner.
#include <expected>
#include <string>
#include <vector>

#include "core/data/race_card.hpp"
#include "core/engine/horse_details.hpp"
#include "core/race/race_view.hpp"

namespace orvane {

// One item per runner in horse-number order: the horse number padded on the
// left to 2 bytes, a blank and the horse name (" 1 name"), CP932.
std::vector<std::string> HorsePickerItems(const RaceView& view);

// FillHorseDetails for the runner at `position` (0-based, horse number - 1)
// of the race on screen, from its horse record on the card. A position
// outside the race fills nothing and fails.
std::expected<void, HorseDetailsError> FillRunnerDetails(HorseDetails& details, const RaceCard& card,
                                                         const RaceView& view, int position);

}  // namespace orvane
