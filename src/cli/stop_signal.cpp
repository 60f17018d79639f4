#include "cli/stop_signal.hpp"

#include <atomic>
#include <csignal>

namespace orvane::cli {
namespace {

// Lock-free atomics are safe to touch from a signal handler.
std::atomic<bool> stoppable{false};
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

void OnStopSignal(int signal) {
  if (stoppable.load()) {
    stopRequested.store(true);
    return;
  }
  // Nothing to tidy up: end as the signal's default would.
  std::signal(signal, SIG_DFL);
  std::raise(signal);
}

}  // namespace

void InstallStopSignals() {
  std::signal(SIGINT, OnStopSignal);
  std::signal(SIGTERM, OnStopSignal);
}

StoppableScope::StoppableScope() { stoppable.store(true); }

StoppableScope::~StoppableScope() { stoppable.store(false); }

bool StopRequested() { return stopRequested.load(); }

}  // namespace orvane::cli
