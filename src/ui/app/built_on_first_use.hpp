#pragma once
// A secondary window that is built the first time it is asked for, so that a
// start does not pay for windows a run may never show.
#include <QPointer>
#include <functional>
#include <utility>

namespace orvane::ui {

template <typename Window>
class BuiltOnFirstUse {
 public:
  explicit BuiltOnFirstUse(std::function<Window*()> build) : build_(std::move(build)) {}

  // The window, built now when it was not yet.
  Window& Get() {
    if (!window_) window_ = build_();
    return *window_;
  }
  // The window once built, else null: asking whether it shows builds nothing.
  Window* IfBuilt() const { return window_; }

 private:
  std::function<Window*()> build_;
  QPointer<Window> window_;
};

}  // namespace orvane::ui
