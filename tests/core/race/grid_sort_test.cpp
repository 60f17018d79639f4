/*
 * Tests the header-click rules and the row order of the race grid. SortTypeForHeaderClick maps a
 * clicked column and the current sort to a new sort, SortRuleOf gives the column that carries the
 * sort mark, and HeaderHint gives the hint text. SortRaceGrid takes rows in their screen order,
 * built directly or through MakeSortRow from a runner. It returns horse numbers in the new order,
 * with equal rows kept in screen order.
 */
#include "core/race/grid_sort.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "core/data/cp932.hpp"

namespace orvane {
namespace {

TEST(HeaderClick, ChoosesTheSortAndASecondClickGoesBack) {
  using enum SortType;
  struct Case {
    int column;
    SortType current;
    std::optional<SortType> chosen;
  };
  // Clicking the column of the current sort returns to horse number. The name column sorts by
  // weight, and columns without a sort give nothing.
  const Case cases[] = {
      {kPopularityColumn, HorseNumber, Popularity},
      {kPopularityColumn, Popularity, HorseNumber},
      {kPopularityColumn, Total, Popularity},
      {kMarkColumn, HorseNumber, Mark},
      {kMarkColumn, Mark, HorseNumber},
      {kHorseNumberColumn, HorseNumber, HorseNumber},
      {kHorseNumberColumn, Type, HorseNumber},
      {kHorseNameColumn, HorseNumber, Weight},
      {kHorseNameColumn, Weight, HorseNumber},
      {kTypeColumn, Mark, Type},
      {kTypeColumn, Type, HorseNumber},
      {kWinPointsColumn, HorseNumber, Win},
      {kReturnPointsColumn, Win, Return},
      {kTotalPointsColumn, Return, Total},
      {kTotalPointsColumn, Total, HorseNumber},
      {kBracketColumn, Total, std::nullopt},
      {kPatternColumn, Total, std::nullopt},
      {kPastRun1Column, Total, std::nullopt},
      {kPastRun2Column, HorseNumber, std::nullopt},
      {kPastRun3Column, Mark, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "column " << c.column << " current " << static_cast<int>(c.current));
    EXPECT_EQ(SortTypeForHeaderClick(c.column, c.current), c.chosen);
    // The sort mark goes on the clicked column, or on 馬 after a second click.
    if (c.chosen) {
      // A click that returns to horse number moves the mark to the 馬 column.
      EXPECT_EQ(SortRuleOf(*c.chosen).gridColumn, *c.chosen == HorseNumber ? kHorseNumberColumn : c.column);
    }
  }
}

TEST(HeaderClick, HintsOnTheSortableHeaders) {
  EXPECT_EQ(HeaderHint(kMarkColumn), ToCp932("印でソート"));
  EXPECT_EQ(HeaderHint(kTypeColumn), ToCp932("タイプでソート"));
  EXPECT_EQ(HeaderHint(kTotalPointsColumn), ToCp932("合計ポイントでソート"));
  // Columns without a sort have an empty hint.
  for (int column : {kBracketColumn, kPatternColumn, kPastRun1Column, kPastRun2Column, kPastRun3Column}) {
    EXPECT_EQ(HeaderHint(column), "") << column;
  }
}

std::vector<SortRow> Rows(std::initializer_list<SortRow> rows) { return rows; }

TEST(SortRaceGrid, PopularityTwiceThenHorseNumber) {
  // Ranks as the odds give them; rank 0 (not set) would come first.
  std::vector<SortRow> screen;
  const int ranks[] = {3, 1, 3, 2, 5};
  // Horse k gets ranks[k - 1], so the rows start in horse-number order.
  for (int horse = 1; horse <= 5; ++horse) screen.push_back({.HorseNumber = horse, .Popularity = ranks[horse - 1]});

  const std::vector<int> byPopularity = SortRaceGrid(screen, SortType::Popularity);
  // Ranks 1 and 2 put horses 2 and 4 first. Horses 1 and 3 tie on rank 3 and keep their screen
  // order, and horse 5 comes last.
  EXPECT_EQ(byPopularity, (std::vector<int>{2, 4, 1, 3, 5}));

  std::vector<SortRow> reordered;
  // The second sort starts from the popularity order, as shown on screen, and must still restore 1
  // to 5.
  for (int horse : byPopularity) reordered.push_back(screen[static_cast<size_t>(horse - 1)]);
  const auto second = SortTypeForHeaderClick(kPopularityColumn, SortType::Popularity);
  ASSERT_EQ(second, SortType::HorseNumber);
  EXPECT_EQ(SortRaceGrid(reordered, *second), (std::vector<int>{1, 2, 3, 4, 5}));
}

TEST(SortRaceGrid, TypeOrderSsFirstThenWithoutType) {
  TBachu ss, s, m, d, styled, bare;
  ss.TypeClass = "SS";
  s.TypeClass = "S";
  m.TypeClass = "M";
  d.TypeClass = "D";
  styled.RunningStyle = ToCp932("追込");
  const TBachu* runners[] = {&bare, &d, &styled, &ss, &m, &s, &bare, &ss};
  std::vector<SortRow> screen;
  // Mark position 99 is passed for every row, so the mark plays no part here.
  for (int k = 0; k < 8; ++k) screen.push_back(MakeSortRow(k + 1, *runners[k], 99));
  // The SS horses 4 and 8 come first, then S, M and D. Horse 3, with a style but no type, follows,
  // and the bare horses 1 and 7 come last, each tie in screen order.
  EXPECT_EQ(SortRaceGrid(screen, SortType::Type), (std::vector<int>{4, 8, 6, 5, 2, 3, 1, 7}));
}

TEST(SortRaceGrid, TiesKeepTheOrderOnScreen) {
  // On screen in total order; sorting by mark keeps the unmarked rows in it.
  const auto screen = Rows({{.HorseNumber = 5, .MarkPosition = 99},
                            {.HorseNumber = 2, .MarkPosition = 2},
                            {.HorseNumber = 7, .MarkPosition = 99},
                            {.HorseNumber = 1, .MarkPosition = 1},
                            {.HorseNumber = 3, .MarkPosition = 99}});
  // Positions 1 and 2 lead, and the three rows at 99 follow as 5, 7, 3, their screen order.
  EXPECT_EQ(SortRaceGrid(screen, SortType::Mark), (std::vector<int>{1, 2, 5, 7, 3}));
}

TEST(SortRaceGrid, DescendingColumnsCompareNumbersAsShown) {
  auto runner = [](std::string weight, double win, double ret) {
    TBachu r;
    r.WeightText = std::move(weight);
    r.WinPoints = win;
    r.ReturnPoints = ret;
    r.TotalPoints = win + ret;
    return r;
  };
  const TBachu runners[] = {runner("54.0", 4.96, 5.0), runner("57.0", 5.0, 5.04), runner("9.0", 4.0, 7.0),
                            runner("", 0, 0)};
  std::vector<SortRow> screen;
  // Four runners become horses 1 to 4; the last has no weight and no points.
  for (int k = 0; k < 4; ++k) screen.push_back(MakeSortRow(k + 1, runners[k], 99));

  // 54.0 < 57.0 as numbers; 9.0 is last but before the runner without weight.
  EXPECT_EQ(SortRaceGrid(screen, SortType::Weight), (std::vector<int>{2, 1, 3, 4}));
  // 4.96 and 5.0 both show 5.0: a tie that keeps its order.
  EXPECT_EQ(SortRaceGrid(screen, SortType::Win), (std::vector<int>{1, 2, 3, 4}));
  // Return 7.0 comes first, then 5.0 and 5.04, which both show as 5.0 and keep screen order, then
  // 0.
  EXPECT_EQ(SortRaceGrid(screen, SortType::Return), (std::vector<int>{3, 1, 2, 4}));
  // Totals 9.96, 10.04, 11.0 show 10.0, 10.0, 11.0.
  EXPECT_EQ(SortRaceGrid(screen, SortType::Total), (std::vector<int>{3, 1, 2, 4}));
}

}  // namespace
}  // namespace orvane
