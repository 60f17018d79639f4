#include "cli/cli_context.hpp"
#include "cli/hand_over.hpp"

namespace orvane::cli {

// download ...: run by orvane-cli-download, which alone loads the network and
// TLS libraries.
int RunDownload(Context& context, const std::vector<std::string>& args) {
  return HandOver(context, ORVANE_CLI_DOWNLOAD_FILE_NAME, "ダウンロードするプログラムを起動できません", args);
}

}  // namespace orvane::cli
