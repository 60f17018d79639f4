#pragma once
// Ctrl+C and SIGTERM (Ctrl+Break on Windows) during a command that can stop
// cleanly (a download): the handler only sets a flag, which the transfer's
// progress callback reads, so the command removes what it left half-done and
// ends with a message. Outside such a command the signals end the program as
// they always do. The handlers are the platform's (stop_signal_*.cpp).

namespace orvane::cli {

// Once, at start.
void InstallStopSignals();

// While one lives, a stop signal sets the flag instead of ending the program.
class StoppableScope {
 public:
  StoppableScope();
  ~StoppableScope();
  StoppableScope(const StoppableScope&) = delete;
  StoppableScope& operator=(const StoppableScope&) = delete;
};

bool StopRequested();

// For the platform's handler: sets the flag and gives true while a
// StoppableScope lives; false when the program should end as by default.
bool RequestStop();

}  // namespace orvane::cli
