#pragma once
// Watches for the progress dialog of a batch run: `onShow` is called with it
// each time one is shown.
#include <QApplication>
#include <QEvent>
#include <QObject>
#include <functional>

#include "ui/output/progress_window.hpp"

namespace orvane::ui::test {

class ProgressWatch : public QObject {
 public:
  explicit ProgressWatch(std::function<void(TfrmProgress&)> onShow) : onShow_(std::move(onShow)) {
    qApp->installEventFilter(this);
  }
  ~ProgressWatch() override { qApp->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show) {
      if (auto* progress = qobject_cast<TfrmProgress*>(object)) onShow_(*progress);
    }
    return false;
  }

 private:
  std::function<void(TfrmProgress&)> onShow_;
};

}  // namespace orvane::ui::test
