#include <cstdint>

#include "cli/cli_context.hpp"

namespace orvane::cli {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"races", "", 0, 0, RunRaces},
      {"show", "RACE", 1, 1, RunShow},
      {"bets", "RACE", 1, 1, RunBets},
      {"kmi", "RACE FILE", 2, 2, RunKmi, true},
      {"idx", "FILE", 1, 1, RunIdx, true},
      {"bulk", "FILE", 1, 1, RunBulk, true},
      {"grid", "RACE", 1, 1, RunGrid},
      // orvane-cli-pdf, which runs it, holds the lock itself: the lock would not
      // pass to it (and would shut it out where it runs as a child).
      {"pdf", "[--race RACE] FILE", 1, 3, RunPdf},
      {"horse", "RACE HORSE", 2, 2, RunHorse},
      {"map", "[--pattern] RACE", 1, 2, RunMap},
      {"download",
       "--provider NAME --user ID [--settings-url URL] [--ca-file FILE] [--dir DIR] [--trust-host HOST]... [FILE...]",
       4, SIZE_MAX, RunDownload},
      {"html", "DIR", 1, 1, RunHtml, true},
      {"import", "ARCHIVE", 1, 1, RunImport, true},
      {"params", "FILE", 1, 1, RunParams},
  };
  return commands;
}

}  // namespace orvane::cli
