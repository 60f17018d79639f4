// TfrmOrvane: the development map window, at most one, created when asked for.
#include "ui/app/main_window.hpp"
#include "ui/map/map_window.hpp"

namespace orvane::ui {

TfrmGraph* TfrmOrvane::MapWindow() const { return graph_; }

void TfrmOrvane::ShowMap() {
  if (!graph_) graph_ = new TfrmGraph(session_, this);
  graph_->show();
  graph_->raise();
  graph_->activateWindow();
}

}  // namespace orvane::ui
