// orvane-cli show, grid and params: the race as the grid shows it, every cell
// of the grid, and a course parameter file in plain text.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/cp932.hpp"
#include "core/race/race_session.hpp"
#include "support/cli_runner.hpp"
#include "support/record_builders.hpp"
#include "support/temp_folder.hpp"
#include "support/test_race_day.hpp"

namespace {
namespace fs = std::filesystem;

using orvane::test::CliRun;

class CliShowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fixed folder name under the process temp folder; remove_all clears leftovers from an
    // earlier run.
    home_ = orvane::test::ProcessTempFolder() / "cli_show";
    fs::remove_all(home_);
    orvane::test::WriteTestRaceDay(home_);
  }
  void TearDown() override { fs::remove_all(home_); }

  CliRun Run(const std::vector<std::string>& arguments) { return orvane::test::RunCli(ORVANE_CLI, home_, arguments); }

  fs::path home_;
};

// Three header lines come first, then one line per runner. The last three fields are two points
// and their sum, for example 6.0 + 9.0 = 15.0 and 6.0 + 5.0 = 11.0.
TEST_F(CliShowTest, RaceWithMarksAndPoints) {
  const CliRun run = Run({"show", "0"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.Lines().size(), 3u + 6u);
  EXPECT_TRUE(run.Lines()[0].starts_with("3回東京10日目11R　テストＳ  発走15:40")) << run.Lines()[0];
  EXPECT_TRUE(run.Lines()[1].starts_with("2007年5月20日(日)")) << run.Lines()[1];
  EXPECT_EQ(run.Lines()[2], "逃げ頭数⇒2頭");
  EXPECT_EQ(run.Lines()[3], "◎\t1\t1\tダイ1\t逃げ\t同距離\tSS\t3\t6.0\t9.0\t15.0");
  EXPECT_EQ(run.Lines()[4], "○\t2\t2\tダイ2\t先行\t短縮\tS\t1\t6.0\t5.0\t11.0");
  EXPECT_EQ(run.Lines()[5], "△\t3\t3\tダイ3\t差し\t同距離\t\t5\t1.0\t1.0\t2.0");
  EXPECT_EQ(run.Lines()[7], "△\t5\t5\tダイ5\t\t\t\t6\t0.0\t0.0\t0.0");
}

// Race 1 has four runners. Without parameters or odds, the type, popularity and point fields stay
// empty.
TEST_F(CliShowTest, RaceWithoutParametersOrOdds) {
  const CliRun run = Run({"show", "1"});
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Lines().size(), 3u + 4u);
  EXPECT_EQ(run.Lines()[2], "逃げ頭数⇒0頭");
  EXPECT_EQ(run.Lines()[3], "\t1\t1\tサツ1\t差し\t延長\t\t\t\t\t");
}

// Eight "1,2" lines replace the course parameter file. The race is still shown with popularity 3,
// but its type and points are empty.
TEST_F(CliShowTest, MalformedParameterFileIsReportedAndTheRaceStillShown) {
  orvane::test::WriteCourseParamFile(home_ / "Data" / "04S1600.dat", std::vector<std::string>(8, "1,2"));
  const CliRun run = Run({"show", "0"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "04S1600.datが不正です。処理を中止します。\n");
  ASSERT_EQ(run.Lines().size(), 3u + 6u);
  EXPECT_EQ(run.Lines()[3], "\t1\t1\tダイ1\t逃げ\t同距離\t\t3\t\t\t");
}

// --manual without a user file leaves popularity empty, while type and points are filled as in the
// automatic mode.
TEST_F(CliShowTest, ManualModeWithoutUserFileHasNoPopularity) {
  const CliRun run = Run({"--manual", "show", "0"});
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.Lines().size(), 3u + 6u);
  EXPECT_EQ(run.Lines()[3], "\t1\t1\tダイ1\t逃げ\t同距離\tSS\t\t6.0\t9.0\t15.0");
}

TEST_F(CliShowTest, RaceOutsideTheCard) {
  const CliRun run = Run({"show", "3"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_TRUE(run.Lines().empty());
  EXPECT_NE(run.err, "");
}

// getline drops a trailing empty field, so one is added when the line ends with a tab. For
// example, "a\t" yields {"a"} and then becomes {"a", ""}. An empty line gives no fields.
std::vector<std::string> Fields(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream text(line);
  for (std::string field; std::getline(text, field, '\t');) fields.push_back(field);
  if (!line.empty() && line.back() == '\t') fields.emplace_back();
  return fields;
}

// One line per runner: the 13 cells, then their 13 backgrounds.
constexpr size_t kGridFields = 2 * orvane::kRaceGridColumns;

// Each line holds the cells followed by their backgrounds. cell() and colour() index rows by horse
// - 1, so rows must come in horse-number order.
TEST_F(CliShowTest, GridPrintsEveryCellAndItsBackground) {
  const CliRun run = Run({"grid", "0"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  ASSERT_EQ(run.Lines().size(), 6u);
  std::vector<std::vector<std::string>> rows;
  for (const std::string& line : run.Lines()) {
    rows.push_back(Fields(line));
    ASSERT_EQ(rows.back().size(), kGridFields) << line;
  }
  const auto cell = [&](int horse, int column) { return rows[static_cast<size_t>(horse - 1)][column]; };
  const auto colour = [&](int horse, int column) {
    return rows[static_cast<size_t>(horse - 1)][orvane::kRaceGridColumns + column];
  };
  EXPECT_EQ(cell(1, orvane::kMarkColumn), "<BR><P ALIGN=\"center\">◎</P>");
  EXPECT_EQ(cell(2, orvane::kBracketColumn), "<BR><P ALIGN=\"center\">2</P>");
  EXPECT_EQ(cell(6, orvane::kHorseNumberColumn), "<BR><P ALIGN=\"center\">6</P>");
  EXPECT_THAT(cell(3, orvane::kHorseNameColumn), ::testing::HasSubstr("<A HREF=\"3\">ダイ3</A>"));
  EXPECT_EQ(cell(1, orvane::kPopularityColumn), "<BR><P ALIGN=\"center\">3位</P>");
  EXPECT_EQ(colour(1, orvane::kBracketColumn), "#FFFFFF");
  EXPECT_EQ(colour(2, orvane::kBracketColumn), "#000000");
  EXPECT_EQ(colour(5, orvane::kPatternColumn), "#DDDDDD") << "no running style";
  EXPECT_EQ(colour(1, orvane::kPastRun1Column), "#EEFFEE") << "a turf run";
  EXPECT_EQ(colour(1, orvane::kPastRun3Column), "#DDDDDD") << "no third run";

  // Every cell and colour as the session holds them.
  orvane::RaceSession session{orvane::ProgramFolder(home_)};
  ASSERT_TRUE(session.LoadCard().loaded);
  ASSERT_TRUE(session.ShowRace(0));
  // Cells are compared after CP932 to UTF-8 conversion. Backgrounds are compared as
  // ShownBackground hex strings.
  for (const orvane::RaceGridRow& row : session.Race()->Rows) {
    for (int c = 0; c < orvane::kRaceGridColumns; ++c) {
      EXPECT_EQ(cell(row.HorseNumber, c), orvane::ToUtf8(row.Cells[static_cast<size_t>(c)])) << c;
      EXPECT_EQ(colour(row.HorseNumber, c), ShownBackground(row.Colours[static_cast<size_t>(c)]).Hex()) << c;
    }
  }
}

// Under --manual, every row has an empty popularity cell with a #FFFFEE background. Race 1 has no
// parameters, so its type and total points are empty and the total's background is #DDDDDD.
TEST_F(CliShowTest, GridInTheManualModeAndWithoutParameters) {
  const CliRun manual = Run({"--manual", "grid", "0"});
  EXPECT_EQ(manual.exitCode, 0);
  ASSERT_EQ(manual.Lines().size(), 6u);
  for (const std::string& line : manual.Lines()) {
    const std::vector<std::string> fields = Fields(line);
    ASSERT_EQ(fields.size(), kGridFields);
    EXPECT_EQ(fields[orvane::kPopularityColumn], "") << "no user file yet";
    EXPECT_EQ(fields[orvane::kRaceGridColumns + orvane::kPopularityColumn], "#FFFFEE");
  }

  const CliRun plain = Run({"grid", "1"});
  EXPECT_EQ(plain.exitCode, 0);
  ASSERT_EQ(plain.Lines().size(), 4u);
  const std::vector<std::string> fields = Fields(plain.Lines()[0]);
  ASSERT_EQ(fields.size(), kGridFields);
  EXPECT_EQ(fields[orvane::kTypeColumn], "");
  EXPECT_EQ(fields[orvane::kTotalPointsColumn], "");
  EXPECT_EQ(fields[orvane::kRaceGridColumns + orvane::kTotalPointsColumn], "#DDDDDD");
}

// Every failure leaves standard output empty. After rvx_den1.kd2 is removed, the card has no race
// data and grid gives exit 2.
TEST_F(CliShowTest, GridFailures) {
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
    const char* err;
  };
  const Case cases[] = {
      {{"grid", "3"}, 2, "レース番号が範囲外です: 3"},
      {{"grid", "-1"}, 2, "レース番号が範囲外です: -1"},
      {{"grid"}, 1, "usage:"},
      {{"grid", "0", "1"}, 1, "usage:"},
  };
  for (const Case& c : cases) {
    const CliRun run = Run(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.size();
    EXPECT_THAT(run.err, ::testing::HasSubstr(c.err));
    EXPECT_EQ(run.out, "");
  }
  fs::remove(home_ / "rvx_den1.kd2");
  const CliRun empty = Run({"grid", "0"});
  EXPECT_EQ(empty.exitCode, 2);
  EXPECT_THAT(empty.err, ::testing::HasSubstr("レースデータがありません"));
}

// A bare file name is looked up under home/Data, and a full path is used as given. Lines are
// printed unchanged, and a missing file gives exit 2.
TEST_F(CliShowTest, ParamsPrintsThePlainFile) {
  orvane::test::WriteCourseParamFile(home_ / "Data" / "05D1200.dat", {"1.5,2.5,30", "a,b,c"});
  for (const std::string& file : {std::string("05D1200.dat"), (home_ / "Data" / "05D1200.dat").string()}) {
    const CliRun run = Run({"params", file});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.Lines(), (std::vector<std::string>{"1.5,2.5,30", "a,b,c"}));
  }
  const CliRun missing = Run({"params", "04S9999.dat"});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_NE(missing.err, "");
}

}  // namespace
