#include "core/data/race_card.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/data/cp932.hpp"
#include "core/data/input_limits.hpp"
#include "core/data/line_reader.hpp"
#include "support/record_builders.hpp"
#include "support/record_line.hpp"
#include "support/temp_folder.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;

using test::RecordLine;

// A race header with the fields the loader and the titles read.
std::string Header(int raceNumber, int runners, const char* name = "", int edition = 0, char grade = ' ',
                   char domestic = ' ') {
  return RecordLine(777)
      .Put(1, "04")
      .Put(7, "03")
      .Put(9, "10")
      .Put(11, raceNumber, 2)
      .Put(13, "20070520")
      .Put(21, "02")
      .Put(25, "0")
      .Put(26, edition, 3)
      .PutText(29, name, 30)
      .Put(73, std::string(1, grade))
      .Put(74, "03")
      .Put(94, "24")
      .Put(96, "01")
      .Put(98, "3")
      .Put(100, "00004")
      .Put(105, "1")
      .Put(106, "1")
      .Put(107, "0")
      .Put(108, "2")
      .Put(109, "2400")
      .Put(332, "15:40")
      .Put(337, runners, 2)
      .Put(358, std::string(1, domestic))
      .str();
}

class RaceCardTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = test::ProcessTempFolder() / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void Write(const char* file, const std::vector<std::string>& lines, const char* end = "\r\n") {
    std::ofstream out(dir_ / file, std::ios::binary);
    for (const auto& l : lines) out << l << end;
  }
  // A day of races with the given runner counts; entry and horse lines carry their runner index.
  void WriteDay(const std::vector<int>& runners) {
    std::vector<std::string> headers, entries, horses, odds;
    for (size_t r = 0; r < runners.size(); ++r) {
      headers.push_back(Header(static_cast<int>(r) + 1, runners[r]));
      odds.push_back(headers.back().substr(0, 22) + "odds" + std::to_string(r));
      for (int k = 0; k < runners[r]; ++k) {
        entries.push_back("entry" + std::to_string(entries.size()));
        horses.push_back("horse" + std::to_string(horses.size()));
      }
    }
    Write(kRaceHeaderFile, headers);
    Write(kEntryFile, entries);
    Write(kHorseFile, horses);
    Write(kOddsFile, odds);
  }
  fs::path dir_;
  RaceCard card_;
};

TEST_F(RaceCardTest, LinksRunnersByPosition) {
  WriteDay({16, 18, 12});
  ASSERT_TRUE(card_.Load(dir_).loaded);
  EXPECT_EQ(card_.RaceCount(), 3);
  EXPECT_EQ(card_.FirstEntry(2), 34);
  EXPECT_EQ(card_.EntryLine(card_.FirstEntry(2)), "entry34");
  EXPECT_EQ(card_.HorseLine(card_.FirstEntry(2) + 11), "horse45");
  EXPECT_EQ(card_.EntryLine(46), "");  // past the lines read
  EXPECT_EQ(card_.OddsFor(1).substr(22), "odds1");
}

TEST_F(RaceCardTest, MissingMainFileChangesNothingButOddsAreStillRead) {
  WriteDay({10, 12});
  ASSERT_TRUE(card_.Load(dir_).loaded);
  fs::remove(dir_ / kHorseFile);
  Write(kOddsFile, {Header(1, 10).substr(0, 22) + "fresh"});
  const LoadResult result = card_.Load(dir_);
  EXPECT_FALSE(result.loaded);
  EXPECT_TRUE(result.error.empty());
  EXPECT_EQ(card_.RaceCount(), 2);
  EXPECT_EQ(card_.HorseLine(0), "horse0");
  EXPECT_EQ(card_.OddsFor(0).substr(22), "fresh");
  EXPECT_EQ(card_.OddsLine(1), "");  // the new odds file has one line
}

// The files' bytes load as the files would: the folder reader comes here.
TEST_F(RaceCardTest, LoadsTheFilesBytes) {
  const std::string header = Header(1, 2);
  DataSetBytes files{.raceHeaders = header + "\r\n",
                     .entries = "entry0\r\nentry1\r\n",
                     .horses = "horse0\r\nhorse1",
                     .odds = header.substr(0, 22) + "odds\r\n"};
  ASSERT_TRUE(card_.Load(files).loaded);
  EXPECT_EQ(card_.RaceCount(), 1);
  EXPECT_EQ(card_.HorseLine(1), "horse1");
  EXPECT_EQ(card_.OddsFor(0).substr(22), "odds");

  // Without a horse file the card stays; the odds file alone is still read.
  files.horses.reset();
  files.odds = "other";
  const LoadResult partial = card_.Load(files);
  EXPECT_FALSE(partial.loaded);
  EXPECT_TRUE(partial.error.empty());
  EXPECT_EQ(card_.EntryLine(1), "entry1");
  EXPECT_EQ(card_.OddsLine(0), "other");
}

TEST_F(RaceCardTest, ASmallerDayLeavesNoStaleLines) {
  WriteDay({8, 8, 8, 8});
  ASSERT_TRUE(card_.Load(dir_).loaded);
  WriteDay({8, 8});
  ASSERT_TRUE(card_.Load(dir_).loaded);
  EXPECT_EQ(card_.RaceCount(), 2);
  EXPECT_EQ(card_.MenuCaptions().size(), 2u);
  EXPECT_EQ(card_.RaceLine(2), "");
  EXPECT_EQ(card_.EntryLine(16), "");
  EXPECT_EQ(card_.OddsLine(3), "");
  EXPECT_EQ(card_.Summary(3).TitleText, "");
}

TEST_F(RaceCardTest, OddsOfAnotherDayAreIgnored) {
  WriteDay({8});
  std::string other = Header(1, 8);
  other.replace(13, 8, "20070527");  // race date lies inside the 22-byte key
  Write(kOddsFile, {other.substr(0, 22) + "00023"});
  ASSERT_TRUE(card_.Load(dir_).loaded);
  EXPECT_EQ(card_.OddsFor(0), "");
}

TEST_F(RaceCardTest, EofMarkAndLoneCrAreHandledWhileReading) {
  Write(kRaceHeaderFile, {Header(1, 2)});
  Write(kEntryFile, {"e\r0", "e1", "\x1A"}, "\r\n");
  Write(kHorseFile, {"h0", "h1"}, "\n");
  ASSERT_TRUE(card_.Load(dir_).loaded);
  EXPECT_EQ(card_.EntryLine(0), "e0");
  EXPECT_EQ(card_.EntryLine(2), "");
  EXPECT_EQ(card_.HorseLine(1), "h1");
}

struct CapacityCase {
  const char* file;
  size_t lines;
};

class RaceCardCapacityTest : public RaceCardTest, public ::testing::WithParamInterface<CapacityCase> {};

TEST_P(RaceCardCapacityTest, OversizedSetIsRefusedAndNothingChanges) {
  WriteDay({8});
  ASSERT_TRUE(card_.Load(dir_).loaded);
  const auto before = card_.Summary(0).TitleText;
  Write(GetParam().file, std::vector<std::string>(GetParam().lines, Header(1, 1)));
  const LoadResult result = card_.Load(dir_);
  EXPECT_FALSE(result.loaded);
  EXPECT_NE(result.error.find(GetParam().file), std::string::npos) << result.error;
  EXPECT_EQ(card_.RaceCount(), 1);
  EXPECT_EQ(card_.Summary(0).TitleText, before);
  EXPECT_EQ(card_.OddsFor(0).substr(22), "odds0");
}

INSTANTIATE_TEST_SUITE_P(Limits, RaceCardCapacityTest,
                         ::testing::Values(CapacityCase{kRaceHeaderFile, 40}, CapacityCase{kEntryFile, 1001},
                                           CapacityCase{kHorseFile, 1001}, CapacityCase{kOddsFile, 41}));

// The files are read piece by piece and refused at the first line past a
// limit, from a folder and from bytes alike: a file of endless line ends or
// one endless line costs no more memory than a full table.
TEST_F(RaceCardTest, RefusesFilesPastTheLineLimitsWhileReading) {
  struct Case {
    const char* file;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {kRaceHeaderFile, std::string(8 << 20, '\n'), "レースが多すぎます (40 行以上、上限 39 行)"},
      {kOddsFile, std::string(8 << 20, '\n'), "オッズが多すぎます (41 行以上、上限 40 行)"},
      {kHorseFile, "horse0\r\n" + std::string(kMaxRecordLineBytes + 1, 'x') + "\r\n",
       "2 行目が長すぎます (上限 65536 バイト)"},
      {kEntryFile, std::string(8 << 20, 'x'), "1 行目が長すぎます (上限 65536 バイト)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    WriteDay({1, 1});
    ASSERT_TRUE(card_.Load(dir_).loaded);
    std::ofstream(dir_ / c.file, std::ios::binary) << c.bytes;
    DataSetBytes files;
    files.raceHeaders = ReadFileBytes(dir_ / kRaceHeaderFile).value();
    files.entries = ReadFileBytes(dir_ / kEntryFile).value();
    files.horses = ReadFileBytes(dir_ / kHorseFile).value();
    files.odds = ReadFileBytes(dir_ / kOddsFile).value();

    for (const LoadResult& result : {card_.Load(dir_), card_.Load(files)}) {
      EXPECT_FALSE(result.loaded);
      EXPECT_EQ(result.error, std::string(c.file) + ": " + c.reason + "。このデータは読み込めません。");
    }
    EXPECT_EQ(card_.RaceCount(), 2);
    EXPECT_EQ(card_.HorseLine(1), "horse1");
    EXPECT_EQ(card_.OddsFor(1).substr(22), "odds1");
  }
}

// Special registrations list more horses than a race can start: up to the
// 99 that the count's two digits hold.
TEST_F(RaceCardTest, AcceptsTheLargestDay) {
  std::vector<int> runners(38, 18);
  runners.push_back(99);
  WriteDay(runners);
  EXPECT_TRUE(card_.Load(dir_).loaded);
  EXPECT_EQ(card_.RaceCount(), 39);
  EXPECT_EQ(card_.FirstEntry(38), 38 * 18);
  EXPECT_EQ(card_.RunnerCount(38), 99);
}

// Runners belong to races by position alone: a negative runner count or
// runner lines that do not add up to the counts would hand every later race
// the wrong runners, and a negative count once reached a vector's size.
TEST_F(RaceCardTest, RefusesRunnersThatDoNotAddUp) {
  struct Case {
    const char* what;
    std::vector<int> runners;  // per race
    size_t entries, horses;    // lines
    const char* file;          // the message names it
    const char* count;         // and the count, where one is out of range
  };
  const Case cases[] = {
      {"count -1", {2, -1, 3}, 4, 4, kRaceHeaderFile, "(-1)"},
      {"count -9", {-9}, 0, 0, kRaceHeaderFile, "(-9)"},
      {"count -1 after a race of 99", {99, -1}, 99, 99, kRaceHeaderFile, "(-1)"},
      {"an entry line short", {2, 3}, 4, 5, kEntryFile, ""},
      {"an entry line over", {2, 3}, 6, 6, kEntryFile, ""},
      {"a horse line short", {2, 3}, 5, 4, kHorseFile, ""},
      {"no runner lines", {2}, 0, 0, kEntryFile, ""},
  };
  WriteDay({8});
  ASSERT_TRUE(card_.Load(dir_).loaded);
  const std::string title = card_.Summary(0).TitleText;

  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> headers;
    for (int count : c.runners) headers.push_back(test::RaceHeader().Runners(count));
    Write(kRaceHeaderFile, headers);
    Write(kEntryFile, std::vector<std::string>(c.entries, test::Entry()));
    Write(kHorseFile, std::vector<std::string>(c.horses, test::HorseRecord()));

    const LoadResult result = card_.Load(dir_);

    EXPECT_FALSE(result.loaded);
    EXPECT_NE(result.error.find(c.file), std::string::npos) << result.error;
    EXPECT_NE(result.error.find(c.count), std::string::npos) << result.error;
    EXPECT_EQ(card_.RaceCount(), 1);
    EXPECT_EQ(card_.Summary(0).TitleText, title);
    EXPECT_EQ(card_.EntryLine(0), "entry0");
    EXPECT_EQ(RaceCard::Refusal(dir_, dir_), result.error);
  }
}

TEST_F(RaceCardTest, AcceptsRacesWithoutRunners) {
  Write(kRaceHeaderFile, {test::RaceHeader().Runners(0), test::RaceHeader().Runners(2)});
  Write(kEntryFile, std::vector<std::string>(2, test::Entry()));
  Write(kHorseFile, std::vector<std::string>(2, test::HorseRecord()));
  ASSERT_TRUE(card_.Load(dir_).loaded);
  EXPECT_EQ(card_.RunnerCount(0), 0);
  EXPECT_EQ(card_.FirstEntry(1), 0);
  EXPECT_EQ(RaceCard::Refusal(dir_, dir_), "");
}

// An import checks the card the folder will hold: the incoming files in the
// place of the folder's.
TEST_F(RaceCardTest, RefusalJudgesIncomingFilesTogetherWithTheFolders) {
  WriteDay({2, 3});
  const fs::path incoming = dir_ / "incoming";
  fs::create_directories(incoming);
  EXPECT_EQ(RaceCard::Refusal(incoming, dir_), "");

  test::WriteRecordFile(incoming / kHorseFile, std::vector<std::string>(4, test::HorseRecord()));
  EXPECT_NE(RaceCard::Refusal(incoming, dir_).find(kHorseFile), std::string::npos);

  test::WriteRecordFile(incoming / kRaceHeaderFile, {test::RaceHeader().Runners(4)});
  test::WriteRecordFile(incoming / kEntryFile, std::vector<std::string>(4, test::Entry()));
  EXPECT_EQ(RaceCard::Refusal(incoming, dir_), "");

  // Odds alone leave the card in place as it is, even one that does not add up.
  fs::remove(incoming / kRaceHeaderFile);
  fs::remove(incoming / kEntryFile);
  fs::rename(incoming / kHorseFile, dir_ / kHorseFile);
  test::WriteRecordFile(incoming / kOddsFile, {test::RaceHeader()});
  EXPECT_EQ(RaceCard::Refusal(incoming, dir_), "");
}

}  // namespace
}  // namespace orvane
