#pragma once
// How orvane-cli hands its pdf command to orvane-cli-pdf, the program that
// writes the sheet (the only command that needs Qt):
//   orvane-cli-pdf --home DIR [--manual] -- ARGS...
// DIR is the program folder orvane-cli resolved; ARGS are the pdf command's
// own arguments, unchanged.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace orvane::cli {

struct PdfArguments {
  std::filesystem::path home;
  bool manual = false;
  std::vector<std::string> args;
};

std::vector<std::string> PdfCommandLine(const PdfArguments& arguments);

// Nothing unless `commandLine` has the form above.
std::optional<PdfArguments> ParsePdfCommandLine(const std::vector<std::string>& commandLine);

}  // namespace orvane::cli
