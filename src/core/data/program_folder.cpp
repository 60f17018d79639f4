/*
 * Chooses and describes the program folder. Resolve picks the root from an explicit path, the
 * ORVANE_HOME variable, a portable marker beside the executable or the per-user folder, then
 * creates it. It pairs that root with the installed parameter folder derived from the executable's
 * folder. DataFolder prefers the root's own Data and falls back to the installed folder.
 */
#include "core/data/program_folder.hpp"

#include "core/data/environment_folder.hpp"
#include "core/data/install_layout.hpp"
#include "core/data/platform_paths.hpp"

namespace orvane {
namespace fs = std::filesystem;

namespace {

bool IsPortable(const fs::path& executableDir) {
  std::error_code ec;
  // Only a regular file counts as the marker; a folder of that name does not.
  return fs::is_regular_file(executableDir / ProgramFolder::kPortableMarkerName, ec);
}

}  // namespace

ProgramFolder::ProgramFolder(fs::path root)
    : ProgramFolder(std::move(root), InstalledDataFolder(RunningExecutableDir())) {}

ProgramFolder ProgramFolder::Resolve(const std::optional<fs::path>& home, const fs::path& executableDir,
                                     const fs::path& userData) {
  fs::path root;
  if (home) {
    root = *home;
  } else if (fs::path env = EnvironmentFolder("ORVANE_HOME"); !env.empty()) {
    root = std::move(env);
  } else if (IsPortable(executableDir)) {
    root = executableDir;
  } else {
    root = userData;
  }
  std::error_code ec;
  // Creation errors are ignored; absolute fixes a relative root against the current working
  // directory.
  fs::create_directories(root, ec);
  return ProgramFolder(fs::absolute(root, ec), InstalledDataFolder(executableDir));
}

fs::path ProgramFolder::DataFolder() const {
  std::error_code ec;
  if (fs::is_directory(root_ / kDataFolderName, ec)) return root_ / kDataFolderName;
  return installedData_;
}

fs::path InstalledDataFolder(const fs::path& executableDir) {
  // lexically_normal folds any . or .. parts without touching the disk.
  return (executableDir / kInstalledDataFromExecutableDir).lexically_normal();
}

fs::path RunningExecutableDir() { return ExecutableFolder(); }

}  // namespace orvane
