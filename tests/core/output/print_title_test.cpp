/*
 * Checks PrintTitleText, which renders a race view as CP932 text lines joined by CRLF. It writes
 * five title lines, and when the race has marks it adds a quinella and exacta block and a trio or
 * trifecta formation block. Each line holds a left and a right cell, each padded with blanks to 32
 * bytes, where a full-width character counts as two bytes. Right cells come from a fourth bet card
 * and print only after race 8. PrintedColumnCount is checked for the third-run column.
 */
#include "core/output/print_title.hpp"

#include <gtest/gtest.h>

#include "core/bets/bet_panel.hpp"
#include "core/bets/formation.hpp"
#include "core/data/cp932.hpp"

namespace orvane {
namespace {

std::string Sjis(std::string_view utf8) { return ToCp932(utf8); }
std::string Blanks(size_t n) { return std::string(n, ' '); }

// The five lines are the title, the description, an empty line, the front-runner label and another
// empty line; output for a race without marks ends with this CRLF.
const std::string kTitleLines =
    Sjis("東京11R 3歳以上1000万下\r\nサンプルステークス 芝1600m\r\n\r\n逃げ頭数⇒2頭\r\n\r\n");

// Fills only what the title text reads; the bet panel comes from FillBetPanel for the given marks
// and pattern, so the printed counts and cells follow the pattern.
RaceView View(std::string_view raceNumber, const MarkHorses& marks, int pattern) {
  RaceView view;
  view.Summary.TitleText = Sjis("東京11R 3歳以上1000万下");
  view.Summary.DescriptionText = Sjis("サンプルステークス 芝1600m");
  view.Summary.RaceNumberText = std::string(raceNumber);
  view.FrontRunnerLabel = Sjis("逃げ頭数⇒2頭");
  view.Marks = marks;
  view.Bets.Panel = FillBetPanel(marks, pattern);
  return view;
}

// Six marked horses in mark order. Quinella 9 is 5 partners for 12 plus 4 for 3. Exacta 10 is 5
// plus 5, since 3 pairs again with 12 in the other order.
constexpr MarkHorses kMarks{12, 3, 7, 1, 15, 9};

// Lines 6 to 8 and the empty line 9, the same for every pattern of kMarks.
std::string QuinellaAndExactaLines() {
  // Every cell fills 32 bytes: "12軸⇒3・7・1・15・9" is 20 bytes in CP932, so 12 blanks follow it.
  return Sjis("馬連(流し) 買い目数9点") + Blanks(10) + Sjis("馬単(流し) 買い目数10点") + Blanks(9) + "\r\n" +
         Sjis("12軸⇒3・7・1・15・9") + Blanks(12) + Sjis("12軸⇒3・7・1・15・9") + Blanks(12) + "\r\n" +
         Sjis(" 3軸⇒7・1・15・9") + Blanks(15) + Sjis(" 3軸⇒12・7・1・15・9") + Blanks(11) + "\r\n\r\n";
}

TEST(PrintTitle, RaceWithoutMarksHasOnlyTheFiveTitleLines) {
  EXPECT_EQ(PrintTitleText(View("11", {}, kFormationA)), kTitleLines);
}

// In race 08 there are no right cells, yet the left cells keep their padding, and the last line
// has no CRLF. Trio 16 is the 20 sets of three out of six, less the 4 sets without 12 or 3.
TEST(PrintTitle, RaceEightOrLessIsTrioWithoutRightCells) {
  const std::string expected = kTitleLines + QuinellaAndExactaLines() +                     //
                               Sjis("3連複(ﾌｫｰﾒｰｼｮﾝ) 買い目数16点") + Blanks(4) + "\r\n" +  //
                               Sjis("1着⇒12・3") + Blanks(22) + "\r\n" +                    //
                               Sjis("2着⇒12・3・7・1・15・9") + Blanks(9) + "\r\n" +        //
                               Sjis("3着⇒12・3・7・1・15・9") + Blanks(9);
  EXPECT_EQ(PrintTitleText(View("08", kMarks, kTrioPattern)), expected);
}

TEST(PrintTitle, RightCellsNeedTheFourthCardAndARaceAfterTheEighth) {
  // Trifecta 40 has 12 or 3 first, then 5 choices second and 4 third: 2 times 20.
  const std::string text = PrintTitleText(View("11", kMarks, kFormationA));
  EXPECT_TRUE(text.ends_with("\r\n" + Sjis("3着⇒12・3・7・1・15・9") + Blanks(9))) << ToUtf8(text);
  EXPECT_NE(text.find(Sjis("3連単(ﾌｫｰﾒｰｼｮﾝ) 買い目数40点") + Blanks(4) + "\r\n"), std::string::npos);

  // A fourth card left showing in race 8 is not printed.
  EXPECT_TRUE(PrintTitleText(View("08", kMarks, kFormationsAB2))
                  .ends_with("\r\n" + Sjis("3着⇒12・3・7・1・15・9") + Blanks(9)));
}

TEST(PrintTitle, FourthCardFillsTheRightCellsOfLinesTenToThirteen) {
  const std::string pattern3 = kTitleLines + QuinellaAndExactaLines() + Sjis("3連単(ﾌｫｰﾒｰｼｮﾝ) 買い目数40点") +
                               Blanks(4) + Sjis("3連単(ﾌｫｰﾒｰｼｮﾝ) 買い目数20点") + Blanks(4) + "\r\n" +
                               Sjis("1着⇒12・3") + Blanks(22) + Sjis("1着⇒3・7・1・15・9") + Blanks(13) + "\r\n" +
                               Sjis("2着⇒12・3・7・1・15・9") + Blanks(9) + Sjis("2着⇒12") + Blanks(25) + "\r\n" +
                               Sjis("3着⇒12・3・7・1・15・9") + Blanks(9) + Sjis("3着⇒3・7・1・15・9") + Blanks(13);
  EXPECT_EQ(PrintTitleText(View("11", kMarks, kFormationsAB2)), pattern3);

  const std::string pattern2 = kTitleLines + QuinellaAndExactaLines() + Sjis("3連単(ﾌｫｰﾒｰｼｮﾝ) 買い目数20点") +
                               Blanks(4) + Sjis("3連単(ﾌｫｰﾒｰｼｮﾝ) 買い目数20点") + Blanks(4) + "\r\n" + Sjis("1着⇒12") +
                               Blanks(25) + Sjis("1着⇒3・7・1・15・9") + Blanks(13) + "\r\n" +
                               Sjis("2着⇒3・7・1・15・9") + Blanks(13) + Sjis("2着⇒12") + Blanks(25) + "\r\n" +
                               Sjis("3着⇒3・7・1・15・9") + Blanks(13) + Sjis("3着⇒3・7・1・15・9") + Blanks(13);
  // The left block has 12 first, 5 second and 4 third, giving 20. The right block has 5 first, 12
  // second and 4 third, also giving 20.
  EXPECT_EQ(PrintTitleText(View("12", kMarks, kFormationsB1B2)), pattern2);
}

TEST(PrintTitle, AxisNumbersAreRightAlignedAndLongCellsAreNotCut) {
  // With only two marks, the 5 line lists 10 alone and the 10 line lists nobody on the left.
  RaceView view = View("11", {5, 10, 0, 0, 0, 0}, kFormationA);
  // Index 9 lands in the right cell of the 10 line. The 34-byte text is longer than a 32-byte
  // cell, so it must print whole with no blanks after it.
  view.Bets.Panel.LabelText[9] = Sjis("あいうえおかきくけこさしすせそたち");  // 34 bytes
  const std::string text = PrintTitleText(view);
  // The axis number is right-aligned in two places, as " 5". "10軸⇒" is 6 bytes, followed by 26
  // blanks.
  EXPECT_NE(text.find("\r\n" + Sjis(" 5軸⇒10") + Blanks(24) + Sjis(" 5軸⇒10") + Blanks(24) + "\r\n"), std::string::npos)
      << ToUtf8(text);
  EXPECT_NE(text.find("\r\n" + Sjis("10軸⇒") + Blanks(26) + Sjis("10軸⇒あいうえおかきくけこさしすせそたち") + "\r\n"),
            std::string::npos)
      << ToUtf8(text);
}

TEST(PrintTitle, ShowingThirdRunAddsTheLastColumn) {
  EXPECT_EQ(PrintedColumnCount(true), 13);
  EXPECT_EQ(PrintedColumnCount(false), 12);
}

}  // namespace
}  // namespace orvane
