// Arguments and standard streams on POSIX: bytes already, nothing to convert.
#ifndef _WIN32
#include "cli/command_line.hpp"

#include <cstdlib>

namespace orvane::cli {

std::vector<std::string> CommandLineArguments(int argc, char** argv) { return {argv + 1, argv + argc}; }

std::filesystem::path PathArgument(const std::string& argument) { return argument; }

std::string ArgumentText(const std::filesystem::path& path) { return path.string(); }

std::optional<std::string> EnvironmentText(const char* name) {
  if (const char* value = std::getenv(name)) return value;
  return std::nullopt;
}

void UseBinaryStandardStreams() {}

}  // namespace orvane::cli
#endif  // _WIN32
