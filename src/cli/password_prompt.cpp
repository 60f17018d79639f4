/*
 * Reads one line of standard input as the password, prompting and hiding the typing only at a
 * terminal.
 */
#include "cli/password_prompt.hpp"

#include <iostream>

#include "cli/terminal_echo.hpp"

namespace orvane::cli {

std::string ReadPasswordLine(std::ostream& prompt) {
  const bool terminal = HideTyping();
  if (terminal) prompt << "パスワード: " << std::flush;
  std::string line;
  std::getline(std::cin, line);
  if (terminal) {
    ShowTyping();
    prompt << '\n';
  }
  // Drops a CR left by a CR LF line end.
  if (line.ends_with('\r')) line.pop_back();
  return line;
}

}  // namespace orvane::cli
