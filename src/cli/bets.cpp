/*
 * Prints the bet detail lines of the race named by the first argument, one per line, converted to
 * UTF-8 for the output stream.
 */
#include <ostream>

#include "cli/cli_context.hpp"
#include "cli/session.hpp"
#include "core/data/cp932.hpp"

namespace orvane::cli {

int RunBets(Context& context, const std::vector<std::string>& args) {
  const std::optional<RaceSession> session = SessionShowing(context, args[0]);
  if (!session) return kDataError;
  for (const auto& line : session->Race()->BetDetails) context.out << ToUtf8(line) << '\n';
  return kOk;
}

}  // namespace orvane::cli
