#include "core/data/lha_archive.hpp"

#include <archive.h>
#include <archive_entry.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <memory>
#include <string_view>
#include <system_error>
#include <unordered_map>

#include "core/data/cp932.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;

constexpr size_t kReadBlockSize = 64 * 1024;

struct ArchiveFree {
  void operator()(archive* a) const { archive_read_free(a); }
};
using ArchivePtr = std::unique_ptr<archive, ArchiveFree>;

// A reader for the LHA format only, so no other archive format's features
// (links, devices, nested paths of tar and friends) can reach the folder.
ArchivePtr OpenLha(const fs::path& path, int& status) {
  ArchivePtr a(archive_read_new());
  archive_read_support_format_lha(a.get());
#ifdef _WIN32
  status = archive_read_open_filename_w(a.get(), path.c_str(), kReadBlockSize);  // paths are UTF-16 there
#else
  status = archive_read_open_filename(a.get(), path.c_str(), kReadBlockSize);
#endif
  return a;
}

std::string MemberName(archive_entry* entry) {
  const char* name = archive_entry_pathname(entry);
  return name ? name : "";
}

// True for a name that stays directly in the folder: no absolute path, no
// "." or "..", no folder part. A backslash counts as a separator except as
// the second byte of a CP932 double-byte character (ソ is 0x83 0x5C).
bool IsPlainName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (size_t i = 0; i < name.size(); ++i) {
    const auto c = static_cast<unsigned char>(name[i]);
    if (c == '/' || c == '\\' || c == ':') return false;
    if ((c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC)) ++i;
  }
  return true;
}

// Why a member may not be extracted, or nullptr.
const char* Refusal(archive_entry* entry, std::string_view name) {
  if (archive_entry_filetype(entry) != AE_IFREG) return "通常のファイルではないため展開しません";
  if (!IsPlainName(name)) return "プログラムフォルダーに直接置けない名前のため展開しません";
  return nullptr;
}

// What the user reads for the archive library's complaints, which come in
// English or as "unknown error".
constexpr const char* kCannotOpen = "書庫ファイルを開けません";
constexpr const char* kDamagedArchive = "書庫ファイルが壊れているか、途中で切れています";
constexpr const char* kDamagedMember = "データが壊れているか、途中で切れています";

class Extraction {
 public:
  Extraction(const fs::path& archive, const fs::path& folder, const ExtractionProgress& progress,
             const ExtractionRules& rules)
      : archive_(archive), folder_(folder), progress_(progress), rules_(rules) {
    std::error_code ec;
    const auto size = fs::file_size(archive, ec);
    archiveSize_ = ec || size == 0 ? 1 : size;
  }

  ExtractionReport Run() {
    int status = ARCHIVE_OK;
    reader_ = OpenLha(archive_, status);
    if (status != ARCHIVE_OK) {
      FailFromArchive({}, kCannotOpen);
      return std::move(report_);
    }
    archive_entry* entry = nullptr;
    for (size_t members = 0;; ++members) {
      status = archive_read_next_header(reader_.get(), &entry);
      if (status == ARCHIVE_EOF) {
        Report(100);
        break;
      }
      ReportProgress();
      if (status < ARCHIVE_WARN) {
        FailFromArchive({}, kDamagedArchive);
        break;
      }
      if (members == rules_.limits.members) {
        Fail(E2BIG, {},
             "ファイルの数が上限の " + std::to_string(rules_.limits.members) + " 個を超えるため展開しません");
        break;
      }
      if (!ExtractMember(entry)) break;
    }
    return std::move(report_);
  }

 private:
  // False when the archive cannot or may not be read any further.
  bool ExtractMember(archive_entry* entry) {
    const std::string name = MemberName(entry);
    if (const char* why = Refusal(entry, name)) {
      Fail(EPERM, name, why);
      return true;  // the next header skips the member's data
    }
    if (rules_.wanted && !rules_.wanted(name)) {
      report_.skipped.push_back(ToUtf8(name));
      return true;
    }
    const fs::path target = folder_ / name;
    const fs::path temp = FreeTemporaryPath(target);
    const auto outcome = WriteData(temp, name);
    if (outcome == kWritten) {
      std::error_code ec;
      fs::rename(temp, target, ec);
      if (!ec) return true;
      Fail(ec.value(), name, ec.message());
    }
    std::error_code ignored;
    fs::remove(temp, ignored);
    return outcome != kArchiveUnreadable;
  }

  // A temporary name beside `target` that nothing in the folder has yet: a
  // member may itself be named like another member's temporary file (X.part
  // before X), and writing X must not overwrite it. A name once found taken
  // stays taken, so the search of each target goes on where it stopped and
  // the whole extraction probes each name once.
  fs::path FreeTemporaryPath(const fs::path& target) {
    unsigned& n = nextSuffix_[target.filename().string()];
    for (;; ++n) {
      fs::path temp = target;
      temp += ".part" + (n == 0 ? std::string() : std::to_string(n));
      std::error_code ec;
      const fs::file_type type = fs::symlink_status(temp, ec).type();
      // An unreadable folder ends the search too: writing the file then fails with its reason.
      if (type == fs::file_type::not_found || type == fs::file_type::none) return temp;
    }
  }

  enum Outcome { kWritten, kMemberFailed, kArchiveUnreadable };

  Outcome WriteData(const fs::path& temp, const std::string& name) {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) {
      FailFromErrno(name);
      return kMemberFailed;
    }
    uint64_t memberBytes = 0;
    for (;;) {
      const void* block = nullptr;
      size_t size = 0;
      la_int64_t offset = 0;
      const int status = archive_read_data_block(reader_.get(), &block, &size, &offset);
      ReportProgress();
      if (status == ARCHIVE_EOF) break;
      // A warning here is a damaged member (a CRC error at its end), so it fails too.
      if (status != ARCHIVE_OK) {
        FailFromArchive(name, kDamagedMember);
        return status == ARCHIVE_FATAL ? kArchiveUnreadable : kMemberFailed;
      }
      memberBytes += size;
      archiveBytes_ += size;
      if (memberBytes > rules_.limits.memberBytes) {
        Fail(EFBIG, name,
             "展開後の大きさが上限の " + std::to_string(rules_.limits.memberBytes) + " バイトを超えるため展開しません");
        return kArchiveUnreadable;
      }
      if (archiveBytes_ > rules_.limits.archiveBytes) {
        Fail(EFBIG, {},
             "展開後の大きさの合計が上限の " + std::to_string(rules_.limits.archiveBytes) +
                 " バイトを超えるため展開しません");
        return kArchiveUnreadable;
      }
      out.write(static_cast<const char*>(block), static_cast<std::streamsize>(size));
      if (!out) {
        FailFromErrno(name);
        return kMemberFailed;
      }
    }
    out.close();
    if (!out) {
      FailFromErrno(name);
      return kMemberFailed;
    }
    return kWritten;
  }

  void ReportProgress() {
    const auto read = static_cast<uint64_t>(std::max<la_int64_t>(0, archive_filter_bytes(reader_.get(), -1)));
    Report(static_cast<int>(std::min<uint64_t>(100, read * 100 / archiveSize_)));
  }

  void Report(int percent) {
    if (!progress_.onProgress || percent == lastPercent_) return;
    lastPercent_ = percent;
    progress_.onProgress(percent);
  }

  // "archive: member: text", or "archive: text" for the archive as a whole.
  void Fail(int code, const std::string& member, std::string_view text) {
    std::string message = ToUtf8(archive_.filename().string()) + ": ";
    if (!member.empty()) message += ToUtf8(member) + ": ";
    report_.errors.push_back({code, message + std::string(text)});
  }
  // The library's own code where it has one; its text is not for the user.
  void FailFromArchive(const std::string& member, std::string_view text) {
    const int code = reader_ ? archive_errno(reader_.get()) : 0;
    Fail(code > 0 ? code : EIO, member, text);
  }
  void FailFromErrno(const std::string& member) {
    const int code = errno;
    Fail(code, member, std::generic_category().message(code));
  }

  const fs::path& archive_;
  const fs::path& folder_;
  const ExtractionProgress& progress_;
  const ExtractionRules& rules_;
  uint64_t archiveSize_ = 1;
  uint64_t archiveBytes_ = 0;
  int lastPercent_ = -1;
  ArchivePtr reader_;
  std::unordered_map<std::string, unsigned> nextSuffix_;
  ExtractionReport report_;
};

}  // namespace

std::vector<std::string> ListLhaMembers(const fs::path& path, size_t maxMembers) {
  std::vector<std::string> names;
  int status = ARCHIVE_OK;
  const ArchivePtr a = OpenLha(path, status);
  if (status != ARCHIVE_OK) return names;
  archive_entry* entry = nullptr;
  while (names.size() < maxMembers) {
    const int header = archive_read_next_header(a.get(), &entry);
    if (header != ARCHIVE_OK && header != ARCHIVE_WARN) return names;
    names.push_back(MemberName(entry));
  }
  return names;
}

ExtractionReport ExtractLhaArchive(const fs::path& archive, const fs::path& folder, const ExtractionProgress& progress,
                                   const ExtractionRules& rules) {
  auto report = Extraction(archive, folder, progress, rules).Run();
  if (progress.onEnd) progress.onEnd();
  return report;
}

}  // namespace orvane
