#pragma once
// Runs a command in the program of its own that lies beside orvane-cli (see
// handed_command.hpp), in this process's place.
#include <string_view>
#include <vector>

#include "cli/cli_context.hpp"

namespace orvane::cli {

// The command's exit code; when `programFileName` cannot be started,
// `cannotStart` with the program and the reason on standard error, and a
// data error.
int HandOver(Context& context, const char* programFileName, std::string_view cannotStart,
             const std::vector<std::string>& args);

}  // namespace orvane::cli
