// Arguments and standard streams on Windows.
#ifdef _WIN32
#include <windows.h>
// windows.h first: shellapi.h needs its types.
#include <fcntl.h>
#include <io.h>
#include <shellapi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

#include "cli/command_line.hpp"
#include "cli/wide_text_win32.hpp"

namespace orvane::cli {

std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  int count = 0;
  const std::unique_ptr<LPWSTR, decltype(&LocalFree)> wide(CommandLineToArgvW(GetCommandLineW(), &count), LocalFree);
  if (!wide) return {argv + 1, argv + argc};  // no memory for the UTF-16 ones: the narrow ones are better than none
  std::vector<std::string> arguments;
  for (int i = 1; i < count; ++i) arguments.push_back(Utf8FromWide(wide.get()[i]));
  return arguments;
}

std::filesystem::path PathArgument(const std::string& argument) { return WideFromUtf8(argument); }

std::string ArgumentText(const std::filesystem::path& path) { return Utf8FromWide(path.native()); }

std::optional<std::string> EnvironmentText(const char* name) {
  const std::wstring wideName(name, name + std::char_traits<char>::length(name));
  if (const wchar_t* value = _wgetenv(wideName.c_str())) return Utf8FromWide(value);
  return std::nullopt;
}

void UseBinaryStandardStreams() {
  for (FILE* stream : {stdin, stdout, stderr}) _setmode(_fileno(stream), _O_BINARY);
}

}  // namespace orvane::cli
#endif  // _WIN32
