/*
 * Runs one piece of work on a thread of its own and brings its results back to the UI thread
 * through queued calls on this object. The shared Signal pairs a mutex with a condition variable
 * so that Ask, Wait and Stop can wake the work. Stop sets stopped_ under that lock before
 * notifying, so a waiter checking its predicate cannot miss the stop.
 */
#include "ui/service/service_job.hpp"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace orvane::ui {

// Wakes the work when an answer arrives or the job is stopped. Shared with the
// calls posted to the UI thread.
struct ServiceJob::Signal {
  std::mutex mutex;
  std::condition_variable woken;
};

ServiceJob::ServiceJob() : signal_(std::make_shared<Signal>()) {}

ServiceJob::~ServiceJob() {
  Stop();
  if (thread_.joinable()) thread_.join();
}

void ServiceJob::Start(std::function<void()> work, std::function<void()> done) {
  Q_ASSERT(!Running());
  if (Running()) return;
  stopped_ = false;
  thread_ = std::thread([this, work = std::move(work), done = std::move(done)]() mutable {
    work();
    Post([this, done = std::move(done)] {
      // The work has already returned, so this join is short. It makes thread_ unjoinable, which
      // turns Running false so that `done` may Start the next job.
      thread_.join();
      done();
    });
  });
}

void ServiceJob::Stop() {
  {
    const std::lock_guard lock(signal_->mutex);
    stopped_ = true;
  }
  signal_->woken.notify_all();
}

void ServiceJob::Post(std::function<void()> onUiThread) {
  // Dropped with this object when it goes first.
  QMetaObject::invokeMethod(this, std::move(onUiThread), Qt::QueuedConnection);
}

bool ServiceJob::Ask(std::function<bool()> onUiThread) {
  if (stopped_) return false;
  auto answer = std::make_shared<std::optional<bool>>();
  Post([this, signal = signal_, answer, onUiThread = std::move(onUiThread)] {
    const bool result = !stopped_ && onUiThread();
    {
      const std::lock_guard lock(signal->mutex);
      *answer = result;
    }
    signal->woken.notify_all();
  });
  std::unique_lock lock(signal_->mutex);
  // Sleeps until the posted call stores an answer or Stop wakes it; a stop before the answer
  // leaves it empty, and value_or gives false.
  signal_->woken.wait(lock, [&] { return answer->has_value() || stopped_; });
  return answer->value_or(false);
}

void ServiceJob::Wait(std::chrono::milliseconds duration) {
  if (pausesSkipped_) return;
  std::unique_lock lock(signal_->mutex);
  signal_->woken.wait_for(lock, duration, [this] { return stopped_.load(); });
}

TransferProgress ServiceJob::Progress(std::function<void(std::uint64_t received, std::uint64_t total)> report) {
  return [this, report = std::move(report)](std::uint64_t received, std::uint64_t total) {
    if (report) report(received, total);
    return !stopped_;
  };
}

}  // namespace orvane::ui
