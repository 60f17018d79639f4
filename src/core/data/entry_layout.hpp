#pragma once
// Entry record ("rvx_den2.kd2"), one line per runner: where each field that
// the program reads lies.
#include "core/data/record.hpp"

namespace orvane::entry_field {

inline constexpr int kFullLength = 741;

inline constexpr FieldSpan kBracket{23, 1};  // 枠
inline constexpr FieldSpan kHorseName{33, 18};
inline constexpr FieldSpan kSex{65, 1};  // sex table
inline constexpr FieldSpan kAge{66, 2};
inline constexpr FieldSpan kWeightCarried{149, 3};     // tenths of a kilogram: "550" = 55.0
inline constexpr FieldSpan kNameAfterWeight{157, 12};  // shown after the weight in the race grid's horse cell
inline constexpr FieldSpan kJockey{189, 8};            // short form
inline constexpr FieldSpan kRating{706, 3};            // RT value

}  // namespace orvane::entry_field
