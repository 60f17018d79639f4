#include <ostream>

#include "cli/cli_context.hpp"
#include "cli/command_line.hpp"
#include "core/race/race_session.hpp"

namespace orvane::cli {
namespace {

// The import's messages break lines with CR LF, as a message box wants them.
std::string WithLf(std::string text) {
  for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at)) text.erase(at, 1);
  return text;
}

}  // namespace

int RunImport(Context& context, const std::vector<std::string>& args) {
  RaceSession session(context.folder);
  const ImportResult result = session.Import(PathArgument(args[0]));
  // Members left out are told whatever the outcome, as the status bar does.
  if (const std::string skipped = SkippedMembersText(result); !skipped.empty()) context.err << skipped << '\n';
  if (!result.message.empty()) {
    context.err << WithLf(result.message) << '\n';
    return kDataError;
  }
  return RunRaces(context, {});
}

}  // namespace orvane::cli
