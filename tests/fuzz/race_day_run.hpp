#pragma once
// What the program does with a data set: load it into the race card and, when
// it loads, compute every race as showing it one after another would, and as
// the day's files compute it (the same marks and bets, the same failures).
#include "core/data/race_card.hpp"

namespace orvane::fuzz {

void LoadAndComputeEveryRace(const DataSetBytes& files);

}  // namespace orvane::fuzz
