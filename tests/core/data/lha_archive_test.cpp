#include "core/data/lha_archive.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/data/line_reader.hpp"
#include "support/lha_fixtures.hpp"
#include "support/temp_folder.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;
using ::testing::ElementsAre;

using test::kFixtures;

size_t CountEntries(const fs::path& folder) {
  return static_cast<size_t>(std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Members a.part ... a.part49, then fifty members a: each a is written under
// a temporary name none of the others has, and the a.part members stay as
// they came.
TEST(ExtractLhaArchive, EveryMemberFindsATemporaryNameNoOtherHas) {
  const fs::path folder = test::FolderForThisTest();

  const ExtractionReport report =
      ExtractLhaArchive(kFixtures / "part_chain.lzh", folder, {}, {.limits = {.members = 100}, .wanted = {}});

  EXPECT_THAT(report.errors, ::testing::IsEmpty());
  for (int n = 0; n < 50; ++n) {
    const std::string name = "a.part" + (n == 0 ? std::string() : std::to_string(n));
    EXPECT_EQ(ReadFileBytes(folder / name).value_or("(missing)"), "part " + std::to_string(n) + "\r\n") << name;
  }
  EXPECT_EQ(ReadFileBytes(folder / "a").value_or("(missing)"), "a 49\r\n");
  EXPECT_EQ(CountEntries(folder), 51u);
}

// One member past the count ends the extraction there.
TEST(ExtractLhaArchive, StopsAtTheFirstMemberPastTheCount) {
  const fs::path folder = test::FolderForThisTest();

  const ExtractionReport report = ExtractLhaArchive(kFixtures / "part_chain.lzh", folder, {}, {});

  ASSERT_EQ(report.errors.size(), 1u);
  EXPECT_EQ(report.errors[0].code, E2BIG);
  EXPECT_EQ(report.errors[0].message, "part_chain.lzh: ファイルの数が上限の 64 個を超えるため展開しません");
  EXPECT_EQ(CountEntries(folder), 51u);  // the 50 a.part members and one a, written 14 times
}

TEST(ExtractLhaArchive, SkipsTheMembersNotWantedAndNamesThem) {
  const fs::path folder = test::FolderForThisTest();
  const auto wanted = [](std::string_view name) { return name.starts_with("rvx_"); };

  const ExtractionReport report = ExtractLhaArchive(kFixtures / "foreign_members.lzh", folder, {}, {.wanted = wanted});

  EXPECT_THAT(report.errors, ::testing::IsEmpty());
  EXPECT_THAT(report.skipped, ElementsAre("kakin.log", "settei.txt", "orvane-cli", "qt.conf"));
  EXPECT_EQ(CountEntries(folder), 4u);
}

// The archive library's complaints reach the user in Japanese, with the
// archive's name and a code that says an error.
TEST(ExtractLhaArchive, ReportsArchivesThatCannotBeReadInJapanese) {
  const fs::path folder = test::FolderForThisTest();
  std::ofstream(folder / "text.lzh") << "plain text, no archive";
  fs::create_directory(folder / "out");
  struct Case {
    fs::path archive;
    const char* message;
  };
  const Case cases[] = {
      {folder / "missing.lzh", "missing.lzh: 書庫ファイルを開けません"},
      {folder / "text.lzh", "text.lzh: 書庫ファイルを開けません"},
      {kFixtures / "truncated.lzh", "truncated.lzh: rvx_uma.kd2: データが壊れているか、途中で切れています"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.archive);
    const ExtractionReport report = ExtractLhaArchive(c.archive, folder / "out");
    ASSERT_EQ(report.errors.size(), 1u);
    EXPECT_GT(report.errors[0].code, 0);
    EXPECT_EQ(report.errors[0].message, c.message);
  }
}

}  // namespace
}  // namespace orvane
