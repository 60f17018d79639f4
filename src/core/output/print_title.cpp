/*
 * Builds the CP932 text the print command puts above the race grid, and the number of grid columns
 * it prints. PrintTitleText joins the two race titles and the front-runner label with CR LF. Only
 * when the first mark is set does it add BetSummary, which lays the bet panel's labels out as
 * 32-byte columns, two to a line. The right-hand column of the formation lines appears only when
 * ShowsSecondFormation holds. The label words are built once, on first use, and shared.
 */
#include "core/output/print_title.hpp"

#include <optional>

#include "core/data/cp932.hpp"
#include "core/data/text_helpers.hpp"
#include "core/output/second_formation.hpp"

namespace orvane {
namespace {

// Each cell is padded on the right to 32 bytes. Because the widths are counted in bytes of CP932
// text, the right column starts at the same byte on every line.
constexpr size_t kCellBytes = 32;
constexpr size_t kAxisBytes = 2;

struct Words {
  std::string quinella = ToCp932("馬連(流し) 買い目数"), exacta = ToCp932("馬単(流し) 買い目数");
  std::string formation = ToCp932("(ﾌｫｰﾒｰｼｮﾝ) 買い目数"), trifecta = ToCp932("3連単(ﾌｫｰﾒｰｼｮﾝ) 買い目数");
  std::string axis = ToCp932("軸⇒");
  std::string first = ToCp932("1着⇒"), second = ToCp932("2着⇒"), third = ToCp932("3着⇒");
};

const Words& W() {
  static const Words words;
  return words;
}

std::string Cell(const std::string& text) { return PadRight(text, kCellBytes); }

// Two cells side by side; without a right cell the left one stands alone.
std::string Line(const std::string& left, const std::optional<std::string>& right = std::nullopt) {
  return Cell(left) + (right ? Cell(*right) : std::string());
}

std::string BetSummary(const RaceView& view) {
  const auto& L = view.Bets.Panel.LabelText;
  // Pads the axis horse's label on the left to 2 bytes, so a one-byte label lines up with a
  // two-byte one.
  const auto axis = [&](size_t horse, size_t others) { return PadLeft(L[horse], kAxisBytes) + W().axis + L[others]; };
  const bool fourthCard = ShowsSecondFormation(view);
  // Without the fourth card, each formation line ends after its left cell instead of padding an
  // empty right one.
  const auto right = [&](std::string text) { return fourthCard ? std::optional(std::move(text)) : std::nullopt; };

  // Labels 0-9 fill the two 流し cards and 10-13 with 18 the first formation. The second formation's
  // count is 14, and its 1着, 2着 and 3着 rows are labels 16, 15 and 17. The empty line separates the
  // 流し block from the formations.
  return Line(W().quinella + L[0], W().exacta + L[5]) + "\r\n" +  //
         Line(axis(1, 2), axis(6, 7)) + "\r\n" +                  //
         Line(axis(3, 4), axis(8, 9)) + "\r\n\r\n" +              //
         Line(L[18] + W().formation + L[10], right(W().trifecta + L[14])) + "\r\n" +
         Line(W().first + L[11], right(W().first + L[16])) + "\r\n" +
         Line(W().second + L[12], right(W().second + L[15])) + "\r\n" +
         Line(W().third + L[13], right(W().third + L[17]));
}

}  // namespace

std::string PrintTitleText(const RaceView& view) {
  std::string text =
      view.Summary.TitleText + "\r\n" + view.Summary.DescriptionText + "\r\n\r\n" + view.FrontRunnerLabel + "\r\n\r\n";
  // A race whose first mark is 0 or less gets no bet summary, and its text ends with the empty
  // line after the label.
  if (view.Marks[0] > 0) text += BetSummary(view);
  return text;
}

// With Show3Sou false, the count drops the last grid column.
int PrintedColumnCount(bool show3Sou) { return show3Sou ? kRaceGridColumns : kRaceGridColumns - 1; }

}  // namespace orvane
