/*
 * Keeps one lock per program folder across processes and counts its holders within this process.
 * Acquire opens the platform handle and reuses an entry of the process-wide table when the
 * folder's key is already there. Otherwise it polls TryLock until the deadline and then adds an
 * entry with count 1. The destructor decrements the count and, at zero, closes the handle, which
 * releases the lock. TableMutex guards each access to Table.
 */
#include "core/data/folder_lock.hpp"

#include <map>
#include <mutex>
#include <thread>

#include "core/data/folder_lock_platform.hpp"

namespace orvane {
namespace {
namespace platform = folder_lock_platform;

constexpr std::chrono::milliseconds kRetryInterval{50};

// The locks this process holds, by folder, with how often each is taken.
struct Held {
  platform::Handle handle;
  int count;
};

std::mutex& TableMutex() {
  static std::mutex mutex;
  return mutex;
}

std::map<std::string, Held>& Table() {
  static std::map<std::string, Held> table;
  return table;
}

}  // namespace

std::expected<FolderLock, std::string> FolderLock::Acquire(const std::filesystem::path& folder,
                                                           std::chrono::milliseconds wait) {
  platform::Handle handle{};
  switch (platform::Open(folder, handle)) {
    case platform::Opened::kNoFolder:
      // An empty key makes the destructor do nothing.
      return FolderLock(std::string());
    case platform::Opened::kFailed:
      return std::unexpected("プログラムフォルダーを開けません: " + folder.string());
    case platform::Opened::kOk:
      break;
  }
  {
    const std::lock_guard guard(TableMutex());
    if (const auto held = Table().find(handle.key); held != Table().end()) {
      // The entry's handle already holds the lock, so the handle just opened is not needed.
      platform::Close(handle);
      held->second.count += 1;
      return FolderLock(held->first);
    }
  }
  // Not held here: taken, or waited for while another run holds it, without
  // keeping this process's own holders from releasing theirs meanwhile.
  const auto deadline = std::chrono::steady_clock::now() + wait;
  while (!platform::TryLock(handle)) {
    if (std::chrono::steady_clock::now() >= deadline) {
      platform::Close(handle);
      return std::unexpected("プログラムフォルダー (" + folder.string() +
                             ") は別の Orvane が使用中です。しばらくしてからもう一度お試しください。");
    }
    std::this_thread::sleep_for(kRetryInterval);
  }
  const std::lock_guard guard(TableMutex());
  Table().emplace(handle.key, Held{handle, 1});
  return FolderLock(handle.key);
}

FolderLock::~FolderLock() {
  if (key_.empty()) return;
  const std::lock_guard guard(TableMutex());
  const auto held = Table().find(key_);
  // A key missing from the table, or a count still above zero, leaves the lock in place.
  if (held == Table().end() || --held->second.count > 0) return;
  platform::Close(held->second.handle);
  Table().erase(held);
}

}  // namespace orvane
