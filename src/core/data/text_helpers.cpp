#include "core/data/text_helpers.hpp"

#include <charconv>
#include <climits>
#include <cmath>
#include <optional>

#include "core/data/cp932.hpp"
#include "core/data/record.hpp"
#include "core/data/width.hpp"

namespace orvane {
namespace {

std::string_view SkipLeadingBlanks(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  return text;
}

// The whole text as a signed decimal integer, leading blanks allowed; nothing
// for anything else, a value beyond 64 bits included.
std::optional<long long> ParseInteger(std::string_view text) {
  text = SkipLeadingBlanks(text);
  // from_chars reads a minus sign only; after a plus sign a digit must follow.
  if (text.starts_with('+')) {
    text.remove_prefix(1);
    if (text.starts_with('-')) return std::nullopt;
  }
  // Record fields are short, and up to 18 digits cannot overflow: summed
  // here, as from_chars was a noticeable part of computing a race.
  if (const bool negative = text.starts_with('-'); text.size() - negative <= 18) {
    if (text.size() == static_cast<size_t>(negative)) return std::nullopt;
    long long sum = 0;
    for (const char c : text.substr(negative ? 1 : 0)) {
      if (c < '0' || c > '9') return std::nullopt;
      sum = sum * 10 + (c - '0');
    }
    return negative ? -sum : sum;
  }
  long long value = 0;
  const char* const end = text.data() + text.size();
  const auto [stop, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || stop != end) return std::nullopt;
  return value;
}

// As ParseInteger, within the range of int.
std::optional<int> ParseInt(std::string_view text) {
  const auto value = ParseInteger(text);
  if (!value || *value < INT_MIN || *value > INT_MAX) return std::nullopt;
  return static_cast<int>(*value);
}

std::string NotAnInteger(std::string_view text) {
  std::string message = "'";
  message += ToUtf8(text);
  message += "' は有効な整数ではありません";
  return message;
}

// The text of a count of tenths given by its digits: "123" is 12.3, "5" 0.5;
// a zero is never negative.
std::string TenthsText(std::string digits, bool negative) {
  if (digits.size() < 2) digits.insert(0, 2 - digits.size(), '0');
  const bool zero = digits.find_first_not_of('0') == std::string::npos;
  digits.insert(digits.size() - 1, 1, '.');
  if (negative && !zero) digits.insert(0, 1, '-');
  return digits;
}

// The tenths "#0.0" shows of `value` when value * 10 lies within a quarter of
// a whole number k (a tenth-unit field / 10, a sum of one-decimal points): the
// shortest text of the value is then within a quarter of k / 10 too, and rounds
// to k / 10 whatever its further digits, so it need not be written out.
std::optional<long long> NearTenths(double value) {
  const double tenths = value * 10;
  if (!(std::abs(tenths) < 1e12)) return std::nullopt;
  const double whole = std::nearbyint(tenths);
  if (std::abs(tenths - whole) > 0.25) return std::nullopt;
  return static_cast<long long>(whole);
}

// Digits with at most one point among them, 15 digits at most, as most
// numbers of the data are ("55.0", "12.3"): the digits as a whole number are
// exact in a double, and so is the power of ten, so their quotient is the
// double nearest to the decimal, as from_chars reads it, without its cost.
std::optional<double> ShortDecimal(std::string_view text) {
  constexpr double kPowersOfTen[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                     1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
  long long digits = 0;
  int count = 0, decimals = 0;
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9' && count < 15) {
      digits = digits * 10 + (c - '0');
      ++count;
      decimals += point ? 1 : 0;
    } else {
      return std::nullopt;
    }
  }
  if (count == 0) return std::nullopt;
  return static_cast<double>(digits) / kPowersOfTen[decimals];
}

}  // namespace

int LenientInt(std::string_view text) { return ParseInt(text).value_or(0); }

int LenientIntOrOne(std::string_view text) { return ParseInt(text).value_or(1); }

// Blanks around the number are accepted; digits, an optional fraction and
// exponent in between. "inf" and "nan" are not numbers here.
double LenientReal(std::string_view text) {
  text = SkipLeadingBlanks(text);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  std::string_view body = text;
  if (!body.empty() && (body.front() == '+' || body.front() == '-')) body.remove_prefix(1);
  if (body.empty() || !((body.front() >= '0' && body.front() <= '9') || body.front() == '.')) return 0.0;
  double value = 0.0;
  if (const auto short_ = ShortDecimal(body)) {
    value = *short_;
  } else {
    const auto [end, ec] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (ec != std::errc() || end != body.data() + body.size() || !std::isfinite(value)) return 0.0;
  }
  return text.front() == '-' ? -value : value;
}

std::string NumberText(std::string_view text) { return std::to_string(LenientInt(text)); }

std::string TwoColumn(int value) {
  std::string text = std::to_string(value);
  if (value <= 9) text.insert(0, 1, ' ');
  return text;
}

std::expected<std::string, ConversionError> TwoColumnStrict(std::string_view text) {
  const auto value = StrictInt(text);
  if (!value) return std::unexpected(value.error());
  return TwoColumn(*value);
}

std::expected<int, ConversionError> StrictInt(std::string_view text) {
  const auto value = ParseInt(text);
  if (!value) return std::unexpected(ConversionError{NotAnInteger(text)});
  return *value;
}

std::expected<long long, ConversionError> StrictInteger(std::string_view text) {
  const auto value = ParseInteger(text);
  if (!value) return std::unexpected(ConversionError{NotAnInteger(text)});
  return *value;
}

std::string PadLeft(std::string_view text, size_t width) {
  return text.size() >= width ? std::string(text) : std::string(width - text.size(), ' ') + std::string(text);
}

std::string PadRight(std::string_view text, size_t width) {
  return text.size() >= width ? std::string(text) : std::string(text) + std::string(width - text.size(), ' ');
}

std::string ZeroPad(std::string_view text, size_t width) {
  return text.size() >= width ? std::string(text) : std::string(width - text.size(), '0') + std::string(text);
}

std::string DropLast(std::string_view text, size_t count) {
  return std::string(text.substr(0, text.size() > count ? text.size() - count : 0));
}

std::string DelimitedField(char delimiter, std::string_view line, int index) {
  std::string collapsed(line);
  if (delimiter == ',') {
    // Runs of commas collapse to one, so empty fields vanish.
    for (size_t p = collapsed.find(",,"); p != std::string::npos; p = collapsed.find(",,", p)) collapsed.erase(p, 1);
  }
  std::string_view rest = Trim(collapsed);

  std::string_view field;
  for (int i = 0; i <= index; ++i) {
    const size_t p = rest.find(delimiter);
    if (p == std::string_view::npos) {
      field = rest;  // past the last delimiter every further field is the rest again
    } else {
      field = rest.substr(0, p);
      rest.remove_prefix(p + 1);
    }
  }
  return std::string(field);
}

// The last byte is a delimiter only when it is a character of its own, not the
// second byte of a double-byte character (表 ends in 0x5C).
std::string FolderPath(std::string_view folder) {
  bool endsInDelimiter = false;
  for (size_t i = 0; i < folder.size(); ++i) {
    if (IsLeadByte(static_cast<unsigned char>(folder[i])) && i + 1 < folder.size()) {
      ++i;
      endsInDelimiter = false;
    } else {
      endsInDelimiter = folder[i] == '\\';
    }
  }
  return endsInDelimiter ? std::string(folder) : std::string(folder) + "\\";
}

// Rounds the shortest decimal text that reads back as `value` (what the number
// was written as), not its binary expansion: 1.45 is stored as 1.44999..., but
// its shortest text "1.45" rounds to "1.5".
std::string OneDecimal(double value) {
  if (!std::isfinite(value)) return "0.0";
  if (const auto k = NearTenths(value)) return TenthsText(std::to_string(*k < 0 ? -*k : *k), *k < 0);
  char buffer[512];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
  std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  const bool negative = !text.empty() && text.front() == '-';
  if (negative) text.remove_prefix(1);

  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);

  // Digits of value * 10, truncated, then rounded on the next digit.
  std::string digits(whole);
  digits += fraction.empty() ? '0' : fraction[0];
  if (fraction.size() > 1 && fraction[1] >= '5') {
    size_t i = digits.size();
    while (i > 0 && digits[i - 1] == '9') digits[--i] = '0';
    if (i == 0) {
      digits.insert(digits.begin(), '1');
    } else {
      ++digits[i - 1];
    }
  }
  return TenthsText(std::move(digits), negative);
}

// k / 10 is the double nearest to the decimal k / 10, as reading the text gives it.
double OneDecimalValue(double value) {
  if (std::isfinite(value)) {
    if (const auto k = NearTenths(value)) return static_cast<double>(*k) / 10;
  }
  return LenientReal(OneDecimal(value));
}

}  // namespace orvane
