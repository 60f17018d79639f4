/*
 * Builds the CP932 HTML fragments shown in the race grid's data cells, and the plain texts the
 * newsletter reuses. Each cell function wraps one of the shared builders, Pattern, Type, Total or
 * PointsCell, in "<BR>" and paragraph tags. The running-style colours and type looks are tables
 * built once, on first use. HorseNumberFromCell reads a horse number cell back by relying on the
 * exact frame HorseNumberCell writes.
 */
#include "core/race/grid_cells.hpp"

#include <algorithm>
#include <array>

#include "core/data/codes.hpp"
#include "core/data/cp932.hpp"
#include "core/data/entry_layout.hpp"
#include "core/data/text_helpers.hpp"
#include "core/data/text_join.hpp"
#include "core/data/width.hpp"

namespace orvane {
namespace {

// These two strings also make up the frame that HorseNumberFromCell measures, so changing either
// changes the cell lengths it accepts.
constexpr std::string_view kCentredLine = "<BR><P ALIGN=\"center\">";
constexpr std::string_view kParagraphEnd = "</P>";

const std::string& Rank() {
  static const std::string text = ToCp932("位");
  return text;
}

struct StyleColour {
  std::string style;  // CP932
  const char* fontTag;
};

// A running style is matched by its exact CP932 text against these four entries.
const std::array<StyleColour, 4>& StyleColours() {
  static const std::array<StyleColour, 4> table{{
      {ToCp932("逃げ"), "<font color=\"#FF3333\">"},
      {ToCp932("先行"), "<font color=\"#0066FF\">"},
      {ToCp932("差し"), "<font color=\"#FF6600\">"},
      {ToCp932("追込"), "<font color=\"#339900\">"},
  }};
  return table;
}

struct TypeLook {
  std::string_view type;
  const char* opening;
  std::string fullWidth;  // CP932
};

// Types are compared for equality, so "S" never matches the "SS" entry.
const std::array<TypeLook, 4>& TypeLooks() {
  static const std::array<TypeLook, 4> table{{
      {"SS", "<P ALIGN=\"center\"><font color=\"#009900\"><B>", ToCp932("ＳＳ")},
      {"S", "<P ALIGN=\"center\"><font color=\"#00CC00\"><B>", ToCp932("Ｓ")},
      {"M", "<P ALIGN=\"center\"><font color=\"#FF9900\"><B>", ToCp932("Ｍ")},
      {"D", "<P ALIGN=\"center\"><font color=\"#9966CC\"><B>", ToCp932("Ｄ")},
  }};
  return table;
}

// `head`, then the pattern: the running style in its colour (a style outside
// the four has no colour of its own), "・" and the distance change.
std::string Pattern(std::string_view head, const TBachu& runner, std::string_view change) {
  // Without a distance change only the head is written, even when the runner has a running style.
  if (change.empty()) return JoinText({head});
  if (runner.RunningStyle.empty()) return JoinText({head, change});
  static const std::string dot = ToCp932("・");
  for (const auto& c : StyleColours()) {
    if (c.style == runner.RunningStyle) return JoinText({head, c.fontTag, c.style, "</font>", dot, change});
  }
  // A style outside the four is still written, without a font tag, and still followed by "・".
  return JoinText({head, runner.RunningStyle, dot, change});
}

std::string PointsCell(double points, bool paramsLoaded, std::string_view colour) {
  // A value of 0 counts as no points, so the cell stays empty.
  if (!paramsLoaded || points == 0) return {};
  return JoinText({"<BR><P ALIGN=\"right\"><font color=\"", colour, "\">", OneDecimal(points), "&nbsp;</font></P>"});
}

// `head`, then the type in its look; empty without a type.
std::string Type(std::string_view head, const TBachu& runner) {
  for (const auto& look : TypeLooks()) {
    // The look's opening leaves its font tag open, and only "</B></P>" follows the type.
    if (look.type == runner.TypeClass) return JoinText({head, look.opening, look.fullWidth, "</B></P>"});
  }
  return JoinText({head});
}

// `head`, then the total with one decimal: red and bold from 11.0 on, else blue; `tail` after it.
std::string Total(std::string_view head, const TBachu& runner, std::string_view tail) {
  const std::string total = OneDecimal(runner.TotalPoints);
  // The threshold is taken on the value before formatting: 11.0 is red and bold, 10.9 is blue.
  if (runner.TotalPoints >= 11.0) return JoinText({head, "<font color=\"#FF0000\"><B>", total, "</B></font>", tail});
  return JoinText({head, "<font color=\"#0033CC\">", total, "</font>", tail});
}

}  // namespace

std::string MarkText(int markPosition) {
  static const std::array<std::string, 3> marks{ToCp932("◎"), ToCp932("○"), ToCp932("△")};
  // Positions 1 and 2 give ◎ and ○. Positions 3 to 6 are clamped to 3, giving index 2, △.
  // Positions 0, 7 and 99 give empty text.
  if (markPosition < 1 || markPosition > 6) return {};
  return marks[static_cast<size_t>(std::min(markPosition, 3) - 1)];
}

std::string MarkCell(int markPosition) {
  const std::string mark = MarkText(markPosition);
  // Without a mark the cell is empty, not an empty frame.
  return mark.empty() ? mark : JoinText({kCentredLine, mark, "</P>"});
}

std::string BracketCell(std::string_view entryLine) {
  return JoinText({kCentredLine, Field(entryLine, entry_field::kBracket), "</P>"});
}

std::string HorseNumberCell(int horseNumber) {
  return JoinText({kCentredLine, std::to_string(horseNumber), kParagraphEnd});
}

std::string HorseNameCell(std::string_view entryLine, int horseNumber, const TBachu& runner) {
  static const std::string age = ToCp932("歳");
  using namespace entry_field;
  // The age field goes through LenientInt and back to text before "歳". The anchor's HREF is the
  // bare horse number.
  return JoinText({SexName(Field(entryLine, kSex)), std::to_string(LenientInt(Field(entryLine, kAge))), age,
                   "<BR><font color=\"#0000FF\"><A HREF=\"", std::to_string(horseNumber), "\">",
                   Trim(Field(entryLine, kHorseName)), "</A></font><BR>", runner.WeightText, " ",
                   Trim(Field(entryLine, kNameAfterWeight))});
}

std::string PatternCell(const TBachu& runner) { return Pattern("<BR>", runner, runner.DistanceChange); }

std::string TypeCell(const TBachu& runner, bool paramsLoaded) {
  // Without loaded parameters no type is shown, even when the runner has one.
  return paramsLoaded ? Type("<BR>", runner) : std::string();
}

std::optional<int> TypePicture(const TBachu& runner) {
  if (runner.TypeClass.empty()) return std::nullopt;
  // A runner without a type has no picture, so TypeRank is only asked for runners that have one.
  return TypeRank(runner);
}

std::string PopularityCell(int rank) { return JoinText({kCentredLine, std::to_string(rank), Rank(), "</P>"}); }

std::string WinPointsCell(const TBachu& runner, bool paramsLoaded) {
  return PointsCell(runner.WinPoints, paramsLoaded, "#663399");
}

std::string ReturnPointsCell(const TBachu& runner, bool paramsLoaded) {
  return PointsCell(runner.ReturnPoints, paramsLoaded, "#006600");
}

std::string TotalPointsCell(const TBachu& runner, bool paramsLoaded) {
  if (!paramsLoaded || runner.TotalPoints == 0) return {};
  return Total("<BR><P ALIGN=\"right\">", runner, "&nbsp;</P>");
}

std::string PatternText(const TBachu& runner) { return Pattern({}, runner, runner.DistanceChange); }

std::string FullWidthPatternText(const TBachu& runner) {
  return Pattern({}, runner, ToFullWidth(runner.DistanceChange));
}

std::string TypeText(const TBachu& runner) { return Type({}, runner); }

std::string TotalText(const TBachu& runner) { return Total({}, runner, {}); }

int HorseNumberFromCell(std::string_view cell) {
  // The frame is 22 + 4 = 26 bytes. "<BR><P ALIGN=\"center\">12</P>" is 28 bytes, and substr(22,
  // 2) gives "12". Cells of any other length, such as an empty cell, give 0.
  const size_t frame = kCentredLine.size() + kParagraphEnd.size();
  if (cell.size() != frame + 1 && cell.size() != frame + 2) return 0;
  return LenientInt(cell.substr(kCentredLine.size(), cell.size() - frame));
}

std::vector<std::string> PopularityEditorItems(int runnerCount) {
  // The empty first item puts item n at rank n, so choosing the first item gives rank 0.
  std::vector<std::string> items{""};
  for (int rank = 1; rank <= runnerCount; ++rank) items.push_back(std::to_string(rank) + Rank());
  return items;
}

std::string EditedPopularityCell(int rank) {
  if (rank <= 0) return {};
  // "Align" and "</p>" differ in case from PopularityCell's text, so an edited cell does not equal
  // a cell written from the ranks.
  return "<BR><P Align=\"center\">" + std::to_string(rank) + Rank() + "</p>";
}

}  // namespace orvane
