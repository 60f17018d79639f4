/*
 * Writes the day's index and bulk bet files from a session loaded with the test race day. It
 * checks their text, the per-race Continue and Notice hooks, failure handling and the file name.
 * Each test rebuilds its folder, writes the race files and loads the card before any export runs.
 * Write can reload the card after a test changes the day's lines.
 */
#include "core/output/day_files.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/cp932.hpp"
#include "core/data/line_reader.hpp"
#include "support/record_builders.hpp"
#include "support/temp_folder.hpp"
#include "support/test_race_day.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;

constexpr Date kToday{std::chrono::year(2007), std::chrono::month(5), std::chrono::day(21)};

// The test race day: race 0 is 東京 11R with marks 1, 2, 4, 6, 3, 5 (pattern 2),
// race 1 札幌 3R has no parameter file and so no marks, race 2 東京 12R has
// three runners and marks 2, 3, 1 (pattern 1).
class DayFilesTest : public ::testing::Test {
 protected:
  // Files from an earlier run of the same test are removed first. folder_ and session_ are then
  // rebuilt on the new root, as the members start out on an empty path.
  void SetUp() override {
    root_ = test::ProcessTempFolder() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(root_);
    folder_ = ProgramFolder(root_);
    session_ = RaceSession(folder_, [] { return kToday; });
    Write(test::MakeTestRaceDay());
  }
  void TearDown() override { fs::remove_all(root_); }

  // ASSERT inside a helper only leaves the helper, so a failed load is reported and the test body
  // still runs on.
  void Write(const test::TestRaceDay& day) {
    test::WriteTestRaceDay(root_, day);
    ASSERT_TRUE(session_.LoadCard().loaded);
  }

  // A missing file reads as "(missing)" so the mismatch shows plainly in the failure message.
  std::string Utf8File(const fs::path& path) { return ToUtf8(ReadFileBytes(path).value_or("(missing)")); }

  fs::path root_;
  ProgramFolder folder_{{}};
  RaceSession session_{folder_, [] { return kToday; }};
};

// A heading line, then one line per runner in race order. A runner with nothing in the last field
// ends in a bare comma, as every 札幌 3R runner and 東京 11R runner 5 do.
const char* const kIndexText =
    "展開Ｐ\r\n"
    "04,20070520,11,1,ダイ1,15.0\r\n"
    "04,20070520,11,2,ダイ2,11.0\r\n"
    "04,20070520,11,3,ダイ3,2.0\r\n"
    "04,20070520,11,4,ダイ4,10.0\r\n"
    "04,20070520,11,5,ダイ5,\r\n"
    "04,20070520,11,6,ダイ6,7.0\r\n"
    "08,20070520,03,1,サツ1,\r\n"
    "08,20070520,03,2,サツ2,\r\n"
    "08,20070520,03,3,サツ3,\r\n"
    "08,20070520,03,4,サツ4,\r\n"
    "04,20070520,12,1,ニゲ1,2.0\r\n"
    "04,20070520,12,2,ニゲ2,2.0\r\n"
    "04,20070520,12,3,ニゲ3,2.0\r\n";

TEST_F(DayFilesTest, IndexFileHasEveryRunnerOfEveryRace) {
  ASSERT_TRUE(WriteIndexFile(root_ / "ov070520.idx", session_));
  EXPECT_EQ(Utf8File(root_ / "ov070520.idx"), kIndexText);
}

TEST_F(DayFilesTest, BulkFileHasTheMarkedRacesEachAfterItsMarkLine) {
  ASSERT_TRUE(WriteBulkBetFile(root_ / "ov070520.kmi", session_));
  const auto lines = SplitRecordLines(ReadFileBytes(root_ / "ov070520.kmi").value_or(""));
  // Two marked races, each with a mark line and 9 + 10 + 40 tickets, give 60 lines each, so race
  // 2's mark line sits at index 60.
  ASSERT_EQ(lines.size(), (1u + 9 + 10 + 40) * 2);
  EXPECT_EQ(lines[0], "'rank=1,2,4,6,3,5");
  EXPECT_EQ(lines[1], "0420070520113010200");
  // Index 20 is the first ticket after race 0's mark line and its 9 + 10 tickets, which is the
  // start of its 40-ticket block.
  EXPECT_EQ(lines[20], "0420070520117010204") << "pattern 2 starts with formation B1";
  EXPECT_EQ(lines[60], "'rank=2,3,1");
  EXPECT_EQ(lines[61], "0420070520123020300");
  EXPECT_EQ(lines[80], "0420070520127020301");
  // Race 2 has only three marks, so a ticket can hold an empty position, written as 00.
  EXPECT_EQ(lines[81], "0420070520127020300") << "a ticket with an empty mark position";
  for (const auto& line : lines) EXPECT_FALSE(line.starts_with("082007052003")) << "race 1 has no marks";
}

TEST_F(DayFilesTest, EndingTheRunKeepsTheRacesDone) {
  std::vector<std::pair<int, int>> asked;
  DayRunHooks hooks;
  // Asked before each race. Returning false at done = 2 stops before race 2, yet the file keeps
  // races 0 and 1, which is kIndexText cut at the first 12R line.
  hooks.Continue = [&](int done, int total) {
    asked.emplace_back(done, total);
    return done < 2;
  };
  ASSERT_TRUE(WriteIndexFile(root_ / "ov.idx", session_, hooks));
  EXPECT_THAT(asked, ElementsAre(std::pair{0, 3}, std::pair{1, 3}, std::pair{2, 3}));
  const std::string all = kIndexText;
  EXPECT_EQ(Utf8File(root_ / "ov.idx"), all.substr(0, all.find("04,20070520,12")));
}

TEST_F(DayFilesTest, MalformedParameterFileIsNoticedForEachRaceAndTheRunCarriesOn) {
  test::TestRaceDay day = test::MakeTestRaceDay();
  // Races 0 and 2 read the same parameter file named in the notice, so each gets its own notice.
  // Race 1 has no parameter file and gives none.
  day.paramLines[0] = day.paramLines[4] = "1,1,40";  // both blocks, for races 0 and 2
  Write(day);
  std::vector<std::string> notices;
  DayRunHooks hooks;
  hooks.Notice = [&](const std::string& message) { notices.push_back(message); };
  const auto lines = BulkBetFileLines(session_, hooks);
  ASSERT_TRUE(lines);
  EXPECT_TRUE(lines->empty()) << "no race has marks without its parameters";
  EXPECT_THAT(notices,
              ElementsAre("04S1600.datが不正です。処理を中止します。", "04S1600.datが不正です。処理を中止します。"));
}

TEST_F(DayFilesTest, RaceThatCannotBeComputedLeavesTheFileAsItWas) {
  test::TestRaceDay day = test::MakeTestRaceDay();
  // An unreadable corner field in one past run makes that race fail to compute. The whole export
  // then fails with a message and the existing file stays as it was.
  day.horseLines[7] = test::HorseRecord().Run(0, test::PastRunBlock().Corners("ab", "03", "03", "03")).str();
  Write(day);
  ASSERT_TRUE(WriteFileAtomically(root_ / "ov.idx", "old"));
  const auto written = WriteIndexFile(root_ / "ov.idx", session_);
  ASSERT_FALSE(written);
  EXPECT_FALSE(written.error().empty());
  EXPECT_EQ(ReadFileBytes(root_ / "ov.idx").value_or(""), "old");
}

TEST_F(DayFilesTest, FileNameFromTheFirstRaceDate) {
  // The name is "ov", then the first race's date as yymmdd, then the given extension.
  EXPECT_EQ(DayExportFileName(session_.Card().Summary(0), ".idx"), "ov070520.idx");
  EXPECT_EQ(DayExportFileName(session_.Card().Summary(0), ".kmi"), "ov070520.kmi");
}

}  // namespace
}  // namespace orvane
