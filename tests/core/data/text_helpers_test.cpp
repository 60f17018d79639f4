/*
 * Pins down the helpers that read and format record fields. The lenient parsers give 0, or 1,
 * instead of failing. The strict parsers return an error that quotes the input. Padding and
 * cutting are measured in CP932 bytes, and the file also covers delimited-field lookup, folder
 * paths and one-decimal rounding. Each test walks a table of inputs and streams the input into the
 * failure output, so a failing row names itself. ToCp932 builds real double-byte inputs so the
 * byte-width rules are checked on them.
 */
#include "core/data/text_helpers.hpp"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

#include "core/data/cp932.hpp"

namespace orvane {
namespace {

// Leading blanks and one sign are accepted; trailing blanks, fractions, doubled signs and values
// outside the int range are not. Leading zeros do not count toward overflow, as the 25-digit row
// ending in 42 shows.
TEST(LenientNumbers, Integers) {
  const struct {
    const char* text;
    int value;  // LenientInt; LenientIntOrOne gives 1 where `number` is false
    // False marks text that is no integer. A true row whose value is 0, such as "0" or "-0", shows
    // that the fallback 1 depends on the parse failing, not on the result being zero.
    bool number;
  } cases[] = {
      {"05", 5, true},
      {"  7", 7, true},
      {"-12", -12, true},
      {"+3", 3, true},
      {"0", 0, true},
      {"2147483647", INT_MAX, true},
      {"-2147483648", INT_MIN, true},
      {"7 ", 0, false},
      {"", 0, false},
      {"  ", 0, false},
      {"-", 0, false},
      {"abc", 0, false},
      {"1.5", 0, false},
      {"1a", 0, false},
      {"- 1", 0, false},
      {"2147483648", 0, false},
      {"-2147483649", 0, false},
      {"99999999999999999999999", 0, false},
      {"123456789012345678", 0, false},
      {"0000000000000000000000042", 42, true},
      {"-0", 0, true},
      {"+-5", 0, false},
      {"--5", 0, false},
      {" +", 0, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LenientInt(c.text), c.value) << "'" << c.text << "'";
    EXPECT_EQ(LenientIntOrOne(c.text), c.number ? c.value : 1) << "'" << c.text << "'";
  }
}

// Unlike the integer rows, a trailing blank is accepted here, and a leading dot and an exponent
// both parse. inf, nan and overflow past the double range ("1e999") all give 0.0, so none of these
// rows yields a non-finite value.
TEST(LenientNumbers, Reals) {
  const struct {
    const char* text;
    double value;
  } cases[] = {
      {"1.5", 1.5},  {" 2.25", 2.25}, {"2.25 ", 2.25}, {"-0.5", -0.5}, {"+4", 4.0},
      {".5", 0.5},   {"7", 7.0},      {"1e2", 100},    {"", 0.0},      {"abc", 0.0},
      {"1.5x", 0.0}, {"inf", 0.0},    {"nan", 0.0},    {"-", 0.0},     {"1e999", 0.0},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(LenientReal(c.text), c.value) << "'" << c.text << "'";
}

// Blank or non-numeric text becomes "0", and leading zeros go while the sign stays, so "-03" gives
// "-3".
TEST(LenientNumbers, NumberTextDropsZerosAndBlanks) {
  const struct {
    const char* text;
    const char* expected;
  } cases[] = {{"05", "5"}, {"  ", "0"}, {" 12", "12"}, {"-03", "-3"}, {"x", "0"}, {"10", "10"}};
  for (const auto& c : cases) EXPECT_EQ(NumberText(c.text), c.expected) << "'" << c.text << "'";
}

// Values below ten get a leading blank, negatives included, so -1 becomes the three characters "
// -1". Wider values are not cut: 123 stays "123".
TEST(TwoColumn, IntegersGetABlankBelowTen) {
  const struct {
    int value;
    const char* expected;
  } cases[] = {{0, " 0"}, {7, " 7"}, {9, " 9"}, {10, "10"}, {123, "123"}, {-1, " -1"}};
  for (const auto& c : cases) EXPECT_EQ(TwoColumn(c.value), c.expected) << c.value;
}

// A leading blank is accepted but a trailing one is not, and empty, non-numeric or out-of-range
// text fails. On success the result is laid out two columns wide, so "00" gives " 0".
TEST(TwoColumn, StrictTextForm) {
  const struct {
    const char* text;
    const char* expected;  // nullptr: conversion error
  } cases[] = {
      {"05", " 5"},    {"12", "12"},  {" 3", " 3"},    {"00", " 0"},
      {"3 ", nullptr}, {"", nullptr}, {"ab", nullptr}, {"99999999999", nullptr},
  };
  for (const auto& c : cases) {
    const auto result = TwoColumnStrict(c.text);
    if (c.expected) {
      ASSERT_TRUE(result.has_value()) << "'" << c.text << "'";
      EXPECT_EQ(*result, c.expected);
    } else {
      ASSERT_FALSE(result.has_value()) << "'" << c.text << "'";
      // The input in single quotes must appear somewhere in the message; the rest of the wording
      // is left free here, unlike in StrictInteger.
      EXPECT_NE(result.error().message.find(std::string("'") + c.text + "'"), std::string::npos);
    }
  }
}

// Accepts leading blanks and a sign across the whole long long range. An all-blank field, a
// trailing blank or LLONG_MAX + 1 is an error whose message is fixed word for word.
TEST(StrictInteger, ReadsSixtyFourBitDecimalsOnly) {
  const struct {
    const char* text;
    std::optional<long long> expected;  // nullopt: conversion error
  } cases[] = {
      {"0000123450", 123450},
      {"9999999999", 9999999999LL},
      {"  42", 42},
      {"-7", -7},
      {"9223372036854775807", LLONG_MAX},
      {"-9223372036854775808", LLONG_MIN},
      {"9223372036854775808", std::nullopt},
      {"          ", std::nullopt},
      {"", std::nullopt},
      {"12 ", std::nullopt},
      {"1a", std::nullopt},
  };
  for (const auto& c : cases) {
    const auto result = StrictInteger(c.text);
    if (c.expected) {
      ASSERT_TRUE(result.has_value()) << "'" << c.text << "'";
      EXPECT_EQ(*result, *c.expected);
    } else {
      ASSERT_FALSE(result.has_value()) << "'" << c.text << "'";
      EXPECT_EQ(result.error().message, std::string("'") + c.text + "' は有効な整数ではありません");
    }
  }
}

// Widths count bytes, so the two double-byte characters of 鹿毛 fill four of six bytes and get two
// blanks. Text already at or past the width comes back unchanged.
TEST(Padding, FillsButNeverCuts) {
  EXPECT_EQ(PadLeft("ab", 3), " ab");
  EXPECT_EQ(PadLeft("abcd", 3), "abcd");
  EXPECT_EQ(PadLeft("", 2), "  ");
  EXPECT_EQ(PadRight("ab", 4), "ab  ");
  EXPECT_EQ(PadRight("abcd", 3), "abcd");
  EXPECT_EQ(ToUtf8(PadRight(ToCp932("鹿毛"), 6)), "鹿毛  ");  // widths count CP932 bytes
  EXPECT_EQ(ToUtf8(PadLeft(ToCp932("鹿毛"), 4)), "鹿毛");
  EXPECT_EQ(ZeroPad("7", 2), "07");
  EXPECT_EQ(ZeroPad("123", 2), "123");
  EXPECT_EQ(ZeroPad("", 2), "00");
}

// Removes up to n bytes from the end. Asking for more than the length gives empty text rather than
// failing, and n = 0 keeps everything.
TEST(Padding, DropLastBytes) {
  EXPECT_EQ(DropLast("abcde", 2), "abc");
  EXPECT_EQ(DropLast("ab", 2), "");
  EXPECT_EQ(DropLast("ab", 5), "");
  EXPECT_EQ(DropLast("", 1), "");
  EXPECT_EQ(DropLast("ab", 0), "ab");
}

// Runs of commas collapse to one before splitting, so field 2 of "a,,,,b,c" is "c". Runs of any
// other delimiter do not, so "a//b" has an empty field 1. Blanks, CR and LF are trimmed only at
// the ends of the whole line. An index past the end gives the last field, and a negative index
// gives empty text.
TEST(DelimitedField, SplitsAfterCollapsingAndTrimming) {
  const struct {
    char delimiter;
    const char* line;
    int index;
    const char* expected;
  } cases[] = {
      {',', "a,,b,c", 1, "b"}, {',', "a,,,,b,c", 2, "c"},  {',', "a,b", 0, "a"},      {',', "a,b", 1, "b"},
      {',', "a,b", 5, "b"},  // past the end: the last field again
      {',', "  x  ", 0, "x"},  {',', "\tx,y\r\n", 1, "y"}, {',', " a , b ", 1, " b"},  // only the ends of the line are trimmed
      {',', ",a,b", 0, ""},  // a leading comma still opens an empty first field
      {',', "", 0, ""},        {',', "a,b", -1, ""},       {'/', "a//b", 1, ""},  // only commas collapse
      {'/', "a//b", 2, "b"},   {'\t', "1\t2\t3", 2, "3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DelimitedField(c.delimiter, c.line, c.index), c.expected)
        << "'" << c.delimiter << "' '" << c.line << "' " << c.index;
  }
}

// Adds a backslash unless the path already ends in one, and an empty path becomes a lone
// backslash. A 0x5C that is the trail byte of a CP932 character does not count as that ending.
TEST(FolderPath, EndsInOneBackslash) {
  EXPECT_EQ(FolderPath("C:\\Data"), "C:\\Data\\");
  EXPECT_EQ(FolderPath("C:\\Data\\"), "C:\\Data\\");
  EXPECT_EQ(FolderPath(""), "\\");
  // 表 is 0x95 0x5C: its second byte is not a delimiter.
  const std::string table = ToCp932("C:\\表");
  // Guards the premise of the next two checks: the CP932 text really ends in a 0x5C byte.
  ASSERT_EQ(table.back(), '\\');
  EXPECT_EQ(FolderPath(table), table + "\\");
  EXPECT_EQ(FolderPath(table + "\\"), table + "\\");
}

// Rounds to one decimal, halves away from zero, judged on the decimal as written. 0.25 therefore
// gives 0.3, not 0.2. 9.95, stored just below 9.95, still gives 10.0. A result that rounds to zero
// loses its sign, so -0.04 gives "0.0", and large values keep every integer digit.
TEST(OneDecimal, RoundsHalvesAwayFromZeroAsWritten) {
  const struct {
    double value;
    const char* expected;
  } cases[] = {
      {0.25, "0.3"},
      {1.45, "1.5"},
      {2.675, "2.7"},
      {12.34, "12.3"},
      {7, "7.0"},
      {0, "0.0"},
      {-0.25, "-0.3"},
      {-0.04, "0.0"},
      {-0.0, "0.0"},
      {9.95, "10.0"},
      {99.96, "100.0"},
      {0.05, "0.1"},
      {0.049, "0.0"},
      {-1.45, "-1.5"},
      {1.44999, "1.4"},
      {123456.78, "123456.8"},
      {1e-7, "0.0"},
      {-12.0, "-12.0"},
      // tenths, exact or off by the last bit of a sum
      {-5 / 10.0, "-0.5"},
      {0.1 + 0.2, "0.3"},
      {1.7 + 2.6, "4.3"},
      {-(0.1 + 0.2), "-0.3"},
      {1234567890123.4, "1234567890123.4"},
      {1e17 + 0.5, "100000000000000000.0"},
  };
  for (const auto& c : cases) EXPECT_EQ(OneDecimal(c.value), c.expected) << c.value;
}

// Points are sums of one-decimal values; their sums show the tenths of the
// whole numbers summed, however the sum's last bits fall.
TEST(OneDecimal, SumsOfTenthsShowTheSumOfTheTenths) {
  // a steps by 7 to keep the loop short, while b covers every tenth from -30.0 to 30.0. k is the
  // exact sum in tenths and expected is built from integers only: a = -13 and b = 5 give k = -8
  // and "-0.8".
  for (int a = -300; a <= 300; a += 7) {
    for (int b = -300; b <= 300; ++b) {
      const int k = a + b;
      const std::string expected =
          (k < 0 ? "-" : "") + std::to_string(std::abs(k) / 10) + "." + std::to_string(std::abs(k) % 10);
      ASSERT_EQ(OneDecimal(a / 10.0 + b / 10.0), expected) << a << " + " << b;
      // The numeric result must equal what the shown text reads back as, so a value and its
      // display never disagree for these sums.
      ASSERT_EQ(OneDecimalValue(a / 10.0 + b / 10.0), LenientReal(expected)) << a << " + " << b;
    }
  }
}

// Each value, including sums off by their last bit and 1e300, must equal LenientReal of its
// OneDecimal text. NaN and negative infinity give 0.0, and a negative value that rounds away gives
// a positive zero.
TEST(OneDecimalValue, IsTheValueOfTheTextShown) {
  for (const double value : {0.25, 1.45, 2.675, 12.34, 7.0, 0.0, -0.25, -0.04, -0.0, 9.95, 99.96, 0.049, -1.45, 1e-7,
                             0.1 + 0.2, 1.7 + 2.6, 1234567890123.4, 1e17 + 0.5, 1e300}) {
    EXPECT_EQ(OneDecimalValue(value), LenientReal(OneDecimal(value))) << value;
  }
  EXPECT_EQ(OneDecimalValue(0.1 + 0.2), 0.3);
  EXPECT_EQ(OneDecimalValue(1.45), 1.5);
  EXPECT_FALSE(std::signbit(OneDecimalValue(-0.04))) << "a zero is never negative";
  EXPECT_EQ(OneDecimalValue(std::numeric_limits<double>::quiet_NaN()), 0.0);
  EXPECT_EQ(OneDecimalValue(-std::numeric_limits<double>::infinity()), 0.0);
}

}  // namespace
}  // namespace orvane
