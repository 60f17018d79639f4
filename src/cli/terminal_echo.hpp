#pragma once
// The echo of what is typed at the terminal (the console on Windows) that
// standard input reads from.

namespace orvane::cli {

// Turns the echo off; false, changing nothing, when standard input is no terminal.
bool HideTyping();

// Turns it back on as it was before HideTyping.
void ShowTyping();

}  // namespace orvane::cli
