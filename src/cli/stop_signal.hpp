#pragma once
// Ctrl+C and SIGTERM during a command that can stop cleanly (a download):
// the handler only sets a flag, which the transfer's progress callback reads,
// so the command removes what it left half-done and ends with a message.
// Outside such a command the signals end the program as they always do.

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

}  // namespace orvane::cli
