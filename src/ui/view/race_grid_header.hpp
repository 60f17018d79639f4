#pragma once
// The race grid's header row: centred titles, the sort mark drawn as a gold
// section with a small arrow beside its title, so it shows even on 20-pixel
// columns, and the sort hints, shown for 8 s like every other hint of the
// program.
#include <QHeaderView>

namespace orvane::ui {

class RaceGridHeader : public QHeaderView {
  Q_OBJECT
 public:
  explicit RaceGridHeader(QWidget* parent = nullptr);

  void SetSortMark(int column, bool descending);
  int SortMarkColumn() const { return markColumn_; }
  bool SortMarkDescending() const { return markDescending_; }

 protected:
  void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
  // QHeaderView shows a section's hint for the toolkit's time, whatever the widget's hint time.
  bool viewportEvent(QEvent* event) override;

 private:
  int markColumn_ = -1;
  bool markDescending_ = false;
};

}  // namespace orvane::ui
