#pragma once
// The program folder: the working data set, "Data" (course parameter files),
// "UserOdds", "kakin.log" and "settei.txt" live here.
#include <filesystem>
#include <optional>

#include "core/data/platform_paths.hpp"

namespace orvane {

class ProgramFolder {
 public:
  // The folders the program keeps in the program folder.
  static constexpr const char* kDataFolderName = "Data";
  static constexpr const char* kUserOddsFolderName = "UserOdds";
  static constexpr const char* kDownloadFolderName = "RVX";  // where downloads go unless the user names another
  // Beside the executable, it makes the executable's folder the program
  // folder (a portable copy, the build tree); an installed bin/ has none.
  static constexpr const char* kPortableMarkerName = "orvane.portable";

  // The course parameter files fall back to those installed with the running
  // program.
  explicit ProgramFolder(std::filesystem::path root);
  ProgramFolder(std::filesystem::path root, std::filesystem::path installedData)
      : root_(std::move(root)), installedData_(std::move(installedData)) {}

  // In this order: an explicit --home, $ORVANE_HOME, the executable's folder
  // when the portable marker lies beside the executable, else the per-user
  // data folder (`userData`). The folder is created when missing. The
  // installed parameter files are those beside `executableDir`.
  static ProgramFolder Resolve(const std::optional<std::filesystem::path>& home,
                               const std::filesystem::path& executableDir,
                               const std::filesystem::path& userData = UserDataFolder());

  const std::filesystem::path& Root() const { return root_; }
  std::filesystem::path File(const std::filesystem::path& name) const { return root_ / name; }
  // "Data" of the program folder, or the parameter files installed with the
  // program when the folder has none.
  std::filesystem::path DataFolder() const;
  std::filesystem::path UserOddsFolder() const { return root_ / kUserOddsFolderName; }

 private:
  std::filesystem::path root_;
  std::filesystem::path installedData_;
};

// The parameter files installed with the program whose executable lies in
// `executableDir`: found relative to it, the same way in an installed prefix
// (bin/ and share/orvane/Data) and in the build tree, which mirrors that layout.
std::filesystem::path InstalledDataFolder(const std::filesystem::path& executableDir);

// The folder of the running program's executable.
std::filesystem::path RunningExecutableDir();

}  // namespace orvane
