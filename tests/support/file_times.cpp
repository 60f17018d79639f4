/*
 * Sets a file's modification time. On Windows it converts the time to a FILETIME and calls
 * SetFileTime, keeping sub-second precision; elsewhere it uses std::filesystem directly. Failure
 * throws on Windows.
 */
#include "support/file_times.hpp"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>

#include <chrono>
#endif

namespace orvane::test {
namespace fs = std::filesystem;

#ifdef _WIN32

void SetModificationTime(const fs::path& path, fs::file_time_type time) {
  // 100-nanosecond steps since 1601-01-01, which lies this many steps before 1970-01-01.
  constexpr long long kStepsBefore1970 = 116444736000000000LL;
  using Steps = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;
  // The time is moved to the system clock, floored to 100 ns steps, and shifted to the 1601 epoch.
  // For example, half a second after 1970 gives 5,000,000 steps plus the offset.
  const long long steps =
      std::chrono::floor<Steps>(fs::file_time_type::clock::to_sys(time)).time_since_epoch().count() + kStepsBefore1970;
  // FILETIME holds the 64-bit count as its low and high 32-bit halves.
  const FILETIME written{static_cast<DWORD>(steps), static_cast<DWORD>(steps >> 32)};
  const HANDLE file = CreateFileW(path.c_str(), FILE_WRITE_ATTRIBUTES, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  // The null arguments leave the creation and access times unchanged; only the last-write time is
  // set.
  const bool set = file != INVALID_HANDLE_VALUE && SetFileTime(file, nullptr, nullptr, &written);
  if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
  if (!set) throw std::runtime_error("cannot set the modification time of " + path.string());
}

#else

void SetModificationTime(const fs::path& path, fs::file_time_type time) { fs::last_write_time(path, time); }

#endif

}  // namespace orvane::test
