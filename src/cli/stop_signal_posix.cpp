// Stop signals on POSIX: SIGINT (Ctrl+C) and SIGTERM.
#ifndef _WIN32
#include <csignal>

#include "cli/stop_signal.hpp"

namespace orvane::cli {
namespace {

void OnStopSignal(int signal) {
  if (RequestStop()) return;
  // Nothing to tidy up: end as the signal's default would.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

void InstallStopSignals() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

}  // namespace orvane::cli
#endif  // _WIN32
