// The terminal's echo on POSIX, through termios.
#ifndef _WIN32
#include <termios.h>
#include <unistd.h>

#include "cli/terminal_echo.hpp"

namespace orvane::cli {
namespace {

termios saved{};

}  // namespace

bool HideTyping() {
  if (::isatty(STDIN_FILENO) != 1 || ::tcgetattr(STDIN_FILENO, &saved) != 0) return false;
  termios quiet = saved;
  quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &quiet);
  return true;
}

void ShowTyping() { ::tcsetattr(STDIN_FILENO, TCSAFLUSH, &saved); }

}  // namespace orvane::cli
#endif  // _WIN32
