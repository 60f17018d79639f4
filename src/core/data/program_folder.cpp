#include "core/data/program_folder.hpp"

#include <unistd.h>

#include <cstdlib>

#include "core/data/install_layout.hpp"

namespace orvane {
namespace fs = std::filesystem;

namespace {

bool IsWritableFolder(const fs::path& folder) {
  std::error_code ec;
  return fs::is_directory(folder, ec) && access(folder.c_str(), W_OK) == 0;
}

fs::path UserDataFolder() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "Orvane";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/Orvane";
  return fs::temp_directory_path() / "Orvane";
}

}  // namespace

ProgramFolder::ProgramFolder(fs::path root)
    : ProgramFolder(std::move(root), InstalledDataFolder(RunningExecutableDir())) {}

ProgramFolder ProgramFolder::Resolve(const std::optional<fs::path>& home, const fs::path& executableDir) {
  fs::path root;
  if (home) {
    root = *home;
  } else if (const char* env = std::getenv("ORVANE_HOME"); env && *env) {
    root = env;
  } else if (IsWritableFolder(executableDir)) {
    root = executableDir;
  } else {
    root = UserDataFolder();
  }
  std::error_code ec;
  fs::create_directories(root, ec);
  return ProgramFolder(fs::absolute(root, ec), InstalledDataFolder(executableDir));
}

fs::path ProgramFolder::DataFolder() const {
  std::error_code ec;
  if (fs::is_directory(root_ / kDataFolderName, ec)) return root_ / kDataFolderName;
  return installedData_;
}

fs::path InstalledDataFolder(const fs::path& executableDir) {
  return (executableDir / kInstalledDataFromExecutableDir).lexically_normal();
}

fs::path RunningExecutableDir() {
  std::error_code ec;
  return fs::read_symlink("/proc/self/exe", ec).parent_path();
}

}  // namespace orvane
