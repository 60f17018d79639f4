/*
 * Turns a home folder, popularity mode and arguments into the handed command line and back, then
 * into a Context on the standard streams. The parser accepts exactly the form HandedCommandLine
 * builds, with the home path going out through ArgumentText and back through PathArgument.
 */
#include "cli/handed_command.hpp"

#include <iostream>

#include "cli/command_line.hpp"

namespace orvane::cli {
namespace {

// The command's own arguments follow it, so that they are never taken for
// the options before it.
constexpr const char* kSeparator = "--";

}  // namespace

std::vector<std::string> HandedCommandLine(const HandedCommand& command) {
  std::vector<std::string> commandLine{"--home", ArgumentText(command.home)};
  if (command.manual) commandLine.emplace_back("--manual");
  commandLine.emplace_back(kSeparator);
  commandLine.insert(commandLine.end(), command.args.begin(), command.args.end());
  return commandLine;
}

std::optional<HandedCommand> ParseHandedCommandLine(const std::vector<std::string>& commandLine) {
  if (commandLine.size() < 3 || commandLine[0] != "--home") return std::nullopt;
  HandedCommand command;
  command.home = PathArgument(commandLine[1]);
  size_t next = 2;
  // The size check above ensures that index 2 exists here.
  if (commandLine[next] == "--manual") {
    command.manual = true;
    ++next;
  }
  // e.g. "--home D --manual" ends without the separator and yields nothing, while an empty ARGS
  // after "--" is accepted.
  if (next == commandLine.size() || commandLine[next] != kSeparator) return std::nullopt;
  command.args.assign(commandLine.begin() + static_cast<long>(next) + 1, commandLine.end());
  return command;
}

Context HandedContext(const HandedCommand& command) {
  return {ProgramFolder::Resolve(command.home, RunningExecutableDir()), command.manual, std::cout, std::cerr};
}

}  // namespace orvane::cli
