#pragma once
// orvane-cli download --provider NAME --user ID [--settings-url URL]
// [--ca-file FILE] [--dir DIR] [--trust-host HOST]... [FILE...]: signs in,
// lists the offered files with their prices, downloads the named ones, logs
// them and imports the top one.
#include <string>
#include <vector>

#include "cli/cli_context.hpp"

namespace orvane::cli {

int RunServiceDownload(Context& context, const std::vector<std::string>& args);

}  // namespace orvane::cli
