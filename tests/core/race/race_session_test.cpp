/*
 * Tests RaceSession, which holds the loaded card, the race on screen and the user's choices: sort,
 * popularity mode and the formation pattern handed from race to race. Each test writes the shared
 * test race day to its own folder and loads it with a fixed date. What is on screen is compared
 * with a fresh ComputeRace of the same race, given the pattern the race before left. The cases
 * cover showing races and refusing bad indexes, header sorting, user popularity read from a file
 * or entered by hand and saved, the batch run over the day with its hooks, and loading while
 * another run holds the folder or after an interrupted import.
 */
#include "core/race/race_session.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "core/bets/formation.hpp"
#include "core/data/cp932.hpp"
#include "core/data/line_reader.hpp"
#include "core/engine/popularity.hpp"
#include "core/race/grid_cells.hpp"
#include "support/foreign_folder_lock.hpp"
#include "support/record_builders.hpp"
#include "support/temp_folder.hpp"
#include "support/test_race_day.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

// The session's clock returns this date, and Computed passes the same one, so both compute with
// the same day.
constexpr Date kToday{std::chrono::year(2007), std::chrono::month(5), std::chrono::day(21)};

// The test race day: race 0 東京 11R, six runners, marks 1, 2, 4, 6, 3, 5 and
// formations B1 + B2, odds ranks 3, 1, 5, 2, 6, 4; race 1 札幌 3R without
// parameters, odds or marks; race 2 東京 12R, three runners, marks 2, 3, 1 and
// formation A, odds ranks 3, 1, 2, every total 2.0.
class RaceSessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = test::FolderForThisTest();
    test::WriteTestRaceDay(root_);
    // The session is replaced once root_ is known; the member initializer gives it only an empty
    // program folder.
    session_ = RaceSession(ProgramFolder(root_), [] { return kToday; });
    ASSERT_TRUE(session_.LoadCard().loaded);
  }
  void TearDown() override { fs::remove_all(root_); }

  void Show(int race) {
    const auto shown = session_.ShowRace(race);
    // The error text is streamed so a failure says why the race could not be shown.
    ASSERT_TRUE(shown) << shown.error();
  }

  // The race as ComputeRace gives it after a race that left `previousPattern`.
  RaceView Computed(int race, int previousPattern, bool userOddsMode = false) {
    // Calls ComputeRace directly with the session's folder and date, so a difference from the
    // screen means the session computed the race differently.
    auto view = ComputeRace(session_.Card(), race, ProgramFolder(root_), userOddsMode, previousPattern, kToday);
    EXPECT_TRUE(view) << (view ? "" : view.error());
    return view.value_or(RaceView{});
  }

  // Dereferences without a check, so it is called only after a race has been shown.
  const RaceView& Shown() { return *session_.Race(); }

  // Path of the user odds file that entered ranks are expected to be saved to.
  fs::path UserFile() const { return root_ / "UserOdds" / "20070520.ods"; }

  fs::path root_;
  RaceSession session_{ProgramFolder({})};
};

// What a window shows of a race: every cell and colour, the marks and the bets.
void ExpectSameRace(const RaceView& actual, const RaceView& expected) {
  EXPECT_EQ(actual.Race, expected.Race);
  // ASSERT stops the loop below from indexing past the shorter row list.
  ASSERT_EQ(actual.Rows.size(), expected.Rows.size());
  for (size_t k = 0; k < actual.Rows.size(); ++k) {
    EXPECT_EQ(actual.Rows[k].Cells, expected.Rows[k].Cells) << "horse " << k + 1;
    EXPECT_EQ(actual.Rows[k].Colours, expected.Rows[k].Colours) << "horse " << k + 1;
    EXPECT_EQ(actual.Rows[k].Sort, expected.Rows[k].Sort) << "horse " << k + 1;
  }
  EXPECT_EQ(actual.Popularity, expected.Popularity);
  EXPECT_EQ(actual.Marks, expected.Marks);
  EXPECT_EQ(actual.Bets.Lists.FormationPattern, expected.Bets.Lists.FormationPattern);
  EXPECT_EQ(actual.Bets.Lists.TrifectaCodes, expected.Bets.Lists.TrifectaCodes);
  EXPECT_EQ(actual.BetDetails, expected.BetDetails);
}

TEST_F(RaceSessionTest, NothingIsOnScreenBeforeTheFirstRace) {
  // -1 means no race on screen: the card is loaded but no race has been computed.
  EXPECT_EQ(session_.CurrentRace(), -1);
  EXPECT_FALSE(session_.Race());
  EXPECT_TRUE(session_.RowOrder().empty());
  EXPECT_EQ(session_.RaceCount(), 3);
  // Before any race the pattern is kTrioPattern, which the first race shown receives as the
  // pattern before it.
  EXPECT_EQ(session_.FormationPattern(), kTrioPattern);
  EXPECT_EQ(session_.Sort(), SortType::HorseNumber);
  EXPECT_FALSE(session_.UserOddsMode());
}

TEST_F(RaceSessionTest, ShowingARaceComputesItInHorseNumberOrder) {
  Show(0);
  EXPECT_EQ(session_.CurrentRace(), 0);
  // Race 0 is computed with kTrioPattern before it, and its marks then set formations B1 + B2.
  ExpectSameRace(Shown(), Computed(0, kTrioPattern));
  EXPECT_EQ(session_.RowOrder(), (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(session_.FormationPattern(), kFormationsB1B2);

  Show(2);
  EXPECT_EQ(session_.CurrentRace(), 2);
  EXPECT_EQ(session_.RowOrder(), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(session_.FormationPattern(), kFormationA);
}

TEST_F(RaceSessionTest, ARaceThatCannotBeShownLeavesTheRaceOnScreen) {
  Show(2);
  // 3 is one past the last race and -1 is before the first; both fail with a message and change
  // nothing on screen.
  for (const int race : {3, -1}) {
    const auto shown = session_.ShowRace(race);
    ASSERT_FALSE(shown) << race;
    EXPECT_FALSE(shown.error().empty());
    EXPECT_EQ(session_.CurrentRace(), 2);
    EXPECT_EQ(Shown().Race, 2);
    EXPECT_EQ(session_.FormationPattern(), kFormationA);
  }
}

TEST_F(RaceSessionTest, ARaceWithoutMarksCarriesTheFormationPatternOn) {
  struct Step {
    int race;
    int pattern;
  };
  // Race 1 has no marks: it keeps whatever pattern the race before it left.
  const Step steps[] = {{1, kTrioPattern},    {2, kFormationA},     {1, kFormationA},
                        {0, kFormationsB1B2}, {1, kFormationsB1B2}, {2, kFormationA}};
  // Holds the pattern each step hands to the next, starting from the pattern before any race.
  int previous = kTrioPattern;
  for (const Step& step : steps) {
    SCOPED_TRACE(testing::Message() << "race " << step.race);
    Show(step.race);
    EXPECT_EQ(session_.FormationPattern(), step.pattern);
    EXPECT_EQ(Shown().Bets.Lists.FormationPattern, step.pattern);
    // Each race shown must equal a fresh computation given the previous step's pattern; race 1
    // after race 2, for example, computes with kFormationA and keeps it.
    ExpectSameRace(Shown(), Computed(step.race, previous));
    previous = step.pattern;
  }
}

TEST_F(RaceSessionTest, ARaceShownAgainAfterTheCardWasLoadedAgainShowsTheNewRecords) {
  Show(0);
  const RaceView before = Shown();
  test::TestRaceDay day = test::MakeTestRaceDay();
  // Changes horse 1's first past run, so its past-run cell must differ after the reload.
  day.horseLines[0] = test::HorseRecord().Run(0, test::PastRunBlock().Popularity("12")).str();
  test::WriteTestRaceDay(root_, day);
  ASSERT_TRUE(session_.LoadCard().loaded);

  Show(0);
  // Race 0 is computed again from the new records, with the pattern it left behind before the
  // reload, B1 + B2.
  ExpectSameRace(Shown(), Computed(0, kFormationsB1B2));
  EXPECT_NE(Shown().Rows[0].Cells[kPastRun1Column], before.Rows[0].Cells[kPastRun1Column]);
}

TEST_F(RaceSessionTest, HeaderClicksSortTheRowsAndASecondClickGoesBack) {
  Show(0);
  struct Click {
    int column;
    bool sorts;
    SortType sort;
    std::vector<int> order;
  };
  // Each click gives its return value, the sort then in force and the horse order; columns that do
  // not sort return false and change nothing.
  const Click clicks[] = {
      {kPopularityColumn, true, SortType::Popularity, {2, 4, 1, 6, 3, 5}},
      {kBracketColumn, false, SortType::Popularity, {2, 4, 1, 6, 3, 5}},  // no sort: nothing changes
      {kPastRun1Column, false, SortType::Popularity, {2, 4, 1, 6, 3, 5}},
      {kPopularityColumn, true, SortType::HorseNumber, {1, 2, 3, 4, 5, 6}},  // second click
      {kTotalPointsColumn, true, SortType::Total, {1, 2, 4, 6, 3, 5}},       // 15, 11, 10, 7, 2, 0
      {kMarkColumn, true, SortType::Mark, {1, 2, 4, 6, 3, 5}},
      {kHorseNumberColumn, true, SortType::HorseNumber, {1, 2, 3, 4, 5, 6}},
      {kHorseNumberColumn, true, SortType::HorseNumber, {1, 2, 3, 4, 5, 6}},  // stays on horse numbers
  };
  // The clicks run in order, each acting on the state the one before it left.
  for (const Click& click : clicks) {
    SCOPED_TRACE(testing::Message() << "column " << click.column);
    EXPECT_EQ(session_.ClickHeader(click.column), click.sorts);
    EXPECT_EQ(session_.Sort(), click.sort);
    EXPECT_EQ(session_.RowOrder(), click.order);
  }
}

TEST_F(RaceSessionTest, TheSortIsStableFromTheOrderOnScreenAndSurvivesARaceChange) {
  Show(0);
  // The popularity sort stays when race 2 is shown, and race 2's odds ranks 3, 1, 2 put horses 2,
  // 3, 1 in order.
  ASSERT_TRUE(session_.ClickHeader(kPopularityColumn));
  Show(2);
  EXPECT_EQ(session_.Sort(), SortType::Popularity);
  EXPECT_EQ(session_.RowOrder(), (std::vector<int>{2, 3, 1}));
  // Every total of race 2 is 2.0: sorted by total, the rows keep their order on screen.
  ASSERT_TRUE(session_.ClickHeader(kTotalPointsColumn));
  EXPECT_EQ(session_.RowOrder(), (std::vector<int>{2, 3, 1}));
}

TEST_F(RaceSessionTest, SwitchingThePopularityModeKeepsTheRowsWhereTheyAre) {
  Show(0);
  ASSERT_TRUE(session_.ClickHeader(kPopularityColumn));
  const std::vector<int> saved = {1, 2, 3, 4, 5, 6};
  // Writes user ranks 1 to 6 for race 0 before the mode is switched.
  ASSERT_TRUE(WriteUserPopularity(ProgramFolder(root_), session_.Card().Summary(0), saved));

  // The switch recomputes popularity from the user's file but keeps the rows in their order on
  // screen, the odds order 2, 4, 1, 6, 3, 5.
  session_.SetUserOddsMode(true);
  EXPECT_TRUE(session_.UserOddsMode());
  EXPECT_TRUE(Shown().UserOddsMode);
  EXPECT_EQ(Shown().Popularity.Ranks, (std::vector<int>{1, 2, 3, 4, 5, 6})) << "the user's file";
  EXPECT_EQ(session_.RowOrder(), (std::vector<int>{2, 4, 1, 6, 3, 5}));

  session_.SetUserOddsMode(false);
  EXPECT_EQ(Shown().Popularity.Ranks, (std::vector<int>{3, 1, 5, 2, 6, 4})) << "the odds again";
  // Back in odds mode, the race equals a fresh computation with kTrioPattern, the pattern before
  // race 0 in this test.
  ExpectSameRace(Shown(), Computed(0, kTrioPattern));
  EXPECT_EQ(session_.RowOrder(), (std::vector<int>{2, 4, 1, 6, 3, 5}));
}

TEST_F(RaceSessionTest, ManualRanksCountAndAreSavedOnceTheColumnIsComplete) {
  // The mode is set before the race is shown, so race 0 is first computed from a user file that
  // does not exist yet.
  session_.SetUserOddsMode(true);
  Show(0);
  EXPECT_EQ(Shown().Popularity, ClearedPopularity(6)) << "no saved entry yet";

  const std::vector<int> ranks = {6, 5, 4, 3, 2, 1};
  for (int horse = 1; horse <= 5; ++horse) {
    // Ranks 6, 5, 4, 3, 2 for horses 1 to 5 change only their cells, which show in the edited
    // style.
    ASSERT_TRUE(session_.EnterRank(horse, ranks[static_cast<size_t>(horse - 1)]));
    EXPECT_EQ(Shown().Rows[static_cast<size_t>(horse - 1)].Cells[kPopularityColumn],
              EditedPopularityCell(ranks[static_cast<size_t>(horse - 1)]));
  }
  EXPECT_FALSE(fs::exists(UserFile())) << "saved only once every cell holds a rank";
  EXPECT_FALSE(Shown().Marked);

  ASSERT_TRUE(session_.EnterRank(6, 1));
  // The saved file holds a section for the course and race number, then the six ranks, as CP932
  // text with CRLF line ends.
  EXPECT_EQ(ReadFileBytes(UserFile()).value_or(""), ToCp932("[東京11R]") + "\r\nOddsRank=6,5,4,3,2,1\r\n");
  EXPECT_EQ(Shown().Popularity.Ranks, ranks);
  for (int horse = 1; horse <= 6; ++horse) {
    EXPECT_EQ(Shown().Rows[static_cast<size_t>(horse - 1)].Sort.Popularity, ranks[static_cast<size_t>(horse - 1)]);
  }
  // The marks and bets are those the saved ranks give when read back.
  const RaceView readBack = Computed(0, kTrioPattern, true);
  EXPECT_TRUE(Shown().Marked);
  EXPECT_EQ(Shown().Marks, readBack.Marks);
  EXPECT_EQ(Shown().BetDetails, readBack.BetDetails);
  EXPECT_EQ(session_.FormationPattern(), readBack.Bets.Lists.FormationPattern);
  // The popularity sort now follows the entered ranks, so horse 6, ranked 1, comes first.
  ASSERT_TRUE(session_.ClickHeader(kPopularityColumn));
  EXPECT_EQ(session_.RowOrder(), (std::vector<int>{6, 5, 4, 3, 2, 1})) << "sorted by the ranks entered";

  // Emptied again: only the cell changes, and nothing is saved.
  fs::remove(UserFile());
  // A rank of 0 empties the cell; the ranks already counted stay and the removed file is not
  // written again.
  ASSERT_TRUE(session_.EnterRank(3, 0));
  EXPECT_EQ(Shown().Rows[2].Cells[kPopularityColumn], "");
  EXPECT_EQ(Shown().Popularity.Ranks, ranks);
  EXPECT_FALSE(fs::exists(UserFile()));
}

TEST_F(RaceSessionTest, RanksAreEnteredOnlyInTheManualMode) {
  Show(0);
  const RaceView odds = Shown();
  // In odds mode EnterRank reports success but leaves the race unchanged and writes no file.
  ASSERT_TRUE(session_.EnterRank(1, 6));
  ExpectSameRace(Shown(), odds);
  EXPECT_FALSE(fs::exists(UserFile()));
}

TEST_F(RaceSessionTest, AFailedSaveIsReportedAndTheRanksCountAllTheSame) {
  session_.SetUserOddsMode(true);
  Show(2);
  {
    // A plain file named UserOdds takes the place where the folder would be created, so the save
    // cannot write there.
    std::ofstream blocker(root_ / "UserOdds");
    blocker << "a file where the folder belongs";
  }
  ASSERT_TRUE(session_.EnterRank(1, 1));
  ASSERT_TRUE(session_.EnterRank(2, 2));
  // The third rank completes the column, so the save is tried and its error names the folder.
  const auto saved = session_.EnterRank(3, 3);
  ASSERT_FALSE(saved);
  EXPECT_THAT(saved.error(), ::testing::HasSubstr("UserOdds"));
  // The ranks count even though the save failed.
  EXPECT_EQ(Shown().Popularity.Ranks, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Shown().Rows[2].Sort.Popularity, 3);
}

TEST_F(RaceSessionTest, TheBatchRunComputesEveryRaceAsShowingItWould) {
  Show(2);
  std::vector<RaceView> visited;
  // Default hooks; the visitor receives every race in order.
  ASSERT_TRUE(session_.RunDay({}, [&](const RaceView& view) { visited.push_back(view); }));
  ASSERT_EQ(visited.size(), 3u);

  RaceSession shown(ProgramFolder(root_), [] { return kToday; });
  ASSERT_TRUE(shown.LoadCard().loaded);
  ASSERT_TRUE(shown.ShowRace(2));  // the race on screen hands its pattern to the first race
  for (int race = 0; race < 3; ++race) {
    SCOPED_TRACE(race);
    ASSERT_TRUE(shown.ShowRace(race));
    // Each batch result equals that race shown after the one before it, beginning from race 2's
    // pattern.
    ExpectSameRace(visited[static_cast<size_t>(race)], *shown.Race());
  }
  EXPECT_EQ(visited[1].Bets.Lists.FormationPattern, kFormationsB1B2) << "race 1 carries race 0's pattern";
}

TEST_F(RaceSessionTest, ABatchRunStoppedAfterTwoRacesRestoresTheRaceOnScreen) {
  // Race 1 on screen after race 2: it carries formation A, which the batch
  // run's race 0 would change to formations B1 + B2.
  Show(2);
  Show(1);
  ASSERT_TRUE(session_.ClickHeader(kPopularityColumn));
  const RaceView before = Shown();
  const std::vector<int> order = session_.RowOrder();
  ASSERT_EQ(session_.FormationPattern(), kFormationA);

  std::vector<std::pair<int, int>> asked;
  std::vector<int> visited;
  DayRunHooks hooks;
  // Continue is asked with the number of races done and the total; returning false once two are
  // done stops before race 2.
  hooks.Continue = [&](int done, int total) {
    asked.emplace_back(done, total);
    return done < 2;
  };
  ASSERT_TRUE(session_.RunDay(hooks, [&](const RaceView& view) { visited.push_back(view.Race); }));
  // It is asked three times, with 0, 1 and 2 races done; only the third answer is false.
  EXPECT_THAT(asked, ElementsAre(std::pair{0, 3}, std::pair{1, 3}, std::pair{2, 3}));
  EXPECT_THAT(visited, ElementsAre(0, 1));

  // After the run, the race on screen, its pattern, its sort and its row order are as they were
  // before it.
  EXPECT_EQ(session_.CurrentRace(), 1);
  EXPECT_EQ(session_.FormationPattern(), kFormationA);
  ExpectSameRace(Shown(), before);
  EXPECT_EQ(session_.Sort(), SortType::Popularity);
  EXPECT_EQ(session_.RowOrder(), order);
}

TEST_F(RaceSessionTest, TheRaceOnScreenIsComputedAgainAfterTheBatchRun) {
  session_.SetUserOddsMode(true);
  Show(2);
  // No user file exists yet, so the popularity is cleared.
  ASSERT_EQ(Shown().Popularity, ClearedPopularity(3));
  ASSERT_TRUE(WriteUserPopularity(ProgramFolder(root_), session_.Card().Summary(2), std::vector<int>{1, 2, 3}));
  // The race on screen is computed again after the run and picks up the file written after it was
  // first shown.
  ASSERT_TRUE(session_.RunDay({}, [](const RaceView&) {}));
  EXPECT_EQ(session_.CurrentRace(), 2);
  EXPECT_EQ(Shown().Popularity.Ranks, (std::vector<int>{1, 2, 3})) << "the file written meanwhile";
  ExpectSameRace(Shown(), Computed(2, kFormationA, true));
}

TEST_F(RaceSessionTest, ARaceThatCannotBeComputedEndsTheBatchRunWithItsMessage) {
  test::TestRaceDay day = test::MakeTestRaceDay();
  // Horse record 7, runner 2 of race 1, gets a corner that is not a number, so race 1 fails with a
  // message that starts with that horse number.
  day.horseLines[7] = test::HorseRecord().Run(0, test::PastRunBlock().Corners("ab", "03", "03", "03")).str();
  test::WriteTestRaceDay(root_, day);
  ASSERT_TRUE(session_.LoadCard().loaded);
  Show(0);
  std::vector<int> visited;
  const auto run = session_.RunDay({}, [&](const RaceView& view) { visited.push_back(view.Race); });
  ASSERT_FALSE(run);
  EXPECT_TRUE(run.error().starts_with("2番")) << run.error();
  // Race 0 is visited before race 1 fails, and race 0 stays on screen.
  EXPECT_THAT(visited, ElementsAre(0));
  EXPECT_EQ(session_.CurrentRace(), 0);
}

TEST_F(RaceSessionTest, ABatchRunWithoutARaceOnScreenLeavesNoneOnScreen) {
  std::vector<std::string> notices;
  DayRunHooks hooks;
  hooks.Notice = [&](const std::string& message) { notices.push_back(message); };
  // With no race on screen, none is shown after the run, and no notice is sent.
  ASSERT_TRUE(session_.RunDay(hooks, [](const RaceView&) {}));
  EXPECT_EQ(session_.CurrentRace(), -1);
  EXPECT_FALSE(session_.Race());
  EXPECT_TRUE(notices.empty());
}

// While another run holds the program folder, neither a load nor a batch
// run starts: each says the folder is in use and the race card stays.
TEST_F(RaceSessionTest, LoadsAndBatchRunsWaitForNoOtherRun) {
  Show(0);
  // Holds the folder as another run would; a zero wait makes the session give up at once.
  const test::ForeignFolderLock other(root_);
  ASSERT_TRUE(other.Held());
  session_.SetLockWait(std::chrono::milliseconds(0));

  const LoadResult load = session_.LoadCard();
  bool visited = false;
  const auto run = session_.RunDay({}, [&](const RaceView&) { visited = true; });

  EXPECT_FALSE(load.loaded);
  EXPECT_THAT(load.error, ::testing::HasSubstr("は別の Orvane が使用中です"));
  ASSERT_FALSE(run.has_value());
  // The batch run fails with the same message as the load.
  EXPECT_EQ(run.error(), load.error);
  EXPECT_FALSE(visited);
  // The card loaded in SetUp and race 0 on screen are kept.
  EXPECT_EQ(session_.RaceCount(), 3);
  EXPECT_EQ(session_.CurrentRace(), 0);
}

// A switch that a killed import had committed is finished before the load.
TEST_F(RaceSessionTest, ALoadFinishesTheSwitchAKilledImportCommitted) {
  // An import staging folder holding an odds file and a commit mark.
  const fs::path staging = root_ / kImportStagingFolderName;
  fs::create_directories(staging);
  std::ofstream(staging / kOddsFile, std::ios::binary) << "odds of another day\r\n";
  std::ofstream(staging / kSwitchCommitMarkName, std::ios::binary) << "commit\r\n";

  // The load moves the staged odds file into the program folder and removes the staging folder
  // before reading the card.
  const LoadResult load = session_.LoadCard();

  EXPECT_TRUE(load.loaded) << load.error;
  EXPECT_FALSE(fs::exists(staging));
  EXPECT_EQ(ReadFileBytes(root_ / kOddsFile).value(), "odds of another day\r\n");
  // The card now reads the switched odds file, which has no record for race 0.
  EXPECT_EQ(session_.Card().OddsFor(0), "");
}

}  // namespace
}  // namespace orvane
