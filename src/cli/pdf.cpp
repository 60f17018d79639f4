#include <ostream>

#include "cli/cli_context.hpp"
#include "cli/pdf_arguments.hpp"
#include "cli/run_in_place.hpp"

namespace orvane::cli {

#ifndef ORVANE_CLI_PDF_FILE_NAME
// Built without Qt, as for Windows: there is no orvane-cli-pdf to run.
int RunPdf(Context& context, const std::vector<std::string>&) {
  context.err << "この orvane-cli には PDF を書く機能がありません (Qt なしのビルド)。\n";
  return kUsage;
}
#else
// pdf [--race RACE] FILE: written by orvane-cli-pdf, which lies beside this
// program and alone loads Qt, with the program folder resolved here.
int RunPdf(Context& context, const std::vector<std::string>& args) {
  const std::filesystem::path program = RunningExecutableDir() / ORVANE_CLI_PDF_FILE_NAME;
  context.out.flush();
  context.err.flush();
  const auto exitCode = RunInPlace(program, PdfCommandLine({context.folder.Root(), context.manual, args}));
  if (!exitCode) {
    context.err << "PDF を書くプログラムを起動できません: " << program.string() << ": " << exitCode.error() << '\n';
    return kDataError;
  }
  return *exitCode;
}
#endif  // ORVANE_CLI_PDF_FILE_NAME

}  // namespace orvane::cli
