#pragma once
// What the sheets of one print job share: their fonts, and the cell texts
// laid out for them, so that a cell met again on a later page (a mark, a
// label, a number) is neither converted nor laid out again. The cache is
// bounded by the bytes of markup it holds; the least recently used texts make
// room.
#include <QByteArray>
#include <QCache>
#include <QFont>
#include <memory>
#include <string>

#include "ui/sheet/sheet_cell_text.hpp"

namespace orvane::ui {

class SheetTexts {
 public:
  // The cells that repeat through a day (marks, labels, numbers) take ~10 KB
  // of markup; the rest (past runs, names) are met once and pass through.
  static constexpr qsizetype kDefaultMarkupBytes = 64 * 1024;

  explicit SheetTexts(qsizetype markupBytes = kDefaultMarkupBytes);

  // "ＭＳ ゴシック" 15 px and its metrics.
  const QFont& TitleFont() const { return titleFont_; }
  qreal TitleLineSpacing() const { return titleLineSpacing_; }
  qreal TitleAscent() const { return titleAscent_; }
  // "ＭＳ ゴシック" 12 px: the cells and the heading row.
  const QFont& CellFont() const { return cellFont_; }

  // The text of a cell of `width` holding `html` (CP932). Valid until the next call.
  const SheetCellText& Cell(const std::string& html, int width);
  // How many texts were laid out, cached or not.
  int LaidOut() const { return laidOut_; }

 private:
  QFont titleFont_;
  qreal titleLineSpacing_;
  qreal titleAscent_;
  QFont cellFont_;
  QCache<QByteArray, SheetCellText> cells_;
  std::unique_ptr<SheetCellText> uncached_;  // a text larger than the whole cache
  int laidOut_ = 0;
};

}  // namespace orvane::ui
