/*
 * Opens, locks and closes what FolderLock locks, and gives each folder a key that stays the same
 * however its path is spelled.
 */
#include "core/data/folder_lock_platform.hpp"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <cerrno>

namespace orvane::folder_lock_platform {

#ifdef _WIN32

// A directory cannot be locked with LockFileEx: a hidden file in it stands in.
Opened Open(const std::filesystem::path& folder, Handle& handle) {
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(folder, ec);
  if (!std::filesystem::exists(status)) return Opened::kNoFolder;
  if (!std::filesystem::is_directory(status)) return Opened::kFailed;
  const std::filesystem::path file = folder / ".orvane.lock";
  // OPEN_ALWAYS creates the lock file on first use and opens it afterwards. The share flags let
  // other runs open it too, so the byte lock, not the open, decides who waits.
  HANDLE h = CreateFileW(file.c_str(), GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, nullptr);
  if (h == INVALID_HANDLE_VALUE) return Opened::kFailed;
  // weakly_canonical makes two spellings of one folder give the same key.
  handle = {reinterpret_cast<std::intptr_t>(h), std::filesystem::weakly_canonical(folder, ec).string()};
  return Opened::kOk;
}

bool TryLock(const Handle& handle) {
  OVERLAPPED whole{};
  // Locks the first byte of the lock file exclusively; when that byte is held elsewhere, the call
  // fails at once.
  return LockFileEx(reinterpret_cast<HANDLE>(handle.value), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1,
                    0, &whole) != 0;
}

void Close(const Handle& handle) { CloseHandle(reinterpret_cast<HANDLE>(handle.value)); }

#else

Opened Open(const std::filesystem::path& folder, Handle& handle) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? Opened::kNoFolder : Opened::kFailed;
  struct stat st {};
  if (::fstat(fd, &st) != 0) {
    ::close(fd);
    return Opened::kFailed;
  }
  // The device and inode numbers name the folder whatever path reached it.
  handle = {fd, std::to_string(st.st_dev) + ":" + std::to_string(st.st_ino)};
  return Opened::kOk;
}

bool TryLock(const Handle& handle) {
  for (;;) {
    if (::flock(static_cast<int>(handle.value), LOCK_EX | LOCK_NB) == 0) return true;
    // A signal interrupting flock is retried; any other error, such as EWOULDBLOCK while another
    // holds the lock, returns false.
    if (errno != EINTR) return false;
  }
}

void Close(const Handle& handle) { ::close(static_cast<int>(handle.value)); }

#endif

}  // namespace orvane::folder_lock_platform
