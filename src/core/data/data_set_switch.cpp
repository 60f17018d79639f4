/*
 * Moves a staged data set into the program folder so that a kill at any point leaves either the
 * old files or the new ones. SwitchDataSet syncs the staged files, writes and syncs a commit mark,
 * renames the files through MoveStaged and then removes the mark. On a later run,
 * FinishInterruptedSwitch calls MoveStaged again when it finds the mark, and then drops the
 * staging folder. Only names from kDataSetFiles are moved.
 */
#include "core/data/data_set_switch.hpp"

#include <vector>

#include "core/data/disk_sync.hpp"
#include "core/data/line_reader.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;

fs::path Staging(const fs::path& root) { return root / kImportStagingFolderName; }

bool Exists(const fs::path& path) {
  std::error_code ec;
  // symlink_status does not follow a link, so a link counts as present; an error gives a status of
  // none, which reads as absent.
  return fs::exists(fs::symlink_status(path, ec));
}

std::vector<const char*> StagedFiles(const fs::path& staging) {
  std::vector<const char*> names;
  for (const char* name : kDataSetFiles) {
    if (Exists(staging / name)) names.push_back(name);
  }
  return names;
}

std::string CannotMove(const char* name, const std::error_code& ec) {
  return std::string(name) + ": データファイルを入れ替えられません (" + ec.message() + ")";
}

// The renames of a committed switch; the ones a killed run did already are gone from the staging folder.
std::expected<void, std::string> MoveStaged(const fs::path& root, const SwitchStepHook& afterStep, int firstStep) {
  int step = firstStep;
  // Only names still in the staging folder are renamed, so a rerun after two of four renames moves
  // the other two.
  for (const char* name : StagedFiles(Staging(root))) {
    std::error_code ec;
    fs::rename(Staging(root) / name, root / name, ec);
    if (ec) return std::unexpected(CannotMove(name, ec));
    if (afterStep) afterStep(step++);
  }
  if (!SyncToDisk(root)) return std::unexpected("プログラムフォルダーをディスクに書き込めません: " + root.string());
  return {};
}

}  // namespace

std::expected<void, SwitchFailure> SwitchDataSet(const fs::path& root, const SwitchStepHook& afterStep) {
  const fs::path staging = Staging(root);
  const auto fail = [](bool committed, std::string message) {
    return std::unexpected(SwitchFailure{committed, std::move(message)});
  };
  const std::vector<const char*> files = StagedFiles(staging);
  for (const char* name : files) {
    if (!SyncToDisk(staging / name)) return fail(false, std::string(name) + ": ディスクに書き込めません");
  }
  if (afterStep) afterStep(0);
  if (auto marked = WriteFileAtomically(staging / kSwitchCommitMarkName, "commit\r\n"); !marked) {
    return fail(false, marked.error());
  }
  // Without a durable mark the switch may not count, so removing the mark undoes the commit. If
  // the removal fails, the mark may survive and the next run would finish the moves, so that
  // failure is reported as committed.
  if (!SyncToDisk(staging / kSwitchCommitMarkName) || !SyncToDisk(staging)) {
    std::error_code ec;
    fs::remove(staging / kSwitchCommitMarkName, ec);
    if (ec) return fail(true, "ディスクに書き込めません: " + staging.string());
    return fail(false, "ディスクに書き込めません: " + staging.string());
  }
  if (afterStep) afterStep(1);
  if (auto moved = MoveStaged(root, afterStep, 2); !moved) return fail(true, moved.error());
  std::error_code ec;
  fs::remove(staging / kSwitchCommitMarkName, ec);
  if (ec) return fail(true, CannotMove(kSwitchCommitMarkName, ec));
  if (afterStep) afterStep(2 + static_cast<int>(files.size()));
  return {};
}

std::expected<void, std::string> FinishInterruptedSwitch(const fs::path& root) {
  const fs::path staging = Staging(root);
  if (!Exists(staging)) return {};
  if (Exists(staging / kSwitchCommitMarkName)) {
    if (auto moved = MoveStaged(root, {}, 0); !moved) {
      return std::unexpected("前回中断したデータの入れ替えを完了できません。\r\n" + moved.error());
    }
  }
  std::error_code ec;
  fs::remove_all(staging, ec);
  return {};
}

}  // namespace orvane
