#pragma once
// The race session of a command, as the desktop program holds it right after
// it starts: the race card of the program folder loaded, the popularity mode
// of --manual. A parameter-file message goes to standard error and the
// command carries on.
#include <expected>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/cli_context.hpp"
#include "core/output/day_files.hpp"
#include "core/race/race_session.hpp"

namespace orvane::cli {

// The session with its race card loaded; prints the reason and gives nothing
// when the card cannot be loaded.
std::optional<RaceSession> LoadedSession(const Context& context);

// The session with race RACE on screen; prints the reason and gives nothing
// when the card, the RACE argument or the race fails.
std::optional<RaceSession> SessionShowing(const Context& context, const std::string& raceArgument);

// Batch-run hooks that pass the desktop program's messages to standard error.
DayRunHooks ReportingHooks(const Context& context);

// Writes a file of all races of the session's card; the exit code.
int WriteDayFile(const Context& context, const std::filesystem::path& path, DayFileWriter write);

}  // namespace orvane::cli
