// orvane-cli horse and map: the horse details window's texts and the
// development map of a race, as the core gives them to the windows.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/cp932.hpp"
#include "core/race/map_points.hpp"
#include "core/race/race_session.hpp"
#include "core/race/runner_details.hpp"
#include "support/cli_runner.hpp"
#include "support/record_builders.hpp"
#include "support/test_race_day.hpp"

namespace {
namespace fs = std::filesystem;

using orvane::test::CliRun;

// Converts the core's CP932 lines to UTF-8 so they can be compared with the CLI's printed lines.
std::vector<std::string> Utf8Lines(const std::vector<std::string>& cp932Lines) {
  std::vector<std::string> lines;
  for (const std::string& line : cp932Lines) lines.push_back(orvane::ToUtf8(line));
  return lines;
}

class CliHorseMapTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id in the folder name keeps concurrent test processes from sharing a program
    // folder. remove_all clears leftovers from an earlier run.
    home_ = fs::path(::testing::TempDir()) / ("cli_horse_map_" + std::to_string(::getpid()));
    fs::remove_all(home_);
    WriteDay(orvane::test::MakeTestRaceDay());
  }
  void TearDown() override { fs::remove_all(home_); }

  // Called again after SetUp to overwrite the default day with changed records.
  void WriteDay(const orvane::test::TestRaceDay& day) { orvane::test::WriteTestRaceDay(home_, day); }
  CliRun Run(const std::vector<std::string>& arguments) { return orvane::test::RunCli(ORVANE_CLI, home_, arguments); }

  // The session of the program folder with `race` on screen.
  orvane::RaceSession Showing(int race) {
    // A failed load or ShowRace is only recorded, and the session is returned anyway.
    orvane::RaceSession session{orvane::ProgramFolder(home_)};
    EXPECT_TRUE(session.LoadCard().loaded);
    EXPECT_TRUE(session.ShowRace(race));
    return session;
  }

  fs::path home_;
};

// Each label is printed as "name\tvalue", followed by five "row N\t" past-run lines. Label lines
// run from index 0 to index 38, so there are 39 label lines and 39 + 5 = 44 lines in all. Index 39
// holds row 1 and index 43 holds row 5.
TEST_F(CliHorseMapTest, HorsePrintsEveryLabelThenTheFiveRows) {
  const struct {
    const char* race;
    const char* horse;
    const char* seinen;
    const char* latestRowStart;
  } cases[] = {
      {"0", "1", "lblSeinen\t牡4   鹿毛  ", "row 5\t0\t中山07/01/01\t"},
      {"1", "2", "lblSeinen\t牡4   鹿毛  ", "row 5\t0\t中山07/04/15\t"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.race) + " " + c.horse);
    const CliRun run = Run({"horse", c.race, c.horse});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    const std::vector<std::string> lines = run.Lines();
    ASSERT_EQ(lines.size(), static_cast<size_t>(orvane::kDetailLabels) + 5);
    EXPECT_EQ(lines[0], c.seinen);
    EXPECT_EQ(lines[12], "lblKyakusitu\t逃0 先0 差0 追0");
    EXPECT_EQ(lines[13], "lbl1\t  0  0  0  0");
    EXPECT_EQ(lines[38], "lbl2400d\t  0  0  0  0");
    EXPECT_TRUE(lines[39].starts_with("row 1\t")) << lines[39];
    EXPECT_TRUE(lines[43].starts_with(c.latestRowStart)) << lines[43];

    // Line for line what the window is given.
    const orvane::RaceSession session = Showing(std::stoi(c.race));
    orvane::HorseDetails details;
    ASSERT_TRUE(orvane::FillRunnerDetails(details, session.Card(), *session.Race(), std::stoi(c.horse) - 1));
    std::vector<std::string> expected = Utf8Lines(orvane::DetailLabelLines(details));
    for (const std::string& row : Utf8Lines(orvane::PastRunRowLines(details))) expected.push_back(row);
    EXPECT_EQ(lines, expected);
  }
}

// The first prize field holds an 'x', so parsing fails. The error names the field, its byte offset
// and its width.
TEST_F(CliHorseMapTest, HorseWithAPrizeThatIsNoNumberPrintsTheLabelsFilledSoFar) {
  orvane::test::TestRaceDay day = orvane::test::MakeTestRaceDay();
  day.horseLines[1] = orvane::test::HorseRecord().Name("ダイ2").Prizes("0000000x00", "0000020000", "0000030000");
  WriteDay(day);
  const CliRun run = Run({"horse", "0", "2"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "本賞金 (570 バイト目から 10 バイト): '0000000x00' は有効な整数ではありません\n");
  const std::vector<std::string> lines = run.Lines();
  // Labels before lblHonSyokin are printed and the rest are not, so the line count equals that
  // label's enum value. No past-run rows follow the labels.
  ASSERT_EQ(lines.size(), static_cast<size_t>(orvane::DetailLabel::lblHonSyokin));
  EXPECT_EQ(lines.front(), "lblSeinen\t牡4   鹿毛  ");
  EXPECT_EQ(lines.back(), "lblSouSyokin\t5万円");
}

// Each map line holds the horse number, two point values, the bracket colour, the pattern text
// (only with --pattern), and then the number and name. Horse 5 has both point values empty.
TEST_F(CliHorseMapTest, MapWithAndWithoutThePatternDisplay) {
  const CliRun plain = Run({"map", "0"});
  EXPECT_EQ(plain.exitCode, 0);
  EXPECT_EQ(plain.err, "");
  ASSERT_EQ(plain.Lines().size(), 6u);
  EXPECT_EQ(plain.Lines()[0], "1\t9\t6\t#FFFFFF\t\t 1 ダイ1");
  EXPECT_EQ(plain.Lines()[4], "5\t\t\t#FFFF00\t\t 5 ダイ5") << "both points 0: no point";

  const CliRun pattern = Run({"map", "--pattern", "0"});
  EXPECT_EQ(pattern.exitCode, 0);
  ASSERT_EQ(pattern.Lines().size(), 6u);
  EXPECT_EQ(pattern.Lines()[0], "1\t9\t6\t#FFFFFF\t①逃げ・同\t 1 ダイ1");
  EXPECT_EQ(pattern.Lines()[1], "2\t5\t6\t#000000\t②先行・短\t 2 ダイ2");
  EXPECT_EQ(pattern.Lines()[4], "5\t\t\t#FFFF00\t\t 5 ダイ5");

  const orvane::RaceSession session = Showing(0);
  // Each output is compared line for line with MapPoints for the shown race, without and with the
  // pattern text.
  EXPECT_EQ(plain.Lines(), Utf8Lines(orvane::MapLines(orvane::MapPoints(*session.Race(), false))));
  EXPECT_EQ(pattern.Lines(), Utf8Lines(orvane::MapLines(orvane::MapPoints(*session.Race(), true))));
}

// Every failure leaves standard output empty. Horse numbers 0 and 7 both parse and are refused as
// not running, while "x" is refused as not a number. A misspelled option is a usage error, and
// "-1" parses but is out of range.
TEST_F(CliHorseMapTest, Failures) {
  const struct {
    std::vector<std::string> arguments;
    int exitCode;
    const char* err;
  } cases[] = {
      {{"horse", "0"}, 1, "usage:"},
      {{"horse", "0", "1", "2"}, 1, "usage:"},
      {{"horse", "3", "1"}, 2, "レース番号が範囲外です: 3"},
      {{"horse", "0", "7"}, 2, "馬番 7 はこのレースに出走していません"},
      {{"horse", "0", "0"}, 2, "馬番 0 はこのレースに出走していません"},
      {{"horse", "0", "x"}, 2, "馬番が数字ではありません: x"},
      {{"map"}, 1, "usage:"},
      {{"map", "--pattern"}, 1, "usage:"},
      {{"map", "--patern", "0"}, 1, "usage:"},
      {{"map", "--pattern", "0", "1"}, 1, "usage:"},
      {{"map", "-1"}, 2, "レース番号が範囲外です: -1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.arguments));
    const CliRun run = Run(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode);
    EXPECT_THAT(run.err, ::testing::HasSubstr(c.err));
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
