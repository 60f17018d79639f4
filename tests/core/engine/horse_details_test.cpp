/*
 * Tests FillHorseDetails, which reads one fixed-width horse record line and a separate sex, age
 * and coat text into a HorseDetails of label texts plus five past-run rows. HorseRecord and
 * PastRunBlock build the line field by field, and expected texts are written in UTF-8 and
 * converted to CP932 before comparing. The cases cover profile labels, prize sums in units of ten
 * thousand yen, which record group feeds which label, each past-run cell rule, and what a fill
 * leaves behind when a strict numeric field stops it partway. The tab-separated dumps from
 * DetailLabelLines and PastRunRowLines are checked last.
 */
#include "core/engine/horse_details.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/data/cp932.hpp"
#include "support/record_builders.hpp"

namespace orvane {
namespace {

using L = DetailLabel;
using Col = PastRunColumn;
using test::HorseRecord;
using test::PastRunBlock;

// The filled details hold CP932 bytes, so every expected Japanese text passes through here before
// comparing.
std::string Sjis(std::string_view utf8) { return ToCp932(utf8); }

// Every fill gets this text, and ProfileLabels expects lblSeinen to show it unchanged.
const std::string kSexAgeCoat = Sjis("牡4   鹿毛  ");
// Four zero counts, each right-aligned in three columns, which a record label shows by default and
// when none of its groups has data.
constexpr const char* kNoRecord = "  0  0  0  0";

// A horse with every label field set and one past run.
HorseRecord FullHorse() {
  HorseRecord horse;
  // Every setter returns the record, so a whole horse can be built in one chained expression.
  horse.Birthplace("055").Marks("07").Pedigree("チチ", "ハハ", "ハハノチチ", "ハハノハハ");
  horse.Owner("バヌシ").Breeder("セイサンシャ").Trainer("タナカ", "50");
  // The total prize is 123450 + 0 = 123450, shown as 12万円, and the main prize 9999 shows as 0万円.
  // The career parts "012", "  3", "   " and "abc" read leniently as 12, 3, 0 and 0.
  horse.Prizes("0000009999", "0000123450", "0000000000").Career("012  3   abc");
  // Group 1 holds the running-style counts 2, 5, 1 and 0. Groups 2 and 3 each feed their own label
  // and are also summed into lbl2: 1+10, 2+0, 3+0 and 4+1 give 11, 2, 3 and 5.
  horse.RecordGroup(1, "02050100").RecordGroup(2, "01020304").RecordGroup(3, "10000001");
  // Group 20 shows on lbl1000 and group 35 on lbl2400d. Every other record label keeps kNoRecord.
  horse.RecordGroup(20, "01000000").RecordGroup(35, "00000012");
  // Run 0 is the most recent run, and a default block fills it.
  return horse.Run(0, PastRunBlock());
}

// Each call starts from a default HorseDetails. A failed fill is recorded with its message as a
// non-fatal failure, and the partly filled details are still returned.
HorseDetails Filled(const std::string& line) {
  HorseDetails details;
  const auto result = FillHorseDetails(details, line, kSexAgeCoat);
  EXPECT_TRUE(result.has_value()) << (result ? "" : result.error().message);
  return details;
}

// The row of the most recent run, which the grid shows at the bottom.
PastRunRow LatestRow(const PastRunBlock& run) { return Filled(HorseRecord().Run(0, run)).Rows[4]; }

// A default HorseDetails leaves the profile labels empty, shows kNoRecord on every record label
// and marks each row Normal.
TEST(HorseDetails, StartsWithEmptyProfileAndZeroRecords) {
  const HorseDetails details;
  EXPECT_EQ(details[L::lblSeinen], "");
  EXPECT_EQ(details[L::lblKyakusitu], "");
  EXPECT_EQ(details[L::lbl1], kNoRecord);
  EXPECT_EQ(details[L::lbl2400d], kNoRecord);
  for (const PastRunRow& row : details.Rows) EXPECT_EQ(row.Kind, RowKind::Normal);
}

// The table pairs each profile label with the text FullHorse should produce. The label name is
// printed when a case fails.
TEST(HorseDetails, ProfileLabels) {
  const HorseDetails details = Filled(FullHorse());
  const struct {
    DetailLabel label;
    const char* text;
  } cases[] = {
      {L::lblSeinen, "牡4   鹿毛  "},
      {L::lblUmakigou, "(父)(抽)"},
      {L::lblSanti, "森    "},
      {L::lblSeisansya, "セイサンシャ"},
      {L::lblBanusi, "バヌシ"},
      {L::lblChokyosi, "タナカ (栗)"},
      {L::lblSouSyokin, "12万円"},
      {L::lblHonSyokin, "0万円"},
      {L::lblTiti, "チチ"},
      {L::lblHaha, "ハハ"},
      {L::lblHahaTiti, "ハハノチチ"},
      {L::lblHahaHaha, "ハハノハハ"},
      {L::lblKyakusitu, "逃2 先5 差1 追0"},
  };
  // Expected texts are converted, and lblSeinen is compared against the same CP932 text the fill
  // received.
  for (const auto& c : cases) EXPECT_EQ(details[c.label], Sjis(c.text)) << DetailLabelName(c.label);
}

// The total is the sum of the two parts, and both prizes are divided by 10000 and rounded down. In
// the second case 5000 + 4999 = 9999 gives 0万円, while an exact 10000 gives 1万円. In the last case
// 9999999999 × 2 = 19999999998 needs more than 32 bits and gives 1999999, and 0987654321 gives
// 98765.
TEST(HorseDetails, PrizesInUnitsOfTenThousandYen) {
  const struct {
    const char *main, *firstPart, *secondPart;
    const char *total, *mainText;
  } cases[] = {
      {"0000000000", "0000123450", "0000000000", "12万円", "0万円"},
      {"0000009999", "0000005000", "0000004999", "0万円", "0万円"},
      {"0000010000", "0000005000", "0000005000", "1万円", "1万円"},
      {"0987654321", "9999999999", "9999999999", "1999999万円", "98765万円"},  // beyond 32 bits
  };
  for (const auto& c : cases) {
    const HorseDetails details = Filled(HorseRecord().Prizes(c.main, c.firstPart, c.secondPart));
    EXPECT_EQ(details[L::lblSouSyokin], Sjis(c.total)) << c.firstPart << " " << c.secondPart;
    EXPECT_EQ(details[L::lblHonSyokin], Sjis(c.mainText)) << c.main;
  }
}

// Labels whose groups FullHorse leaves unset, such as lbl3, lbl10 and lbl1200, must stay at
// kNoRecord.
TEST(HorseDetails, RecordLabelsCountFirstsSecondsThirdsAndUnplaced) {
  const HorseDetails details = Filled(FullHorse());
  const struct {
    DetailLabel label;
    const char* text;
  } cases[] = {
      {L::lbl1, " 12  3  0  0"},  // career counts, read leniently
      {L::lbl2, " 11  2  3  5"},  // turf right- and left-handed summed
      {L::lbl6, "  1  2  3  4"}, {L::lbl7, " 10  0  0  1"}, {L::lbl1000, "  1  0  0  0"}, {L::lbl2400d, "  0  0  0 12"},
      {L::lbl3, kNoRecord},      {L::lbl10, kNoRecord},     {L::lbl1200, kNoRecord},
  };
  for (const auto& c : cases) EXPECT_EQ(details[c.label], c.text) << DetailLabelName(c.label);
}

// Each case fills exactly one group with the counts 1, 2, 3 and 4. Every record label from lbl2
// onward must show those counts exactly when it is listed, and kNoRecord otherwise. Groups with an
// empty list feed none of these labels.
TEST(HorseDetails, RecordLabelGroups) {
  const struct {
    int group;
    std::vector<DetailLabel> labels;  // the labels showing the group
  } cases[] = {
      {2, {L::lbl2, L::lbl6}},
      {3, {L::lbl2, L::lbl7}},
      {4, {L::lbl3, L::lbl8}},
      {5, {L::lbl3, L::lbl9}},
      {6, {L::lbl10}},
      {10, {L::lbl4}},
      {11, {L::lbl4}},
      {14, {L::lbl5}},
      {15, {L::lbl5}},
      {21, {L::lbl1200}},
      {27, {L::lbl2400}},
      {28, {L::lbl1000d}},
      {34, {L::lbl2200d}},
      {0, {}},
      {7, {}},
      {13, {}},
      {16, {}},
      {19, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.group);
    const HorseDetails details = Filled(HorseRecord().RecordGroup(c.group, "01020304"));
    // The loop starts at lbl2, which skips the profile labels and lbl1, whose counts come from the
    // career field.
    for (int k = static_cast<int>(L::lbl2); k < kDetailLabels; ++k) {
      const auto label = static_cast<DetailLabel>(k);
      const bool shown = std::find(c.labels.begin(), c.labels.end(), label) != c.labels.end();
      EXPECT_EQ(details[label], shown ? "  1  2  3  4" : kNoRecord) << DetailLabelName(label);
    }
  }
}

// Run k fills Rows[4 - k], so the newest run sits at the bottom. Course "10" adds its own venue
// prefix and marks the row NotJra, and the three rows without a run stay empty and Normal.
TEST(HorseDetails, TwoPastRunsFillTheBottomRows) {
  const HorseRecord horse = HorseRecord().Run(0, PastRunBlock()).Run(1, PastRunBlock().Course("10"));
  const HorseDetails details = Filled(horse);
  EXPECT_EQ(details.Rows[4][Col::Date], Sjis("中山07/04/15"));  // 1走前
  EXPECT_EQ(details.Rows[3][Col::Date], Sjis("大井07/04/15"));  // 2走前
  EXPECT_EQ(details.Rows[3].Kind, RowKind::NotJra);
  for (size_t r = 0; r < 3; ++r) {
    for (const std::string& cell : details.Rows[r].Cells) EXPECT_EQ(cell, "") << r;
    EXPECT_EQ(details.Rows[r].Kind, RowKind::Normal);
  }
}

// Every column of a default run is checked here. Going "0" appends 良 to the distance cell, and
// body weight "480" becomes "480k". Both cells stay without these texts when the block leaves them
// unset, as the row dump at the end shows.
TEST(HorseDetails, PastRunColumns) {
  const PastRunRow row = LatestRow(PastRunBlock().RaceName("ダービー").Going("0").BodyWeight("480"));
  const std::vector<std::string> expected = {
      "中山07/04/15", "ダービー", "1000万",     "芝1600M良",       "1.34.5", "16頭", " 2人", " 3着",
      "騎手",         "56.0",     "M35.2-34.1", " 3- 3- 3- 3　　", "480k",   " 5番", "0.3",  "アイテム",
  };
  // Columns are reported counting from 1.
  for (size_t c = 0; c < expected.size(); ++c) EXPECT_EQ(row.Cells[c], Sjis(expected[c])) << "column " << c + 1;
  EXPECT_EQ(row.Kind, RowKind::Normal);
}

// Each case builds only the latest run, then checks one cell and the row kind, which is Normal
// unless the case names another. Finish codes 31 to 35 become words, but popularity 31 stays a
// number. A margin code of 998 or blank shows 0.0, and a winner's margin is negated. A blank time
// also empties the margin.
TEST(HorseDetails, PastRunCellRules) {
  const struct {
    const char* name;
    PastRunBlock run;
    Col column;
    const char* text;
    RowKind kind = RowKind::Normal;
  } cases[] = {
      {"course without a name", PastRunBlock().Course("48"), Col::Date, "07/04/15", RowKind::NotJra},
      {"local course", PastRunBlock().Course("35"), Col::Date, "札(地)07/04/15", RowKind::NotJra},
      {"blank time", PastRunBlock().Time("    "), Col::Time, "", RowKind::NoTime},
      {"no margin without a time", PastRunBlock().Time("    "), Col::Margin, "", RowKind::NoTime},
      {"local course keeps its margin", PastRunBlock().Course("10"), Col::Margin, "0.3", RowKind::NotJra},
      {"obstacle", PastRunBlock().Obstacle().Going("2"), Col::Distance, "障1600M重", RowKind::Obstacle},
      {"dirt", PastRunBlock().Dirt().Distance(1200), Col::Distance, "ダ1200M"},
      {"winner's margin", PastRunBlock().Finish("01").Margin("003"), Col::Margin, "-0.3"},
      {"runner-up's margin", PastRunBlock().Finish("02").Margin("003"), Col::Margin, "0.3"},
      {"no margin", PastRunBlock().Finish("02").Margin("998"), Col::Margin, "0.0"},
      {"winner without margin", PastRunBlock().Finish("01").Margin("998"), Col::Margin, "0.0"},
      {"blank margin", PastRunBlock().Margin("   "), Col::Margin, "0.0"},
      {"fell", PastRunBlock().Finish("31"), Col::Finish, "落馬"},
      {"disqualified", PastRunBlock().Finish("32"), Col::Finish, "失格"},
      {"pulled up", PastRunBlock().Finish("33"), Col::Finish, "中止"},
      {"cancelled", PastRunBlock().Finish("34"), Col::Finish, "取消"},
      {"excluded", PastRunBlock().Finish("35"), Col::Finish, "除外"},
      {"no finish", PastRunBlock().Finish("00"), Col::Finish, ""},
      {"tenth", PastRunBlock().Finish("10"), Col::Finish, "10着"},
      {"popularity cancelled", PastRunBlock().Popularity("34"), Col::Popularity, "取消"},
      {"popularity excluded", PastRunBlock().Popularity("35"), Col::Popularity, "除外"},
      {"blank popularity", PastRunBlock().Popularity("  "), Col::Popularity, ""},
      {"popularity 31 stays", PastRunBlock().Popularity("31"), Col::Popularity, "31人"},
      {"blank carried weight", PastRunBlock().Carried("  ", " "), Col::Carried, ""},
      {"handicap", PastRunBlock().WeightCondition("02").Carried("55", "0"), Col::Carried, "H55.0"},
      {"corners and lane", PastRunBlock().Corners("05", "04", "03", "02").Lane("2"), Col::Corners, " 5- 4- 3- 2中　"},
      {"circled corners", PastRunBlock().Corners("00", "41", "40", "52").Lane("9"), Col::Corners, "   ①-　⑫　　"},
      {"accident at a corner", PastRunBlock().Corners("03", "31", "  ", "  ").Lane("0"), Col::Corners,
       " 3-落      最内"},
      {"no first furlongs", PastRunBlock().FurlongTimes("   ", "341"), Col::Pace, "M34.1"},
      {"no last furlongs", PastRunBlock().Pace("0").FurlongTimes("352", "   "), Col::Pace, "H35.2-"},
      {"no furlong times", PastRunBlock().Pace(" ").FurlongTimes("   ", "   "), Col::Pace, ""},
      {"graded open race", PastRunBlock().ClassCode("00004").Grade("2"), Col::Condition, "G3"},
      {"unraced class", PastRunBlock().ClassCode("00000"), Col::Condition, "未受"},
      {"blank class", PastRunBlock().ClassCode("     "), Col::Condition, ""},
      {"no runner count", PastRunBlock().Runners("00"), Col::Runners, ""},
      {"nine runners", PastRunBlock().Runners("09"), Col::Runners, " 9頭"},
      {"no horse number", PastRunBlock().HorseNumber("  "), Col::HorseNumber, ""},
      {"body weight", PastRunBlock().BodyWeight("502"), Col::BodyWeight, "502k"},
      {"race name trimmed", PastRunBlock().RaceName(" 皐月賞"), Col::Race, "皐月賞"},
      {"jockey trimmed", PastRunBlock().Jockey("ユタカ"), Col::Jockey, "ユタカ"},
      {"opponent trimmed", PastRunBlock().Opponent("ライバル"), Col::Opponent, "ライバル"},
  };
  // SCOPED_TRACE labels any failure with the case name, because one loop runs every case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const PastRunRow row = LatestRow(c.run);
    EXPECT_EQ(row[c.column], Sjis(c.text));
    EXPECT_EQ(row.Kind, c.kind);
  }
}

// A second fill on the same details shows that a course which yields no run empties the row's
// cells but leaves the Kind set by the previous fill.
TEST(HorseDetails, UnlistedCourseIsNoRunAndKeepsTheRowKind) {
  HorseDetails details;
  ASSERT_TRUE(FillHorseDetails(details, HorseRecord().Run(0, PastRunBlock().Course("10")).str(), kSexAgeCoat));
  ASSERT_EQ(details.Rows[4].Kind, RowKind::NotJra);

  ASSERT_TRUE(FillHorseDetails(details, HorseRecord().Run(0, PastRunBlock().Course("81")).str(), kSexAgeCoat));
  for (const std::string& cell : details.Rows[4].Cells) EXPECT_EQ(cell, "");
  EXPECT_EQ(details.Rows[4].Kind, RowKind::NotJra);
}

// A strict field without a number ends the fill at its label: labels before
// it show the new horse, it and the later ones keep the previous horse's
// texts, and the grid stays cleared.
TEST(HorseDetails, StrictFieldFailureKeepsWhatWasNotReached) {
  // Each case breaks one strict field. The error message names the field, its byte offset and
  // width, and the bad text. filledLabels equals the index of the label where the fill stopped.
  const struct {
    const char* name;
    HorseRecord horse;
    DetailLabel failedAt;
    const char* field;
  } cases[] = {
      {"first prize part", HorseRecord().Prizes("0000000000", "          ", "0000000000"), L::lblSouSyokin,
       "総賞金の一つ目の額 (580 バイト目から 10 バイト): '          ' は有効な整数ではありません"},
      {"second prize part", HorseRecord().Prizes("0000000000", "0000000000", "12345abcde"), L::lblSouSyokin,
       "総賞金の二つ目の額 (610 バイト目から 10 バイト): '12345abcde' は有効な整数ではありません"},
      {"trailing blank", HorseRecord().Prizes("  12345678", "0000000000", "000000000 "), L::lblSouSyokin,
       "総賞金の二つ目の額 (610 バイト目から 10 バイト): '000000000 ' は有効な整数ではありません"},
      {"main prize", HorseRecord().Prizes("0000000x00", "0000000000", "0000000000"), L::lblHonSyokin,
       "本賞金 (570 バイト目から 10 バイト): '0000000x00' は有効な整数ではありません"},
      {"front-runner count", HorseRecord().RecordGroup(1, "  000000"), L::lblKyakusitu,
       "連対脚質の逃 (665 バイト目から 2 バイト): '  ' は有効な整数ではありません"},
      {"closer count", HorseRecord().RecordGroup(1, "0000001x"), L::lblKyakusitu,
       "連対脚質の追 (671 バイト目から 2 バイト): '1x' は有効な整数ではありません"},
  };
  // The details from FullHorse are copied into each case, so labels the failed fill never reached
  // can be compared against them.
  const HorseDetails previous = Filled(FullHorse());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    HorseDetails details = previous;
    // Birthplace "003" differs from FullHorse's, so a changed lblSanti proves that labels before
    // the failure were rewritten. lblSeisansya turns empty because this horse has no breeder.
    const std::string line = HorseRecord(c.horse).Birthplace("003").Run(0, PastRunBlock());
    const auto result = FillHorseDetails(details, line, Sjis("牝3   芦毛  "));
    ASSERT_FALSE(result.has_value());
    EXPECT_EQ(result.error().message, c.field);
    EXPECT_EQ(result.error().filledLabels, static_cast<int>(c.failedAt));

    EXPECT_EQ(details[L::lblSeinen], Sjis("牝3   芦毛  "));
    EXPECT_EQ(details[L::lblSanti], Sjis("浦河  "));
    EXPECT_EQ(details[L::lblSeisansya], "");
    // Only labels at or after the failed one must keep the previous horse's texts. Earlier labels
    // show the new horse.
    for (int k = static_cast<int>(L::lblSeisansya); k < kDetailLabels; ++k) {
      const auto label = static_cast<DetailLabel>(k);
      if (k >= static_cast<int>(c.failedAt)) {
        EXPECT_EQ(details[label], previous[label]) << DetailLabelName(label);
      }
    }
    // The grid is empty even though run 0 was given, so a failure in the label fields leaves every
    // row cleared.
    for (const PastRunRow& row : details.Rows) {
      for (const std::string& cell : row.Cells) EXPECT_EQ(cell, "");
    }
  }
}

// The total 20000 + 30000 = 50000 is written as 5万円 before the main prize fails. The main prize
// and every later label, such as lblTiti, keep FullHorse's texts.
TEST(HorseDetails, MainPrizeFailureComesAfterTheTotal) {
  HorseDetails details = Filled(FullHorse());
  ASSERT_FALSE(
      FillHorseDetails(details, HorseRecord().Prizes("00000000x0", "0000020000", "0000030000").str(), kSexAgeCoat));
  EXPECT_EQ(details[L::lblSouSyokin], Sjis("5万円"));
  EXPECT_EQ(details[L::lblHonSyokin], Sjis("0万円"));  // the previous horse's
  EXPECT_EQ(details[L::lblTiti], Sjis("チチ"));
}

// A bad corner fails only after all labels are done, so filledLabels equals kDetailLabels. Run 3
// goes to Rows[1], whose cells are filled up to the pace cell and no further, while the older run
// in Rows[0] is never reached.
TEST(HorseDetails, CornerThatIsNoNumberEndsTheFillAtItsRun) {
  HorseRecord horse = FullHorse();
  // The loop starts at k = 1 because run 0 already comes from FullHorse.
  for (int k = 1; k < horse_field::kPastRuns; ++k) horse.Run(k, PastRunBlock().Course("06"));
  horse.Run(3, PastRunBlock().Course("06").Corners("03", "x3", "03", "03"));
  HorseDetails details;
  const auto result = FillHorseDetails(details, horse.str(), kSexAgeCoat);
  ASSERT_FALSE(result.has_value());
  EXPECT_EQ(result.error().message, "通過順位 (4走前): 'x3' は有効な整数ではありません");
  EXPECT_EQ(result.error().filledLabels, kDetailLabels);
  EXPECT_EQ(details[L::lbl2400d], "  0  0  0 12");
  EXPECT_EQ(details.Rows[2][Col::Date], Sjis("福島07/04/15"));  // 3走前
  EXPECT_EQ(details.Rows[1][Col::Pace], "M35.2-34.1");          // 4走前, up to its corners
  EXPECT_EQ(details.Rows[1][Col::Corners], "");
  EXPECT_EQ(details.Rows[0][Col::Date], "");  // 5走前, not reached
}

// Each label line is the label's name, a tab and its text, in enum order. Passing a count, as with
// 7, limits the number of lines.
TEST(HorseDetails, LinesNameEveryLabelInOrderThenTheRows) {
  const HorseDetails details = Filled(FullHorse());
  const std::vector<std::string> names = {
      "lblSeinen",    "lblUmakigou", "lblSanti", "lblSeisansya", "lblBanusi",   "lblChokyosi",  "lblSouSyokin",
      "lblHonSyokin", "lblTiti",     "lblHaha",  "lblHahaTiti",  "lblHahaHaha", "lblKyakusitu", "lbl1",
      "lbl2",         "lbl3",        "lbl4",     "lbl5",         "lbl6",        "lbl7",         "lbl8",
      "lbl9",         "lbl10",       "lbl1000",  "lbl1200",      "lbl1400",     "lbl1600",      "lbl1800",
      "lbl2000",      "lbl2200",     "lbl2400",  "lbl1000d",     "lbl1200d",    "lbl1400d",     "lbl1600d",
      "lbl1800d",     "lbl2000d",    "lbl2200d", "lbl2400d"};
  const std::vector<std::string> lines = DetailLabelLines(details);
  ASSERT_EQ(lines.size(), names.size());
  for (size_t k = 0; k < names.size(); ++k) {
    EXPECT_EQ(lines[k], names[k] + "\t" + details.Labels[k]);
    EXPECT_STREQ(DetailLabelName(static_cast<DetailLabel>(k)), names[k].c_str());
  }
  EXPECT_EQ(lines[5], "lblChokyosi\t" + Sjis("タナカ (栗)"));
  EXPECT_EQ(DetailLabelLines(details, 7).size(), 7u);

  const std::vector<std::string> rows = PastRunRowLines(details);
  ASSERT_EQ(rows.size(), 5u);
  // A row line is "row", its 1-based number, a tab and the Kind as an integer, followed by its
  // sixteen cells, each after a tab. The empty top row therefore ends in sixteen tabs.
  EXPECT_EQ(rows[0], "row 1\t0" + std::string(16, '\t'));
  EXPECT_EQ(rows[4], Sjis("row 5\t0\t中山07/04/15\t\t1000万\t芝1600M\t1.34.5\t16頭\t 2人\t 3着\t騎手\t56.0\t"
                          "M35.2-34.1\t 3- 3- 3- 3　　\t\t 5番\t0.3\tアイテム"));
}

}  // namespace
}  // namespace orvane
