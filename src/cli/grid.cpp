#include <ostream>

#include "cli/cli_context.hpp"
#include "cli/session.hpp"
#include "core/data/cp932.hpp"

namespace orvane::cli {

// Per runner in horse-number order: every cell, then every cell's background
// on screen, all tab-separated.
int RunGrid(Context& context, const std::vector<std::string>& args) {
  const std::optional<RaceSession> session = SessionShowing(context, args[0]);
  if (!session) return kDataError;
  for (const RaceGridRow& row : session->Race()->Rows) {
    for (const std::string& cell : row.Cells) context.out << ToUtf8(cell) << '\t';
    for (size_t c = 0; c < row.Colours.size(); ++c) {
      context.out << (c == 0 ? "" : "\t") << ShownBackground(row.Colours[c]).Hex();
    }
    context.out << '\n';
  }
  return kOk;
}

}  // namespace orvane::cli
