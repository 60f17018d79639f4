#pragma once
// The password typed at the terminal, not shown while typed.
#include <iosfwd>
#include <string>

namespace orvane::cli {

// The first line of standard input, without its line end. At a terminal (a
// console on Windows) `prompt` asks for it and the typing is not echoed.
std::string ReadPasswordLine(std::ostream& prompt);

}  // namespace orvane::cli
