// orvane-cli-pdf: orvane-cli's pdf command in a program of its own, so that
// every other command starts without loading Qt. orvane-cli runs it in its
// place, from the folder it lies in.
#include <iostream>
#include <optional>

#include "cli/command_line.hpp"
#include "cli/handed_command.hpp"
#include "cli/pdf/pdf_sheet.hpp"
#include "core/data/folder_lock.hpp"

int main(int argc, char** argv) {
  using namespace orvane::cli;
  UseBinaryStandardStreams();
  const std::optional<HandedCommand> command = ParseHandedCommandLine(CommandLineArguments(argc, argv));
  if (!command) {
    std::cerr << "usage: orvane-cli-pdf --home DIR [--manual] -- [--race RACE] FILE\n"
                 "(orvane-cli pdf runs it; use that)\n";
    return kUsage;
  }
  Context context = HandedContext(*command);
  // The sheets read the day's files: no import may switch them meanwhile.
  const auto lock = orvane::FolderLock::Acquire(context.folder.Root());
  if (!lock) {
    std::cerr << lock.error() << '\n';
    return kDataError;
  }
  return RunPdfSheet(context, command->args);
}
