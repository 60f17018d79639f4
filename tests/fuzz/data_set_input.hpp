#pragma once
// One fuzz input holds several files: their bytes one after another, each
// before the next separated by kFileSeparator (a byte string that no record,
// settings or archive file of the seeds contains).
#include <string>
#include <string_view>
#include <vector>

#include "core/data/race_card.hpp"

namespace orvane::fuzz {

inline constexpr std::string_view kFileSeparator{"\0next-file\0", 11};

// At most `maxFiles` files: the last one takes the rest, separators included.
std::vector<std::string_view> SplitInput(std::string_view input, size_t maxFiles);
std::string JoinInput(const std::vector<std::string>& files);

// The race headers, entries, horses and odds, in this order; a file that the
// input does not reach is absent.
DataSetBytes DataSetFromInput(std::string_view input);

}  // namespace orvane::fuzz
