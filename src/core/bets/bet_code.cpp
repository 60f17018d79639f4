#include "core/bets/bet_code.hpp"

#include "core/data/record.hpp"
#include "core/data/text_helpers.hpp"

namespace orvane {
namespace {

constexpr int kHorseDigits = 2;  // a bet code is one two-digit horse number per horse

// A two-digit number text as TwoColumn gives it: a leading 0 becomes a blank.
bool AppendTwoDigitsAsTwoColumns(std::string& text, std::string_view digits) {
  if (digits.size() != 2 || digits[0] < '0' || digits[0] > '9' || digits[1] < '0' || digits[1] > '9') return false;
  text += digits[0] == '0' ? ' ' : digits[0];
  text += digits[1];
  return true;
}

// "07", "12"; numbers beyond two digits as they are, below 0 after a "0".
void AppendTwoDigitHorse(std::string& code, int horse) {
  if (horse >= 0 && horse <= 99) {
    code += static_cast<char>('0' + horse / 10);
    code += static_cast<char>('0' + horse % 10);
    return;
  }
  if (horse < 0) code += '0';
  code += std::to_string(horse);
}

}  // namespace

std::string TwoDigitHorse(int horse) {
  std::string text;
  AppendTwoDigitHorse(text, horse);
  return text;
}

// Codes are made for every bet of every race computed: written in place.
std::string BetCode(int first, int second, int third) {
  std::string code;
  for (const int horse : {first, second, third}) AppendTwoDigitHorse(code, horse);
  return code;
}

std::string BetText(std::string_view code, int horses) {
  std::string text;
  for (int i = 0; i < horses; ++i) {
    if (i > 0) text += '-';
    const std::string_view digits = Field(code, kHorseDigits * i + 1, kHorseDigits);
    if (!AppendTwoDigitsAsTwoColumns(text, digits)) text += TwoColumn(LenientInt(digits));
  }
  return text;
}

}  // namespace orvane
