#include "cli/cli_context.hpp"
#include "cli/hand_over.hpp"

namespace orvane::cli {

// pdf [--race RACE] FILE: written by orvane-cli-pdf, which alone loads Qt.
int RunPdf(Context& context, const std::vector<std::string>& args) {
  return HandOver(context, ORVANE_CLI_PDF_FILE_NAME, "PDF を書くプログラムを起動できません", args);
}

}  // namespace orvane::cli
