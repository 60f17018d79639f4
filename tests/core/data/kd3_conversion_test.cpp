/*
 * Tests RewriteAsKd2, which replaces a .kd3 file with a .kd2 file of the same stem. The layout
 * applied depends on the file name: the race-header, entry and odds files each drop, move or
 * insert bytes, and any other name gives an empty .kd2. Tests build fixed-width records with
 * RecordLine, convert them through the fixture and compare fields by 1-based position and length.
 * A failing conversion must keep the .kd3 file whole and write no .kd2 file.
 */
#include "core/data/kd3_conversion.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/data/input_limits.hpp"
#include "core/data/line_reader.hpp"
#include "core/data/record.hpp"
#include "support/record_line.hpp"
#include "support/temp_folder.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;

using test::RecordLine;

class RewriteAsKd2Test : public ::testing::Test {
 protected:
  // Each test gets its own folder, emptied first so that files from an earlier run cannot satisfy
  // the existence checks.
  void SetUp() override {
    dir_ = test::ProcessTempFolder() / "kd3" / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }

  // Writes `bytes` as the .kd3 file `name`, converts it and returns the lines of the .kd2 file.
  std::vector<std::string> Convert(const char* name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    const auto done = RewriteAsKd2(dir_ / name);
    EXPECT_TRUE(done.has_value()) << (done ? "" : done.error());
    // A successful conversion must remove the .kd3 file.
    EXPECT_FALSE(fs::exists(dir_ / name));
    const auto kd2 = ReadFileBytes(fs::path(dir_ / name).replace_extension(".kd2"));
    EXPECT_TRUE(kd2.has_value());
    if (!kd2) return {};
    // Every line, including the last, is written with CR LF.
    EXPECT_TRUE(kd2->empty() || kd2->ends_with("\r\n"));
    return SplitRecordLines(*kd2);
  }

  fs::path dir_;
};

TEST_F(RewriteAsKd2Test, RaceHeaderFieldsLandAtTheirKd2Positions) {
  // Bytes that the .kd2 layout has no place for are marked X.
  const std::string kd3 = RecordLine(846)
                              .Put(1, "0400000203101120260531")
                              .Put(73, "0")       // grade code
                              .Put(74, "1")       // domestic grade flag
                              .Put(75, "03")      // weight condition, .kd2 74
                              .Put(110, "2400")   // distance, .kd2 109
                              .Put(333, "15:40")  // post time, .kd2 332
                              .Put(338, "18")     // runners, .kd2 337
                              .Put(351, std::string(68, 'X'))
                              .Put(419, "ABCDEFGH")  // .kd2 350-357
                              .Put(427, "X")
                              .Put(428, "<")  // .kd2 359
                              .Put(846, ">")  // .kd2 777
                              .str() +
                          "XXXX";
  const auto lines = Convert("rvx_den1.kd3", kd3 + "\r\n");
  ASSERT_EQ(lines.size(), 1u);
  const std::string& kd2 = lines[0];
  // 777 = 846 - 68 (bytes 351 to 418) - 1 (byte 427). The four bytes past 846 are dropped, and the
  // flag at 74 is moved, not lost.
  EXPECT_EQ(kd2.size(), 777u);
  EXPECT_EQ(kd2.find('X'), std::string::npos);
  EXPECT_EQ(Field(kd2, 1, 22), "0400000203101120260531");
  EXPECT_EQ(Field(kd2, 73, 1), "0");
  // Taking the flag out of position 74 pulls bytes 75 to 350 back by one, and the flag reappears
  // at 358, right after the block that came from 419.
  EXPECT_EQ(Field(kd2, 358, 1), Field(kd3, 74, 1));
  EXPECT_EQ(Field(kd2, 74, 2), "03");
  EXPECT_EQ(Field(kd2, 109, 4), "2400");
  EXPECT_EQ(Field(kd2, 332, 5), "15:40");
  EXPECT_EQ(Field(kd2, 337, 2), "18");
  EXPECT_EQ(Field(kd2, 350, 8), "ABCDEFGH");
  EXPECT_EQ(Field(kd2, 359, 1), "<");
  EXPECT_EQ(Field(kd2, 777, 1), ">");
}

TEST_F(RewriteAsKd2Test, EntryFieldsLandAtTheirKd2Positions) {
  const std::string kd3 = RecordLine(900)
                              .Put(23, "4")
                              .PutText(33, "サンプルウマ", 18)
                              .Put(149, "570")
                              .Put(255, "a")
                              .Put(256, "X")
                              .Put(257, "b")  // .kd2 256
                              .Put(694, "c")  // .kd2 693
                              .Put(695, std::string(33, 'X'))
                              .Put(740, "095")  // RT, .kd2 706
                              .Put(743, std::string(101, 'X'))
                              .Put(844, "d")  // .kd2 709
                              .Put(876, "e")  // .kd2 741
                              .Put(877, std::string(24, 'X'))
                              .str();
  const auto lines = Convert("rvx_den2.kd3", kd3 + "\r\n");
  ASSERT_EQ(lines.size(), 1u);
  const std::string& kd2 = lines[0];
  // 741 = 900 - 1 (byte 256) - 33 (bytes 695 to 727) - 101 (bytes 743 to 843) - 24 (bytes 877 to
  // 900). Each drop moves later fields back, so 844 - 1 - 33 - 101 = 709.
  EXPECT_EQ(kd2.size(), 741u);
  EXPECT_EQ(kd2.find('X'), std::string::npos);
  EXPECT_EQ(Field(kd2, 1, 255), Field(kd3, 1, 255));
  EXPECT_EQ(Field(kd2, 256, 1), "b");
  EXPECT_EQ(Field(kd2, 693, 1), "c");
  EXPECT_EQ(Field(kd2, 706, 3), "095");
  EXPECT_EQ(Field(kd2, 709, 1), "d");
  EXPECT_EQ(Field(kd2, 741, 1), "e");
}

TEST_F(RewriteAsKd2Test, OddsKeepTheirPositionsBehindAnInsertedBlank) {
  const std::string kd3 = RecordLine(1520)
                              .Put(1, "0400000203101120260531")
                              .Put(73, "k")
                              .Put(74, "X")
                              .Put(75, "m")   // .kd2 74
                              .Put(161, "n")  // .kd2 160
                              .Put(162, "00035000480012000007")
                              .Put(1502, "z")
                              .Put(1503, std::string(18, 'X'))
                              .str();
  const auto lines = Convert("rvx_ods.kd3", kd3 + "\r\n");
  ASSERT_EQ(lines.size(), 1u);
  const std::string& kd2 = lines[0];
  // 1502 = 1520 - 1 (byte 74) - 18 (bytes 1503 to 1520) + 1 inserted blank. The drop at 74 pulls
  // 75 to 161 back by one, and the blank at .kd2 161 returns everything from 162 to its own place.
  EXPECT_EQ(kd2.size(), 1502u);
  EXPECT_EQ(kd2.find('X'), std::string::npos);
  EXPECT_EQ(Field(kd2, 1, 22), "0400000203101120260531");
  EXPECT_EQ(Field(kd2, 73, 2), "km");
  EXPECT_EQ(Field(kd2, 160, 2), "n ");
  EXPECT_EQ(Field(kd2, 162, 20), "00035000480012000007");
  EXPECT_EQ(Field(kd2, 1502, 1), "z");
}

// Lines end at CR, LF or CR LF; short lines give the parts they have.
TEST_F(RewriteAsKd2Test, SplitsLinesAtEveryKindOfLineEnd) {
  struct Case {
    const char* file;
    std::string kd3;
    std::vector<std::string> kd2;
  };
  // "a\n\r\n\rb\r\n" splits as a, then CR LF, then a lone CR, giving two empty lines before b. No
  // empty line follows the final line end. The odds layout appends its blank even to short lines,
  // so "a" becomes "a ".
  const Case cases[] = {
      {"rvx_den1.kd3", "a\r\nb\rc\nd", {"a", "b", "c", "d"}},
      {"rvx_den1.kd3", "a\n\r\n\rb\r\n", {"a", "", "", "b"}},
      {"rvx_den1.kd3", "", {}},
      {"rvx_ods.kd3", "a\r\n\r\n", {"a ", " "}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::PrintToString(c.kd3));
    EXPECT_EQ(Convert(c.file, c.kd3), c.kd2);
  }
}

// Only the three known names have a layout. Any other .kd3 file still becomes a .kd2 file, with
// zero bytes.
TEST_F(RewriteAsKd2Test, OtherNamesGiveAnEmptyFile) {
  EXPECT_TRUE(Convert("rvx_other.kd3", "a line\r\n").empty());
  EXPECT_EQ(fs::file_size(dir_ / "rvx_other.kd2"), 0u);
}

// Read piece by piece and cut off at the capacity of the table its ".kd2"
// file fills: a ".kd3" bomb costs neither memory nor disk, the ".kd3" file
// stays and no ".kd2" file is written.
TEST_F(RewriteAsKd2Test, RefusesFilesPastTheLineLimits) {
  struct Case {
    const char* file;
    std::string kd3;
    const char* reason;
  };
  std::string entries;
  for (int k = 0; k < 1001; ++k) entries += "entry\n";
  const Case cases[] = {
      {"rvx_den1.kd3", std::string(8 << 20, '\r'), "レースが多すぎます (40 行以上、上限 39 行)"},
      {"rvx_den2.kd3", entries, "出走馬が多すぎます (1001 行以上、上限 1000 行)"},
      {"rvx_ods.kd3", std::string(kMaxRecordLineBytes + 1, 'x'), "1 行目が長すぎます (上限 65536 バイト)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    std::ofstream(dir_ / c.file, std::ios::binary) << c.kd3;

    const auto done = RewriteAsKd2(dir_ / c.file);

    ASSERT_FALSE(done.has_value());
    EXPECT_EQ(done.error(), std::string(c.file) + ": " + c.reason + "。このデータは読み込めません。");
    // The unchanged size shows the .kd3 file was neither removed nor truncated.
    EXPECT_EQ(fs::file_size(dir_ / c.file), c.kd3.size());
    EXPECT_FALSE(fs::exists(fs::path(dir_ / c.file).replace_extension(".kd2")));
  }
}

TEST_F(RewriteAsKd2Test, KeepsTheKd3FileWhenTheKd2FileCannotBeWritten) {
  std::ofstream(dir_ / "rvx_den1.kd3", std::ios::binary) << "a line\r\n";
  // A non-empty folder holds the .kd2 name, so the output cannot be written there. The .kd3 file
  // must survive that failure.
  fs::create_directory(dir_ / "rvx_den1.kd2");
  fs::create_directory(dir_ / "rvx_den1.kd2" / "occupied");

  EXPECT_FALSE(RewriteAsKd2(dir_ / "rvx_den1.kd3").has_value());
  EXPECT_TRUE(fs::exists(dir_ / "rvx_den1.kd3"));
  // A missing .kd3 file is a failure, not an empty result.
  EXPECT_FALSE(RewriteAsKd2(dir_ / "rvx_den2.kd3").has_value());  // missing
}

}  // namespace
}  // namespace orvane
