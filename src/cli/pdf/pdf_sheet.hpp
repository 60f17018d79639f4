#pragma once
// orvane-cli pdf [--race RACE] FILE: the printed sheet of one race, or of
// every race of the day in one file.
#include <string>
#include <vector>

#include "cli/cli_context.hpp"

namespace orvane::cli {

int RunPdfSheet(Context& context, const std::vector<std::string>& args);

}  // namespace orvane::cli
