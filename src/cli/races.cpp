/*
 * Lists the races of the loaded card, one line each: the race index, a tab and its menu caption.
 */
#include <ostream>

#include "cli/cli_context.hpp"
#include "cli/session.hpp"
#include "core/data/cp932.hpp"

namespace orvane::cli {

int RunRaces(Context& context, const std::vector<std::string>&) {
  const std::optional<RaceSession> session = LoadedSession(context);
  if (!session) return kDataError;
  const RaceCard& card = session->Card();
  // The index starts at 0, and the caption is converted to UTF-8 for output.
  for (int r = 0; r < card.RaceCount(); ++r) context.out << r << '\t' << ToUtf8(card.Summary(r).MenuCaption) << '\n';
  return kOk;
}

}  // namespace orvane::cli
