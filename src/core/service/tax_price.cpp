/*
 * Computes price × 1.05 in integers only. The magnitude is multiplied by a 64-bit mantissa of 1.05
 * into a 128-bit Wide. That product is rounded to 64 significant bits, then divided by 2^63 with
 * ties going to even. Wide supplies only a multiply, shifts, a low-bit mask, an increment and
 * comparison. The sign is removed first and restored at the end.
 */
#include "core/service/tax_price.hpp"

#include <bit>
#include <compare>
#include <cstdlib>

namespace orvane {
namespace {

// 1.05 with 64 significant bits, as an integer scaled by 2^63: the nearest
// value to 2^63 × 21 / 20 = 9684540638697514598.4, so just below 1.05.
constexpr std::uint64_t kFactorMantissa = 9684540638697514598ULL;
constexpr int kFactorScale = 63;
constexpr int kMantissaBits = 64;

// Just the unsigned 128-bit arithmetic this needs.
struct Wide {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  // Comparing high before low gives unsigned 128-bit order.
  friend auto operator<=>(const Wide&, const Wide&) = default;  // high first
};

// Schoolbook multiplication on 32-bit halves: middle gathers lowLow's carry with the cross terms'
// low halves, and its top 32 bits carry into the high word.
Wide Multiply(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t aLow = a & 0xFFFFFFFFu, aHigh = a >> 32;
  const std::uint64_t bLow = b & 0xFFFFFFFFu, bHigh = b >> 32;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t middle = (lowLow >> 32) + (highLow & 0xFFFFFFFFu) + (lowHigh & 0xFFFFFFFFu);
  return {aHigh * bHigh + (highLow >> 32) + (lowHigh >> 32) + (middle >> 32), (middle << 32) | (lowLow & 0xFFFFFFFFu)};
}

int BitLength(const Wide& x) {
  return x.high != 0 ? 64 + std::bit_width(x.high) : static_cast<int>(std::bit_width(x.low));
}

Wide ShiftRight(const Wide& x, int n) {
  if (n == 0) return x;
  if (n >= 64) return {0, x.high >> (n - 64)};
  return {x.high >> n, (x.low >> n) | (x.high << (64 - n))};
}

Wide ShiftLeft(const Wide& x, int n) {
  if (n == 0) return x;
  if (n >= 64) return {x.low << (n - 64), 0};
  return {(x.high << n) | (x.low >> (64 - n)), x.low << n};
}

// Shifting left, then right, by 128 - n keeps only the low n bits; n is 1 to 64 here, so both
// shifts take their n >= 64 branch.
Wide LowBits(const Wide& x, int n) { return ShiftRight(ShiftLeft(x, 128 - n), 128 - n); }

Wide PlusOne(const Wide& x) { return x.low == ~std::uint64_t{0} ? Wide{x.high + 1, 0} : Wide{x.high, x.low + 1}; }

// x / 2^n to the nearest integer, exact halves to the even one.
Wide DivideRoundingHalfEven(const Wide& x, int n) {
  if (n == 0) return x;
  const Wide quotient = ShiftRight(x, n);
  const Wide remainder = LowBits(x, n);
  const Wide half = ShiftLeft(Wide{0, 1}, n - 1);
  // A remainder above half rounds up; exactly half rounds up only when the quotient is odd.
  const bool up = remainder > half || (remainder == half && (quotient.low & 1) != 0);
  return up ? PlusOne(quotient) : quotient;
}

}  // namespace

std::int64_t TaxIncludedPrice(int price) {
  // Widened to 64 bits before abs so that INT_MIN has a magnitude too.
  const auto magnitude = static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(price)));
  const Wide exact = Multiply(magnitude, kFactorMantissa);  // the product, scaled by 2^63
  // For price 100 the exact product has 70 bits, so 6 low bits are rounded off and the shift back
  // restores the scale.
  const int dropped = BitLength(exact) > kMantissaBits ? BitLength(exact) - kMantissaBits : 0;
  const Wide product = ShiftLeft(DivideRoundingHalfEven(exact, dropped), dropped);
  // The magnitude is at most 2^31, so after dividing by 2^63 the yen fit easily in the low word.
  const auto yen = static_cast<std::int64_t>(DivideRoundingHalfEven(product, kFactorScale).low);
  return price < 0 ? -yen : yen;
}

}  // namespace orvane
