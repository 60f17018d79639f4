#pragma once
// The fixed cells of the past-run grid, its header row and its row-header
// column: the text centred on a plain face and cut at the cell's edges, so a
// header wider than its column (体重　 in 34 pixels) keeps its middle in view.
#include <QHeaderView>

namespace orvane::ui {

class PastRunHeader : public QHeaderView {
  Q_OBJECT
 public:
  explicit PastRunHeader(Qt::Orientation orientation, QWidget* parent = nullptr);

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
};

}  // namespace orvane::ui
