/*
 * Tells when a manual-mode race still has unranked runners, and supplies the hint printed where
 * the bets would be.
 */
#include "ui/sheet/rank_hint.hpp"

#include <algorithm>

namespace orvane::ui {

bool AwaitsRanks(const RaceView& view) {
  return view.UserOddsMode && !view.Marked &&
         std::ranges::any_of(view.Runners, [](const TBachu& runner) { return runner.Popularity == 0; });
}

QString EnterRanksHint() { return QStringLiteral("人気を入力すると印と買い目が表示されます"); }

}  // namespace orvane::ui
