// The program folder's platform calls on Windows.
#ifdef _WIN32
#include <windows.h>

#include <atomic>
#include <cstdlib>
#include <string>

#include "core/data/platform_paths.hpp"

namespace orvane {
namespace fs = std::filesystem;

fs::path ExecutableFolder() {
  std::wstring name(MAX_PATH, L'\0');
  for (;;) {
    const DWORD n = GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size()));
    if (n == 0) return {};
    if (n < name.size()) {
      name.resize(n);
      return fs::path(name).parent_path();
    }
    name.resize(name.size() * 2);  // the name was cut short
  }
}

// Access control lists decide, not the read-only attribute that access()
// reads: only creating a file tells.
bool IsWritableFolder(const fs::path& folder) {
  std::error_code ec;
  if (!fs::is_directory(folder, ec)) return false;
  static std::atomic<unsigned> counter;
  const fs::path probe = folder / (".orvane-write-probe-" + std::to_string(GetCurrentProcessId()) + "-" +
                                   std::to_string(counter++));
  const HANDLE file = CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

fs::path UserDataFolder() {
  if (const wchar_t* local = _wgetenv(L"LOCALAPPDATA"); local && *local) return fs::path(local) / "Orvane";
  return fs::temp_directory_path() / "Orvane";
}

}  // namespace orvane

#endif  // _WIN32
