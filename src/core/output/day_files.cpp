/*
 * Builds the all-races export files. The session's day run is given a per-race callback that
 * appends to one shared list of lines, and that list is written to a file only if the whole run
 * succeeded. The index file and the bulk bet file differ only in their callback and their first
 * line.
 */
#include "core/output/day_files.hpp"

#include "core/output/bet_lines.hpp"
#include "core/output/index_lines.hpp"
#include "core/output/line_file.hpp"

namespace orvane {
namespace {

using Lines = std::vector<std::string>;

std::expected<void, std::string> WriteLines(const std::filesystem::path& path,
                                            const std::expected<Lines, std::string>& lines) {
  // A failed build returns its message before any file is opened, so an existing file keeps its
  // content.
  if (!lines) return std::unexpected(lines.error());
  return WriteLinesFile(path, *lines);
}

}  // namespace

std::string DayExportFileName(const RaceSummary& firstRace, std::string_view extension) {
  return "ov" + ShortDate(firstRace) + std::string(extension);
}

std::expected<Lines, std::string> IndexFileLines(RaceSession& session, const DayRunHooks& hooks) {
  // The header is the first element, and each race's runners are appended after it through the
  // callback below.
  Lines lines{IndexFileHeader()};
  auto done = session.RunDay(
      hooks, [&](const RaceView& view) { AppendIndexLines(lines, session.Card().RaceLine(view.Race), view.Runners); },
      RaceDetail::MarksAndBets);
  // Lines gathered before the error are dropped, and the caller gets only the message.
  if (!done) return std::unexpected(done.error());
  return lines;
}

std::expected<Lines, std::string> BulkBetFileLines(RaceSession& session, const DayRunHooks& hooks) {
  Lines lines;
  auto done = session.RunDay(
      hooks,
      [&](const RaceView& view) {
        // Passing true puts each race's mark line before its bet lines.
        AppendBetLines(lines, session.Card().RaceLine(view.Race), view.Marks, view.Bets.Lists, true);
      },
      RaceDetail::MarksAndBets);
  if (!done) return std::unexpected(done.error());
  return lines;
}

std::expected<void, std::string> WriteIndexFile(const std::filesystem::path& path, RaceSession& session,
                                                const DayRunHooks& hooks) {
  return WriteLines(path, IndexFileLines(session, hooks));
}

std::expected<void, std::string> WriteBulkBetFile(const std::filesystem::path& path, RaceSession& session,
                                                  const DayRunHooks& hooks) {
  return WriteLines(path, BulkBetFileLines(session, hooks));
}

}  // namespace orvane
