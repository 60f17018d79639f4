#pragma once
// Paints a race grid cell: its background, the type picture, the mini-HTML
// text centred vertically, and the blue left border of a long rest. On screen
// the first three are drawn once per look and then copied from a cache of
// finished cell pictures. Edits the 人気 cells with a drop-down list of ranks.
#include <QCache>
#include <QStyledItemDelegate>

#include "ui/view/cell_picture_cache.hpp"
#include "ui/view/cell_text.hpp"

namespace orvane::ui {

class RaceGridDelegate : public QStyledItemDelegate {
  Q_OBJECT
 public:
  // `pictureBytes`: the capacity of the cell picture cache; 0 draws every cell directly.
  explicit RaceGridDelegate(qsizetype pictureBytes = CellPictureCache::kDefaultBytes, QObject* parent = nullptr);

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // The 人気 column's editor; no other column has one.
  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  void setEditorData(QWidget* editor, const QModelIndex& index) const override;
  // A rank is taken when an item is chosen (PopularityChosen), never when the
  // editor merely loses focus.
  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;

  // The HREF of the anchor under `pos` (view coordinates) in the cell at
  // `index` drawn in `rect`; empty when there is none.
  QString AnchorAt(const QModelIndex& index, const QRect& rect, QPoint pos) const;

  // Past runs line up by blank padding and use the fixed-pitch font.
  static QFont CellFont(int column);

  // Drops every cached picture and layout: the next paint draws each cell
  // as on its first view.
  void Forget();
  qsizetype PictureBytes() const { return pictures_.Bytes(); }

 signals:
  // Rank `rank` (0: the empty item) was chosen for the 人気 cell at `index`; the editor is closed.
  void PopularityChosen(const QModelIndex& index, int rank);

 private:
  static CellLook LookOf(const QModelIndex& index, QSize size, qreal pixelRatio);
  // Background, type picture and text of a cell drawn in `rect`.
  void PaintCell(QPainter& painter, const CellLook& look, const QRect& rect) const;
  // The finished picture of a cell, from the cache or drawn and kept.
  QPixmap Picture(const CellLook& look) const;
  // The laid-out cell text. Laying out mini-HTML is the costly part of
  // drawing a cell; the many cells that repeat a text reuse it. Valid until
  // the next call.
  const CellText& Text(const QString& html, bool fixedFont, int width) const;

  // Made once: a font made anew for every cell text costs a font lookup.
  const QFont proportionalFont_;
  const QFont fixedFont_;
  static constexpr int kCachedTexts = 2000;  // a few races' worth of cells
  mutable QCache<QString, CellText> texts_{kCachedTexts};
  mutable CellPictureCache pictures_;
};

}  // namespace orvane::ui
