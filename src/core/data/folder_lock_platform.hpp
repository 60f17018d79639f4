#pragma once
// The platform's file lock behind FolderLock: flock on the folder itself on
// POSIX (nothing is created in it), LockFileEx on a lock file in it on Windows.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace orvane::folder_lock_platform {

struct Handle {
  std::intptr_t value;  // a file descriptor or a Windows HANDLE
  std::string key;      // the same for every path of the same folder
};

enum class Opened { kOk, kNoFolder, kFailed };

// Opens what the lock is taken on. kNoFolder when `folder` does not exist.
Opened Open(const std::filesystem::path& folder, Handle& handle);
// Takes the exclusive lock without waiting; false while another holds it.
bool TryLock(const Handle& handle);
// Closing releases the lock.
void Close(const Handle& handle);

}  // namespace orvane::folder_lock_platform
