// orvane-cli download hands the command to orvane-cli-download beside it:
// without that program only the download command fails, and says so.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_runner.hpp"
#include "support/temp_folder.hpp"
#include "support/test_race_day.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using ::testing::HasSubstr;

// Each test gets its own folder with a test race day under home. TearDown deletes the whole
// folder, the copied program included.
class DownloadProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = test::FolderForThisTest();
    test::WriteTestRaceDay(base_ / "home");
  }
  void TearDown() override { fs::remove_all(base_); }

  fs::path Home() const { return base_ / "home"; }

  fs::path base_;
};

TEST_F(DownloadProgramTest, WithoutTheDownloadProgramBesideItOnlyTheDownloadCommandFails) {
  // Only the CLI binary is copied into a fresh bin folder, so the download helper is not beside
  // it.
  const fs::path cli = base_ / "bin" / fs::path(ORVANE_CLI).filename();
  fs::create_directories(cli.parent_path());
  fs::copy_file(ORVANE_CLI, cli);

  // Nothing is expected to answer on port 9 of the loopback address. The run must fail before any
  // network use.
  const CliRun download = test::RunCli(
      cli, Home(), {"download", "--provider", "BIGLOBE", "--user", "u", "--settings-url", "http://127.0.0.1:9/x"},
      "password\n");
  EXPECT_EQ(download.exitCode, 2);
  EXPECT_THAT(download.err, HasSubstr("orvane-cli-download"));
  // The failure is exactly one line of standard error.
  EXPECT_EQ(std::count(download.err.begin(), download.err.end(), '\n'), 1) << download.err;
  EXPECT_EQ(download.out, "");
  EXPECT_FALSE(fs::exists(Home() / "settei.txt"));

  // The other commands of the same copied binary still work: races lists the three lines of the
  // test race day.
  const CliRun races = test::RunCli(cli, Home(), {"races"});
  EXPECT_EQ(races.exitCode, 0) << races.err;
  EXPECT_EQ(races.Lines().size(), 3u);
}

// Started by hand, it takes only the command line orvane-cli gives it.
TEST_F(DownloadProgramTest, OnItsOwnItPointsToOrvaneCli) {
  // The helper is run from the build folder. The forwarded download arguments, a flag and no
  // arguments at all must each end with exit code 1 and the same pointer to the CLI.
  const fs::path program = fs::path(ORVANE_CLI).parent_path() / "orvane-cli-download";
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"download", "--provider", "BIGLOBE", "--user", "u"}, {"--manual"}, {}}) {
    const CliRun run = test::RunCli(program, Home(), arguments);
    EXPECT_EQ(run.exitCode, 1) << ::testing::PrintToString(arguments);
    EXPECT_THAT(run.err, HasSubstr("orvane-cli download runs it"));
    EXPECT_EQ(run.out, "");
  }
}

}  // namespace
}  // namespace orvane
