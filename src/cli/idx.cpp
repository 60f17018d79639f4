/*
 * Writes the day's index file to the given path through the shared day-file writer.
 */
#include "cli/cli_context.hpp"
#include "cli/command_line.hpp"
#include "cli/session.hpp"
#include "core/output/day_files.hpp"

namespace orvane::cli {

int RunIdx(Context& context, const std::vector<std::string>& args) {
  return WriteDayFile(context, PathArgument(args[0]), WriteIndexFile);
}

}  // namespace orvane::cli
