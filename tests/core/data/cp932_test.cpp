#include "core/data/cp932.hpp"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <ios>
#include <string>

#include "cp932_iconv_digests.hpp"

namespace orvane {
namespace {

TEST(Cp932, RoundTripsTheWindowsExtensions) {
  // ① and ～ exist only in the Windows form of Shift-JIS.
  for (const char* text : {"東京11R", "①⑱", "～", "ｶﾞ", "ABC"}) EXPECT_EQ(ToUtf8(ToCp932(text)), text) << text;
  EXPECT_EQ(ToCp932("①"), "\x87\x40");
  EXPECT_EQ(ToCp932("　"), "\x81\x40");
}

TEST(Cp932, EachBadByteGivesOneReplacementAndTheNextByteIsReadAgain) {
  const struct {
    std::string cp932, utf8;
  } cases[] = {
      {"a\x81", "a\uFFFD"},                           // a lead byte at the end
      {"\xA0" "b", "\uFFFD" "b"},                     // single bytes without a character
      {"\x80\xFD\xFE\xFF", "\uFFFD\uFFFD\uFFFD\uFFFD"},
      {"\x81\x20", "\uFFFD "},                        // a trail byte that is none
      {"\x85\x40", "\uFFFD@"},                        // a row without characters
      {"\x5C\x7E", "\\~"},                            // ASCII, not ¥ and ‾
      {"\x81\x5C\x81\x60\x81\x61\x81\x7C", "\u2015\uFF5E\u2225\uFF0D"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUtf8(c.cp932), c.utf8) << c.utf8;
}

TEST(Cp932, EncodesLikeIconvAndMarksEachByteOfWhatHasNoForm) {
  const struct {
    std::string utf8, cp932;
  } cases[] = {
      {"¢£¥¬", "\x81\x91\x81\x92\x5C\x81\xCA"},
      {"—‖‾−〜", "\x81\x5C\x81\x61\x7E\x81\x7C\x81\x60"},
      {"―～∥－", "\x81\x5C\x81\x60\x81\x61\x81\x7C"},
      {"\u0080", "??"},                             // Windows' forms of 0x80 and 0xA0 are not iconv's
      {"\uF8F0\uF8F3", "??????"},
      {"€", "???"},
      {"😀", "????"},
      {"a\U000E0041\U000E007Fb", "ab"},               // tag characters are dropped
      {"\xC3" "A", "?A"},                           // a sequence cut short
      {"\xED\xA0\x80", "???"},                      // a surrogate
      {"\xC0\xAF", "??"},                           // an overlong form
  };
  for (const auto& c : cases) EXPECT_EQ(ToCp932(c.utf8), c.cp932) << c.utf8;
}

// Both converters must agree on every input, so iconv's complete mapping, as
// computed on Linux, is pinned as digests: a difference names its block.
class Fnv1a {
 public:
  void Add(const std::string& output) {
    AddBytes(std::to_string(output.size()) + ":");
    AddBytes(output);
  }
  std::uint64_t Value() const { return hash_; }

 private:
  void AddBytes(const std::string& bytes) {
    for (unsigned char c : bytes) hash_ = (hash_ ^ c) * 0x100000001B3u;
  }
  std::uint64_t hash_ = 0xCBF29CE484222325u;
};

std::string Utf8Of(char32_t c) {
  // Surrogates too, in the same three-byte form: neither converter takes them.
  std::string out;
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += {static_cast<char>(0xC0 | (c >> 6)), static_cast<char>(0x80 | (c & 0x3F))};
  } else if (c < 0x10000) {
    out += {static_cast<char>(0xE0 | (c >> 12)), static_cast<char>(0x80 | ((c >> 6) & 0x3F)),
            static_cast<char>(0x80 | (c & 0x3F))};
  } else {
    out += {static_cast<char>(0xF0 | (c >> 18)), static_cast<char>(0x80 | ((c >> 12) & 0x3F)),
            static_cast<char>(0x80 | ((c >> 6) & 0x3F)), static_cast<char>(0x80 | (c & 0x3F))};
  }
  return out;
}

std::string Hex(std::uint64_t value) {
  char text[19];
  std::snprintf(text, sizeof text, "0x%016llX", static_cast<unsigned long long>(value));
  return text;
}

TEST(Cp932, DecodesEveryOneAndTwoByteInputAsIconvDoes) {
  for (int lead = 0; lead < 256; ++lead) {
    Fnv1a digest;
    const std::string one(1, static_cast<char>(lead));
    digest.Add(ToUtf8(one));
    for (int trail = 0; trail < 256; ++trail) digest.Add(ToUtf8(one + static_cast<char>(trail)));
    EXPECT_EQ(Hex(digest.Value()), Hex(test::kCp932DecodingDigests[lead])) << "lead byte 0x" << std::hex << lead;
  }
}

TEST(Cp932, EncodesEveryCodePointAsIconvDoes) {
  for (char32_t block = 0; block < 0x100; ++block) {
    Fnv1a digest;
    for (char32_t c = block << 8; c < (block + 1) << 8; ++c) digest.Add(ToCp932(Utf8Of(c)));
    EXPECT_EQ(Hex(digest.Value()), Hex(test::kCp932EncodingDigests[block])) << "code points from U+" << std::hex << (block << 8);
  }
  Fnv1a beyond;
  for (char32_t c = 0x10000; c <= 0x10FFFF; ++c) beyond.Add(ToCp932(Utf8Of(c)));
  EXPECT_EQ(Hex(beyond.Value()), Hex(test::kCp932BeyondFirstPlaneDigest)) << "code points past U+FFFF";
}

}  // namespace
}  // namespace orvane
