#pragma once
// Mutations that keep a data set's records whole: random bytes almost never
// land on one field of a record line of several thousand bytes, so these
// change exactly one field (positions from the record layouts) to a value of
// its width.
#include <optional>
#include <random>
#include <string>
#include <string_view>

namespace orvane::fuzz {

// One field of one record of a data set input (data_set_input.hpp) set to a
// number (bounds, negative, off by one), blanks, a mark such as "*" or "-",
// full-width or half a double-byte character, or random bytes; now and then
// a record doubled, dropped or cut short instead. nullopt when the input
// holds no record.
std::optional<std::string> MutateOneField(std::string_view input, std::minstd_rand& random);

}  // namespace orvane::fuzz
