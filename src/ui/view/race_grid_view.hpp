#pragma once
// The race grid Grid1: 13 columns, a header row of 18 pixels with hints and the
// sort mark, data rows of 41 pixels, one-pixel grid lines right of and below
// every cell, anchors in the cells, and in the manual
// popularity mode a drop-down editor on the 人気 cells. It takes the keyboard
// focus: the arrow and page keys move through the cells, and Enter, F2 or
// typing open the 人気 editor.
#include <QTableView>

#include "ui/view/race_grid_delegate.hpp"
#include "ui/view/race_grid_header.hpp"
#include "ui/view/race_grid_model.hpp"

namespace orvane::ui {

class RaceGridView : public QTableView {
  Q_OBJECT
 public:
  static constexpr int kHeaderHeight = 18;
  static constexpr int kRowHeight = 41;

  explicit RaceGridView(QWidget* parent = nullptr);

  RaceGridModel& Model() { return model_; }
  const RaceGridModel& Model() const { return model_; }

  // The 3走前 column has its width while shown and none otherwise.
  void SetLastPastColumnShown(bool shown);
  bool LastPastColumnShown() const;
  // The sort mark on header `column`.
  void SetSortMark(int column, bool descending);
  const RaceGridHeader& Header() const { return *header_; }
  // The size that shows the header row, every row and every shown column,
  // with no space left over.
  QSize FittingSize() const;
  // Allows or forbids editing the 人気 cells; forbidding closes an open editor.
  void SetPopularityEditable(bool on);

 signals:
  void HeaderClicked(int column);
  void AnchorClicked(const QString& href);
  // The 人気 editor chose `rank` (0: the empty item) for horse `horseNumber`.
  void PopularityChosen(int horseNumber, int rank);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QString AnchorAt(QPoint pos) const;
  // The grid lines where the table would draw them, as one-pixel fills: the
  // table strokes its lines pixel by pixel, a fifth of a race change's paint.
  void PaintGridLines(QPainter& painter);
  // A new race or new texts reset the model; the cursor keeps its cell.
  void RememberCursor();
  void RestoreCursor();

  RaceGridHeader* header_;
  RaceGridModel model_;
  RaceGridDelegate delegate_;
  QPoint cursor_{-1, -1};  // column, row of the current cell across a model reset
};

}  // namespace orvane::ui
