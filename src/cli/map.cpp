/*
 * Prints the development map lines of one race, in pattern display when the first argument is
 * --pattern.
 */
#include <ostream>

#include "cli/cli_context.hpp"
#include "cli/session.hpp"
#include "core/data/cp932.hpp"
#include "core/race/map_points.hpp"

namespace orvane::cli {

// The development map of race RACE, with the pattern display after --pattern.
int RunMap(Context& context, const std::vector<std::string>& args) {
  const bool showPattern = args[0] == "--pattern";
  // The command table allows one or two arguments, so e.g. "3 4", or "--pattern" alone, gets usage
  // here.
  if (args.size() != (showPattern ? 2u : 1u)) {
    context.err << "usage: orvane-cli map [--pattern] RACE\n";
    return kUsage;
  }
  const std::optional<RaceSession> session = SessionShowing(context, args.back());
  if (!session) return kDataError;
  for (const std::string& line : MapLines(MapPoints(*session->Race(), showPattern))) {
    context.out << ToUtf8(line) << '\n';
  }
  return kOk;
}

}  // namespace orvane::cli
