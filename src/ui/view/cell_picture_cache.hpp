#pragma once
// Finished pictures of race grid cells (background, type picture and text),
// so that a repaint, or a race seen before, copies pixels instead of laying
// out and drawing mini-HTML again. Bounded by bytes; the least recently used
// pictures make room.
#include <QCache>
#include <QPixmap>
#include <QRgb>
#include <QSize>
#include <QString>

namespace orvane::ui {

// Everything a cell's picture is drawn from; the key of its picture.
struct CellLook {
  QString html;
  QSize size;
  qreal pixelRatio = 1;
  bool fixedFont = false;  // the past-run columns' font, else the proportional one
  QRgb text = 0;
  QRgb background = 0;
  int typePicture = -1;  // the TypeRank drawn under the text, -1 for none

  friend bool operator==(const CellLook&, const CellLook&) = default;
};
size_t qHash(const CellLook& look, size_t seed = 0);

class CellPictureCache {
 public:
  // A whole day of cells (~50 MB with the 3走前 column hidden) fits, so
  // stepping back through a day finds its races drawn.
  static constexpr qsizetype kDefaultBytes = 64 * 1024 * 1024;

  explicit CellPictureCache(qsizetype capacityBytes = kDefaultBytes);

  // Off with a capacity of 0: the cells are then drawn directly.
  bool Enabled() const { return pictures_.maxCost() > 0; }
  // The picture of `look`, or null. Valid until the next Store.
  const QPixmap* Find(const CellLook& look) const;
  // Keeps `picture` unless it alone is larger than the capacity.
  void Store(const CellLook& look, const QPixmap& picture);
  void Clear();
  qsizetype Bytes() const { return pictures_.totalCost(); }

 private:
  QCache<CellLook, QPixmap> pictures_;
};

}  // namespace orvane::ui
