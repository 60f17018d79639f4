/*
 * Creates this process's fuzz folder once, on first call, and registers its removal at exit. Fail
 * reports a broken check on standard error and aborts.
 */
#include "fuzz_sandbox.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace orvane::fuzz {
namespace fs = std::filesystem;

namespace {

fs::path CreateSandbox() {
  std::error_code ec;
  // The error code keeps the check from throwing when /dev/shm is missing.
  const fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  // The process id keeps parallel fuzzing processes apart; any folder already there under that
  // name is cleared first.
  const fs::path folder = base / ("orvane-fuzz-" + std::to_string(getpid()));
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  std::atexit([] {
    std::error_code ignored;
    fs::remove_all(SandboxFolder(), ignored);
  });
  return folder;
}

}  // namespace

const fs::path& SandboxFolder() {
  static const fs::path folder = CreateSandbox();
  return folder;
}

void Fail(const char* what) {
  std::fprintf(stderr, "fuzz check failed: %s\n", what);
  // Aborting makes libFuzzer treat the input as a crash.
  std::abort();
}

}  // namespace orvane::fuzz
