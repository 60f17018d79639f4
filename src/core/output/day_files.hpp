#pragma once
// The all-races export files: the external index file (.idx) and the bulk bet
// file (.kmi with the mark lines), made by the session's batch run. An ended
// run still writes the races done.
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/race/race_session.hpp"

namespace orvane {

// "ov" + yymmdd of the day's first race + extension, e.g. ov070520.idx.
std::string DayExportFileName(const RaceSummary& firstRace, std::string_view extension);

// "展開Ｐ", then one line per runner of every race.
std::expected<std::vector<std::string>, std::string> IndexFileLines(RaceSession& session,
                                                                    const DayRunHooks& hooks = {});
// The bet block of every race with marks, each after its mark line.
std::expected<std::vector<std::string>, std::string> BulkBetFileLines(RaceSession& session,
                                                                      const DayRunHooks& hooks = {});

// One of the writers below.
using DayFileWriter = std::expected<void, std::string> (*)(const std::filesystem::path&, RaceSession&,
                                                           const DayRunHooks&);

// The lines above written atomically; a race that cannot be computed leaves
// the file untouched. Messages are for the user (UTF-8).
std::expected<void, std::string> WriteIndexFile(const std::filesystem::path& path, RaceSession& session,
                                                const DayRunHooks& hooks = {});
std::expected<void, std::string> WriteBulkBetFile(const std::filesystem::path& path, RaceSession& session,
                                                  const DayRunHooks& hooks = {});

}  // namespace orvane
