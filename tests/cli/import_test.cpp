// orvane-cli import: the archive goes into the program folder and the races
// are listed; a refused archive gives its message on standard error and exit 2.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "support/cli_runner.hpp"
#include "support/foreign_folder_lock.hpp"
#include "support/temp_folder.hpp"

namespace {
namespace fs = std::filesystem;
using ::testing::HasSubstr;

const fs::path kFixtures = fs::path(ORVANE_SOURCE_DIR) / "tests/fixtures/lha";

TEST(CliImport, ListsTheRacesOrReportsWhyNot) {
  struct Case {
    const char* fixture;
    int exitCode;
    const char* out;  // a part of standard output
    const char* err;  // a part of standard error
  };
  const Case cases[] = {
      {"hb260531.lzh", 0, "2\t東京03R サラ3歳 オープン 東京優駿", ""},
      {"no_data.lzh", 2, "", "指定した書庫ファイルにデータは含まれておりません。\n\n正しいRVXデータをご利用ください。"},
      {"escape.lzh", 2, "", "データの展開でエラーが発生しました。\n\n1 : escape.lzh: ../escape.kd2: "},
      // The races are listed all the same; what was left out goes to standard error.
      {"foreign_members.lzh", 0, "1\t阪神02R",
       "データ以外のファイルは展開しませんでした: kakin.log, settei.txt, orvane-cli, qt.conf, rvx_ods2.kd3\n"},
      {"j260531.lzh", 2, "", "レースデータがありません"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fixture);
    const fs::path base = orvane::test::ProcessTempFolder() / "cli_import" / fs::path(c.fixture).stem();
    fs::remove_all(base);
    fs::create_directories(base / "home");
    fs::copy_file(kFixtures / c.fixture, base / c.fixture);

    const auto run = orvane::test::RunCli(ORVANE_CLI, base / "home", {"import", (base / c.fixture).string()});

    EXPECT_EQ(run.exitCode, c.exitCode) << run.err;
    EXPECT_THAT(run.out, HasSubstr(c.out));
    EXPECT_THAT(run.err, HasSubstr(c.err));
    EXPECT_EQ(run.err.find('\r'), std::string::npos);
  }
}

// Another run holds the program folder: after a short wait a writing command
// (orvane-cli-pdf too, which orvane-cli hands the pdf command to) says the
// folder is in use, and the folder stays as it was.
TEST(CliImport, WaitsBrieflyForAnotherRunThenSaysTheFolderIsInUse) {
  const fs::path base = orvane::test::ProcessTempFolder() / "cli_import_locked";
  fs::remove_all(base);
  fs::create_directories(base / "home");
  fs::copy_file(kFixtures / "hb260531.lzh", base / "hb260531.lzh");
  const orvane::test::ForeignFolderLock other(base / "home");
  ASSERT_TRUE(other.Held());

  const std::vector<std::vector<std::string>> commands = {{"import", (base / "hb260531.lzh").string()},
                                                          {"pdf", (base / "day.pdf").string()}};
  for (const auto& command : commands) {
    const auto run = orvane::test::RunCli(ORVANE_CLI, base / "home", command);
    EXPECT_EQ(run.exitCode, 2) << command[0];
    EXPECT_EQ(run.err, "プログラムフォルダー (" + (base / "home").string() +
                           ") は別の Orvane が使用中です。しばらくしてからもう一度お試しください。\n")
        << command[0];
    EXPECT_TRUE(fs::is_empty(base / "home")) << command[0];
  }
  EXPECT_FALSE(fs::exists(base / "day.pdf"));
}

}  // namespace
