/*
 * Exercises CachedCourseParams, which returns a race's course parameter tables and must read a
 * file again when it changes, appears or goes away. It also covers CourseParamsBatch, a scope in
 * which a lookup made once is answered from that first read. The fixture writes parameter files
 * into a per-test Data folder. It stamps each write with a strictly later modification time kept
 * in stamp_, so changes are detected without waiting on the real clock.
 */
#include "core/engine/course_params_cache.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "support/file_times.hpp"
#include "support/record_builders.hpp"
#include "support/temp_folder.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// One plain line whose four used groups all have the win value `win` and enough cases.
std::string PlainLine(const std::string& win) {
  std::string line;
  // Four used groups with win value `win`, return 2.0 and 40 cases, then two replacement groups of
  // zeros: 18 fields in all.
  for (int group = 0; group < 4; ++group) line += win + ",2.0,40,";
  return line + "0,0,40,0,0,40";
}

RaceSummary TurfRace(std::string_view courseSide) {
  test::RaceHeader header;
  header.Course("05").CourseSide(courseSide).Distance(1600).Turf();
  return ParseRaceHeader(header.str());
}

class CachedCourseParamsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = test::FolderForThisTest();
    fs::create_directories(root_ / "Data");
  }

  // Every win value `win`; each write gets a modification time `later` than
  // the one before, as a file saved again would, though its size stays the same.
  void WriteFile(const std::string& name, const std::string& win,
                 fs::file_time_type::duration later = std::chrono::seconds(1)) {
    const fs::path path = root_ / "Data" / name;
    test::WriteCourseParamFile(path, std::vector<std::string>(8, PlainLine(win)));
    // stamp_ moves forward before each write, so every write looks newer than the one before even
    // when the file size is unchanged.
    test::SetModificationTime(path, stamp_ += later);
  }

  std::string FirstWinValue(const RaceSummary& race) {
    // Front-runner count 0 picks the first block, and cell [0][0] is enough to tell which write
    // was read.
    return CachedCourseParams(ProgramFolder(root_), race, 0).WinParams[0][0];
  }

  fs::path root_;
  // A whole second, so that steps of a fraction of a second stay within it.
  fs::file_time_type stamp_ = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now());
};

TEST_F(CachedCourseParamsTest, RereadsAFileThatChanged) {
  const RaceSummary race = TurfRace("0");
  WriteFile("05S1600.dat", "3.3");
  EXPECT_EQ(FirstWinValue(race), "3.3");
  EXPECT_EQ(FirstWinValue(race), "3.3");
  WriteFile("05S1600.dat", "4.4");
  EXPECT_EQ(FirstWinValue(race), "4.4");
}

// A 10 ms step keeps both writes inside one whole second, so the change is seen only if times
// finer than a second are compared.
TEST_F(CachedCourseParamsTest, RereadsAFileSavedAgainWithinTheSameSecond) {
  const RaceSummary race = TurfRace("0");
  WriteFile("05S1600.dat", "3.3");
  EXPECT_EQ(FirstWinValue(race), "3.3");
  WriteFile("05S1600.dat", "4.4", std::chrono::milliseconds(10));
  EXPECT_EQ(FirstWinValue(race), "4.4");
}

// Before the file exists, the result names it as missing. After it is removed, the earlier read
// must not be served again.
TEST_F(CachedCourseParamsTest, NoticesAFileThatAppearsOrGoesAway) {
  const RaceSummary race = TurfRace("0");
  EXPECT_EQ(CachedCourseParams(ProgramFolder(root_), race, 0).MissingFile, "05S1600.dat");
  WriteFile("05S1600.dat", "3.3");
  EXPECT_EQ(FirstWinValue(race), "3.3");
  fs::remove(root_ / "Data" / "05S1600.dat");
  EXPECT_FALSE(CachedCourseParams(ProgramFolder(root_), race, 0).Loaded);
}

// The outer course reads 05S1600.dat while 05SO1600.dat is missing, then switches once the outer
// file appears, so both files are watched.
TEST_F(CachedCourseParamsTest, OuterCourseFollowsBothOfItsFiles) {
  const RaceSummary outer = TurfRace("1");
  WriteFile("05S1600.dat", "4.0");
  EXPECT_EQ(FirstWinValue(outer), "4.0");
  WriteFile("05S1600.dat", "4.5");
  EXPECT_EQ(FirstWinValue(outer), "4.5");
  WriteFile("05SO1600.dat", "5.0");
  EXPECT_EQ(FirstWinValue(outer), "5.0");
}

TEST_F(CachedCourseParamsTest, KeepsTheBlockOfEachFrontRunnerCount) {
  const RaceSummary race = TurfRace("0");
  std::vector<std::string> lines;
  for (int i = 1; i <= 8; ++i) lines.push_back(PlainLine(std::to_string(i)));
  test::WriteCourseParamFile(root_ / "Data" / "05S1600.dat", lines);
  EXPECT_EQ(CachedCourseParams(ProgramFolder(root_), race, 0).WinParams[0][0], "1.0");
  EXPECT_EQ(CachedCourseParams(ProgramFolder(root_), race, 3).WinParams[0][0], "5.0");
  EXPECT_EQ(CachedCourseParams(ProgramFolder(root_), race, 0).WinParams[0][0], "1.0");
}

TEST_F(CachedCourseParamsTest, WithinABatchEachFileIsReadOnce) {
  const RaceSummary race = TurfRace("0");
  const RaceSummary outer = TurfRace("1");
  WriteFile("05S1600.dat", "3.3");
  {
    // While a batch lives it is Active(). A nested batch leaves the outer one active, and Active()
    // is null once the outer one ends.
    const CourseParamsBatch batch;
    EXPECT_EQ(CourseParamsBatch::Active(), &batch);
    EXPECT_EQ(FirstWinValue(race), "3.3");
    WriteFile("05S1600.dat", "4.4");
    EXPECT_EQ(FirstWinValue(race), "3.3") << "read once in the batch";
    EXPECT_EQ(FirstWinValue(outer), "4.4") << "the outer course's first read in the batch";
    {
      const CourseParamsBatch inner;
      EXPECT_EQ(CourseParamsBatch::Active(), &batch) << "the outer batch stays in charge";
    }
    WriteFile("05S1600.dat", "5.5");
    EXPECT_EQ(FirstWinValue(race), "3.3");
    // Block 3 was not read earlier in this batch, so it sees the latest write.
    EXPECT_EQ(CachedCourseParams(ProgramFolder(root_), race, 3).WinParams[0][0], "5.5") << "another block";
  }
  EXPECT_EQ(CourseParamsBatch::Active(), nullptr);
  // With no batch active, the file's newer time is noticed again.
  EXPECT_EQ(FirstWinValue(race), "5.5") << "looked at again after the batch";
}

}  // namespace
}  // namespace orvane
