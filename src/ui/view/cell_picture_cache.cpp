/*
 * Keeps finished cell pictures in a QCache keyed by CellLook, with each picture's cost set to its
 * pixel bytes, so the capacity bounds memory rather than the number of pictures.
 */
#include "ui/view/cell_picture_cache.hpp"

#include <QHashFunctions>

namespace orvane::ui {

size_t qHash(const CellLook& look, size_t seed) {
  return qHashMulti(seed, look.html, look.size.width(), look.size.height(), look.pixelRatio, look.fixedFont, look.text,
                    look.background, look.typePicture);
}

CellPictureCache::CellPictureCache(qsizetype capacityBytes) : pictures_(capacityBytes) {}

const QPixmap* CellPictureCache::Find(const CellLook& look) const { return pictures_.object(look); }

void CellPictureCache::Store(const CellLook& look, const QPixmap& picture) {
  // E.g. a 100×41 cell at ratio 2 is 200×82 pixels at depth 32, which costs 65,600 bytes.
  const qsizetype bytes = static_cast<qsizetype>(picture.width()) * picture.height() * picture.depth() / 8;
  // QCache deletes a picture it does not take.
  pictures_.insert(look, new QPixmap(picture), bytes);
}

void CellPictureCache::Clear() { pictures_.clear(); }

}  // namespace orvane::ui
