#pragma once
// How orvane-cli hands a command to the program of its own that runs it, so
// that every other command starts without that program's libraries (pdf
// needs Qt; download the network and TLS libraries):
//   PROGRAM --home DIR [--manual] -- ARGS...
// DIR is the program folder orvane-cli resolved; ARGS are the command's own
// arguments, unchanged.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_context.hpp"

namespace orvane::cli {

struct HandedCommand {
  std::filesystem::path home;
  bool manual = false;
  std::vector<std::string> args;
};

std::vector<std::string> HandedCommandLine(const HandedCommand& command);

// Nothing unless `commandLine` has the form above.
std::optional<HandedCommand> ParseHandedCommandLine(const std::vector<std::string>& commandLine);

// The context orvane-cli ran the command in: its program folder and
// popularity mode, the standard streams.
Context HandedContext(const HandedCommand& command);

}  // namespace orvane::cli
