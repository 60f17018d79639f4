/*
 * Checks the CP932 HTML the newsletter is built from, byte for byte: the page head and tail, the
 * course menu, each race section with its formation cards and the runner table with its bracket
 * colours. It also covers the mapping of grid styles onto the page's style classes and how a page
 * is pieced together from opening, race sections and closing. Expected text is written in UTF-8
 * and converted with Sjis, or the output is turned back with Utf8Text, so the literals stay
 * readable.
 */
#include "core/output/newsletter_html.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>

#include "core/bets/bet_lists.hpp"
#include "core/bets/bet_panel.hpp"
#include "core/bets/formation.hpp"
#include "core/data/cp932.hpp"
#include "core/output/line_file.hpp"
#include "core/output/newsletter_grid.hpp"
#include "core/output/race_html.hpp"
#include "core/output/runner_table.hpp"

namespace orvane {
namespace {

using Lines = std::vector<std::string>;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

std::string Sjis(std::string_view utf8) { return ToCp932(utf8); }
// Joins the lines with CRLF first, so line ends are compared along with the text.
std::string Utf8Text(const Lines& lines) { return ToUtf8(CrLfText(lines)); }

// HtmlHead's exact output for this title and a white body. Classes c0 to c9 are the page styles
// that the runner table's cells refer to.
const char* const kHead =
    "<HTML>\r\n"
    "<HEAD>\r\n"
    "<TITLE>Orvane メルマガサービス</TITLE>\r\n"
    "<META HTTP-EQUIV=\"Content-Type\" CONTENT=\"text/html; charset=shift_jis\">\r\n"
    "<STYLE TYPE=\"text/css\">\r\n"
    "<!--\r\n"
    ".small{ font-size:12px;}\r\n"
    "a{ text-decoration: none;}\r\n"
    "a:hover{ text-decoration: underline;}\r\n"
    "a:active{ text-decoration: underline;}\r\n"
    "#result { width: 650px;\tpadding-left: 45px;}\r\n"
    ".c0 {background-color: #5FA2E4;color: #FFFFFF;font-size:9pt;font-family: ＭＳ Ｐゴシック;text-align: center;vertical-align: middle}\r\n"
    ".c1 {background-color: #FFFFFF;color: #000000;font-size:9pt;font-family: ＭＳ Ｐゴシック;vertical-align: middle}\r\n"
    ".c2 {background-color: #DDDDDD;color: #000000;font-size:9pt;font-family: ＭＳ Ｐゴシック;vertical-align: middle}\r\n"
    ".c3 {background-color: #000000;color: #FFFFFF;font-size:9pt;font-family: ＭＳ Ｐゴシック;vertical-align: middle}\r\n"
    ".c4 {background-color: #FF0000;color: #FFFFFF;font-size:9pt;font-family: ＭＳ Ｐゴシック;vertical-align: middle}\r\n"
    ".c5 {background-color: #0000FF;color: #FFFFFF;font-size:9pt;font-family: ＭＳ Ｐゴシック;vertical-align: middle}\r\n"
    ".c6 {background-color: #FFFF00;color: #000000;font-size:9pt;font-family: ＭＳ Ｐゴシック;vertical-align: middle}\r\n"
    ".c7 {background-color: #008000;color: #FFFFFF;font-size:9pt;font-family: ＭＳ Ｐゴシック;vertical-align: middle}\r\n"
    ".c8 {background-color: #FF9900;color: #000000;font-size:9pt;font-family: ＭＳ Ｐゴシック;vertical-align: middle}\r\n"
    ".c9 {background-color: #FF66FF;color: #000000;font-size:9pt;font-family: ＭＳ Ｐゴシック;vertical-align: middle}\r\n"
    "-->\r\n"
    "</STYLE>\r\n"
    "</HEAD>\r\n"
    "<BODY BGCOLOR=\"#FFFFFF\" TEXT=\"#000000\" LINK=\"#336699\" VLINK=\"#336699\" ALINK=\"#3399CC\">\r\n";

// The export's style of the grid heading: the fixed colour, white and centred.
const char* const kHeadingStyleLine =
    ".c0 {background-color: #F0F0F0;color: #FFFFFF;font-size:9pt;font-family: ＭＳ Ｐゴシック;text-align: center;"
    "vertical-align: middle}";

// Twelve heading cells, all in class c0, with fixed widths.
const char* const kHeadingRow =
    "<tr><td class=\"c0\" width=\"23\">印</td><td class=\"c0\" width=\"20\">枠</td><td class=\"c0\" width=\"20\">馬</td>"
    "<td class=\"c0\" width=\"110\">馬　名</td><td class=\"c0\" width=\"38\">斤量</td><td class=\"c0\" width=\"60\">騎手</td>"
    "<td class=\"c0\" width=\"80\">展開パターン</td><td class=\"c0\" width=\"44\">タイプ</td>"
    "<td class=\"c0\" width=\"40\">人気</td><td class=\"c0\" width=\"40\">勝利P</td><td class=\"c0\" width=\"40\">回収P</td>"
    "<td class=\"c0\" width=\"45\">合計P</td></tr>";

const char* const kTableStart = "<table border=\"0\" cellspacing=\"1\" cellpadding=\"2\" width=\"100%\">";

TEST(NewsletterHtml, HeadAndTailBytes) {
  EXPECT_EQ(CrLfText(HtmlHead(Sjis("Orvane メルマガサービス"), "#FFFFFF")), Sjis(kHead));
  EXPECT_EQ(CrLfText(HtmlTail()), "</BODY>\r\n</HTML>\r\n");
}

TEST(NewsletterHtml, CourseMenuLinksEachRaceToItsAnchor) {
  std::vector<RaceSummary> races(3);
  races[1].ShortTitle = Sjis("札幌1R 未勝利");
  races[2].ShortTitle = Sjis("札幌2R 500万");
  const NewsletterPage page{'b', "#660000", Sjis("札幌"), {1, 2}};
  // Row k links to anchor "#b<k>" and shows k, the race's place on this page rather than its index
  // in races.
  const char* const row =
      "<tr><td width=\"20\" height=\"20\" align=\"center\" bgcolor=\"#CCCCCC\"><div align=\"center\">"
      "<font color=\"#000000\">%d</font></div></td><td width=\"230\" height=\"20\" bgcolor=\"#EEEEEE\">"
      "<font color=\"#000000\"><a HREF=\"#b%d\">%s</a></font></td></tr>";
  const auto menuRow = [&](int k, const char* title) {
    char text[512];
    // The 512-byte buffer holds the row with its title bytes; snprintf cuts off anything longer.
    std::snprintf(text, sizeof text, row, k, k, title);
    return std::string(text);
  };
  // The menu is anchor "a0", which every top link targets, then the venue heading in the page
  // colour and the column heading row. After those come one row per race of the page, with race 0
  // left out, and the closing tag.
  EXPECT_THAT(CourseMenuLines(page, races),
              ElementsAre(Sjis("<a name=\"a0\"></a>"),
                          Sjis("<table width=\"250\" border=\"0\" cellpadding=\"2\" cellspacing=\"1\" CLASS=\"small\">"
                               "<tr><td colspan=\"2\" align=\"center\" bgcolor=\"#660000\"><b><font color=\"#FFFFFF\">"
                               "札幌</font></b></td></tr>"),
                          Sjis("<tr><td width=\"20\" height=\"20\" align=\"center\" bgcolor=\"#CCCCCC\">"
                               "<div align=\"center\"><b>Ｒ</b></div></td><td width=\"230\" height=\"20\" "
                               "align=\"center\" bgcolor=\"#CCCCCC\"><b>レース名</b></td></tr>"),
                          Sjis(menuRow(1, "札幌1R 未勝利")), Sjis(menuRow(2, "札幌2R 500万")), "</table>"));
}

// A race view made by hand: titles, marks with the bets of `pattern`, and
// runners given as (bracket, runner).
struct HandRace {
  std::string raceNumber = "11";
  MarkHorses marks{};
  int pattern = kFormationA;
  std::vector<std::pair<std::string, TBachu>> runners;

  // Panel and Lists come from the same marks and pattern through FillBetPanel and BuildBets. Each
  // runner gets the next horse number from 1 and the same mark position, 99.
  RaceView View() const {
    RaceView view;
    view.Summary.TitleText = Sjis("東京11R 3歳以上1000万下");
    view.Summary.DescriptionText = Sjis("サンプルステークス 芝1600m");
    view.Summary.RaceNumberText = raceNumber;
    view.FrontRunnerLabel = Sjis("逃げ頭数⇒1頭");
    view.Marks = marks;
    view.Bets.Panel = FillBetPanel(marks, pattern);
    view.Bets.Lists = BuildBets(marks, pattern, raceNumber);
    view.ParamsLoaded = true;
    for (const auto& [bracket, runner] : runners) {
      RaceGridRow row;
      row.HorseNumber = static_cast<int>(view.Rows.size()) + 1;
      row.Bracket = bracket;
      view.Rows.push_back(row);
      view.Runners.push_back(runner);
      view.MarkPositions.push_back(99);
    }
    return view;
  }
};

// Six marks give the point counts traced in the card tests below.
constexpr MarkHorses kMarks{12, 3, 7, 1, 15, 9};

const char* const kTitleLine =
    "<SPAN CLASS=\"small\">東京11R 3歳以上1000万下<BR>サンプルステークス 芝1600m<BR>逃げ頭数⇒1頭</SPAN><BR><BR>";

// One formation card: a heading cell and one c1 row per line, wrapped in a table with a #0080FF
// border colour.
std::string Card(const std::string& heading, const std::vector<std::string>& rows) {
  std::string text =
      "<TABLE WIDTH=\"100%\"  BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\">\r\n"
      "<TR><TD BGCOLOR=\"#0080FF\">\r\n"
      "<TABLE WIDTH=\"100%\"  BORDER=\"0\" CELLSPACING=\"1\" CELLPADDING=\"2\">\r\n"
      "<TR><TD BGCOLOR=\"#5AB5FE\"class=\"c0\" nowrap>" +
      heading + "</TD></TR>\r\n";
  for (const auto& row : rows) text += "<TR><TD BGCOLOR=\"#FFFFFF\" class=\"c1\" nowrap>" + row + "</TD></TR>\r\n";
  return text + "</TABLE>\r\n</TD></TR>\r\n</TABLE>\r\n";
}

// Without runners the runner table is the heading row alone.
std::string EmptyRunnerTable() {
  // The runner table's own lines start with a "</style>" and close its wrapper. The second
  // TD/TR/TABLE closing ends the section table that kSectionStart opens.
  return "<TABLE CELLPADDING=\"0\" CELLSPACING=\"0\" BORDER=\"0\" WIDTH=\"600\">\r\n<TR>\r\n<TD BGCOLOR=\"#0080FF\">\r\n"
         "</style>\r\n" +
         std::string(kTableStart) + "\r\n" + kHeadingRow + "\r\n</table>\r\n" +
         "</TD>\r\n</TR>\r\n</TABLE>\r\n</TD>\r\n</TR>\r\n</TABLE>\r\n";
}

// Opens the section's outer table and cell, then gives the race's title line.
const std::string kSectionStart =
    "<TABLE CELLPADDING=\"0\" CELLSPACING=\"0\" BORDER=\"0\">\r\n<TR>\r\n<TD NOWRAP>\r\n" + std::string(kTitleLine) +
    "\r\n";

TEST(RaceHtml, PatternThreeHasBothFormationCards) {
  // With marks 12, 3, 7, 1, 15, 9, 馬連 flows 5 + 4 = 9 and 馬単 flows 5 + 5 = 10. The first 3連単 takes
  // 12 or 3 first, then 5 × 4 = 40. The second takes one of 5 first, 12 second and one of 4 third,
  // which is 20. The cells are 130, 130, 163 and 162 wide.
  const std::string expected =
      kSectionStart +
      "<TABLE WIDTH=\"600\"  BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\">\r\n"
      "<TR><TD WIDTH=\"130\" VALIGN=\"TOP\">\r\n" +
      Card("馬連(流し) 9点", {"12軸⇒3・7・1・15・9", "3軸⇒7・1・15・9"}) +
      "<TD WIDTH=\"5\"> </TD>\r\n<TD WIDTH=\"130\" VALIGN=\"TOP\">\r\n" +
      Card("馬単(流し) 10点", {"12軸⇒3・7・1・15・9", "3軸⇒12・7・1・15・9"}) +
      "</TD>\r\n<TD WIDTH=\"5\"> </TD>\r\n<TD WIDTH=\"163\" VALIGN=\"TOP\">\r\n" +
      Card("3連単(フォーメーション) 40点", {"1着⇒12・3", "2着⇒12・3・7・1・15・9", "3着⇒12・3・7・1・15・9"}) +
      "</TD>\r\n<TD WIDTH=\"5\" VALIGN=\"TOP\"> </TD>\r\n<TD WIDTH=\"162\" VALIGN=\"TOP\">\r\n" +
      Card("3連単(フォーメーション) 20点", {"1着⇒3・7・1・15・9", "2着⇒12", "3着⇒3・7・1・15・9"}) +
      "</TD>\r\n</TR>\r\n</TABLE>\r\n</BR>\r\n" + EmptyRunnerTable();
  EXPECT_EQ(Utf8Text(RaceHtml(HandRace{"11", kMarks, kFormationsAB2, {}}.View())), expected);
}

TEST(RaceHtml, PatternTwoListsTheSecondFormationWithOtherHorsesFirst) {
  // With this pattern both 3連単 cards have 20 points, and the one with 12 second sits in the
  // 162-wide cell.
  const std::string text = Utf8Text(RaceHtml(HandRace{"12", kMarks, kFormationsB1B2, {}}.View()));
  EXPECT_THAT(text,
              HasSubstr(Card("3連単(フォーメーション) 20点", {"1着⇒12", "2着⇒3・7・1・15・9", "3着⇒3・7・1・15・9"})));
  EXPECT_THAT(text,
              HasSubstr("<TD WIDTH=\"162\" VALIGN=\"TOP\">\r\n" +
                        Card("3連単(フォーメーション) 20点", {"1着⇒3・7・1・15・9", "2着⇒12", "3着⇒3・7・1・15・9"}) +
                        "</TD>\r\n</TR>"));
}

TEST(RaceHtml, RaceEightOrLessIsTrioWithoutSecondFormationCard) {
  const std::string text = Utf8Text(RaceHtml(HandRace{"08", kMarks, kTrioPattern, {}}.View()));
  // The trio pattern leaves the fourth cell empty. 3連複 counts the sets of three of the six that
  // hold 12 or 3: C(6,3) − C(4,3) = 20 − 4 = 16.
  EXPECT_THAT(text, HasSubstr("<TD WIDTH=\"162\" VALIGN=\"TOP\">\r\n</TD>\r\n</TR>\r\n</TABLE>\r\n</BR>\r\n"));
  EXPECT_THAT(text, HasSubstr(Card("3連複(フォーメーション) 16点",
                                   {"1着⇒12・3", "2着⇒12・3・7・1・15・9", "3着⇒12・3・7・1・15・9"})));
  EXPECT_THAT(text, Not(HasSubstr("3連単")));
}

TEST(RaceHtml, RaceWithoutMarksHasTitlesAndRunnerTableOnly) {
  // No marks means no card table, so the titles are followed straight by the runner table.
  EXPECT_EQ(Utf8Text(RaceHtml(HandRace{"11", {}, kFormationA, {}}.View())), kSectionStart + EmptyRunnerTable());
}

// Without points the style, distance, type and point fields keep their defaults, which the table
// shows as grey empty cells.
TBachu Runner(const char* name, bool withPoints) {
  TBachu r;
  r.HorseName = Sjis(name);
  r.WeightText = "55.0";
  r.Jockey = Sjis("騎手");
  r.Popularity = 3;
  if (withPoints) {
    r.RunningStyle = Sjis("逃げ");
    r.DistanceChange = Sjis("同距離");
    r.TypeClass = "S";
    r.WinPoints = 6.0;
    r.ReturnPoints = 9.0;
    r.TotalPoints = 15.0;
  }
  return r;
}

TEST(RunnerTable, CellsTakeThePageStyleOfTheirColours) {
  const RaceView view =
      HandRace{"11", {}, kFormationA, {{"1", Runner("イチ", true)}, {"5", Runner("ゴ", false)}}}.View();
  const Lines table = RunnerTableLines(view);
  // Bracket 1 keeps white c1 and bracket 5 takes yellow c6. Horse numbers count from 1, the type
  // becomes full-width and popularity gets 位. The second runner's missing fields are grey c2 cells
  // holding &nbsp;.
  EXPECT_EQ(Utf8Text(table),
            "</style>\r\n" + std::string(kTableStart) + "\r\n" + kHeadingRow +
                "\r\n"
                "<tr><td class='c1'>&nbsp;</td><td class='c1'><P ALIGN=\"center\">1</P></td>"
                "<td class='c1'><P ALIGN=\"right\">1</P></td><td class='c1'>イチ</td>"
                "<td class='c1'><P ALIGN=\"center\">55.0</P></td><td class='c1'>騎手</td>"
                "<td class='c1'><font color=\"#FF3333\">逃げ</font>・同距離</td>"
                "<td class='c1'><P ALIGN=\"center\"><font color=\"#00CC00\"><B>Ｓ</B></P></td>"
                "<td class='c1'><P ALIGN=\"right\">3位</P></td>"
                "<td class='c1'><P ALIGN=\"right\"><font color=\"#663399\">6.0</font></P></td>"
                "<td class='c1'><P ALIGN=\"right\"><font color=\"#006600\">9.0</font></P></td>"
                "<td class='c1'><P ALIGN=\"right\"><font color=\"#FF0000\"><B>15.0</B></font></P></td></tr>\r\n"
                "<tr><td class='c1'>&nbsp;</td><td class='c6'><P ALIGN=\"center\">5</P></td>"
                "<td class='c1'><P ALIGN=\"right\">2</P></td><td class='c1'>ゴ</td>"
                "<td class='c1'><P ALIGN=\"center\">55.0</P></td><td class='c1'>騎手</td>"
                "<td class='c2'>&nbsp;</td><td class='c2'>&nbsp;</td><td class='c1'><P ALIGN=\"right\">3位</P></td>"
                "<td class='c2'>&nbsp;</td><td class='c2'>&nbsp;</td><td class='c2'>&nbsp;</td></tr>\r\n"
                "</table>\r\n");
}

TEST(RunnerTable, BracketCellsByNumber) {
  // Brackets 2 to 8 map to page style c(n+1); bracket 1, an empty bracket and 9 all give white c1.
  const std::vector<std::pair<std::string, int>> cases{{"1", 1}, {"2", 3}, {"3", 4}, {"4", 5}, {"5", 6},
                                                       {"6", 7}, {"7", 8}, {"8", 9}, {"", 1},  {"9", 1}};
  for (const auto& [bracket, pageStyle] : cases) {
    const Lines table = RunnerTableLines(HandRace{"11", {}, kFormationA, {{bracket, Runner("イチ", true)}}}.View());
    // The table is "</style>", the table start, the heading row, the one runner row and
    // "</table>", so the runner row is index 3.
    ASSERT_EQ(table.size(), 5u);
    EXPECT_THAT(table[3], HasSubstr("<td class='c" + std::to_string(pageStyle) + "'><P ALIGN=\"center\">"))
        << "bracket '" << bracket << "'";
  }
}

TEST(RunnerTable, ExportNumbersStylesInOrderOfFirstUse) {
  // The export numbers classes as it first needs them. c0 is the heading in its fixed colour, then
  // come white for the mark cell, yellow for bracket 5 and grey for the missing fields. So yellow
  // is c2 here but c6 on the page.
  const Lines exported = NewsletterGridExport({NewsletterRowCells("5", 1, Runner("ゴ", false), 99, true)});
  EXPECT_THAT(
      Lines(exported.begin(), exported.begin() + 6),
      ElementsAre("<style>", Sjis(kHeadingStyleLine),
                  Sjis(".c1 {background-color: #FFFFFF;color: #000000;font-size:9pt;font-family: ＭＳ Ｐゴシック;"
                       "vertical-align: middle}"),
                  Sjis(".c2 {background-color: #FFFF00;color: #000000;font-size:9pt;font-family: ＭＳ Ｐゴシック;"
                       "vertical-align: middle}"),
                  Sjis(".c3 {background-color: #DDDDDD;color: #000000;font-size:9pt;font-family: ＭＳ Ｐゴシック;"
                       "vertical-align: middle}"),
                  "</style>"));
}

TEST(RunnerTable, MatchingReplacesEachGridClassOnceAndKeepsUnmatchedOnes) {
  // Grid class c3 gets the white page body and c1 the black one, so the two must swap to page
  // classes c1 and c3.
  const std::string white = ".c3 " + PageStyleBodies()[1];
  const std::string black = ".c1 " + PageStyleBodies()[3];
  const Lines matched = MatchPageStyles({"<style>", ".c0 {no page style}", black, ".c2 {none either}", white,
                                         "</style>", "<td class=\"c0\">", "<td class=\"c1\"><td class=\"c3\">",
                                         "<td class=\"c2\"><td class=\"c1\">", "<td class=\"c10\">"});
  // Everything up to the style block's closing tag is dropped. Matched classes are rewritten with
  // single quotes in one pass, so c1→c3 is not turned back by c3→c1. c0 and c2 match no page body
  // and keep their double-quoted form, and c10 is not taken for c1.
  EXPECT_THAT(matched, ElementsAre("</style>", "<td class=\"c0\">", "<td class='c3'><td class='c1'>",
                                   "<td class=\"c2\"><td class='c3'>", "<td class=\"c10\">"));
}

TEST(NewsletterPage, FragmentsAreFollowedByAnEmptyLine) {
  std::vector<RaceSummary> races(1);
  races[0].ShortTitle = Sjis("東京1R");
  const NewsletterPage page{'a', "#666633", Sjis("東京"), {0}};
  Lines lines = NewsletterPageOpening(page, races);
  // On this page the race is numbered 1, so its anchor is "a1".
  AppendRaceSection(lines, 'a', 1, HandRace{"11", {}, kFormationA, {}}.View());
  AppendPageClosing(lines);

  const Lines menu = CourseMenuLines(page, races);
  Lines expected = HtmlHead(Sjis("Orvane メルマガサービス"), "#FFFFFF");
  expected.insert(expected.end(), menu.begin(), menu.end());
  // The opening is the head, the menu, an empty line and the start of the result div. Each section
  // is its anchor, the section and an empty line. The closing is the top link, the end tags and
  // one more empty line.
  const std::string text = CrLfText(expected) + "\r\n" +
                           "<DIV ID=\"result\">\r\n<HR align=\"left\" width=\"600\" size=\"1\">\r\n<BR>\r\n" +
                           "<a name=\"a1\"></a>\r\n" + Sjis(kSectionStart + EmptyRunnerTable()) + "\r\n" +
                           Sjis(
                               "<BR><HR align=\"left\" width=\"600\" size=\"1\"><TABLE WIDTH=\"600\" BORDER=\"0\" "
                               "CELLSPACING=\"0\" CELLPADDING=\"0\"><TR><TD ALIGN=\"RIGHT\"><font size=\"2\">"
                               "<a href=\"#a0\">トップメニュー</a></font></TD></TR></TABLE><BR>\r\n") +
                           "</DIV>\r\n</BODY>\r\n</HTML>\r\n\r\n";
  EXPECT_EQ(CrLfText(lines), text);
}

}  // namespace
}  // namespace orvane
