#pragma once
// The printed race: the title text top left, then the printed columns of the
// race grid in the order on screen, with the print colours, the heading row
// on every page, shrunk (never enlarged) to the width of the page.
#include <QFont>
#include <QStringList>
#include <span>
#include <vector>

#include "core/race/race_view.hpp"

class QPainter;

namespace orvane::ui {

class RaceSheet {
 public:
  // `rowOrder`: the horse numbers of the rows in the order on screen.
  // `area`: the printable area in screen pixels (1/96 inch).
  RaceSheet(const RaceView& view, std::span<const int> rowOrder, bool show3Sou, QSizeF area);

  int PageCount() const { return static_cast<int>(pages_.size()); }
  // Paints page `page` with the painter's origin at the top left of the
  // printable area, in screen pixels.
  void PaintPage(QPainter& painter, int page) const;

  // How much the sheet is shrunk to fit the width (1 when it fits).
  qreal Scale() const { return scale_; }
  // The height of the title block, unscaled.
  qreal TitleHeight() const;

 private:
  struct Page {
    size_t firstRow;
    size_t rowCount;
  };

  void PaintTitle(QPainter& painter) const;
  void PaintHeading(QPainter& painter, qreal top) const;
  void PaintRow(QPainter& painter, const RaceGridRow& row, qreal top) const;

  std::vector<const RaceGridRow*> rows_;  // in the order on screen
  std::vector<int> columnWidths_;         // of the printed columns
  QStringList titleLines_;
  QFont titleFont_;
  QFont cellFont_;
  qreal scale_ = 1;
  std::vector<Page> pages_;
};

}  // namespace orvane::ui
