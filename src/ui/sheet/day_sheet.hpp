#pragma once
// The race sheet of the whole day: every race of the session's card, each as
// the print command prints it, in one PDF.
#include <expected>
#include <filesystem>
#include <string>
#include <vector>

#include "core/race/race_session.hpp"

namespace orvane::ui {

// The horse numbers of a race's rows in the order the grid shows them under `sort`.
std::vector<int> RowOrderOnScreen(const RaceView& view, SortType sort);

// Runs the day through the session (the race on screen is shown again
// afterwards; its sheet has its rows as they stand) and writes the PDF through a temporary file. A race that cannot
// be computed, or a failed write, gives the message (UTF-8) and leaves the
// old file as it was.
std::expected<void, std::string> WriteDaySheetPdf(const std::filesystem::path& path, RaceSession& session,
                                                  const DayRunHooks& hooks, bool show3Sou);

}  // namespace orvane::ui
