// orvane-cli bets, kmi, idx and bulk: the bet details text line for line, and
// the files exactly as the core writes them for the desktop program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <expected>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/bets/formation.hpp"
#include "core/data/line_reader.hpp"
#include "core/output/bet_file.hpp"
#include "core/output/day_files.hpp"
#include "support/cli_runner.hpp"
#include "support/temp_folder.hpp"
#include "support/test_race_day.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

using test::CliRun;
using test::ReadWholeFile;

// A fixed day handed to ComputeRace and to the session's clock below, so the core side of each
// comparison is computed with the same day on every run.
constexpr Date kToday{std::chrono::year(2007), std::chrono::month(5), std::chrono::day(21)};

// The test race day: race 0 東京 11R with marks 1, 2, 4, 6, 3, 5 (formations
// B1 + B2), race 1 without marks, race 2 東京 12R with three runners.
class ExportCommandsTest : public ::testing::Test {
 protected:
  // Each test gets its own folder named after the test. remove_all clears whatever an earlier,
  // interrupted run left there. out/ receives both the CLI's files and the core's expected file,
  // and home/ is the program folder holding the test race day.
  void SetUp() override {
    base_ = test::ProcessTempFolder() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(base_);
    fs::create_directories(base_ / "out");
    test::WriteTestRaceDay(base_ / "home");
  }
  // Removes the whole test folder, including everything written into out/.
  void TearDown() override { fs::remove_all(base_); }

  // Runs the built orvane-cli binary with home/ as its program folder. The returned CliRun carries
  // the exit code, standard output and standard error.
  CliRun Cli(const std::vector<std::string>& arguments) { return test::RunCli(ORVANE_CLI, base_ / "home", arguments); }

  // Returned as a string so it can be passed directly as a command-line argument.
  std::string Out(const char* name) const { return (base_ / "out" / name).string(); }

  // What the core writes for the desktop program, into out/expected.
  std::string CoreFile(const std::function<std::expected<void, std::string>(const fs::path&)>& write) {
    // Every call writes to the same out/expected path, so each call replaces the previous expected
    // file. A failed write is only recorded, and the read still happens, so the later comparison
    // fails instead of the test stopping.
    const fs::path path = base_ / "out" / "expected";
    EXPECT_TRUE(write(path));
    return ReadWholeFile(path);
  }

  // A failed load is recorded as a failure, but the card is still returned so the test can
  // continue.
  RaceCard LoadedCard() {
    RaceCard card;
    EXPECT_TRUE(card.Load(base_ / "home").loaded);
    return card;
  }

  fs::path base_;
};

// Marks 1, 2, 4, 6, 3, 5 give the counts below. 馬連 has 1 with the five others plus 2 with 4, 6, 3,
// 5, which is 5 + 4 = 9. 馬単 has 1 and 2 each first over five others, which is 10. 3連単 has 1 first
// with 5 × 4 orders, plus 1 second behind each of the five with four thirds, which is 20 + 20 =
// 40. Tickets follow the mark order and are printed six per line.
TEST_F(ExportCommandsTest, BetsPrintsTheBetDetailsText) {
  const CliRun run = Cli({"bets", "0"});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.out,
            "[馬連] 計9点\n"
            " 1- 2   1- 4   1- 6   1- 3   1- 5   2- 4\n"
            " 2- 6   2- 3   2- 5  \n"
            "\n"
            "[馬単] 計10点\n"
            " 1- 2   1- 4   1- 6   1- 3   1- 5   2- 1\n"
            " 2- 4   2- 6   2- 3   2- 5  \n"
            "\n"
            "[3連単] 計40点\n"
            " 1- 2- 4   1- 2- 6   1- 2- 3   1- 2- 5   1- 4- 2   1- 4- 6\n"
            " 1- 4- 3   1- 4- 5   1- 6- 2   1- 6- 4   1- 6- 3   1- 6- 5\n"
            " 1- 3- 2   1- 3- 4   1- 3- 6   1- 3- 5   1- 5- 2   1- 5- 4\n"
            " 1- 5- 6   1- 5- 3   2- 1- 4   2- 1- 6   2- 1- 3   2- 1- 5\n"
            " 4- 1- 2   4- 1- 6   4- 1- 3   4- 1- 5   6- 1- 2   6- 1- 4\n"
            " 6- 1- 3   6- 1- 5   3- 1- 2   3- 1- 4   3- 1- 6   3- 1- 5\n"
            " 5- 1- 2   5- 1- 4   5- 1- 6   5- 1- 3\n");
  // Race 1 has no marks, so a message is printed instead of a ticket list.
  EXPECT_EQ(Cli({"bets", "1"}).out, "このレースの買い目はありません\n");
}

TEST_F(ExportCommandsTest, KmiWritesTheBetFileOfTheRace) {
  ASSERT_EQ(Cli({"kmi", "0", Out("kaime.kmi")}).exitCode, 0);
  const std::string bytes = ReadWholeFile(Out("kaime.kmi"));
  // 59 tickets at 21 bytes each. The two records checked next are 19 characters plus CRLF, which
  // is 21 bytes.
  EXPECT_EQ(bytes.size(), (9u + 10 + 40) * 21);
  // substr(0, 42) shows exactly the two records being checked.
  EXPECT_TRUE(bytes.starts_with("0420070520113010200\r\n0420070520113010400\r\n")) << bytes.substr(0, 42);

  // The same path the desktop program takes: ComputeRace on the loaded card, then WriteBetFile
  // with the race line, the marks and the bet lists. The result is compared byte for byte with the
  // CLI's file.
  const RaceCard card = LoadedCard();
  const auto view = ComputeRace(card, 0, ProgramFolder(base_ / "home"), false, kTrioPattern, kToday);
  ASSERT_TRUE(view);
  EXPECT_EQ(bytes, CoreFile([&](const fs::path& path) {
              return WriteBetFile(path, card.RaceLine(0), view->Marks, view->Bets.Lists);
            }));

  // The same output path is reused, so an empty result shows the earlier file was replaced rather
  // than appended to.
  ASSERT_EQ(Cli({"kmi", "1", Out("kaime.kmi")}).exitCode, 0);
  EXPECT_EQ(ReadWholeFile(Out("kaime.kmi")), "") << "a race without marks gives an empty file";
}

TEST_F(ExportCommandsTest, IdxAndBulkWriteTheFilesOfAllRaces) {
  ASSERT_EQ(Cli({"idx", Out("ov070520.idx")}).exitCode, 0);
  ASSERT_EQ(Cli({"bulk", Out("ov070520.kmi")}).exitCode, 0);
  // The session's clock lambda returns kToday, so the core writers see the same day as the other
  // comparisons.
  RaceSession session(ProgramFolder(base_ / "home"), [] { return kToday; });
  ASSERT_TRUE(session.LoadCard().loaded);

  const std::string index = ReadWholeFile(Out("ov070520.idx"));
  // Compared as raw bytes, so the index is checked in its file encoding, not converted to UTF-8.
  EXPECT_TRUE(index.starts_with("\x93\x57\x8A\x4A\x82\x6F\r\n04,20070520,11,1,")) << "展開Ｐ in CP932";
  EXPECT_EQ(index, CoreFile([&](const fs::path& path) { return WriteIndexFile(path, session); }));

  const std::string bulk = ReadWholeFile(Out("ov070520.kmi"));
  // The bulk file starts with an apostrophe line giving race 0's mark order. The same 21-byte
  // record that opens the kmi file of race 0 follows it.
  EXPECT_TRUE(bulk.starts_with("'rank=1,2,4,6,3,5\r\n0420070520113010200\r\n"));
  EXPECT_EQ(bulk, CoreFile([&](const fs::path& path) { return WriteBulkBetFile(path, session); }));
}

// Usage errors exit with 1, while bad race numbers and files that cannot be created exit with 2.
// "x" gets the same out-of-range message as a number past the card.
TEST_F(ExportCommandsTest, FailuresGiveTheirExitCodeAndMessage) {
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    const char* err;
  };
  const Case cases[] = {
      {{"kmi", "3", Out("k.kmi")}, 2, "レース番号が範囲外です: 3"},
      {{"bets", "x"}, 2, "レース番号が範囲外です: x"},
      {{"kmi", "0"}, 1, "usage:"},
      {{"idx"}, 1, "usage:"},
      {{"idx", (base_ / "missing" / "ov.idx").string()}, 2, "ファイルを作成できません"},
      {{"bulk", (base_ / "missing" / "ov.kmi").string()}, 2, "ファイルを作成できません"},
  };
  for (const Case& c : cases) {
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments[0];
    EXPECT_THAT(run.err, HasSubstr(c.err)) << c.arguments[0];
  }
  // The refused "kmi 3" left no file behind.
  EXPECT_FALSE(fs::exists(Out("k.kmi")));
}

// Replaces only the first line of the course parameter file with "1,1,40". bets still exits 0 with
// the no-bets message, and the file's name is reported on standard error.
TEST_F(ExportCommandsTest, MalformedParameterFileIsReportedAndTheCommandCarriesOn) {
  test::TestRaceDay day = test::MakeTestRaceDay();
  day.paramLines[0] = "1,1,40";
  test::WriteTestRaceDay(base_ / "home", day);
  const CliRun run = Cli({"bets", "0"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.out, "このレースの買い目はありません\n");
  EXPECT_EQ(run.err, "04S1600.datが不正です。処理を中止します。\n");
}

}  // namespace
}  // namespace orvane
