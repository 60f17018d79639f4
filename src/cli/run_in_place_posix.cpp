// Running another program in place on POSIX: this process becomes it.
#ifndef _WIN32
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "cli/run_in_place.hpp"

namespace orvane::cli {

std::expected<int, std::string> RunInPlace(const std::filesystem::path& program,
                                           const std::vector<std::string>& arguments) {
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  execv(argv[0], argv.data());
  return std::unexpected(std::strerror(errno));
}

}  // namespace orvane::cli
#endif  // _WIN32
