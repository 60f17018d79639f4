#pragma once
// LHA archives (-lh0- to -lh7-), read through libarchive: listing the members
// and extracting them as plain files.
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/input_limits.hpp"

namespace orvane {

// What the status bar gauge follows while an archive is extracted.
struct ExtractionProgress {
  std::function<void(int archivePercent)> onProgress;  // 0..100, from the compressed bytes read
  std::function<void()> onEnd;                         // one archive is done: the gauge goes back to 0
};

struct ExtractionError {
  int code;             // errno-style
  std::string message;  // for the user (UTF-8), naming the archive and the member
};

struct ExtractionRules {
  ArchiveLimits limits{};
  // The plain members to write (by their stored CP932 name); every other
  // plain member is skipped. Empty: all of them.
  std::function<bool(std::string_view name)> wanted{};
};

struct ExtractionReport {
  std::vector<ExtractionError> errors;
  std::vector<std::string> skipped;  // the names of the members not wanted (UTF-8), in archive order
};

// The member names as stored (CP932 bytes), at most `maxMembers` of them. A
// damaged archive gives the names before the damage; one that cannot be
// opened gives none.
std::vector<std::string> ListLhaMembers(const std::filesystem::path& archive, size_t maxMembers = kMaxArchiveMembers);

// Extracts the wanted members of `archive` into `folder`, replacing files of
// the same name. Only plain files with a plain name are written: a member
// with an absolute path, "..", a folder part, a folder or a link is refused
// (the LHA reader gives any other kind, such as a device, as a plain file).
// Each member goes to a temporary file of a name no file in the folder has
// and is renamed into place when complete, so a failing member never
// destroys the file it would replace, nor another member.
// Every refused or failing member and every damage of the archive gives one
// error; extraction goes on with the next member while the archive can still
// be read. The limits are counted in the bytes actually extracted, whatever
// the headers declare: a member or an archive that passes one, or one member
// too many, ends the extraction with an error.
ExtractionReport ExtractLhaArchive(const std::filesystem::path& archive, const std::filesystem::path& folder,
                                   const ExtractionProgress& progress = {}, const ExtractionRules& rules = {});

}  // namespace orvane
