#include "cli/run_in_place.hpp"

#include <cerrno>
#include <cstring>

#ifdef _WIN32
#include <process.h>

#include <cstdint>
#else
#include <unistd.h>
#endif

namespace orvane::cli {
namespace {

#ifdef _WIN32
// _spawnv joins the arguments with blanks into one command line, which the
// child's C runtime splits again: quote each so that it comes back as it was.
std::string Quoted(const std::string& argument) {
  if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string::npos) return argument;
  std::string quoted = "\"";
  size_t backslashes = 0;
  for (const char c : argument) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes before a quote are doubled, and the quote escaped.
    quoted.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
    quoted += c;
    backslashes = 0;
  }
  quoted.append(2 * backslashes, '\\');  // doubled before the closing quote
  return quoted + '"';
}
#endif

}  // namespace

std::expected<int, std::string> RunInPlace(const std::filesystem::path& program,
                                           const std::vector<std::string>& arguments) {
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
#ifdef _WIN32
  for (std::string& word : words) word = Quoted(word);
#endif
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
#ifdef _WIN32
  const intptr_t exitCode = _spawnv(_P_WAIT, program.string().c_str(), argv.data());
  if (exitCode != -1) return static_cast<int>(exitCode);
#else
  execv(argv[0], argv.data());
#endif
  return std::unexpected(std::strerror(errno));
}

}  // namespace orvane::cli
