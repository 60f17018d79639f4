#pragma once
// Every field that the program reads, per data file, in the order the data
// files stand in a fuzz input (race headers, entries, horses, odds). Taken
// from the record layouts, so they follow any change there.
#include <array>
#include <span>
#include <vector>

#include "core/data/record.hpp"

namespace orvane::fuzz {

inline constexpr size_t kDataFiles = 4;

const std::array<std::vector<FieldSpan>, kDataFiles>& FieldsByDataFile();

}  // namespace orvane::fuzz
