#pragma once
// The printed race: the title text top left, then the printed columns of the
// race grid in the order on screen, with the print colours, the heading row
// on every page, shrunk (never enlarged) to the width of the page.
#include <QRect>
#include <QSizeF>
#include <QStringList>
#include <memory>
#include <span>
#include <vector>

#include "core/race/race_view.hpp"
#include "ui/sheet/sheet_texts.hpp"

class QPainter;

namespace orvane::ui {

class RaceSheet {
 public:
  // `rowOrder`: the horse numbers of the rows in the order on screen.
  // `area`: the printable area in screen pixels (1/96 inch).
  // `texts`: the fonts and cell texts shared with the other sheets of the print.
  RaceSheet(const RaceView& view, std::span<const int> rowOrder, bool show3Sou, QSizeF area,
            std::shared_ptr<SheetTexts> texts = std::make_shared<SheetTexts>());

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
  struct Cell {
    QRect rect;
    const RaceGridRow* row;
    size_t column;
  };

  void PaintTitle(QPainter& painter) const;
  void PaintHeading(QPainter& painter, qreal top) const;
  void PaintRows(QPainter& painter, const Page& range, qreal top) const;
  void PaintTexts(QPainter& painter, const std::vector<Cell>& cells) const;

  std::vector<const RaceGridRow*> rows_;  // in the order on screen
  std::vector<int> columnWidths_;         // of the printed columns
  std::vector<qreal> columnEdges_;        // from the left edge of the grid to its right edge
  QStringList titleLines_;
  std::shared_ptr<SheetTexts> texts_;
  qreal scale_ = 1;
  std::vector<Page> pages_;
};

}  // namespace orvane::ui
