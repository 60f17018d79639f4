// Running another program in place on Windows: a child with the same console
// and standard streams, waited for.
#ifdef _WIN32
#include <process.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "cli/run_in_place.hpp"
#include "cli/stop_signal.hpp"
#include "cli/wide_text_win32.hpp"

namespace orvane::cli {
namespace {

// _wspawnv joins the arguments with blanks into one command line, which the
// child splits again: quote each so that it comes back as it was.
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

}  // namespace

std::expected<int, std::string> RunInPlace(const std::filesystem::path& program,
                                           const std::vector<std::string>& arguments) {
  std::vector<std::wstring> words{WideFromUtf8(Quoted(Utf8FromWide(program.native())))};
  for (const std::string& argument : arguments) words.push_back(WideFromUtf8(Quoted(argument)));
  std::vector<const wchar_t*> argv;
  for (const std::wstring& word : words) argv.push_back(word.c_str());
  argv.push_back(nullptr);
  // Ctrl+C reaches the child too, which answers it: this process only waits
  // for the child's exit code.
  const StoppableScope waiting;
  const intptr_t exitCode = _wspawnv(_P_WAIT, program.c_str(), argv.data());
  if (exitCode == -1) return std::unexpected(std::strerror(errno));
  return static_cast<int>(exitCode);
}

}  // namespace orvane::cli
#endif  // _WIN32
