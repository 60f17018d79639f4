#pragma once
// Runs the requests of the data service off the UI thread, so the dialogs
// repaint and stay responsive while the network is slow. The work reaches the
// windows only through Post (not waited for) and Ask (waited for), both run on
// the UI thread in the order they were made. Stop makes the transfer in
// progress abort at its next progress report, ends a wait at once and answers
// every later question with no; the work then runs to its end as after any
// failure, which removes a partly received file.
#include <QObject>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>

#include "core/service/http.hpp"

namespace orvane::ui {

class ServiceJob : public QObject {
  Q_OBJECT
 public:
  ServiceJob();
  // Stops a job still running and waits for its end.
  ~ServiceJob() override;

  // UI thread: runs `work` on a thread of its own, then `done` on the UI
  // thread, also after a Stop. One job at a time.
  void Start(std::function<void()> work, std::function<void()> done);
  bool Running() const { return thread_.joinable(); }
  void Stop();

  // From the work.
  bool Stopped() const { return stopped_; }
  void Post(std::function<void()> onUiThread);
  // The answer of `onUiThread`; false without asking once stopped, and false
  // when stopped before the answer came.
  bool Ask(std::function<bool()> onUiThread);
  // A pause that Stop ends at once.
  void Wait(std::chrono::milliseconds duration);
  // The UI tests leave the pauses between attempts out; the attempts still count.
  static void SkipPauses(bool skip) { pausesSkipped_ = skip; }
  // Progress reports that go on until Stop; `report` (may be empty) sees each
  // one on the work's thread.
  TransferProgress Progress(std::function<void(std::uint64_t received, std::uint64_t total)> report = {});

 private:
  struct Signal;

  std::thread thread_;
  std::atomic<bool> stopped_{false};
  std::shared_ptr<Signal> signal_;
  static inline std::atomic<bool> pausesSkipped_{false};
};

}  // namespace orvane::ui
