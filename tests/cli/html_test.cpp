// orvane-cli html: the newsletter pages exactly as the core writes them for
// the desktop program.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/cp932.hpp"
#include "core/output/newsletter_day.hpp"
#include "support/cli_runner.hpp"
#include "support/temp_folder.hpp"
#include "support/test_race_day.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using test::ReadWholeFile;
using ::testing::HasSubstr;

// The same fixed day as the CLI's comparison session uses through its clock lambda.
constexpr Date kToday{std::chrono::year(2007), std::chrono::month(5), std::chrono::day(21)};

class HtmlCommandTest : public ::testing::Test {
 protected:
  // The CLI writes into cli/ and the core writes into core/, so each page can be matched by file
  // name.
  void SetUp() override {
    base_ = test::FolderForThisTest();
    fs::create_directories(base_ / "cli");
    fs::create_directories(base_ / "core");
    test::WriteTestRaceDay(base_ / "home");
  }
  void TearDown() override { fs::remove_all(base_); }

  CliRun Cli(const std::vector<std::string>& arguments) { return test::RunCli(ORVANE_CLI, base_ / "home", arguments); }

  fs::path base_;
};

// The core's file list drives the loop, so every page the core writes must also exist under cli/
// with identical bytes. Each page must also open and close with the CRLF markup checked below.
TEST_F(HtmlCommandTest, WritesThePagesTheCoreWritesAndNoTemporaryFile) {
  const CliRun run = Cli({"html", (base_ / "cli").string()});
  ASSERT_EQ(run.exitCode, 0) << run.err;
  EXPECT_EQ(run.err, "");

  RaceSession session(ProgramFolder(base_ / "home"), [] { return kToday; });
  ASSERT_TRUE(session.LoadCard().loaded);
  const auto outcome = WriteDayNewsletter(session, base_ / "core");
  ASSERT_TRUE(outcome) << outcome.error();
  ASSERT_FALSE(outcome->Files.empty());
  for (const fs::path& file : outcome->Files) {
    const std::string page = ReadWholeFile(base_ / "cli" / file.filename());
    EXPECT_EQ(page, ReadWholeFile(file)) << file.filename();
    EXPECT_TRUE(page.starts_with("<HTML>\r\n<HEAD>\r\n")) << file.filename();
    EXPECT_TRUE(page.ends_with("</BODY>\r\n</HTML>\r\n\r\n")) << file.filename();
  }
  // The link text is converted to CP932 because the pages are compared as raw file bytes.
  EXPECT_THAT(ReadWholeFile(base_ / "cli" / "ovm070520_a.html"),
              HasSubstr(ToCp932("<a href=\"#a0\">トップメニュー</a>")));
  // The CLI's run must leave no ov.tmp in the program folder.
  EXPECT_FALSE(fs::exists(base_ / "home" / "ov.tmp"));
}

// A missing folder argument is a usage error (exit 1), and a folder that does not exist gives exit
// 2. An emptied program folder has no race data, so the run gives exit 2 and nothing is written
// into cli/.
TEST_F(HtmlCommandTest, FailuresGiveTheirExitCodeAndMessage) {
  EXPECT_EQ(Cli({"html"}).exitCode, 1);
  const CliRun missing = Cli({"html", (base_ / "missing").string()});
  EXPECT_EQ(missing.exitCode, 2);
  EXPECT_THAT(missing.err, HasSubstr("フォルダがありません"));
  fs::remove_all(base_ / "home");
  fs::create_directories(base_ / "home");
  const CliRun empty = Cli({"html", (base_ / "cli").string()});
  EXPECT_EQ(empty.exitCode, 2);
  EXPECT_TRUE(fs::is_empty(base_ / "cli"));
}

}  // namespace
}  // namespace orvane
