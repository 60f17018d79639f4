#include "cli/pdf_arguments.hpp"

namespace orvane::cli {
namespace {

// The pdf command's own arguments follow it, so that they are never taken
// for the options before it.
constexpr const char* kSeparator = "--";

}  // namespace

std::vector<std::string> PdfCommandLine(const PdfArguments& arguments) {
  std::vector<std::string> commandLine{"--home", arguments.home.string()};
  if (arguments.manual) commandLine.emplace_back("--manual");
  commandLine.emplace_back(kSeparator);
  commandLine.insert(commandLine.end(), arguments.args.begin(), arguments.args.end());
  return commandLine;
}

std::optional<PdfArguments> ParsePdfCommandLine(const std::vector<std::string>& commandLine) {
  if (commandLine.size() < 3 || commandLine[0] != "--home") return std::nullopt;
  PdfArguments arguments;
  arguments.home = commandLine[1];
  size_t next = 2;
  if (commandLine[next] == "--manual") {
    arguments.manual = true;
    ++next;
  }
  if (next == commandLine.size() || commandLine[next] != kSeparator) return std::nullopt;
  arguments.args.assign(commandLine.begin() + static_cast<long>(next) + 1, commandLine.end());
  return arguments;
}

}  // namespace orvane::cli
