/*
 * Reads a file's last write time at full resolution: on Windows straight from its FILETIME,
 * elsewhere through std::filesystem.
 */
#include "core/data/file_time.hpp"

#ifdef _WIN32
#include <windows.h>

#include <chrono>
#endif

namespace orvane {
namespace fs = std::filesystem;

#ifdef _WIN32

std::optional<fs::file_time_type> ModificationTime(const fs::path& path) {
  WIN32_FILE_ATTRIBUTE_DATA attributes;
  if (!GetFileAttributesExW(path.c_str(), GetFileExInfoStandard, &attributes)) return std::nullopt;
  // 100-nanosecond steps since 1601-01-01, which lies this many steps before 1970-01-01.
  constexpr long long kStepsBefore1970 = 116444736000000000LL;
  // The two 32-bit halves are joined into one count. A count equal to kStepsBefore1970 becomes
  // sys_time zero, which is 1970-01-01 00:00:00 UTC.
  const long long steps =
      (static_cast<long long>(attributes.ftLastWriteTime.dwHighDateTime) << 32) | attributes.ftLastWriteTime.dwLowDateTime;
  using Steps = std::chrono::duration<long long, std::ratio<1, 10'000'000>>;
  const std::chrono::sys_time<Steps> time{Steps(steps - kStepsBefore1970)};
  // from_sys moves the time onto the file clock, and the cast truncates it to that clock's tick.
  return std::chrono::time_point_cast<fs::file_time_type::duration>(fs::file_time_type::clock::from_sys(time));
}

#else

std::optional<fs::file_time_type> ModificationTime(const fs::path& path) {
  std::error_code ec;
  const fs::file_time_type time = fs::last_write_time(path, ec);
  if (ec) return std::nullopt;
  return time;
}

#endif

}  // namespace orvane
