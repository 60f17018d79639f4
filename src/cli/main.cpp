// orvane-cli: the headless tool for scripting and tests.
#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cli/cli_context.hpp"
#include "cli/command_line.hpp"
#include "cli/stop_signal.hpp"
#include "core/data/folder_lock.hpp"

namespace {

// Prints one line per command in Commands() order; an empty usage adds no space after the name.
void PrintUsage(std::ostream& out) {
  out << "usage: orvane-cli [--home DIR] [--manual] COMMAND ...\n";
  for (const auto& c : orvane::cli::Commands()) out << "  " << c.name << (*c.usage ? " " : "") << c.usage << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  using namespace orvane::cli;
  InstallStopSignals();
  UseBinaryStandardStreams();
  const std::vector<std::string> args = CommandLineArguments(argc, argv);
  std::optional<std::filesystem::path> home;
  bool manual = false;
  size_t i = 0;
  // Options come before the command name and end at the first argument not starting with "--";
  // "--home" as the last argument, or any unknown option, prints usage.
  for (; i < args.size() && args[i].starts_with("--"); ++i) {
    if (args[i] == "--home" && i + 1 < args.size()) {
      home = PathArgument(args[++i]);
    } else if (args[i] == "--manual") {
      manual = true;
    } else {
      PrintUsage(std::cerr);
      return kUsage;
    }
  }
  // Options alone name no command.
  if (i == args.size()) {
    PrintUsage(std::cerr);
    return kUsage;
  }
  const std::string name = args[i];
  const std::vector<std::string> rest(args.begin() + static_cast<long>(i) + 1, args.end());
  for (const auto& command : Commands()) {
    if (name != command.name) continue;
    // e.g. "show" with no RACE, or "map" with three arguments, stops here with usage.
    if (rest.size() < command.minArgs || rest.size() > command.maxArgs) {
      PrintUsage(std::cerr);
      return kUsage;
    }
    Context context{orvane::ProgramFolder::Resolve(home, orvane::RunningExecutableDir()), manual, std::cout, std::cerr};
    // Held in main's scope until command.run returns, so write commands run wholly under the
    // folder lock; a lock that cannot be taken ends with a data error.
    std::optional<orvane::FolderLock> lock;
    if (command.writesDayFiles) {
      auto taken = orvane::FolderLock::Acquire(context.folder.Root());
      if (!taken) {
        std::cerr << taken.error() << '\n';
        return kDataError;
      }
      lock.emplace(std::move(*taken));
    }
    return command.run(context, rest);
  }
  // No command matches the name.
  PrintUsage(std::cerr);
  return kUsage;
}
