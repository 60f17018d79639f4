#pragma once
// The ".kd3" records as pieces of their ".kd2" records: a ".kd2" line is the
// pieces of the ".kd3" line joined in this order (each shorter or empty where
// the line ends earlier). Position 0 stands for `len` blanks.
#include "core/data/record.hpp"

namespace orvane::kd3_layout {

inline constexpr FieldSpan kBlank{0, 1};

inline constexpr FieldSpan kRaceHeaderPieces[] = {{1, 73}, {75, 276}, {419, 8}, {74, 1}, {428, 419}};
inline constexpr FieldSpan kEntryPieces[] = {{1, 255}, {257, 438}, {728, 15}, {844, 12}, {856, 21}};
inline constexpr FieldSpan kOddsPieces[] = {{1, 73}, {75, 87}, kBlank, {162, 1341}};

}  // namespace orvane::kd3_layout
