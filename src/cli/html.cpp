/*
 * Writes the day's newsletter into an existing folder given as the argument, and prints any
 * failure on the error stream.
 */
#include <ostream>

#include "cli/cli_context.hpp"
#include "cli/command_line.hpp"
#include "cli/session.hpp"
#include "core/output/newsletter_day.hpp"

namespace orvane::cli {

int RunHtml(Context& context, const std::vector<std::string>& args) {
  const std::filesystem::path folder = PathArgument(args[0]);
  // The desktop program's folder dialog offers only existing folders.
  if (std::error_code ec; !std::filesystem::is_directory(folder, ec)) {
    context.err << "フォルダがありません: " << folder.string() << '\n';
    return kDataError;
  }
  // The folder is checked before the day is loaded, so a bad path fails without loading anything.
  std::optional<RaceSession> session = LoadedSession(context);
  if (!session) return kDataError;
  if (auto written = WriteDayNewsletter(*session, folder, ReportingHooks(context)); !written) {
    context.err << written.error() << '\n';
    return kDataError;
  }
  return kOk;
}

}  // namespace orvane::cli
