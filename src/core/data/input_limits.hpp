#pragma once
// The bounds on what comes from outside into the program folder: archives
// (from the data service or the user) and the data files extracted from them.
// The largest day the race card accepts is 39 races with at most 1000
// runners, so its largest file, the horse records (4015 bytes a line), is
// about 4 MB and a whole day under 5 MB; each cap lies far above that, so
// no real day meets it, and far below what would fill a disk or the memory.
#include <cstddef>
#include <cstdint>

namespace orvane {

// Bytes one archive member may extract to: 16 times the largest real file.
inline constexpr uint64_t kMaxMemberBytes = 64ull << 20;
// Bytes all members of one archive may extract to together.
inline constexpr uint64_t kMaxArchiveBytes = 128ull << 20;
// Members one archive may hold; a real one holds at most seven.
inline constexpr size_t kMaxArchiveMembers = 64;
// Bytes one line of a data file may hold; the longest real record, the
// horse record, has 4015.
inline constexpr size_t kMaxRecordLineBytes = 64 << 10;

// The caps of one archive's extraction; tests pass small ones.
struct ArchiveLimits {
  uint64_t memberBytes = kMaxMemberBytes;
  uint64_t archiveBytes = kMaxArchiveBytes;
  size_t members = kMaxArchiveMembers;
};

}  // namespace orvane
