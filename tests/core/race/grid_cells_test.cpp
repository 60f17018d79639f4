/*
 * Tests the grid cell builders, each turning a runner, a mark position, a rank or a horse number
 * into a CP932 HTML fragment that mostly starts with <BR>. Pattern, type and point cells read a
 * TBachu; the bracket and name cells also read fixed-offset fields of an entry record line. When
 * the course-parameter flag is false, the type and point cells are empty. The horse number cell
 * must parse back through HorseNumberFromCell, and the popularity editor writes its own form of
 * the tag.
 */
#include "core/race/grid_cells.hpp"

#include <gtest/gtest.h>

#include <string>

#include "core/data/cp932.hpp"
#include "support/record_line.hpp"

namespace orvane {
namespace {

std::string Sjis(std::string_view utf8) { return ToCp932(utf8); }

// An entry record with the fields the grid shows.
std::string EntryLine() {
  // Fields sit at fixed byte offsets. The bracket at 23 feeds BracketCell, and the fields at 65,
  // 66 and 157 give the text around the name in HorseNameCell.
  return test::RecordLine()
      .Put(23, "6")
      .PutText(33, "サクラバクシン", 18)
      .Put(65, "1")
      .Put(66, "04")
      .PutText(157, "美浦・藤沢", 12)
      .str();
}

TBachu Runner(std::string_view style, std::string_view change, std::string type, double win, double ret) {
  TBachu r;
  r.RunningStyle = Sjis(style);
  r.DistanceChange = Sjis(change);
  r.TypeClass = std::move(type);
  r.WinPoints = win;
  r.ReturnPoints = ret;
  r.TotalPoints = win + ret;
  r.WeightText = "55.0";
  return r;
}

TEST(RaceGridCells, RunnerWithStyleAndParams) {
  const TBachu r = Runner("先行", "短縮", "S", 6.4, 5.0);
  EXPECT_EQ(MarkCell(1), Sjis("<BR><P ALIGN=\"center\">◎</P>"));
  EXPECT_EQ(BracketCell(EntryLine()), "<BR><P ALIGN=\"center\">6</P>");
  EXPECT_EQ(HorseNumberCell(7), "<BR><P ALIGN=\"center\">7</P>");
  // The horse number becomes the link target, and the weight and stable follow on the next line.
  EXPECT_EQ(HorseNameCell(EntryLine(), 7, r),
            Sjis("牝4歳<BR><font color=\"#0000FF\"><A HREF=\"7\">サクラバクシン</A></font><BR>55.0 美浦・藤沢"));
  // The style is coloured and joined to the distance change by ・.
  EXPECT_EQ(PatternCell(r), Sjis("<BR><font color=\"#0066FF\">先行</font>・短縮"));
  EXPECT_EQ(TypeCell(r, true), Sjis("<BR><P ALIGN=\"center\"><font color=\"#00CC00\"><B>Ｓ</B></P>"));
  EXPECT_EQ(TypePicture(r), 2);
  EXPECT_EQ(PopularityCell(3), Sjis("<BR><P ALIGN=\"center\">3位</P>"));
  // Win and return keep &nbsp; inside the font tag. The total puts it after </font> and bolds 11.4
  // because it is 11 or more.
  EXPECT_EQ(WinPointsCell(r, true), "<BR><P ALIGN=\"right\"><font color=\"#663399\">6.4&nbsp;</font></P>");
  EXPECT_EQ(ReturnPointsCell(r, true), "<BR><P ALIGN=\"right\"><font color=\"#006600\">5.0&nbsp;</font></P>");
  EXPECT_EQ(TotalPointsCell(r, true), "<BR><P ALIGN=\"right\"><font color=\"#FF0000\"><B>11.4</B></font>&nbsp;</P>");
}

TEST(RaceGridCells, RunnerWithoutStyleOrParams) {
  const TBachu none = Runner("", "", "", 0, 0);
  // Positions outside 1 to 6, such as 99, give an empty string rather than a bare <BR>.
  EXPECT_EQ(MarkCell(99), "");
  // Pattern and type cells keep the <BR> even when empty, while the point cells drop to an empty
  // string.
  EXPECT_EQ(PatternCell(none), "<BR>");
  EXPECT_EQ(TypeCell(none, true), "<BR>");
  EXPECT_EQ(TypePicture(none), std::nullopt);
  EXPECT_EQ(WinPointsCell(none, true), "");
  EXPECT_EQ(ReturnPointsCell(none, true), "");
  EXPECT_EQ(TotalPointsCell(none, true), "");

  // Without the course parameters the point and type columns stay empty,
  // whatever the record holds; the pattern still shows.
  const TBachu styled = Runner("逃げ", "同距離", "SS", 6.0, 9.0);
  EXPECT_EQ(PatternCell(styled), Sjis("<BR><font color=\"#FF3333\">逃げ</font>・同距離"));
  for (auto cell : {TypeCell(styled, false), WinPointsCell(styled, false), ReturnPointsCell(styled, false),
                    TotalPointsCell(styled, false)}) {
    EXPECT_EQ(cell, "");
  }
}

TEST(RaceGridCells, MarksByPosition) {
  EXPECT_EQ(MarkText(2), Sjis("○"));
  // Positions 3 to 6 share △, so the mark text alone does not tell them apart.
  for (int position : {3, 4, 5, 6}) EXPECT_EQ(MarkCell(position), Sjis("<BR><P ALIGN=\"center\">△</P>"));
  for (int position : {0, 7, 99}) EXPECT_EQ(MarkText(position), "");
}

TEST(RaceGridCells, PatternTexts) {
  struct Case {
    const char* style;
    const char* change;
    const char* text;
  };
  const Case cases[] = {
      {"逃げ", "延長", "<font color=\"#FF3333\">逃げ</font>・延長"},
      {"差し", "別ﾄﾗｯｸ", "<font color=\"#FF6600\">差し</font>・別ﾄﾗｯｸ"},
      {"追込", "短縮", "<font color=\"#339900\">追込</font>・短縮"},
      {"", "延長", "延長"},
      {"先行", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PatternText(Runner(c.style, c.change, "", 0, 0)), Sjis(c.text));
  }
  // The full-width form turns the half-width ﾄﾗｯｸ into トラック and keeps the rest unchanged.
  EXPECT_EQ(FullWidthPatternText(Runner("差し", "別ﾄﾗｯｸ", "", 0, 0)),
            Sjis("<font color=\"#FF6600\">差し</font>・別トラック"));
}

TEST(RaceGridCells, TypeTexts) {
  struct Case {
    const char* type;
    const char* text;
    std::optional<int> picture;
  };
  const Case cases[] = {
      {"SS", "<P ALIGN=\"center\"><font color=\"#009900\"><B>ＳＳ</B></P>", 3},
      {"S", "<P ALIGN=\"center\"><font color=\"#00CC00\"><B>Ｓ</B></P>", 2},
      {"M", "<P ALIGN=\"center\"><font color=\"#FF9900\"><B>Ｍ</B></P>", 1},
      {"D", "<P ALIGN=\"center\"><font color=\"#9966CC\"><B>Ｄ</B></P>", 0},
      {"", "", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    const TBachu r = Runner("先行", "短縮", c.type, 0, 0);
    EXPECT_EQ(TypeText(r), Sjis(c.text));
    EXPECT_EQ(TypePicture(r), c.picture);
  }
}

TEST(RaceGridCells, TotalIsRedFromEleven) {
  struct Case {
    double win, ret;
    const char* text;
  };
  const Case cases[] = {
      {5.5, 5.5, "<font color=\"#FF0000\"><B>11.0</B></font>"},
      {3.3, 7.7, "<font color=\"#FF0000\"><B>11.0</B></font>"},
      {9.9, 9.9, "<font color=\"#FF0000\"><B>19.8</B></font>"},
      {5.5, 5.4, "<font color=\"#0033CC\">10.9</font>"},
      {0.1, 0.2, "<font color=\"#0033CC\">0.3</font>"},
      {-2.0, 0, "<font color=\"#0033CC\">-2.0</font>"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(TotalText(Runner("", "", "", c.win, c.ret)), c.text);
  }
}

TEST(RaceGridCells, HorseNumberReadBackFromItsCell) {
  for (int horse : {1, 9, 10, 18}) EXPECT_EQ(HorseNumberFromCell(HorseNumberCell(horse)), horse);
  // The cell is a 22-byte prefix, the digits and a 4-byte </P>, so 27 bytes for one digit and 28
  // for two.
  EXPECT_EQ(HorseNumberCell(9).size(), 27u);
  EXPECT_EQ(HorseNumberCell(10).size(), 28u);
  EXPECT_EQ(HorseNumberFromCell(""), 0);
  // Only one or two digits read back; three digits or an empty string give 0.
  EXPECT_EQ(HorseNumberFromCell("<BR><P ALIGN=\"center\">100</P>"), 0);
}

TEST(PopularityEditor, ItemsAndEditedCells) {
  // The empty item comes first, then 1位 up to the count; a count of 0 leaves only the empty item.
  EXPECT_EQ(PopularityEditorItems(3), (std::vector<std::string>{"", Sjis("1位"), Sjis("2位"), Sjis("3位")}));
  EXPECT_EQ(PopularityEditorItems(0), (std::vector<std::string>{""}));
  // The editor writes Align and a lower-case </p>, unlike PopularityCell, so the two forms cannot
  // be compared as text.
  EXPECT_EQ(EditedPopularityCell(12), Sjis("<BR><P Align=\"center\">12位</p>"));
  EXPECT_EQ(EditedPopularityCell(1), Sjis("<BR><P Align=\"center\">1位</p>"));
  EXPECT_EQ(EditedPopularityCell(0), "") << "the empty item";
  EXPECT_NE(EditedPopularityCell(4), PopularityCell(4)) << "the editor writes its own form of the tag";
}

}  // namespace
}  // namespace orvane
