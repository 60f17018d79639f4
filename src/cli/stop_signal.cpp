#include "cli/stop_signal.hpp"

#include <atomic>

namespace orvane::cli {
namespace {

// Lock-free atomics are safe to touch from a signal handler.
std::atomic<bool> stoppable{false};
std::atomic<bool> stopRequested{false};
static_assert(std::atomic<bool>::is_always_lock_free);

}  // namespace

StoppableScope::StoppableScope() { stoppable.store(true); }

StoppableScope::~StoppableScope() { stoppable.store(false); }

bool RequestStop() {
  if (!stoppable.load()) return false;
  stopRequested.store(true);
  return true;
}

bool StopRequested() { return stopRequested.load(); }

}  // namespace orvane::cli
