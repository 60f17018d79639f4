// The user popularity file written into a read-only folder or onto a full
// disk: the user is told, and the day's file keeps every race it held.
#include "support/write_failure.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/data/cp932.hpp"
#include "core/data/line_reader.hpp"
#include "core/engine/popularity.hpp"
#include "support/temp_folder.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;

using test::FailingWrite;

// Smaller than the file with the race added.
constexpr std::uint64_t kDiskRoom = 16;

RaceSummary Tokyo11() {
  RaceSummary race;
  race.DateText = ToCp932("2007/05/20(日)");
  race.VenueName = ToCp932("東京");
  race.RaceNumberText = "11";
  return race;
}

const FailingWrite kWriters[] = {
    {"UserPopularityFile",
     [](const fs::path& folder) {
       fs::create_directories(folder / "UserOdds");
       ASSERT_TRUE(WriteFileAtomically(folder / "UserOdds/20070520.ods", ToCp932("[中山01R]\r\nOddsRank=2,1\r\n")));
     },
     [](const fs::path& folder) {
       const auto written = WriteUserPopularity(ProgramFolder(folder), Tokyo11(), std::vector<int>{3, 1, 2});
       return written ? std::string() : written.error();
     },
     "ファイルを作成できません: {folder}/UserOdds/20070520.ods",
     "ファイルを書き込めません: {folder}/UserOdds/20070520.ods", "UserOdds"},
};

class PopularityWriteFailureTest : public ::testing::TestWithParam<test::FailingWriteParam> {};

TEST_P(PopularityWriteFailureTest, IsReportedAndChangesNothing) { test::ExpectFailsCleanly(GetParam(), kDiskRoom); }

INSTANTIATE_TEST_SUITE_P(Writers, PopularityWriteFailureTest, test::WithEveryFailure(kWriters), test::FailingWriteName);

}  // namespace
}  // namespace orvane
