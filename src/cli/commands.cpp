#include <cstdint>

#include "cli/cli_context.hpp"

namespace orvane::cli {

const std::vector<Command>& Commands() {
  static const std::vector<Command> commands = {
      {"races", "", 0, 0, RunRaces},
      {"show", "RACE", 1, 1, RunShow},
      {"bets", "RACE", 1, 1, RunBets},
      {"kmi", "RACE FILE", 2, 2, RunKmi},
      {"idx", "FILE", 1, 1, RunIdx},
      {"bulk", "FILE", 1, 1, RunBulk},
      {"grid", "RACE", 1, 1, RunGrid},
      {"pdf", "[--race RACE] FILE", 1, 3, RunPdf},
      {"horse", "RACE HORSE", 2, 2, RunHorse},
      {"map", "[--pattern] RACE", 1, 2, RunMap},
      {"download", "--provider NAME --user ID [--settings-url URL] [--ca-file FILE] [--dir DIR] [FILE...]", 4, SIZE_MAX,
       RunDownload},
      {"html", "DIR", 1, 1, RunHtml},
      {"import", "ARCHIVE", 1, 1, RunImport},
      {"params", "FILE", 1, 1, RunParams},
  };
  return commands;
}

}  // namespace orvane::cli
