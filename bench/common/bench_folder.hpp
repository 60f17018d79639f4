#pragma once
// Folders for the benchmarks: a fresh temporary folder per use, and the sample
// day (sample/hb260524.lzh with its odds companion) imported into one, as a
// user gets it.
#include <filesystem>

#include "core/engine/runner.hpp"

namespace orvane::bench {

// The sample day's archives in the source tree.
std::filesystem::path SampleFolder();

// A folder of a unique name below the system's temporary folder, removed at
// the end: two runs at once never share it.
class TempFolder {
 public:
  explicit TempFolder(const char* name);
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

// The sample day's race date: run dates the records do not give are this day.
Date SampleToday();

// Imports sample/hb260524.lzh into `programFolder`; false when the day did not
// load (the archives are made by tools/make_sample_archives.sh).
bool ImportSampleDay(const std::filesystem::path& programFolder);

}  // namespace orvane::bench
