// orvane-cli pdf: the printed sheet of one race or of the whole day, written
// through a temporary file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "core/data/line_reader.hpp"
#include "support/cli_runner.hpp"
#include "support/pdf_pages.hpp"
#include "support/temp_folder.hpp"
#include "support/test_race_day.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::PdfPageCount;
using ::testing::HasSubstr;

// The test race day has three races.
constexpr int kTestDayRaces = 3;

class PdfCommandTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = test::FolderForThisTest();
    // The sheet is written directly into base_, so the folder must exist.
    fs::create_directories(base_);
    test::WriteTestRaceDay(base_ / "home");
  }
  void TearDown() override { fs::remove_all(base_); }

  CliRun Cli(const std::vector<std::string>& arguments) { return test::RunCli(ORVANE_CLI, base_ / "home", arguments); }
  std::string Pdf() const { return (base_ / "sheet.pdf").string(); }
  // A sheet that cannot be read gives an empty string, so a missing file never matches expected
  // content.
  std::string Written() const { return ReadFileBytes(Pdf()).value_or(""); }

  fs::path base_;
};

// At least one page per race; a race may take more than one page, hence GE.
TEST_F(PdfCommandTest, TheWholeDayHasAPageForEveryRace) {
  const CliRun run = Cli({"pdf", Pdf()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_TRUE(Written().starts_with("%PDF-"));
  EXPECT_GE(PdfPageCount(Written()), kTestDayRaces);
}

TEST_F(PdfCommandTest, OneRaceFillsOnePage) {
  const CliRun run = Cli({"pdf", "--race", "1", Pdf()});
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(PdfPageCount(Written()), 1);
}

// The variable is unset in this process around the run and restored afterwards only if it was set
// before.
TEST_F(PdfCommandTest, RunsWithoutADisplay) {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  const std::optional<std::string> saved = platform ? std::optional<std::string>(platform) : std::nullopt;
  ::unsetenv("QT_QPA_PLATFORM");
  const CliRun run = Cli({"pdf", "--race", "0", Pdf()});
  if (saved) ::setenv("QT_QPA_PLATFORM", saved->c_str(), 1);
  EXPECT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(PdfPageCount(Written()), 1);
}

// Usage mistakes exit with 1, including --race with no value, an unknown option and an extra
// argument. Race 3 and "x" exit with 2. No case may leave a sheet behind.
TEST_F(PdfCommandTest, BadUsageAndBadRacesWriteNothing) {
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
  };
  for (const Case& c : {Case{{"pdf"}, 1}, Case{{"pdf", "--race", Pdf()}, 1}, Case{{"pdf", "--page", "0", Pdf()}, 1},
                        Case{{"pdf", "--race", "0", Pdf(), "extra"}, 1}, Case{{"pdf", "--race", "3", Pdf()}, 2},
                        Case{{"pdf", "--race", "x", Pdf()}, 2}}) {
    const CliRun run = Cli(c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments.size() << ' ' << run.err;
    EXPECT_FALSE(fs::exists(Pdf()));
  }
}

// A folder occupying sheet.pdf.tmp makes the temporary write fail. Both the whole-day and the
// one-race paths must exit with 2, name the sheet, and leave the old contents in place.
TEST_F(PdfCommandTest, AFailedWriteKeepsTheOldFileAndSaysWhy) {
  ASSERT_TRUE(WriteFileAtomically(Pdf(), "old sheet"));
  fs::create_directories(Pdf() + ".tmp");  // the temporary name is taken by a folder
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"pdf", Pdf()}, std::vector<std::string>{"pdf", "--race", "0", Pdf()}}) {
    const CliRun run = Cli(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.err, HasSubstr("sheet.pdf"));
    EXPECT_EQ(Written(), "old sheet");
  }
}

// An emptied program folder gives exit 2 with a message and no sheet.
TEST_F(PdfCommandTest, ADayWithoutDataIsADataError) {
  fs::remove_all(base_ / "home");
  fs::create_directories(base_ / "home");
  const CliRun run = Cli({"pdf", Pdf()});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_FALSE(run.err.empty());
  EXPECT_FALSE(fs::exists(Pdf()));
}

}  // namespace
}  // namespace orvane
