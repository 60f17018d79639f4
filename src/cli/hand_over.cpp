/*
 * Starts a command's own program beside this executable in this process's place, passing it the
 * resolved folder, the popularity mode and the arguments.
 */
#include "cli/hand_over.hpp"

#include <ostream>

#include "cli/command_line.hpp"
#include "cli/handed_command.hpp"
#include "cli/run_in_place.hpp"

namespace orvane::cli {

int HandOver(Context& context, const char* programFileName, std::string_view cannotStart,
             const std::vector<std::string>& args) {
  const std::filesystem::path program = RunningExecutableDir() / programFileName;
  // Flushed first so that nothing written so far stays buffered while the program runs in this
  // process's place.
  context.out.flush();
  context.err.flush();
  const auto exitCode = RunInPlace(program, HandedCommandLine({context.folder.Root(), context.manual, args}));
  if (!exitCode) {
    context.err << cannotStart << ": " << ArgumentText(program) << ": " << exitCode.error() << '\n';
    return kDataError;
  }
  return *exitCode;
}

}  // namespace orvane::cli
