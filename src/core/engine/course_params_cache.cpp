/*
 * Keeps LoadCourseParams results between calls, keyed by file path and line block.
 * StampedCourseParams holds one map for the whole process, guarded by a mutex. It reloads an entry
 * only when the modification stamps of the file, or of the "S" fallback for an "SO" file, differ
 * from those stored. CachedCourseParams goes through the thread's active CourseParamsBatch when
 * there is one. The batch keeps its own results and data folders, so later races skip both the
 * stamp lookups and DataFolder(). A thread_local pointer names the batch in charge; only the batch
 * that set it clears it.
 */
#include "core/engine/course_params_cache.hpp"

#include <filesystem>
#include <mutex>
#include <optional>

#include "core/data/file_time.hpp"

namespace orvane {
namespace {

namespace fs = std::filesystem;

// What tells one version of a file from another; a missing file has no time.
struct FileStamp {
  bool exists = false;
  fs::file_time_type time{};
  // All missing files compare equal, since their time stays default.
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
  // Uses the same test and erase as LoadCourseParams, so the stamps cover every file a reload may
  // read.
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

// The block of lines the file's reading uses: LoadCourseParams reads lines 1-4
// below three front runners, else lines 5-8.
int BlockOf(int frontRunners) { return frontRunners < 3 ? 0 : 1; }

CourseParams StampedCourseParams(const ProgramFolder& folder, const fs::path& dataFolder, const std::string& name,
                                 const RaceSummary& race, int frontRunners) {
  static std::mutex mutex;
  static std::map<std::string, Entry> entries;
  const std::string key = (dataFolder / name).string() + '|' + std::to_string(BlockOf(frontRunners));
  // Stamps are taken before locking, so file-system calls do not hold the mutex.
  const Stamps stamps = StampsOf(dataFolder, name);

  std::lock_guard lock(mutex);
  auto it = entries.find(key);
  // A reload happens for a new key or any stamp change, including a file appearing or going away.
  if (it == entries.end() || it->second.stamps != stamps) {
    it = entries.insert_or_assign(key, Entry{stamps, LoadCourseParams(folder, race, frontRunners)}).first;
  }
  // Returns a copy, so no reference into the map escapes the lock.
  return it->second.params;
}

thread_local CourseParamsBatch* activeBatch = nullptr;

}  // namespace

CourseParams CachedCourseParams(const ProgramFolder& folder, const RaceSummary& race, int frontRunners) {
  const std::optional<std::string> name = CourseParamFileName(race);
  // A race without a file name has nothing to cache; LoadCourseParams returns the unloaded result.
  if (!name) return LoadCourseParams(folder, race, frontRunners);
  if (CourseParamsBatch* batch = CourseParamsBatch::Active()) return batch->Params(folder, *name, race, frontRunners);
  return StampedCourseParams(folder, folder.DataFolder(), *name, race, frontRunners);
}

// A batch built while another is active does not take charge, and its destructor leaves the
// pointer alone.
CourseParamsBatch::CourseParamsBatch() : inCharge_(activeBatch == nullptr) {
  if (inCharge_) activeBatch = this;
}

CourseParamsBatch::~CourseParamsBatch() {
  if (inCharge_) activeBatch = nullptr;
}

CourseParamsBatch* CourseParamsBatch::Active() { return activeBatch; }

const CourseParams& CourseParamsBatch::Params(const ProgramFolder& folder, const std::string& fileName,
                                              const RaceSummary& race, int frontRunners) {
  // Keyed by program root rather than data folder, so DataFolder() is not called for a result
  // already read.
  std::string key = folder.Root().string();
  key += '|';
  key += fileName;
  key += '|';
  key += std::to_string(BlockOf(frontRunners));
  auto it = read_.find(key);
  if (it == read_.end()) {
    auto dataFolder = dataFolders_.find(folder.Root());
    if (dataFolder == dataFolders_.end())
      dataFolder = dataFolders_.emplace(folder.Root(), folder.DataFolder()).first;
    it = read_.emplace(std::move(key), StampedCourseParams(folder, dataFolder->second, fileName, race, frontRunners))
             .first;
  }
  // The reference stays valid while the batch lives, since std::map nodes do not move.
  return it->second;
}

}  // namespace orvane
