#pragma once
// The tax-included price the data service's file list shows.
#include <cstdint>

namespace orvane {

// `price` × 1.05 rounded to the yen the way the list has always shown it: the
// factor held to 64 significant bits (just below 1.05), the product rounded
// to 64 significant bits, then to the nearest integer with exact halves to
// the even neighbour. So 100 → 105 but 10 → 10, 30 → 31, 70 → 74, 210 → 220.
// Integer arithmetic only: the same result on every platform.
std::int64_t TaxIncludedPrice(int price);

}  // namespace orvane
