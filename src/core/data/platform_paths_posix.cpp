// The program folder's platform calls on every system but Windows.
#ifndef _WIN32
#include <cstdlib>

#include "core/data/environment_folder.hpp"
#include "core/data/platform_paths.hpp"

namespace orvane {
namespace fs = std::filesystem;

fs::path ExecutableFolder() {
  std::error_code ec;
  // When /proc/self/exe cannot be read, ec is set and the empty path's parent is empty, so the
  // caller gets an empty folder.
  return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

fs::path UserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "Orvane";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/Orvane";
  // An empty variable counts as unset; without XDG_DATA_HOME or HOME the data goes under the
  // temporary folder.
  return fs::temp_directory_path() / "Orvane";
}

fs::path EnvironmentFolder(const char* name) {
  const char* value = std::getenv(name);
  // An unset variable gives an empty path, which callers treat as absent.
  return value ? fs::path(value) : fs::path();
}

}  // namespace orvane

#endif  // _WIN32
