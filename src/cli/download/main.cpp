// orvane-cli-download: orvane-cli's download command in a program of its own,
// so that every other command starts without loading the network and TLS
// libraries. orvane-cli runs it in its place, from the folder it lies in.
#include <iostream>
#include <optional>

#include "cli/command_line.hpp"
#include "cli/download/service_download.hpp"
#include "cli/handed_command.hpp"
#include "cli/stop_signal.hpp"

int main(int argc, char** argv) {
  using namespace orvane::cli;
  InstallStopSignals();
  UseBinaryStandardStreams();
  const std::optional<HandedCommand> command = ParseHandedCommandLine(CommandLineArguments(argc, argv));
  if (!command) {
    std::cerr << "usage: orvane-cli-download --home DIR [--manual] -- ARGS...\n"
                 "(orvane-cli download runs it; use that)\n";
    return kUsage;
  }
  Context context = HandedContext(*command);
  return RunServiceDownload(context, command->args);
}
