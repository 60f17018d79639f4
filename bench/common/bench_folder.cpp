/*
 * Makes the benchmarks' folders: TempFolder creates a uniquely named folder under the system
 * temporary folder and removes it, contents and all, when destroyed, and ImportSampleDay imports
 * the sample day into a program folder.
 */
#include "common/bench_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <string>
#include <system_error>

#include "core/data/archive_import.hpp"

namespace orvane::bench {
namespace fs = std::filesystem;

fs::path SampleFolder() { return fs::path(ORVANE_SOURCE_DIR) / "sample"; }

TempFolder::TempFolder(const char* name) {
  std::string path = (fs::temp_directory_path() / (std::string(name) + "-XXXXXX")).string();
  // mkdtemp fills in the six X's in place, so `path` must be a writable copy.
  if (!mkdtemp(path.data())) {
    throw fs::filesystem_error("cannot make a temporary folder", path, std::error_code(errno, std::generic_category()));
  }
  path_ = path;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

Date SampleToday() { return Date{std::chrono::year(2026), std::chrono::month(5), std::chrono::day(24)}; }

bool ImportSampleDay(const fs::path& programFolder) {
  RaceCard card;
  return ImportArchive(SampleFolder() / "hb260524.lzh", ProgramFolder(programFolder), card).loaded;
}

}  // namespace orvane::bench
