#pragma once
// Runs orvane-cli as its own process and captures what it prints.
#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane::test {

struct CliRun {
  int exitCode = -1;
  std::string out;                         // standard output
  std::string err;                         // standard error
  std::vector<std::string> Lines() const;  // standard output split at LF
};

// `arguments` follow `--home HOME`; each is passed to the program unchanged.
// `input` is all the program reads from standard input.
CliRun RunCli(const std::filesystem::path& cli, const std::filesystem::path& home,
              const std::vector<std::string>& arguments, std::string_view input = {});

// The same, calling `whileRunning` with the program's process id while it
// runs (to send it a signal, say); the run is waited for once it returns.
CliRun RunCliWhile(const std::filesystem::path& cli, const std::filesystem::path& home,
                   const std::vector<std::string>& arguments, std::string_view input,
                   const std::function<void(pid_t)>& whileRunning);

std::string ReadWholeFile(const std::filesystem::path& path);

}  // namespace orvane::test
