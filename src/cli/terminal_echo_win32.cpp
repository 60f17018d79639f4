// The console's echo on Windows, through its input mode.
#ifdef _WIN32
#include <windows.h>

#include "cli/terminal_echo.hpp"

namespace orvane::cli {
namespace {

DWORD saved = 0;

}  // namespace

bool HideTyping() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  if (GetConsoleMode(input, &saved) == 0) return false;  // a pipe or a file
  SetConsoleMode(input, saved & ~static_cast<DWORD>(ENABLE_ECHO_INPUT));
  return true;
}

void ShowTyping() { SetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), saved); }

}  // namespace orvane::cli
#endif  // _WIN32
