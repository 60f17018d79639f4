#include "core/data/archive_import.hpp"

#include <algorithm>
#include <cerrno>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/kd3_conversion.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;

constexpr std::string_view kDataMembers[] = {"rvx_uma.kd2", "rvx_ods.kd2", "rvx_uma.kd3", "rvx_ods.kd3"};

// The members that become the files of a data set: the ".kd2" files, their
// ".kd3" forms, the special registrations and the second odds file.
constexpr std::string_view kExtractedMembers[] = {"rvx_den1.kd2", "rvx_den2.kd2", "rvx_uma.kd2",  "rvx_ods.kd2",
                                                  "rvx_tok1.kd2", "rvx_tok2.kd2", "rvx_den1.kd3", "rvx_den2.kd3",
                                                  "rvx_uma.kd3",  "rvx_ods.kd3",  "rvx_ods2.kd3"};

bool IsExtractedMember(std::string_view name) {
  return std::ranges::find(kExtractedMembers, name) != std::end(kExtractedMembers);
}

bool IsDataSetFile(std::string_view name) { return std::ranges::find(kDataSetFiles, name) != std::end(kDataSetFiles); }

constexpr const char* kNoDataMessage =
    "指定した書庫ファイルにデータは含まれておりません。\r\n\r\n正しいRVXデータをご利用ください。";

ImportResult Refused(std::string message) {
  ImportResult result;
  result.message = std::move(message);
  return result;
}

std::string ExtractionErrorMessage(const std::vector<ExtractionError>& errors) {
  std::string lines;
  for (const auto& e : errors) lines += "\r\n" + std::to_string(e.code) + " : " + e.message;
  return "データの展開でエラーが発生しました。\r\n" + lines + "\r\n\r\n" + "開発元にお問い合わせください。";
}

bool HasDataMember(const std::vector<std::string>& names) {
  return std::ranges::any_of(names, [](const std::string& name) {
    return std::ranges::find(kDataMembers, std::string_view(name)) != std::end(kDataMembers);
  });
}

// The odds archive that comes with a race-card archive: "j" + the name from
// its 3rd byte (hb070520.lzh -> j070520.lzh), else "kd3_jb" + the name from its
// 7th byte (kd3_hb070520.lzh -> kd3_jb070520.lzh), each cut to 10 bytes.
std::optional<fs::path> CompanionArchive(const fs::path& archive) {
  const std::string name = archive.filename().string();
  const auto tail = [&name](size_t from) { return from < name.size() ? name.substr(from, 10) : std::string(); };
  for (const std::string& candidate : {"j" + tail(2), "kd3_jb" + tail(6)}) {
    const fs::path path = archive.parent_path() / candidate;
    std::error_code ec;
    if (fs::is_regular_file(path, ec)) return path;
  }
  return std::nullopt;
}

// Archives are extracted and converted in a folder of their own inside the
// program folder and switched into place only when all went well, so a
// damaged archive or companion leaves the data set as it was. Same file
// system, so the moves are renames.
class StagingFolder {
 public:
  explicit StagingFolder(const fs::path& root) : root_(root), path_(root / kImportStagingFolderName) {
    std::error_code ec;
    fs::remove_all(path_, ec);
    fs::create_directory(path_, ec);
    if (ec) errors_.push_back({ec.value(), path_.string() + ": " + ec.message()});
  }
  // A switch that failed after its commit stays for the next run to finish.
  ~StagingFolder() {
    if (committed_) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
  }
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  void Extract(const fs::path& archive, const ExtractionProgress& progress, const ArchiveLimits& limits) {
    ExtractionReport report = ExtractLhaArchive(archive, path_, progress, {limits, IsExtractedMember});
    std::ranges::move(report.errors, std::back_inserter(errors_));
    std::ranges::move(report.skipped, std::back_inserter(skipped_));
  }

  // The ".kd3" files become ".kd2" files and the special registrations the
  // race files, in this order. What is then no file of a data set stays
  // behind and counts as skipped.
  void Convert() {
    Rewrite("rvx_den1.kd3");
    Rewrite("rvx_den2.kd3");
    Rename("rvx_uma.kd3", "rvx_uma.kd2");
    if (Exists("rvx_ods.kd3")) {
      Rewrite("rvx_ods.kd3");
      Remove("rvx_ods2.kd3");
    }
    Rename("rvx_tok1.kd2", "rvx_den1.kd2");
    Rename("rvx_tok2.kd2", "rvx_den2.kd2");
    for (std::string_view name : kExtractedMembers) {
      if (!IsDataSetFile(name) && Exists(std::string(name).c_str())) skipped_.push_back(std::string(name));
    }
  }

  // Every staged file is checked before the switch, so a file that could not
  // take its place never leaves half a new set behind.
  void SwitchIn(const SwitchStepHook& afterStep) {
    for (const char* name : kDataSetFiles) {
      std::error_code ec;
      if (Exists(name) && fs::symlink_status(root_ / name, ec).type() == fs::file_type::directory) {
        errors_.push_back(
            {EISDIR, std::string(name) + ": プログラムフォルダーのフォルダーと同じ名前のため展開しません"});
      }
    }
    if (!Ok()) return;
    if (auto switched = SwitchDataSet(root_, afterStep); !switched) {
      committed_ = switched.error().committed;
      errors_.push_back({EIO, switched.error().message});
    }
  }

  bool Ok() const { return errors_.empty(); }
  const fs::path& Path() const { return path_; }
  const std::vector<ExtractionError>& Errors() const { return errors_; }
  std::vector<std::string>& Skipped() { return skipped_; }

 private:
  bool Exists(const char* name) const {
    std::error_code ec;
    return fs::exists(path_ / name, ec);
  }
  void Rewrite(const char* kd3) {
    if (!Exists(kd3)) return;
    if (auto done = RewriteAsKd2(path_ / kd3); !done) errors_.push_back({EIO, done.error()});
  }
  void Rename(const char* from, const char* to) {
    if (!Exists(from)) return;
    std::error_code ec;
    fs::rename(path_ / from, path_ / to, ec);
    if (ec) Fail(ec, from);
  }
  void Remove(const char* name) {
    std::error_code ec;
    fs::remove(path_ / name, ec);
    if (ec) Fail(ec, name);
  }
  void Fail(const std::error_code& ec, const fs::path& what) {
    errors_.push_back({ec.value(), what.string() + ": " + ec.message()});
  }

  fs::path root_;
  fs::path path_;
  bool committed_ = false;
  std::vector<ExtractionError> errors_;
  std::vector<std::string> skipped_;
};

}  // namespace

std::string SkippedMembersText(const ImportResult& result) {
  if (result.skipped.empty()) return {};
  std::string names;
  for (const std::string& name : result.skipped) names += (names.empty() ? "" : ", ") + name;
  return "データ以外のファイルは展開しませんでした: " + names;
}

ImportResult ImportArchive(const fs::path& archive, const ProgramFolder& folder, RaceCard& card,
                           const ExtractionProgress& progress, const ImportOptions& options) {
  // Listed to one past the limit: the extraction then refuses an archive of
  // too many members with a message that names the limit.
  if (!HasDataMember(ListLhaMembers(archive, options.limits.members + 1))) return Refused(kNoDataMessage);

  const auto lock = FolderLock::Acquire(folder.Root(), options.lockWait);
  if (!lock) return Refused(lock.error());
  if (auto finished = FinishInterruptedSwitch(folder.Root()); !finished) return Refused(finished.error());

  StagingFolder staging(folder.Root());
  const auto result = [&staging](bool loaded, std::string message) {
    return ImportResult{.loaded = loaded, .message = std::move(message), .skipped = std::move(staging.Skipped())};
  };
  if (staging.Ok()) {
    staging.Extract(archive, progress, options.limits);
    if (const auto companion = CompanionArchive(archive)) staging.Extract(*companion, progress, options.limits);
  }
  if (staging.Ok()) staging.Convert();
  if (!staging.Ok()) return result(false, ExtractionErrorMessage(staging.Errors()));
  // A set the race card would refuse must not replace the one in place.
  if (std::string refused = RaceCard::Refusal(staging.Path(), folder.Root()); !refused.empty()) {
    return result(false, std::move(refused));
  }
  staging.SwitchIn(options.afterSwitchStep);
  if (!staging.Ok()) return result(false, ExtractionErrorMessage(staging.Errors()));

  LoadResult load = card.Load(folder.Root());
  return result(load.loaded, std::move(load.error));
}

}  // namespace orvane
