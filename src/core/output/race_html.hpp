#pragma once
// The section of one race on a newsletter page: titles, the bet cards in the
// layout of the bet panel, and the runner table.
#include <string>
#include <vector>

#include "core/race/race_view.hpp"

namespace orvane {

// One line per element, CP932. The bet cards only for a race with bets (the
// first 馬連 code is not "000000"); the second formation card only after race
// 8 with the fourth bet card showing.
std::vector<std::string> RaceHtml(const RaceView& view);

}  // namespace orvane
