// The archive import from a file; the input is a race-card archive and,
// after a file separator (data_set_input.hpp), its companion odds archive.
// While the archives are extracted nothing outside the staging folder may
// change; a failed import leaves everything as it was, and a successful one
// changes only plain files directly in the program folder.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "core/data/archive_import.hpp"
#include "core/data/line_reader.hpp"
#include "data_set_input.hpp"
#include "fuzz_sandbox.hpp"

namespace {
namespace fs = std::filesystem;
using orvane::fuzz::Fail;

// Every entry under a folder: its kind and, for a file, its bytes.
using Snapshot = std::map<fs::path, std::pair<fs::file_type, std::string>>;

Snapshot Take(const fs::path& root, const fs::path& leaveOut = {}) {
  Snapshot snapshot;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator(); ++it) {
    if (it->path() == leaveOut) {
      it.disable_recursion_pending();
      continue;
    }
    const fs::file_type type = it->symlink_status().type();
    std::string bytes;
    if (type == fs::file_type::regular) bytes = orvane::ReadFileBytes(it->path()).value_or("?");
    snapshot[it->path().lexically_relative(root)] = {type, std::move(bytes)};
  }
  return snapshot;
}

void Write(const fs::path& file, std::string_view bytes) {
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// What a successful import may change: plain files directly in the program folder.
void CheckOnlyDataFilesChanged(const Snapshot& before, const Snapshot& after, const fs::path& home) {
  for (const auto& [path, entry] : before) {
    const auto now = after.find(path);
    if (now == after.end()) Fail("an import removed a file or folder");
    if (now->second != entry && path.parent_path() != home) Fail("an import changed something outside its place");
  }
  for (const auto& [path, entry] : after) {
    if (before.contains(path)) continue;
    if (path.parent_path() != home || entry.first != fs::file_type::regular) {
      Fail("an import left something other than a data file");
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = orvane::fuzz::SplitInput(std::string_view(reinterpret_cast<const char*>(data), size), 2);
  const fs::path root = orvane::fuzz::SandboxFolder() / "import";
  const fs::path home = "home";
  fs::remove_all(root);
  fs::create_directories(root / "in");
  fs::create_directories(root / home / orvane::ProgramFolder::kDataFolderName);
  fs::create_directories(root / home / orvane::ProgramFolder::kUserOddsFolderName);
  Write(root / home / "rvx_den1.kd2", "in place\r\n");
  Write(root / home / orvane::ProgramFolder::kDataFolderName / "04S1600.dat", "parameters");
  const fs::path archive = root / "in" / "hb260531.lzh";
  Write(archive, parts[0]);
  if (parts.size() > 1) Write(root / "in" / "j260531.lzh", parts[1]);

  const Snapshot before = Take(root);
  const fs::path staging = root / home / orvane::kImportStagingFolderName;
  const auto checkOutsideStaging = [&] {
    if (Take(root, staging) != before) Fail("extraction wrote outside the staging folder");
  };
  orvane::ExtractionProgress progress{.onProgress = [&](int) { checkOutsideStaging(); }, .onEnd = checkOutsideStaging};
  orvane::RaceCard card;
  const orvane::ImportResult result =
      orvane::ImportArchive(archive, orvane::ProgramFolder(root / home, root / "installed"), card, progress);

  const Snapshot after = Take(root);
  if (!result.message.empty()) {
    if (after != before) Fail("a failed import changed the folders");
  } else {
    CheckOnlyDataFilesChanged(before, after, home);
  }
  return 0;
}
