/*
 * Runs the day newsletter through a RaceSession and checks that it gives the same pages as
 * WriteNewsletterPages driven by hand. It checks that the race on screen and its formation pattern
 * are put back afterwards, and that an abort still writes every page. It also checks that a
 * program folder held by another run stops it before any page is written.
 */
#include "core/output/newsletter_day.hpp"

#include <gtest/gtest.h>

#include <filesystem>

#include "core/bets/formation.hpp"
#include "core/data/line_reader.hpp"
#include "support/foreign_folder_lock.hpp"
#include "support/temp_folder.hpp"
#include "support/test_race_day.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;

constexpr Date kToday{std::chrono::year(2007), std::chrono::month(5), std::chrono::day(21)};

// The test race day: 東京 11R, 札幌 3R and 東京 12R, three pages.
class NewsletterDayTest : public ::testing::Test {
 protected:
  // Two output folders let the session's pages and the hand-driven pages be compared file by file.
  void SetUp() override {
    root_ = test::FolderForThisTest();
    fs::create_directories(root_ / "day");
    fs::create_directories(root_ / "shown");
    test::WriteTestRaceDay(root_);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Returns a fresh session with the card loaded; EXPECT rather than ASSERT, as the helper returns
  // a value.
  RaceSession Loaded() const {
    RaceSession session(ProgramFolder(root_), [] { return kToday; });
    EXPECT_TRUE(session.LoadCard().loaded);
    return session;
  }

  fs::path root_;
};

TEST_F(NewsletterDayTest, ThePagesShowEveryRaceInTurnAndTheRaceOnScreenStays) {
  RaceSession session = Loaded();
  ASSERT_TRUE(session.ShowRace(2));
  // Showing race 2 and then race 1 leaves a pattern that depends on the earlier race, so its
  // restoration is checked against a non-default state.
  ASSERT_TRUE(session.ShowRace(1));  // race 1 carries race 2's formation A on
  const int pattern = session.FormationPattern();
  const auto outcome = WriteDayNewsletter(session, root_ / "day");
  ASSERT_TRUE(outcome) << outcome.error();
  EXPECT_FALSE(outcome->Aborted);
  EXPECT_EQ(session.CurrentRace(), 1);
  EXPECT_EQ(session.FormationPattern(), pattern);

  // The same pages from a session that shows each race, after the race on screen.
  RaceSession shown = Loaded();
  ASSERT_TRUE(shown.ShowRace(2));
  ASSERT_TRUE(shown.ShowRace(1));
  // The reference run starts from the same two races shown, so both runs carry the same pattern
  // into race 0.
  NewsletterRun run;
  run.OutputFolder = root_ / "shown";
  run.ProgramFolder = root_;
  for (int r = 0; r < shown.RaceCount(); ++r) run.Races.push_back(shown.Card().Summary(r));
  // Each call shows the race in the reference session and hands back a pointer to that session's
  // current view.
  run.ShowRace = [&shown](int race) -> std::expected<const RaceView*, std::string> {
    if (auto done = shown.ShowRace(race); !done) return std::unexpected(done.error());
    return &*shown.Race();
  };
  const auto expected = WriteNewsletterPages(run);
  ASSERT_TRUE(expected) << expected.error();
  ASSERT_EQ(outcome->Files.size(), expected->Files.size());
  for (size_t p = 0; p < expected->Files.size(); ++p) {
    EXPECT_EQ(outcome->Files[p].filename(), expected->Files[p].filename());
    // Page names and bytes must match exactly, page by page.
    EXPECT_EQ(ReadFileBytes(outcome->Files[p]).value(), ReadFileBytes(expected->Files[p]).value()) << p;
  }
}

TEST_F(NewsletterDayTest, AnAbortStillWritesThePagesAndRestoresTheRace) {
  RaceSession session = Loaded();
  ASSERT_TRUE(session.ShowRace(2));
  DayRunHooks hooks;
  // Continue returns false once one race is done, so the run stops after race 0 of 3, reported
  // once as 33 percent.
  hooks.Continue = [](int done, int) { return done < 1; };
  std::vector<int> gauge;
  const auto outcome =
      WriteDayNewsletter(session, root_ / "day", hooks, [&](int percent) { gauge.push_back(percent); });
  ASSERT_TRUE(outcome) << outcome.error();
  EXPECT_TRUE(outcome->Aborted);
  EXPECT_EQ(outcome->Files.size(), 3u) << "the later pages keep their menus";
  EXPECT_EQ(gauge, std::vector<int>{33});
  EXPECT_EQ(session.CurrentRace(), 2);
  EXPECT_EQ(session.FormationPattern(), kFormationA);
}

// Like every batch run over the races, the pages wait for no other run that
// holds the program folder.
TEST_F(NewsletterDayTest, NoPageIsWrittenWhileAnotherRunHoldsTheProgramFolder) {
  RaceSession session = Loaded();
  // A zero wait makes the session give up at once instead of waiting for the other lock.
  session.SetLockWait(std::chrono::milliseconds(0));
  const test::ForeignFolderLock other(root_);
  ASSERT_TRUE(other.Held());

  const auto outcome = WriteDayNewsletter(session, root_ / "day");

  ASSERT_FALSE(outcome.has_value());
  EXPECT_NE(outcome.error().find("は別の Orvane が使用中です"), std::string::npos) << outcome.error();
  // Nothing may reach the output folder when the lock is refused.
  EXPECT_TRUE(fs::is_empty(root_ / "day"));
}

}  // namespace
}  // namespace orvane
