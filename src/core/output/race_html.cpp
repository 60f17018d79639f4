/*
 * Builds the HTML lines, CP932, of one race's section of a newsletter page. RaceHtml opens an
 * outer table and writes the titles and the front-runner label in a small span. It adds the bet
 * cards only when HasBets finds bets. It then wraps the lines from RunnerTableLines in a
 * blue-framed table 600 wide and closes every table it opened. AppendBetCards places up to four
 * cards, each built by AppendCard, side by side in one table row. The label words are built once
 * and shared.
 */
#include "core/output/race_html.hpp"

#include <initializer_list>

#include "core/data/cp932.hpp"
#include "core/output/runner_table.hpp"
#include "core/output/second_formation.hpp"

namespace orvane {
namespace {

using Lines = std::vector<std::string>;

struct Words {
  std::string quinella = ToCp932("馬連(流し) "), exacta = ToCp932("馬単(流し) ");
  std::string formation = ToCp932("(フォーメーション) "), trifecta = ToCp932("3連単(フォーメーション) ");
  std::string axis = ToCp932("軸⇒");
  std::string first = ToCp932("1着⇒"), second = ToCp932("2着⇒"), third = ToCp932("3着⇒");
};

const Words& W() {
  static const Words words;
  return words;
}

// Adds fixed markup, one element per line, in the order given.
void Append(Lines& lines, std::initializer_list<const char*> texts) {
  lines.insert(lines.end(), texts.begin(), texts.end());
}

// A bet card: a blue frame around a heading row and its horse rows.
void AppendCard(Lines& lines, const std::string& heading, std::initializer_list<std::string> rows) {
  // The outer table's single cell is blue, and the inner table's cellspacing of 1 lets that blue
  // show as one-pixel lines between the rows.
  Append(lines,
         {"<TABLE WIDTH=\"100%\"  BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\">", "<TR><TD BGCOLOR=\"#0080FF\">",
          "<TABLE WIDTH=\"100%\"  BORDER=\"0\" CELLSPACING=\"1\" CELLPADDING=\"2\">"});
  // The classes c0 and c1 are the page styles declared in the page head, so the heading and the
  // rows take their look from there.
  lines.push_back("<TR><TD BGCOLOR=\"#5AB5FE\"class=\"c0\" nowrap>" + heading + "</TD></TR>");
  for (const std::string& row : rows)
    lines.push_back("<TR><TD BGCOLOR=\"#FFFFFF\" class=\"c1\" nowrap>" + row + "</TD></TR>");
  Append(lines, {"</TABLE>", "</TD></TR>", "</TABLE>"});
}

void AppendBetCards(Lines& lines, const RaceView& view) {
  const auto& L = view.Bets.Panel.LabelText;
  // Unlike the printed summary, the axis label is not padded, since HTML does not align by bytes.
  const auto axis = [&](size_t horse, size_t others) { return L[horse] + W().axis + L[others]; };

  // The widths add up to the 600 of the runner table: 130 + 5 + 130 + 5 + 163 + 5 + 162.
  Append(lines, {"<TABLE WIDTH=\"600\"  BORDER=\"0\" CELLSPACING=\"0\" CELLPADDING=\"0\">",
                 "<TR><TD WIDTH=\"130\" VALIGN=\"TOP\">"});
  AppendCard(lines, W().quinella + L[0], {axis(1, 2), axis(3, 4)});
  Append(lines, {"<TD WIDTH=\"5\"> </TD>", "<TD WIDTH=\"130\" VALIGN=\"TOP\">"});
  AppendCard(lines, W().exacta + L[5], {axis(6, 7), axis(8, 9)});
  Append(lines, {"</TD>", "<TD WIDTH=\"5\"> </TD>", "<TD WIDTH=\"163\" VALIGN=\"TOP\">"});
  AppendCard(lines, L[18] + W().formation + L[10], {W().first + L[11], W().second + L[12], W().third + L[13]});
  Append(lines, {"</TD>", "<TD WIDTH=\"5\" VALIGN=\"TOP\"> </TD>", "<TD WIDTH=\"162\" VALIGN=\"TOP\">"});
  // Without the second formation, the fourth cell is still written, empty, so the row keeps its
  // widths.
  if (ShowsSecondFormation(view)) {
    AppendCard(lines, W().trifecta + L[14], {W().first + L[16], W().second + L[15], W().third + L[17]});
  }
  Append(lines, {"</TD>", "</TR>", "</TABLE>", "</BR>"});
}

bool HasBets(const RaceView& view) {
  // An empty quinella list counts as no bets, like a first code of "000000"; only the first code
  // is looked at.
  const auto& codes = view.Bets.Lists.QuinellaCodes;
  return !codes.empty() && codes.front() != "000000";
}

}  // namespace

std::vector<std::string> RaceHtml(const RaceView& view) {
  Lines lines{"<TABLE CELLPADDING=\"0\" CELLSPACING=\"0\" BORDER=\"0\">", "<TR>", "<TD NOWRAP>"};
  lines.push_back("<SPAN CLASS=\"small\">" + view.Summary.TitleText + "<BR>" + view.Summary.DescriptionText + "<BR>" +
                  view.FrontRunnerLabel + "</SPAN><BR><BR>");
  if (HasBets(view)) AppendBetCards(lines, view);
  Append(lines, {"<TABLE CELLPADDING=\"0\" CELLSPACING=\"0\" BORDER=\"0\" WIDTH=\"600\">", "<TR>",
                 "<TD BGCOLOR=\"#0080FF\">"});
  const Lines table = RunnerTableLines(view);
  lines.insert(lines.end(), table.begin(), table.end());
  Append(lines, {"</TD>", "</TR>", "</TABLE>", "</TD>", "</TR>", "</TABLE>"});
  return lines;
}

}  // namespace orvane
