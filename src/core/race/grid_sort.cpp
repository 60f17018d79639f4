/*
 * Turns header clicks into sorts and applies them. An eight-rule table ties each SortType to a
 * column of the sort table, a direction, the grid column that shows its mark and its hint. A click
 * goes through RuleOfGridColumn to a SortType. SortRaceGrid then stable-sorts copies of the rows
 * by the rule's SortRow::Column and hands back horse numbers in the new order.
 */
#include "core/race/grid_sort.hpp"

#include <algorithm>
#include <array>

#include "core/data/cp932.hpp"
#include "core/data/text_helpers.hpp"
#include "core/race/grid_headers.hpp"

namespace orvane {
namespace {

// Index 1, the horse-number rule, is the fallback of SortRuleOf. The weight rule sits on the
// horse-name column because no grid column shows the weight alone.
const std::array<SortRule, 8>& SortRules() {
  static const std::array<SortRule, 8> rules{{
      {SortType::Mark, 1, false, kMarkColumn, ToCp932("印でソート")},
      {SortType::HorseNumber, 0, false, kHorseNumberColumn, ToCp932("馬番でソート")},
      {SortType::Weight, 2, true, kHorseNameColumn, ToCp932("斤量でソート")},
      {SortType::Type, 3, true, kTypeColumn, ToCp932("タイプでソート")},
      {SortType::Popularity, 4, false, kPopularityColumn, ToCp932("人気でソート")},
      {SortType::Total, 5, true, kTotalPointsColumn, ToCp932("合計ポイントでソート")},
      {SortType::Win, 6, true, kWinPointsColumn, ToCp932("勝利ポイントでソート")},
      {SortType::Return, 7, true, kReturnPointsColumn, ToCp932("回収ポイントでソート")},
  }};
  return rules;
}

// Finds the first rule whose grid column matches. Bracket, pattern and the three past-run columns
// have no rule and give nullptr.
const SortRule* RuleOfGridColumn(int column) {
  for (const auto& rule : SortRules()) {
    if (rule.gridColumn == column) return &rule;
  }
  return nullptr;
}

}  // namespace

// The indices follow the sortColumn values in the rule table. Any other index sorts as 0.
double SortRow::Column(int column) const {
  switch (column) {
    case 0:
      return HorseNumber;
    case 1:
      return MarkPosition;
    case 2:
      return Weight;
    case 3:
      return TypeRank;
    case 4:
      return Popularity;
    case 5:
      return TotalPoints;
    case 6:
      return WinPoints;
    case 7:
      return ReturnPoints;
    default:
      return 0;
  }
}

// Because the weight is read leniently from WeightText, a text that is not a number sorts as
// whatever LenientReal makes of it.
SortRow MakeSortRow(int horseNumber, const TBachu& runner, int markPosition) {
  // Points are compared as shown, with one decimal.
  return {horseNumber,
          markPosition,
          LenientReal(runner.WeightText),
          TypeRank(runner),
          runner.Popularity,
          OneDecimalValue(runner.TotalPoints),
          OneDecimalValue(runner.WinPoints),
          OneDecimalValue(runner.ReturnPoints)};
}

const SortRule& SortRuleOf(SortType type) {
  for (const auto& rule : SortRules()) {
    if (rule.type == type) return rule;
  }
  // Only a SortType value outside the table reaches this line, and it sorts by horse number.
  return SortRules()[1];
}

std::string HeaderHint(int column) {
  const SortRule* rule = RuleOfGridColumn(column);
  return rule ? rule->hint : std::string();
}

std::optional<SortType> SortTypeForHeaderClick(int column, SortType current) {
  const SortRule* rule = RuleOfGridColumn(column);
  if (!rule) return std::nullopt;
  // A second click on the current column goes back to horse-number order: with Total current, a
  // click on 合計P gives HorseNumber. Clicking 馬 while in horse-number order keeps that order.
  if (rule->type == current && rule->type != SortType::HorseNumber) return SortType::HorseNumber;
  return rule->type;
}

std::vector<int> SortRaceGrid(std::span<const SortRow> rows, SortType type) {
  const SortRule& rule = SortRuleOf(type);
  std::vector<SortRow> sorted(rows.begin(), rows.end());
  // Equal keys keep their screen order in either direction, since the descending case swaps the
  // operands instead of reversing the result. Ascending marks put unmarked rows (99) last, and
  // ascending popularity puts rank 0 first.
  std::ranges::stable_sort(sorted, [&](const SortRow& a, const SortRow& b) {
    const double x = a.Column(rule.sortColumn);
    const double y = b.Column(rule.sortColumn);
    return rule.descending ? y < x : x < y;
  });
  std::vector<int> order;
  order.reserve(sorted.size());
  // The result holds horse numbers, not row indices.
  for (const auto& row : sorted) order.push_back(row.HorseNumber);
  return order;
}

}  // namespace orvane
