#pragma once
// In the manual popularity mode a race has no marks and no bets until every
// runner's rank is entered; where the bets would show, the user is told so.
#include <QString>

#include "core/race/race_view.hpp"

namespace orvane::ui {

// True for a race of the manual mode that waits for ranks to be entered.
bool AwaitsRanks(const RaceView& view);
// "人気を入力すると印と買い目が表示されます"
QString EnterRanksHint();

}  // namespace orvane::ui
