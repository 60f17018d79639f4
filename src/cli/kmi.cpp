/*
 * Writes race RACE's bet file to FILE from the card's line for that race, its marks and its bet
 * lists; a failed write prints the reason and gives a data error.
 */
#include <ostream>

#include "cli/cli_context.hpp"
#include "cli/command_line.hpp"
#include "cli/session.hpp"
#include "core/output/bet_file.hpp"

namespace orvane::cli {

int RunKmi(Context& context, const std::vector<std::string>& args) {
  const std::optional<RaceSession> session = SessionShowing(context, args[0]);
  if (!session) return kDataError;
  const RaceView& race = *session->Race();
  if (auto written =
          WriteBetFile(PathArgument(args[1]), session->Card().RaceLine(race.Race), race.Marks, race.Bets.Lists);
      !written) {
    context.err << written.error() << '\n';
    return kDataError;
  }
  return kOk;
}

}  // namespace orvane::cli
