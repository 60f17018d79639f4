#pragma once
// Grid2, the details window's past-run grid: a header row and five rows of 18
// pixels, the row headers in a column of their own, no grid lines, a
// horizontal scroll bar only and columns the user can widen.
#include <QTableView>

#include "ui/details/past_run_model.hpp"

namespace orvane::ui {

class PastRunGrid : public QTableView {
  Q_OBJECT
 public:
  static constexpr int kRowHeight = 18;
  static constexpr int kRowHeaderWidth = 41;

  explicit PastRunGrid(QWidget* parent = nullptr);

  const PastRunModel& Model() const { return model_; }
  // The rows of a horse, no cell highlighted.
  void Show(const PastRunModel::Rows& rows);

 private:
  PastRunModel model_;
};

}  // namespace orvane::ui
