// orvane-cli pdf hands the command to orvane-cli-pdf beside it: the options
// keep their places, and without the program beside it the command says so.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/cli_runner.hpp"
#include "support/pdf_pages.hpp"
#include "support/temp_folder.hpp"
#include "support/test_race_day.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;
using test::CliRun;
using ::testing::HasSubstr;

class PdfProgramTest : public ::testing::Test {
 protected:
  void SetUp() override {
    base_ = test::FolderForThisTest();
    test::WriteTestRaceDay(base_ / "home");
  }
  void TearDown() override { fs::remove_all(base_); }

  // The output sheet is written directly into the test folder.
  std::string Pdf() const { return (base_ / "sheet.pdf").string(); }

  fs::path base_;
};

// --manual before the command is accepted, while after pdf it is a usage error, as are "--" and
// "--home". In "--race --manual", --race takes "--manual" as its race value, which is refused as a
// bad race (exit 2). The sheet exists exactly when the exit code is 0.
TEST_F(PdfProgramTest, OptionsBeforeAndAfterTheCommandKeepTheirMeaning) {
  struct Case {
    std::vector<std::string> arguments;
    int exitCode;
  };
  for (const Case& c : {Case{{"--manual", "pdf", "--race", "0", Pdf()}, 0}, Case{{"pdf", "--manual", Pdf()}, 1},
                        Case{{"pdf", "--", Pdf()}, 1}, Case{{"pdf", "--race", "--manual", Pdf()}, 2},
                        Case{{"pdf", "--home", Pdf()}, 1}}) {
    const CliRun run = test::RunCli(ORVANE_CLI, base_ / "home", c.arguments);
    EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments[1] << ' ' << run.err;
    EXPECT_EQ(fs::exists(Pdf()), c.exitCode == 0) << c.arguments[1];
    if (c.exitCode == 0) {
      EXPECT_EQ(test::PdfPageCount(test::ReadWholeFile(Pdf())), 1);
    }
    // Removed so the next case starts without a sheet.
    fs::remove(Pdf());
  }
}

// The CLI binary is copied alone into bin/, so no orvane-cli-pdf sits beside it. Only pdf then
// fails, with exit 2 and a message naming the missing program. races still lists the three races.
TEST_F(PdfProgramTest, WithoutThePdfProgramBesideItOnlyThePdfCommandFails) {
  const fs::path cli = base_ / "bin" / fs::path(ORVANE_CLI).filename();
  fs::create_directories(cli.parent_path());
  fs::copy_file(ORVANE_CLI, cli);

  const CliRun pdf = test::RunCli(cli, base_ / "home", {"pdf", Pdf()});
  EXPECT_EQ(pdf.exitCode, 2);
  EXPECT_THAT(pdf.err, HasSubstr("orvane-cli-pdf"));
  EXPECT_EQ(pdf.out, "");
  EXPECT_FALSE(fs::exists(Pdf()));

  const CliRun races = test::RunCli(cli, base_ / "home", {"races"});
  EXPECT_EQ(races.exitCode, 0) << races.err;
  EXPECT_EQ(races.Lines().size(), 3u);
}

}  // namespace
}  // namespace orvane
