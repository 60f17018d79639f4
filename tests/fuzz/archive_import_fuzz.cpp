// The archive import from a file; the input is a race-card archive and,
// after a file separator (data_set_input.hpp), its companion odds archive.
// While the archives are extracted nothing outside the staging folder may
// change; a failed import leaves everything as it was, and a successful one
// changes only plain files directly in the program folder.
#include <sys/inotify.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/archive_import.hpp"
#include "core/data/line_reader.hpp"
#include "data_set_input.hpp"
#include "fuzz_sandbox.hpp"

namespace {
namespace fs = std::filesystem;
using orvane::fuzz::Fail;

// Every entry under a folder: its kind and, for a file, its bytes.
using Snapshot = std::map<fs::path, std::pair<fs::file_type, std::string>>;

Snapshot Take(const fs::path& root) {
  Snapshot snapshot;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    const fs::file_type type = entry.symlink_status().type();
    std::string bytes;
    if (type == fs::file_type::regular) bytes = orvane::ReadFileBytes(entry.path()).value_or("?");
    snapshot[entry.path().lexically_relative(root)] = {type, std::move(bytes)};
  }
  return snapshot;
}

// Reports any change in the watched folders (an entry made, removed, renamed,
// written or changed in its attributes) except to the entry named `allowed`:
// cheap enough to ask at every progress step, and it also sees a change that
// is undone before the next step.
class FolderWatch {
 public:
  FolderWatch(const std::vector<fs::path>& folders, std::string allowed)
      : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), allowed_(std::move(allowed)) {
    if (fd_ < 0) Fail("inotify is not available");
    constexpr uint32_t kChanges = IN_CREATE | IN_DELETE | IN_MODIFY | IN_ATTRIB | IN_MOVED_FROM | IN_MOVED_TO |
                                  IN_DELETE_SELF | IN_MOVE_SELF;
    for (const fs::path& folder : folders) {
      if (inotify_add_watch(fd_, folder.c_str(), kChanges) < 0) Fail("a folder cannot be watched");
    }
  }
  ~FolderWatch() { close(fd_); }
  FolderWatch(const FolderWatch&) = delete;
  FolderWatch& operator=(const FolderWatch&) = delete;

  bool Changed() const {
    alignas(inotify_event) char buffer[4096];
    bool changed = false;
    for (ssize_t n; (n = read(fd_, buffer, sizeof buffer)) > 0;) {
      for (const char* p = buffer; p < buffer + n;) {
        const auto* event = reinterpret_cast<const inotify_event*>(p);
        if (event->len == 0 || allowed_ != event->name) changed = true;
        p += sizeof(inotify_event) + event->len;
      }
    }
    return changed;
  }

 private:
  int fd_;
  std::string allowed_;
};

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

// The sandbox's folders stay for the whole run, so that one watch on them
// serves every input (closing an inotify descriptor waits for the kernel to
// settle, milliseconds each time); each input empties them.
struct Sandbox {
  fs::path root = orvane::fuzz::SandboxFolder() / "import";
  fs::path home = "home";
  std::vector<fs::path> folders = {root, root / "in", root / home,
                                   root / home / orvane::ProgramFolder::kDataFolderName,
                                   root / home / orvane::ProgramFolder::kUserOddsFolderName};
  FolderWatch outsideStaging{Created(folders), orvane::kImportStagingFolderName};

  static const std::vector<fs::path>& Created(const std::vector<fs::path>& folders) {
    for (const fs::path& folder : folders) fs::create_directories(folder);
    return folders;
  }
  void Empty(const fs::path& folder) const {
    for (const auto& entry : fs::directory_iterator(folder)) {
      const bool kept = entry.symlink_status().type() == fs::file_type::directory &&
                        std::ranges::find(folders, entry.path()) != folders.end();
      if (kept) {
        Empty(entry.path());
      } else {
        fs::remove_all(entry.path());
      }
    }
  }
};

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const auto parts = orvane::fuzz::SplitInput(std::string_view(reinterpret_cast<const char*>(data), size), 2);
  static const Sandbox sandbox;
  const fs::path& root = sandbox.root;
  const fs::path& home = sandbox.home;
  sandbox.Empty(root);
  Write(root / home / "rvx_den1.kd2", "in place\r\n");
  Write(root / home / orvane::ProgramFolder::kDataFolderName / "04S1600.dat", "parameters");
  const fs::path archive = root / "in" / "hb260531.lzh";
  Write(archive, parts[0]);
  if (parts.size() > 1) Write(root / "in" / "j260531.lzh", parts[1]);

  const Snapshot before = Take(root);
  sandbox.outsideStaging.Changed();  // what the preparation did
  const auto checkOutsideStaging = [&] {
    if (sandbox.outsideStaging.Changed()) Fail("extraction wrote outside the staging folder");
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
