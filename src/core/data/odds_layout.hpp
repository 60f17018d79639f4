#pragma once
// Odds record ("rvx_ods.kd2"), one line per race: where each field that the
// program reads lies.
#include "core/data/record.hpp"

namespace orvane::odds_field {

inline constexpr int kFullLength = 1502;

inline constexpr FieldSpan kOddsKey{1, 22};  // the race header's key: the odds belong to that race

// Forecast win odds of horse number `horseNumber` (1 on): five characters,
// "*" or "-" for none.
constexpr FieldSpan WinOdds(int horseNumber) { return {162 + 5 * (horseNumber - 1), 5}; }

}  // namespace orvane::odds_field
