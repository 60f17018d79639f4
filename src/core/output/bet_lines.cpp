/*
 * Turns a race's marks and bet lists into the lines of the bulk bet file. The output is an
 * optional quoted mark line, then one line per bet code, each made of the race key, a type digit
 * and the code.
 */
#include "core/output/bet_lines.hpp"

#include "core/bets/formation.hpp"
#include "core/data/race_header_layout.hpp"
#include "core/output/race_key.hpp"

namespace orvane {
namespace {

void AppendCodes(std::vector<std::string>& lines, const std::string& key, char type,
                 const std::vector<std::string>& codes) {
  for (const auto& code : codes) lines.push_back(key + type + code);
}

}  // namespace

std::string MarkListText(const MarkHorses& marks) {
  std::string text = "rank=";
  // Stops at the first empty mark, so marks {3, 7, 0, 5, 0, 0} give "rank=3,7" and any mark after
  // a gap is left out.
  for (size_t i = 0; i < marks.size() && marks[i] != 0; ++i) {
    if (i > 0) text += ',';
    text += std::to_string(marks[i]);
  }
  return text;
}

void AppendBetLines(std::vector<std::string>& lines, std::string_view raceHeaderLine, const MarkHorses& marks,
                    const BetLists& bets, bool withMarkLine) {
  // A race without a ◎ horse writes nothing, neither the mark line nor any bet line.
  if (marks[0] == 0) return;
  if (withMarkLine) lines.push_back("'" + MarkListText(marks));
  const std::string key = RaceKey(raceHeaderLine);
  AppendCodes(lines, key, '3', bets.QuinellaCodes);
  AppendCodes(lines, key, '5', bets.ExactaCodes);
  // The race number picks the third block: trifecta codes with type 7, or else trio codes with
  // type 6.
  if (IsTrifectaRace(Field(raceHeaderLine, race_header_field::kRaceNumber))) {
    AppendCodes(lines, key, '7', bets.TrifectaCodes);
  } else {
    AppendCodes(lines, key, '6', bets.TrioCodes);
  }
}

}  // namespace orvane
