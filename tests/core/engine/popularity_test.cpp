/*
 * Tests two sources of popularity ranks for a race. ReadPopularity turns the five-byte odds texts
 * of an odds record into ranks that order by numeric value, where tied odds share a rank and any
 * text that is no number counts as 00500. The user file is one .ods file per race date in the
 * UserOdds folder, holding sections named by venue and race number with an OddsRank list. The
 * fixture writes and reads that file directly to check round trips, kept sections and line ends,
 * atomic replacement, and the results that leave or clear the ranks.
 */
#include "core/engine/popularity.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/data/cp932.hpp"
#include "core/data/line_reader.hpp"
#include "support/record_line.hpp"
#include "support/temp_folder.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// An odds record: the key, then one 5-byte odds text per horse from byte 162.
std::string OddsLine(const std::vector<std::string>& odds) {
  // Bytes are placed by position, with the key first and then each odds text padded or cut to
  // exactly five bytes.
  test::RecordLine line;
  line.Put(1, "0420070520031011000000");
  for (size_t k = 0; k < odds.size(); ++k) line.Put(162 + 5 * static_cast<int>(k), (odds[k] + "     ").substr(0, 5));
  return line;
}

// Ranks are 1 plus the number of strictly lower odds. With odds 10, 20, 20 and 30 this gives 1, 2,
// 2 and 4. In the junk case four texts count as 500 behind 499, so they all rank 2.
TEST(ReadPopularity, RanksByOddsWithSharedRanks) {
  struct Case {
    const char* name;
    std::vector<std::string> odds;
    std::vector<int> ranks;
  };
  const Case cases[] = {
      {"tie at the top", {"00023", "00023", "00041"}, {1, 1, 3}},
      {"tie skips the next rank", {"00010", "00020", "00020", "00030"}, {1, 2, 2, 4}},
      {"no odds count as 00500, not last", {"00041", "  *  ", "00023", "00600"}, {2, 3, 1, 4}},
      {"dash, blank and junk also count as 00500", {"-", "     ", "0x1", "00500", "00499"}, {2, 2, 2, 2, 1}},
      {"nan and inf are no numbers either", {"  nan", "00023", "  inf", "00600"}, {2, 1, 2, 4}},
      {"numeric, not text order", {"  100", "00099"}, {2, 1}},
      {"single runner", {"00031"}, {1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The runner count comes separately from the line, so it decides how many ranks come back.
    const PopularityRanks r = ReadPopularity(OddsLine(c.odds), static_cast<int>(c.odds.size()));
    EXPECT_EQ(r.Ranks, c.ranks);
    EXPECT_TRUE(r.Shown);
  }
}

// The third runner has no odds text and counts as 500, which falls between 23 and 600 and gives
// ranks 3, 1 and 2.
TEST(ReadPopularity, RunnersBeyondTheLineCountAsNoOdds) {
  const PopularityRanks r = ReadPopularity(OddsLine({"00600", "00023"}), 3);
  EXPECT_EQ(r.Ranks, (std::vector<int>{3, 1, 2}));
}

// Without a usable line, every rank is 0 for each runner and Shown is false. Zero runners give an
// empty list.
TEST(ReadPopularity, NoMatchingOddsLineClearsEveryRank) {
  EXPECT_EQ(ReadPopularity("", 3), (PopularityRanks{{0, 0, 0}, false}));
  EXPECT_EQ(ReadPopularity(OddsLine({"00023"}), 0), (PopularityRanks{{}, false}));
}

// Each test gets its own folder named after the test, and it is emptied both before and after the
// test.
class UserPopularityFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(root_);
    fs::create_directories(root_);
    race_.DateText = ToCp932("2007/05/20(日)");
    race_.VenueName = ToCp932("東京");
    race_.RaceNumberText = "11";
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path File() const { return folder_.UserOddsFolder() / "20070520.ods"; }
  // The bytes are written in binary so that CR LF line ends reach the file unchanged.
  void WriteRaw(const std::string& bytes) const {
    fs::create_directories(folder_.UserOddsFolder());
    std::ofstream(File(), std::ios::binary) << bytes;
  }
  std::string ReadRaw() const { return ReadFileBytes(File()).value(); }

  const fs::path root_ = test::ProcessTempFolder() /
                         ("popularity_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
  const ProgramFolder folder_{root_};
  RaceSummary race_;
};

TEST_F(UserPopularityFileTest, NamesFileAndSectionFromTheRace) {
  EXPECT_EQ(UserPopularityFile(folder_, race_), File());
  EXPECT_EQ(UserPopularitySection(race_), ToCp932("東京11R"));
}

// The file starts with a section for another race and an unrelated section.
TEST_F(UserPopularityFileTest, RoundTripKeepsOtherSectionsAndCrLf) {
  const std::string other = ToCp932("[中山01R]\r\nOddsRank=2,1\r\n[Memo]\r\nNote=keep\r\n");
  WriteRaw(other);
  ASSERT_TRUE(WriteUserPopularity(folder_, race_, std::vector<int>{3, 1, 5, 2, 4}).has_value());

  // Other races and sections stay as they were; the new section is added in
  // the Windows writer's form, CR LF throughout.
  EXPECT_EQ(ReadRaw(), other + ToCp932("[東京11R]\r\nOddsRank=3,1,5,2,4\r\n"));

  // Both the new section and the untouched one read back as complete rank lists.
  EXPECT_EQ(ReadUserPopularity(folder_, race_, 5), (PopularityRanks{{3, 1, 5, 2, 4}, true}));
  RaceSummary nakayama = race_;
  nakayama.VenueName = ToCp932("中山");
  nakayama.RaceNumberText = "01";
  EXPECT_EQ(ReadUserPopularity(folder_, nakayama, 2), (PopularityRanks{{2, 1}, true}));
}

// Found by fuzzing: a key of the nameless section that begins with the bytes
// of a UTF-8 byte order mark came first in the saved file, where they were
// skipped as the mark, and the rest read as the section of another race.
TEST(UserPopularityText, SavingOneRaceGivesNoOtherRaceRanks) {
  const std::string file = "x\r\n\xEF\xBB\xBF" + ToCp932("[京都01R]a=1\r\nOddsRank=2,1\r\n");
  const std::string kyoto = ToCp932("京都01R");
  // Before the save, no section for this race can be read from the text, and the save must not
  // create one.
  ASSERT_EQ(ParseUserPopularity(file, kyoto, 2), std::nullopt);
  const auto saved = UserPopularityText(file, ToCp932("東京11R"), std::vector<int>{3, 1, 2});
  ASSERT_TRUE(saved.has_value());
  EXPECT_EQ(ParseUserPopularity(*saved, kyoto, 2), std::nullopt);
  EXPECT_EQ(ParseUserPopularity(*saved, ToCp932("東京11R"), 3), (PopularityRanks{{3, 1, 2}, true}));
}

// A second write for the same race replaces its value instead of adding a second section.
TEST_F(UserPopularityFileTest, RewriteReplacesOnlyTheRacesValue) {
  ASSERT_TRUE(WriteUserPopularity(folder_, race_, std::vector<int>{1, 2}).has_value());
  ASSERT_TRUE(WriteUserPopularity(folder_, race_, std::vector<int>{2, 2}).has_value());
  EXPECT_EQ(ReadRaw(), ToCp932("[東京11R]\r\nOddsRank=2,2\r\n"));
}

// nullopt means the caller keeps its current ranks, while zeros with Shown false clear them. A
// part that is no number reads as 0.
TEST_F(UserPopularityFileTest, ManualReadingsThatLeaveOrClearTheRanks) {
  struct Case {
    const char* name;
    const char* file;  // UTF-8, nullptr: no file
    int runners;
    std::optional<PopularityRanks> expected;
  };
  const Case cases[] = {
      {"no file: unchanged", nullptr, 3, std::nullopt},
      {"no section: unchanged", "[東京10R]\r\nOddsRank=1,2,3\r\n", 3, std::nullopt},
      {"single runner's value has no comma: unchanged", "[東京11R]\r\nOddsRank=1\r\n", 1, std::nullopt},
      {"count mismatch: cleared", "[東京11R]\r\nOddsRank=1,2\r\n", 3, PopularityRanks{{0, 0, 0}, false}},
      {"repeats, zeros and junk parts are kept as read", "[東京11R]\r\nOddsRank=2,2,0,x\r\n", 4,
       PopularityRanks{{2, 2, 0, 0}, true}},
      {"key names ignore ASCII case; LF alone is read too", "[東京11R]\noddsrank=3,1,2\n", 3,
       PopularityRanks{{3, 1, 2}, true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder is removed before each case, so no file from an earlier case remains.
    fs::remove_all(folder_.UserOddsFolder());
    if (c.file) WriteRaw(ToCp932(c.file));
    EXPECT_EQ(ReadUserPopularity(folder_, race_, c.runners), c.expected);
  }
}

TEST_F(UserPopularityFileTest, SectionsDifferingInATrailByteStayApart) {
  // 0x83 0x41 and 0x83 0x61 are two katakana; folding the trail byte as ASCII
  // would merge the two sections.
  RaceSummary a = race_, b = race_;
  a.VenueName = "\x83\x41";
  b.VenueName = "\x83\x61";
  // Both races share a date, so both writes go to the same file.
  ASSERT_TRUE(WriteUserPopularity(folder_, a, std::vector<int>{1, 2}).has_value());
  ASSERT_TRUE(WriteUserPopularity(folder_, b, std::vector<int>{2, 1}).has_value());
  EXPECT_EQ(ReadUserPopularity(folder_, a, 2), (PopularityRanks{{1, 2}, true}));
  EXPECT_EQ(ReadUserPopularity(folder_, b, 2), (PopularityRanks{{2, 1}, true}));
}

TEST_F(UserPopularityFileTest, FailedWriteLeavesTheOldFile) {
  const std::string old = ToCp932("[東京11R]\r\nOddsRank=1,2\r\n");
  WriteRaw(old);
  // A folder at the temporary path makes the write fail, and the old file must survive untouched.
  // This shows the new text is not written straight over the old file.
  fs::create_directories(fs::path(File()) += ".tmp");  // the temporary file cannot be made
  const auto written = WriteUserPopularity(folder_, race_, std::vector<int>{2, 1});
  EXPECT_FALSE(written.has_value());
  EXPECT_EQ(ReadRaw(), old);
}

TEST_F(UserPopularityFileTest, UncreatableFolderIsReported) {
  // A plain file sits where the folder should be, and the error text must name the UserOdds
  // folder.
  std::ofstream(folder_.UserOddsFolder()) << "a file where the folder belongs";
  const auto written = WriteUserPopularity(folder_, race_, std::vector<int>{1, 2});
  ASSERT_FALSE(written.has_value());
  EXPECT_NE(written.error().find("UserOdds"), std::string::npos) << written.error();
}

// Without a date no file name can be formed, so nothing is written, the folder is never created
// and reading returns nullopt.
TEST_F(UserPopularityFileTest, RaceWithoutDateWritesNothing) {
  race_.DateText.clear();
  EXPECT_FALSE(WriteUserPopularity(folder_, race_, std::vector<int>{1, 2}).has_value());
  EXPECT_FALSE(fs::exists(folder_.UserOddsFolder()));
  EXPECT_EQ(ReadUserPopularity(folder_, race_, 2), std::nullopt);
}

}  // namespace
}  // namespace orvane
