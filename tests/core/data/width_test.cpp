/*
 * Checks conversion between the half-width and full-width forms of CP932 text, and cutting CP932
 * text to a byte limit. Inputs are written in UTF-8 and turned into CP932 with ToCp932 before each
 * call. Results go back through ToUtf8 for comparison, so the functions under test only see CP932
 * bytes.
 */
#include "core/data/width.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/data/cp932.hpp"

namespace orvane {
namespace {

struct Case {
  const char* in;        // UTF-8
  const char* expected;  // UTF-8
};

// A half-width kana followed by a voiced or semi-voiced mark merges into one full-width kana where
// one exists. Otherwise the mark becomes a separate full-width mark after a kana, and stays
// half-width after anything else. ASCII brackets become corner brackets, while full-width text,
// tabs and line ends pass through.
TEST(FullWidth, ConvertsHalfWidthText) {
  const Case cases[] = {
      {"", ""},          {"Ab9", "Ａｂ９"}, {"ｶﾞ", "ガ"},
      {"ﾄﾞ", "ド"},      {"ﾊﾟ", "パ"},      {"ﾎﾟ", "ポ"},
      {"ﾊﾞﾋﾟ", "バピ"},  {"ｶﾟ", "キ"},  // ｶ-ﾄ take ﾟ as "two codes on" like ﾊ-ﾎ
      {"ｱﾞ", "ア゛"},    {"ｳﾞ", "ウ゛"},    {"ｯﾟ", "ッ゜"},
      {"ｦ", "ヲ"},       {"ﾝ", "ン"},       {"ｽｰﾊﾟｰ", "スーパー"},
      {"ﾞ", "ﾞ"},  // a mark that follows no kana stays as it is
      {"Aﾞ", "Ａﾞ"},     {"ｰﾞ", "ーﾞ"},     {"[x]", "「ｘ」"},
      {"\\~", "￥￣"},   {"｢｣", "｢｣"},      {"､｡･", "、。・"},
      {"a b", "ａ　ｂ"}, {"\"'`", "”’‘"},   {"漢字1", "漢字１"},
      {"ガ", "ガ"},      {"\t\n", "\t\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUtf8(ToFullWidth(ToCp932(c.in))), c.expected) << c.in;
}

// Hiragana turn into the half-width katakana of the same sound, and voiced kana split into a base
// and a mark. Small or archaic kana that have no half-width form take the nearest one: ゎ to ﾜ, ヵ
// to ｶ, を to ｵ.
TEST(HalfWidth, ConvertsFullWidthText) {
  const Case cases[] = {
      {"", ""},
      {"ガ", "ｶﾞ"},
      {"パピ", "ﾊﾟﾋﾟ"},
      {"ヴ", "ｳﾞ"},
      {"ヲ", "ｵ"},
      {"を", "ｵ"},
      {"が", "ｶﾞ"},
      {"ぽん", "ﾎﾟﾝ"},
      {"ゎゐゑ", "ﾜｲｴ"},
      {"ヮヰヱヵヶ", "ﾜｲｴｶｹ"},
      {"ァッョ", "ｧｯｮ"},
      {"ＡＢ１ｚ", "AB1z"},
      {"「」￥￣", "[]\\~"},
      {"　ー、。・", " ｰ､｡･"},
      {"漢字①", "漢字①"},
      {"abc ｱ", "abc ｱ"},
  };
  for (const auto& c : cases) EXPECT_EQ(ToUtf8(ToHalfWidth(ToCp932(c.in))), c.expected) << c.in;
}

// Every printable ASCII byte and every half-width katakana except ｦ (which
// comes back as ｵ) has a full-width form that converts back to it.
TEST(Width, HalfWidthBytesRoundTrip) {
  // 0x20 to 0xDF spans printable ASCII and the half-width katakana block. The skip drops the bytes
  // between the two blocks and 0xA6.
  for (int b = 0x20; b <= 0xDF; ++b) {
    if ((b > 0x7E && b < 0xA1) || b == 0xA6) continue;
    const std::string half(1, static_cast<char>(b));
    EXPECT_EQ(ToHalfWidth(ToFullWidth(half)), half) << std::hex << b;
  }
}

TEST(Width, KatakanaAndHiraganaShareHalfWidthForms) {
  const std::string katakana = ToCp932(
      "ァアィイゥウェエォオカガキギクグケゲコゴサザシジスズセゼソゾタダチヂッツヅテデトドナニヌネノハバパヒビピフブプヘベペ"
      "ホボポマミムメモャヤュユョヨラリルレロヮワヰヱヲン");
  const std::string hiragana = ToCp932(
      "ぁあぃいぅうぇえぉおかがきぎくぐけげこごさざしじすずせぜそぞただちぢっつづてでとどなにぬねのはばぱひびぴふぶぷへべぺ"
      "ほぼぽまみむめもゃやゅゆょよらりるれろゎわゐゑをん");
  EXPECT_EQ(ToHalfWidth(hiragana), ToHalfWidth(katakana));
  // Each CP932 kana here is two bytes, so a step of 2 takes one character at a time.
  for (size_t i = 0; i < katakana.size(); i += 2) {
    const std::string kana = katakana.substr(i, 2);
    const std::string half = ToHalfWidth(kana);
    EXPECT_NE(half, kana) << ToUtf8(kana);
    const std::string u = ToUtf8(kana);
    const bool merged = u == "ヮ" || u == "ヰ" || u == "ヱ" || u == "ヲ";  // share another kana's form
    if (!merged) {
      EXPECT_EQ(ToFullWidth(half), kana) << u;
    }
  }
}

// A lead byte at the end of the text with no trail byte is copied as it is, neither dropped nor
// read past.
TEST(Width, DanglingLeadByteIsCopied) {
  EXPECT_EQ(ToFullWidth("a\x82"), ToCp932("ａ") + "\x82");
  EXPECT_EQ(ToHalfWidth("\x82"), "\x82");
}

// Cuts at the last character boundary at or before the limit. A double-byte character across the
// limit goes whole, as does an unpaired lead byte at the end. A limit of one byte before a
// double-byte character leaves nothing.
TEST(CutToBytes, NeverEndsInHalfADoubleByteCharacter) {
  struct {
    const char* name;
    std::string text;  // CP932
    size_t maxBytes;
    std::string expected;
  } const cases[] = {
      {"shorter than the limit", ToCp932("武豊"), 6, ToCp932("武豊")},
      {"cut between characters", ToCp932("ｱｲｳｴｵｶｷｸｹ"), 8, ToCp932("ｱｲｳｴｵｶｷｸ")},
      {"a character across the limit goes whole", ToCp932("ｱ武豊騎"), 6, ToCp932("ｱ武豊")},
      {"a lone lead byte at the end goes", ToCp932("ｱ武豊") + "\x8B", 6, ToCp932("ｱ武豊")},
      {"a lone lead byte within a longer limit goes", ToCp932("武") + "\x8B", 18, ToCp932("武")},
      {"nothing", "", 6, ""},
      {"a limit of one byte before a double-byte character", ToCp932("騎"), 1, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CutToBytes(c.text, c.maxBytes), c.expected);
  }
}

}  // namespace
}  // namespace orvane
