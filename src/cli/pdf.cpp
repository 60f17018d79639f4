#include "cli/cli_context.hpp"
#include "cli/hand_over.hpp"

namespace orvane::cli {

#ifndef ORVANE_CLI_PDF_FILE_NAME
// Built without Qt, as for Windows: there is no orvane-cli-pdf to run.
int RunPdf(Context& context, const std::vector<std::string>&) {
  context.err << "この orvane-cli には PDF を書く機能がありません (Qt なしのビルド)。\n";
  return kUsage;
}
#else
// pdf [--race RACE] FILE: written by orvane-cli-pdf, which alone loads Qt.
int RunPdf(Context& context, const std::vector<std::string>& args) {
  return HandOver(context, ORVANE_CLI_PDF_FILE_NAME, "PDF を書くプログラムを起動できません", args);
}
#endif  // ORVANE_CLI_PDF_FILE_NAME

}  // namespace orvane::cli
