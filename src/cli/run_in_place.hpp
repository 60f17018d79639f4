#pragma once
// Runs another program in this process's place: it reads and writes this
// process's standard streams, and its exit code is the one to end with.
#include <expected>
#include <filesystem>
#include <string>
#include <vector>

namespace orvane::cli {

// `arguments` follow the program's own name. On POSIX the process becomes
// `program` (execv), so this returns only when it could not be started; on
// Windows `program` runs as a child and this gives its exit code. The error
// is the reason it could not be started.
std::expected<int, std::string> RunInPlace(const std::filesystem::path& program,
                                           const std::vector<std::string>& arguments);

}  // namespace orvane::cli
