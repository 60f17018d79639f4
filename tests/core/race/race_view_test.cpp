/*
 * Tests ComputeRace and the popularity functions that rework a computed RaceView. A fixture writes
 * the shared test race day into one folder under the process temp folder and loads a RaceCard, and
 * Compute runs ComputeRace with a fixed date. The cases check runners, points, marks, bets and
 * grid cells for races with and without parameter files, and a malformed parameter file. They also
 * cover user popularity read from a file or entered cell by cell, the marks-and-bets detail
 * against the screen detail, races of more than 18 horses, and failures on bad indexes or records.
 */
#include "core/race/race_view.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/bets/bet_lists.hpp"
#include "core/bets/formation.hpp"
#include "core/data/cp932.hpp"
#include "core/race/grid_cells.hpp"
#include "support/record_builders.hpp"
#include "support/temp_folder.hpp"
#include "support/test_race_day.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;

std::string Sjis(std::string_view utf8) { return ToCp932(utf8); }

constexpr Date kToday{std::chrono::year(2007), std::chrono::month(5), std::chrono::day(21)};

class RaceViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder name is fixed, so it is cleared first in case a run before left it behind.
    root_ = test::ProcessTempFolder() / "race_view";
    fs::remove_all(root_);
    test::WriteTestRaceDay(root_);
    Reload();
  }
  void TearDown() override { fs::remove_all(root_); }

  // ASSERT returns only from Reload; a test that reloads goes on, and Compute's own expectation
  // then reports a failed computation.
  void Reload() { ASSERT_TRUE(card_.Load(root_).loaded); }

  // previousPattern defaults to 0, which is passed straight to ComputeRace.
  RaceView Compute(int race, bool userOddsMode = false, int previousPattern = 0) {
    auto view = ComputeRace(card_, race, ProgramFolder(root_), userOddsMode, previousPattern, kToday);
    EXPECT_TRUE(view.has_value()) << (view ? "" : view.error());
    // A failed computation gives an empty view, after the expectation has logged its error.
    return view.value_or(RaceView{});
  }

  // Each runner's Popularity, in horse-number order.
  static std::vector<int> Popularities(const RaceView& view) {
    std::vector<int> ranks;
    for (const TBachu& r : view.Runners) ranks.push_back(r.Popularity);
    return ranks;
  }

  fs::path root_;
  RaceCard card_;
};

TEST_F(RaceViewTest, RaceWithParametersOddsAndMarks) {
  const RaceView view = Compute(0);
  ASSERT_EQ(view.Runners.size(), 6u);
  EXPECT_EQ(view.Summary.RaceNumberText, "11");
  EXPECT_TRUE(view.ParamsLoaded);
  EXPECT_EQ(view.ParamsMessage, "");
  EXPECT_EQ(view.MissingParamsFile, "");
  EXPECT_EQ(view.FrontRunners, 2);
  EXPECT_EQ(view.FrontRunnerLabel, Sjis("逃げ頭数⇒2頭"));

  const struct {
    const char* style;
    const char* change;
    const char* type;
    double win, ret;
    int popularity;
  } expected[] = {
      {"逃げ", "同距離", "SS", 6, 9, 3}, {"先行", "短縮", "S", 6, 5, 1}, {"差し", "同距離", "", 1, 1, 5},
      {"追込", "別ﾄﾗｯｸ", "D", 4, 6, 2},  {"", "", "", 0, 0, 6},          {"逃げ", "延長", "M", 5, 2, 4},
  };
  for (size_t k = 0; k < 6; ++k) {
    SCOPED_TRACE(k + 1);
    const TBachu& r = view.Runners[k];
    EXPECT_EQ(r.HorseName, Sjis("ダイ" + std::to_string(k + 1)));
    EXPECT_EQ(r.RunningStyle, Sjis(expected[k].style));
    EXPECT_EQ(r.DistanceChange, Sjis(expected[k].change));
    EXPECT_EQ(r.TypeClass, expected[k].type);
    EXPECT_DOUBLE_EQ(r.WinPoints, expected[k].win);
    EXPECT_DOUBLE_EQ(r.ReturnPoints, expected[k].ret);
    EXPECT_EQ(r.Popularity, expected[k].popularity);
    // Every runner's weight in the test day is 55.0.
    EXPECT_EQ(r.WeightText, "55.0");
    EXPECT_EQ(view.Rows[k].Sort.Popularity, expected[k].popularity);
    EXPECT_EQ(view.Rows[k].Cells[kPopularityColumn], PopularityCell(expected[k].popularity));
    EXPECT_EQ(view.Rows[k].Cells[kPastRun1Column], r.PastText[0]);
  }

  EXPECT_TRUE(view.Marked);
  // Marks lists horse numbers in mark order, and MarkPositions gives each horse's place in it;
  // from 1, 2, 4, 6, 3, 5, horse 3 is fifth.
  EXPECT_EQ(view.Marks, (MarkHorses{1, 2, 4, 6, 3, 5}));
  EXPECT_EQ(view.MarkPositions, (std::vector<int>{1, 2, 5, 3, 6, 4}));
  EXPECT_EQ(view.Rows[0].Cells[kMarkColumn], MarkCell(1));
  // Horse 5 has the sixth mark.
  EXPECT_EQ(view.Rows[4].Cells[kMarkColumn], MarkCell(6));
  EXPECT_EQ(view.Rows[3].Sort.MarkPosition, 3);
  // Horse 1's total of 15 is its win points 6 plus its return points 9.
  EXPECT_EQ(view.Rows[0].Sort.TotalPoints, 15.0);

  // Building the bets again from the view's marks and pattern must give the same codes.
  const BetLists lists = BuildBets(view.Marks, view.Bets.Lists.FormationPattern, "11");
  EXPECT_EQ(view.Bets.Lists.QuinellaCodes, lists.QuinellaCodes);
  EXPECT_EQ(view.Bets.Lists.TrifectaCodes, lists.TrifectaCodes);
  EXPECT_TRUE(view.Bets.Lists.HasBets());
  EXPECT_FALSE(view.BetDetails.empty());

  // Cells and colours of the grid.
  EXPECT_EQ(view.Rows[1].Cells[kHorseNumberColumn], HorseNumberCell(2));
  EXPECT_EQ(view.Rows[1].Bracket, "2");
  // Horse 1, typed SS, has a type picture; horse 5, without a type, has none and shows the
  // placeholder on grey.
  EXPECT_EQ(view.Rows[0].TypePicture, 3);
  EXPECT_EQ(view.Rows[4].TypePicture, std::nullopt);
  EXPECT_EQ(view.Rows[4].Cells[kPatternColumn], "<BR>");
  EXPECT_EQ(view.Rows[4].Colours[kPatternColumn].Background, kGrey);
  EXPECT_EQ(view.Rows[0].Colours[kPatternColumn].Background, kWhite);
  EXPECT_EQ(view.Rows[1].Colours[kBracketColumn], (CellColours{kWhite, kBlack}));
  // No print font colour is set for the horse number cell.
  EXPECT_EQ(view.Rows[1].PrintColours[kHorseNumberColumn].Font, std::nullopt);
  // Horse 1 ran on Jan 1: more than three months before the race.
  EXPECT_EQ(view.Rows[0].RestBorder, (std::array<bool, 3>{true, false, false}));
  EXPECT_EQ(view.Rows[1].RestBorder, (std::array<bool, 3>{false, false, false}));
  EXPECT_EQ(view.SexAgeCoat[0], Sjis("牡4   鹿毛  "));
}

TEST_F(RaceViewTest, RaceWithoutParametersOrOdds) {
  // B1 + B2 as the pattern before: a race without marks keeps it.
  const RaceView view = Compute(1, false, kFormationsB1B2);
  ASSERT_EQ(view.Runners.size(), 4u);
  EXPECT_EQ(view.Runners[0].HorseName, Sjis("サツ1"));  // the runners after race 0's six
  EXPECT_EQ(view.Runners[0].RunningStyle, Sjis("差し"));
  EXPECT_EQ(view.Runners[0].DistanceChange, Sjis("延長"));
  EXPECT_FALSE(view.ParamsLoaded);
  EXPECT_EQ(view.ParamsMessage, "");
  // The missing file is named, but no error message is set.
  EXPECT_EQ(view.MissingParamsFile, "08D1200.dat");
  EXPECT_EQ(Popularities(view), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_FALSE(view.Marked);
  // 99 is the position of every horse without a mark.
  EXPECT_EQ(view.MarkPositions, (std::vector<int>{99, 99, 99, 99}));
  EXPECT_EQ(view.Bets.Lists.FormationPattern, kFormationsB1B2);  // kept from the race before
  EXPECT_FALSE(view.Bets.Lists.HasBets());
  const int empty[] = {kMarkColumn,      kTypeColumn,         kPopularityColumn,
                       kWinPointsColumn, kReturnPointsColumn, kTotalPointsColumn};
  for (const auto& row : view.Rows) {
    for (int c : empty) EXPECT_EQ(row.Cells[c], "") << c;
    // Without parameters the pattern cell is not the placeholder.
    EXPECT_NE(row.Cells[kPatternColumn], "<BR>");
  }
}

TEST_F(RaceViewTest, ThreeFrontRunnersUseTheSecondBlock) {
  const RaceView view = Compute(2);
  EXPECT_EQ(view.FrontRunnerLabel, Sjis("逃げ頭数⇒3頭"));
  for (const TBachu& r : view.Runners) EXPECT_EQ(r.TotalPoints, 2.0);
  // Race 2 marks horses 2, 3, 1, and the unused slots hold 0.
  EXPECT_EQ(view.Marks, (MarkHorses{2, 3, 1, 0, 0, 0}));
}

TEST_F(RaceViewTest, MalformedParameterFileIsReportedAndTheRaceShownWithoutPoints) {
  // Eight lines of "1,2" replace race 0's parameter file, which ComputeRace rejects.
  test::WriteCourseParamFile(root_ / "Data" / "04S1600.dat", std::vector<std::string>(8, "1,2"));
  const RaceView view = Compute(0);
  EXPECT_FALSE(view.ParamsLoaded);
  // The race is still computed: styles remain, but points are zero and nothing is marked.
  EXPECT_EQ(view.ParamsMessage, "04S1600.datが不正です。処理を中止します。");
  EXPECT_FALSE(view.Marked);
  EXPECT_EQ(view.Runners[0].TotalPoints, 0);
  EXPECT_EQ(view.Runners[0].RunningStyle, Sjis("逃げ"));
}

TEST_F(RaceViewTest, ManualModeReadsTheUserFile) {
  // Manual mode with no user file: every popularity is 0 and the cell takes the manual-mode
  // background.
  RaceView view = Compute(0, true);
  EXPECT_EQ(Popularities(view), (std::vector<int>(6, 0)));  // no file yet
  EXPECT_FALSE(view.Marked);
  EXPECT_EQ(view.Rows[0].Colours[kPopularityColumn].Background, (Rgb{0xFF, 0xFF, 0xEE}));

  ASSERT_TRUE(WriteUserPopularity(ProgramFolder(root_), card_.Summary(0), std::vector<int>{1, 2, 3, 4, 5, 6}));
  // Once the file holds ranks 1 to 6, marking uses them, and horse 1, ranked first, takes the
  // first mark.
  view = Compute(0, true);
  EXPECT_EQ(Popularities(view), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_TRUE(view.Marked);
  EXPECT_EQ(view.Marks[0], 1);
}

TEST_F(RaceViewTest, ApplyPopularityRedoesMarksAndBets) {
  RaceView view = Compute(0);
  ApplyPopularity(view, true, std::nullopt);  // manual mode without a saved entry keeps the odds ranks
  EXPECT_TRUE(view.UserOddsMode);
  EXPECT_EQ(Popularities(view), (std::vector<int>{3, 1, 5, 2, 6, 4}));
  EXPECT_EQ(view.Marks, (MarkHorses{1, 2, 4, 6, 3, 5}));
  EXPECT_EQ(view.Rows[0].Colours[kPopularityColumn].Background, (Rgb{0xFF, 0xFF, 0xEE}));

  // A rank of 0 for any horse leaves the race unmarked and without bets, while the other cells
  // still show their ranks.
  ApplyPopularity(view, true, PopularityRanks{{0, 1, 2, 3, 4, 5}, true});  // horse 1 without popularity
  EXPECT_FALSE(view.Marked);
  EXPECT_EQ(view.Marks, (MarkHorses{}));
  EXPECT_EQ(view.Rows[0].Cells[kMarkColumn], "");
  EXPECT_EQ(view.Rows[1].Cells[kPopularityColumn], PopularityCell(1));
  EXPECT_FALSE(view.Bets.Lists.HasBets());

  // A cleared popularity in odds mode empties the cells and sets each sort key to 0.
  ApplyPopularity(view, false, ClearedPopularity(6));
  EXPECT_EQ(view.Rows[1].Cells[kPopularityColumn], "");
  EXPECT_EQ(view.Rows[1].Sort.Popularity, 0);
}

TEST_F(RaceViewTest, EnteredPopularityCountsOnceEveryCellIsFilled) {
  RaceView view = Compute(0, true);
  for (const RaceGridRow& row : view.Rows) EXPECT_EQ(row.PopularityEntry, std::nullopt) << "no file: empty cells";
  // EnterPopularity returns true only when its entry fills the last empty cell; the first five
  // entries leave horse 6 empty.
  for (int horse = 1; horse <= 5; ++horse) EXPECT_FALSE(EnterPopularity(view, horse, 7 - horse));
  EXPECT_EQ(view.Rows[0].PopularityEntry, 6);
  EXPECT_EQ(view.Rows[0].Cells[kPopularityColumn], EditedPopularityCell(6));
  EXPECT_EQ(Popularities(view), (std::vector<int>(6, 0))) << "ranks count only once every cell holds one";
  EXPECT_FALSE(view.Marked);
  EXPECT_TRUE(EnterPopularity(view, 6, 1));
  EXPECT_EQ(Popularities(view), (std::vector<int>{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(view.Popularity.Ranks, (std::vector<int>{6, 5, 4, 3, 2, 1}));
  EXPECT_TRUE(view.Popularity.Shown);
  EXPECT_EQ(view.Rows[5].Cells[kPopularityColumn], EditedPopularityCell(1));
  EXPECT_EQ(view.Rows[5].Sort.Popularity, 1);
  EXPECT_TRUE(view.Marked);

  EXPECT_FALSE(EnterPopularity(view, 3, 0));  // emptied: ranks and marks stay until filled again
  EXPECT_EQ(view.Rows[2].PopularityEntry, std::nullopt);
  EXPECT_EQ(view.Rows[2].Cells[kPopularityColumn], "");
  EXPECT_EQ(Popularities(view), (std::vector<int>{6, 5, 4, 3, 2, 1}));
  EXPECT_TRUE(view.Marked);
  // Horse numbers outside 1 to 6 are refused.
  EXPECT_FALSE(EnterPopularity(view, 7, 1));
  EXPECT_FALSE(EnterPopularity(view, 0, 1));
}

TEST_F(RaceViewTest, ARankOfZeroReadFromTheFileFillsItsCell) {
  ASSERT_TRUE(WriteUserPopularity(ProgramFolder(root_), card_.Summary(0), std::vector<int>{0, 2, 3, 4, 5, 6}));
  RaceView view = Compute(0, true);
  // A 0 read from the file counts as an entry, unlike a 0 typed in, which empties the cell.
  EXPECT_EQ(view.Rows[0].PopularityEntry, 0);
  EXPECT_EQ(view.Rows[0].Cells[kPopularityColumn], PopularityCell(0));
  // Entering horse 2 completes the column, so the ranks become 0, 1, 3, 4, 5, 6.
  EXPECT_TRUE(EnterPopularity(view, 2, 1)) << "every cell holds a rank, 0 included";
  EXPECT_EQ(Popularities(view), (std::vector<int>{0, 1, 3, 4, 5, 6}));
}

TEST_F(RaceViewTest, PopularityReadInEitherMode) {
  // Odds mode reads the ranks from the race's odds record; manual mode reads the user file and
  // gives nullopt when there is none.
  EXPECT_EQ(ReadRacePopularity(card_, 0, ProgramFolder(root_), false), ReadPopularity(card_.OddsFor(0), 6));
  EXPECT_EQ(ReadRacePopularity(card_, 0, ProgramFolder(root_), true), std::nullopt) << "no user file yet";
  ASSERT_TRUE(WriteUserPopularity(ProgramFolder(root_), card_.Summary(0), std::vector<int>{6, 5, 4, 3, 2, 1}));
  EXPECT_EQ(ReadRacePopularity(card_, 0, ProgramFolder(root_), true), (PopularityRanks{{6, 5, 4, 3, 2, 1}, true}));
}

// The day's batch files compute every race without its grid: the same
// runners, marks and bets, and the same failures.
TEST_F(RaceViewTest, MarksAndBetsOnlyGivesWhatTheScreenGives) {
  for (int race = 0; race < card_.RaceCount(); ++race) {
    SCOPED_TRACE(race);
    const RaceView screen = Compute(race);
    // The same race at RaceDetail::MarksAndBets leaves the rows, bet details, coat texts and
    // past-run texts empty.
    const auto batch =
        ComputeRace(card_, race, ProgramFolder(root_), false, kTrioPattern, kToday, RaceDetail::MarksAndBets);
    ASSERT_TRUE(batch.has_value());
    EXPECT_TRUE(batch->Rows.empty());
    EXPECT_TRUE(batch->BetDetails.empty());
    EXPECT_TRUE(batch->SexAgeCoat.empty());
    ASSERT_EQ(batch->Runners.size(), screen.Runners.size());
    for (size_t k = 0; k < screen.Runners.size(); ++k) {
      const TBachu &a = batch->Runners[k], &b = screen.Runners[k];
      EXPECT_EQ(a.PastText, (std::array<std::string, 3>{}));
      // std::tie compares the listed fields together, so one mismatch fails the whole expectation.
      EXPECT_EQ(std::tie(a.RunningStyle, a.DistanceChange, a.TypeClass, a.WinPoints, a.ReturnPoints, a.Popularity,
                         a.WeightText, a.Jockey, a.Rating, a.PastDate),
                std::tie(b.RunningStyle, b.DistanceChange, b.TypeClass, b.WinPoints, b.ReturnPoints, b.Popularity,
                         b.WeightText, b.Jockey, b.Rating, b.PastDate));
    }
    EXPECT_EQ(batch->FrontRunners, screen.FrontRunners);
    EXPECT_EQ(batch->Marks, screen.Marks);
    EXPECT_EQ(batch->MarkPositions, screen.MarkPositions);
    EXPECT_EQ(batch->Bets.Lists.QuinellaCodes, screen.Bets.Lists.QuinellaCodes);
    EXPECT_EQ(batch->Bets.Lists.TrifectaCodes, screen.Bets.Lists.TrifectaCodes);
    EXPECT_EQ(batch->Bets.Lists.FormationPattern, screen.Bets.Lists.FormationPattern);
  }

  // A corner position that is no number fails both, unless the run has no
  // course: its text is empty and nothing reads the corners.
  const struct {
    const char* course;
    bool fails;
  } cases[] = {{"05", true}, {"  ", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.course);
    test::TestRaceDay day = test::MakeTestRaceDay();
    // Horse 3's record gets a third corner, "X3", that is not a number, first with a course and
    // then with a blank one.
    day.horseLines[2] =
        test::HorseRecord().Run(0, test::PastRunBlock().Course(c.course).Corners("03", "03", "X3", "03")).str();
    test::WriteTestRaceDay(root_, day);
    Reload();
    for (const RaceDetail detail : {RaceDetail::Screen, RaceDetail::MarksAndBets}) {
      const auto view = ComputeRace(card_, 0, ProgramFolder(root_), false, 0, kToday, detail);
      EXPECT_EQ(view.has_value(), !c.fails);
      if (!view) {
        // The message names horse number 3 and the text that is not a number.
        EXPECT_EQ(view.error(), "3番の馬柱: 'X3' は有効な整数ではありません");
      }
    }
  }
}

// Special registrations can list more horses than a race starts; horse
// numbers, odds and marks go on past 18.
TEST_F(RaceViewTest, ARaceOfMoreThan18Horses) {
  constexpr int kHorses = 20;
  test::TestRaceDay day = test::MakeTestRaceDay();
  // Race 2 now lists 20 runners.
  day.raceLines[2] = test::RaceHeader().Course("04").RaceNumber(12).Turf().Distance(1600).Runners(kHorses).str();
  day.entryLines.resize(10);  // race 2's runners follow races 0 and 1
  day.horseLines.resize(10);
  std::vector<std::string> odds;
  for (int k = 0; k < kHorses; ++k) {
    // Brackets rise by one every three horses.
    day.entryLines.push_back(test::Entry().Bracket(k / 3 + 1).str());
    day.horseLines.push_back(test::HorseRecord().Run(0, test::PastRunBlock().LastCorner("01")).str());
    // Drops the leading 1 of 10000 + 10 * (20 - k), giving four digits: k = 0 gives 0200 and k =
    // 19 gives 0010, the lowest.
    odds.push_back(std::to_string(10000 + 10 * (kHorses - k)).substr(1));  // the last horse the favourite
  }
  day.oddsLines[2] = test::OddsRecord(day.raceLines[2], odds);
  test::WriteTestRaceDay(root_, day);
  Reload();

  const RaceView view = Compute(2);
  ASSERT_EQ(view.Runners.size(), size_t{kHorses});
  EXPECT_EQ(view.Rows.size(), size_t{kHorses});
  // The lowest odds make the last horse the favourite and put the first horse at rank 20.
  EXPECT_EQ(view.Runners[kHorses - 1].Popularity, 1);
  EXPECT_EQ(view.Runners[0].Popularity, kHorses);
  EXPECT_TRUE(view.Marked);
  EXPECT_EQ(view.MarkPositions.size(), size_t{kHorses});
}

TEST_F(RaceViewTest, Failures) {
  // Race indexes outside 0 to 2 fail.
  EXPECT_FALSE(ComputeRace(card_, 3, ProgramFolder(root_), false, 0, kToday).has_value());
  EXPECT_FALSE(ComputeRace(card_, -1, ProgramFolder(root_), false, 0, kToday).has_value());

  test::TestRaceDay day = test::MakeTestRaceDay();
  // A first corner of "1X" in horse 3's record makes race 0 fail with a message naming horse 3,
  // while race 1 still computes.
  day.horseLines[2] = test::HorseRecord().Run(0, test::PastRunBlock().Corners("1X", "03", "03", "03")).str();
  test::WriteTestRaceDay(root_, day);
  Reload();
  const auto view = ComputeRace(card_, 0, ProgramFolder(root_), false, 0, kToday);
  ASSERT_FALSE(view.has_value());
  EXPECT_TRUE(view.error().starts_with("3番")) << view.error();
  EXPECT_TRUE(ComputeRace(card_, 1, ProgramFolder(root_), false, 0, kToday).has_value());
}

}  // namespace
}  // namespace orvane
