#include "core/service/download_leftovers.hpp"

#include <gtest/gtest.h>

#include <fstream>

#include "support/temp_folder.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;

void WriteAged(const fs::path& file, std::chrono::minutes age) {
  std::ofstream(file) << "x";
  fs::last_write_time(file, fs::file_time_type::clock::now() - age);
}

// A killed run's settings file and part files go; a live run's (written a
// moment ago) and every other file stay.
TEST(DownloadLeftovers, OnlyOldSettingsAndPartFilesAreRemoved) {
  const fs::path folder = test::FolderForThisTest();
  const fs::path settings = folder / "settei.txt";
  const fs::path rvx = folder / "RVX";
  fs::create_directories(rvx);
  struct Case {
    fs::path file;
    std::chrono::minutes age;
    bool stays;
  };
  const Case cases[] = {
      {settings, std::chrono::minutes(11), false},
      {rvx / "hb260524.lzh.part", std::chrono::minutes(11), false},
      {rvx / "j260524.lzh.part", std::chrono::minutes(1), true},  // another run still downloading
      {rvx / "hb260531.lzh", std::chrono::minutes(60), true},     // a finished download
      {rvx / "notes.txt", std::chrono::minutes(60), true},
  };
  for (const Case& c : cases) WriteAged(c.file, c.age);

  RemoveDownloadLeftovers(settings, rvx);

  for (const Case& c : cases) EXPECT_EQ(fs::exists(c.file), c.stays) << c.file;
}

TEST(DownloadLeftovers, AMissingDownloadFolderIsNoError) {
  const fs::path folder = test::FolderForThisTest();
  RemoveDownloadLeftovers(folder / "settei.txt", folder / "RVX");
  EXPECT_FALSE(fs::exists(folder / "RVX"));
}

}  // namespace
}  // namespace orvane
