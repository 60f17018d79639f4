/*
 * Forces a file's data, or a folder's entries, to stable storage and reports whether that was
 * confirmed.
 */
#include "core/data/disk_sync.hpp"

#ifdef _WIN32
#include <windows.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace orvane {

#ifdef _WIN32

bool SyncToDisk(const std::filesystem::path& fileOrFolder) {
  std::error_code ec;
  // On Windows a folder is not flushed and counts as synced; a path whose type cannot be read goes
  // on to CreateFileW.
  if (std::filesystem::is_directory(fileOrFolder, ec)) return true;
  HANDLE h = CreateFileW(fileOrFolder.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                         OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (h == INVALID_HANDLE_VALUE) return false;
  const bool synced = FlushFileBuffers(h) != 0;
  CloseHandle(h);
  return synced;
}

#else

bool SyncToDisk(const std::filesystem::path& fileOrFolder) {
  const int fd = ::open(fileOrFolder.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool synced = ::fsync(fd) == 0;
  ::close(fd);
  return synced;
}

#endif

}  // namespace orvane
