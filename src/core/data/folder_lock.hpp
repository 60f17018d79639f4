#pragma once
// One run at a time in the program folder: an import, a load, a batch run of
// the all-races outputs and the download's import each hold this lock, so no
// run reads a data set that another is switching, and no two imports share
// the staging folder. The desktop program and orvane-cli take it alike.
#include <chrono>
#include <expected>
#include <filesystem>
#include <string>
#include <utility>

namespace orvane {

// How long a run waits for another to leave the folder before it says the
// folder is in use: an import or a load takes well under a second.
inline constexpr std::chrono::milliseconds kFolderLockWait{2000};

class FolderLock {
 public:
  // Takes the lock of `folder`, waiting up to `wait` while another run holds
  // it. Within one process the lock is counted: taking it again while it is
  // held (a command that holds it for its whole run calls an import that
  // takes it too) always succeeds. A folder that does not exist has nothing
  // to protect and is not locked. The message is for the user (UTF-8).
  static std::expected<FolderLock, std::string> Acquire(const std::filesystem::path& folder,
                                                        std::chrono::milliseconds wait = kFolderLockWait);

  FolderLock(FolderLock&& other) noexcept : key_(std::exchange(other.key_, {})) {}
  FolderLock& operator=(FolderLock&&) = delete;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

 private:
  explicit FolderLock(std::string key) : key_(std::move(key)) {}

  std::string key_;  // the folder's identity in this process's table of held locks; empty when none
};

}  // namespace orvane
