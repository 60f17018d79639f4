// The program folder's platform calls on Windows.
#ifdef _WIN32
#include <windows.h>

#include <cstdlib>
#include <string>

#include "core/data/environment_folder.hpp"
#include "core/data/platform_paths.hpp"

namespace orvane {
namespace fs = std::filesystem;

fs::path ExecutableFolder() {
  // The buffer starts at MAX_PATH and doubles. GetModuleFileNameW returns the full buffer size
  // when it truncates, so n < size means the whole name fit.
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    // Zero is a failure; the caller gets an empty folder.
    if (n == 0) return {};
    if (n < name.size()) {
      name.resize(n);
      return fs::path(name).parent_path();
    }
    name.resize(name.size() * 2);  // the name was cut short
  }
}

fs::path UserDataFolder() {
  if (const wchar_t* local = _wgetenv(L"LOCALAPPDATA"); local && *local) return fs::path(local) / "Orvane";
  // Without LOCALAPPDATA the data goes under the temporary folder.
  return fs::temp_directory_path() / "Orvane";
}

fs::path EnvironmentFolder(const char* name) {
  // The name is widened byte by byte, which keeps it intact only for ASCII names such as
  // ORVANE_HOME.
  const std::wstring wideName(name, name + std::char_traits<char>::length(name));
  const wchar_t* value = _wgetenv(wideName.c_str());
  return value ? fs::path(value) : fs::path();
}

}  // namespace orvane

#endif  // _WIN32
