// Stop requests on Windows: Ctrl+C and Ctrl+Break at the console.
#ifdef _WIN32
#include <windows.h>

#include "cli/stop_signal.hpp"

namespace orvane::cli {
namespace {

// Runs on a thread of its own. FALSE hands the event on to the default
// handler, which ends the program.
BOOL WINAPI OnConsoleEvent(DWORD event) {
  if (event != CTRL_C_EVENT && event != CTRL_BREAK_EVENT) return FALSE;
  return RequestStop() ? TRUE : FALSE;
}

}  // namespace

void InstallStopSignals() { SetConsoleCtrlHandler(OnConsoleEvent, TRUE); }

}  // namespace orvane::cli
#endif  // _WIN32
