#include "core/engine/course_params_cache.hpp"

#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "core/data/file_time.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// What tells one version of a file from another; a missing file has no time.
struct FileStamp {
  bool exists = false;
  fs::file_time_type time{};
  bool operator==(const FileStamp&) const = default;
};

FileStamp StampOf(const fs::path& path) {
  const std::optional<fs::file_time_type> time = ModificationTime(path);
  if (!time) return {};
  return {true, *time};
}

// The race's own file and, for an outer course, the inner course's file it
// may fall back to: both decide what LoadCourseParams reads.
struct Stamps {
  FileStamp own, fallback;
  bool operator==(const Stamps&) const = default;
};

Stamps StampsOf(const fs::path& dataFolder, const std::string& name) {
  Stamps stamps{StampOf(dataFolder / name), {}};
  if (name.compare(2, 2, "SO") == 0) {
    std::string innerName = name;
    innerName.erase(3, 1);
    stamps.fallback = StampOf(dataFolder / innerName);
  }
  return stamps;
}

struct Entry {
  Stamps stamps;
  CourseParams params;
};

}  // namespace

CourseParams CachedCourseParams(const ProgramFolder& folder, const RaceSummary& race, int frontRunners) {
  const std::optional<std::string> name = CourseParamFileName(race);
  if (!name) return LoadCourseParams(folder, race, frontRunners);

  static std::mutex mutex;
  static std::map<std::string, Entry> entries;
  const fs::path dataFolder = folder.DataFolder();
  const std::string key = (dataFolder / *name).string() + '|' + std::to_string(frontRunners);
  const Stamps stamps = StampsOf(dataFolder, *name);

  std::lock_guard lock(mutex);
  auto it = entries.find(key);
  if (it == entries.end() || it->second.stamps != stamps) {
    it = entries.insert_or_assign(key, Entry{stamps, LoadCourseParams(folder, race, frontRunners)}).first;
  }
  return it->second.params;
}

}  // namespace orvane
