/*
 * Paints each grid cell from a CellLook built from the model's roles. On screen the picture cache
 * supplies the cell, and a missing picture is drawn once with PaintCell; any other painter gets
 * PaintCell directly. Cell text comes from a second cache of laid-out CellText keyed by width,
 * font and HTML, which painting and AnchorAt share, so hits match what is drawn. The rest border
 * and the focus frame are painted over the picture on every paint and are not part of the look.
 * Only the 人気 column gets an editor, and it reports its choice through PopularityChosen rather
 * than setModelData.
 */
#include "ui/view/race_grid_delegate.hpp"

#include <QPainter>

#include "ui/art/artwork.hpp"
#include "ui/base/fonts.hpp"
#include "ui/base/text.hpp"
#include "ui/view/cell_text.hpp"
#include "ui/view/popularity_editor.hpp"
#include "ui/view/race_grid_model.hpp"

namespace orvane::ui {
namespace {

// The pixel size of both cell fonts.
constexpr int kCellPixelSize = 12;
const QColor kRestBorder(0x00, 0x80, 0xFF);
const QColor kCursorFrame(0x21, 0x63, 0x4C);  // the header's green
constexpr int kCursorFrameWidth = 2;

QFont FontOf(bool fixedFont) { return fixedFont ? FixedFont(kCellPixelSize) : ProportionalFont(kCellPixelSize); }

}  // namespace

// Columns from kPastRun1Column on take the fixed font; LookOf and AnchorAt apply the same test, so
// all three must change together.
QFont RaceGridDelegate::CellFont(int column) { return FontOf(column >= kPastRun1Column); }

RaceGridDelegate::RaceGridDelegate(qsizetype pictureBytes, QObject* parent)
    : QStyledItemDelegate(parent),
      proportionalFont_(FontOf(false)),
      fixedFont_(FontOf(true)),
      pictures_(pictureBytes) {}

void RaceGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect rect = option.rect;
  // The device pixel ratio is part of the look, so a screen with another ratio gets new pictures,
  // not scaled ones.
  const CellLook look = LookOf(index, rect.size(), painter->device()->devicePixelRatioF());
  // A scaled painter (a print) gets the cell drawn at its own resolution.
  if (pictures_.Enabled() && painter->transform().type() <= QTransform::TxTranslate) {
    painter->drawPixmap(rect.topLeft(), Picture(look));
  } else {
    PaintCell(*painter, look, rect);
  }

  if (index.data(RaceGridModel::RestBorderRole).toBool()) {
    // This is drawn after the picture and is not part of the look, so a change of border needs no
    // new picture.
    painter->fillRect(QRect(rect.left(), rect.top(), 2, rect.height()), kRestBorder);
  }

  // The keyboard's cell while the grid has the focus.
  if (option.state & QStyle::State_HasFocus) {
    painter->save();
    painter->setPen(QPen(kCursorFrame, kCursorFrameWidth));
    painter->setBrush(Qt::NoBrush);
    // The 2-pixel pen is centred on a rectangle inset by 1, so the frame covers the cell's outer
    // two pixels on each side and does not spill into neighbouring cells.
    painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter->restore();
  }
}

CellLook RaceGridDelegate::LookOf(const QModelIndex& index, QSize size, qreal pixelRatio) {
  const QVariant background = index.data(Qt::BackgroundRole);
  const QVariant font = index.data(Qt::ForegroundRole);
  const QVariant rank = index.data(RaceGridModel::TypePictureRole);
  // Missing roles give black text, a white background and no type picture; the colours are kept as
  // RGBA, so looks compare and hash by value.
  return {.html = index.data(Qt::DisplayRole).toString(),
          .size = size,
          .pixelRatio = pixelRatio,
          .fixedFont = index.column() >= kPastRun1Column,
          .text = (font.isValid() ? font.value<QColor>() : QColor(Qt::black)).rgba(),
          .background = (background.isValid() ? background.value<QColor>() : QColor(Qt::white)).rgba(),
          .typePicture = rank.isValid() ? rank.toInt() : -1};
}

void RaceGridDelegate::PaintCell(QPainter& painter, const CellLook& look, const QRect& rect) const {
  painter.fillRect(rect, QColor::fromRgba(look.background));
  if (look.typePicture >= 0) art::DrawTypePicture(painter, look.typePicture, rect);
  if (!look.html.isEmpty()) {
    Text(look.html, look.fixedFont, rect.width()).Draw(painter, rect, QColor::fromRgba(look.text));
  }
}

QPixmap RaceGridDelegate::Picture(const CellLook& look) const {
  if (const QPixmap* found = pictures_.Find(look)) return *found;
  // The picture is sized in device pixels, e.g. 100×41 at ratio 2 is 200×82; setting the ratio
  // lets the painter below and drawPixmap work in the cell's logical size.
  QPixmap picture(look.size * look.pixelRatio);
  picture.setDevicePixelRatio(look.pixelRatio);
  {
    QPainter painter(&picture);
    PaintCell(painter, look, QRect(QPoint(0, 0), look.size));
  }
  pictures_.Store(look, picture);
  // The picture is returned by value, because the pointer Find gives is only valid until the next
  // Store.
  return picture;
}

const CellText& RaceGridDelegate::Text(const QString& html, bool fixedFont, int width) const {
  // The width and a font letter go before the HTML; the letter keeps keys such as width 8 with
  // "0x" ("8P0x") apart from width 80 with "x" ("80Px").
  const QString key = QString::number(width) + (fixedFont ? u'F' : u'P') + html;
  if (const CellText* cached = texts_.object(key)) return *cached;
  auto* text = new CellText(html, fixedFont ? fixedFont_ : proportionalFont_, width);
  // The default cost is 1, so at most kCachedTexts layouts are kept; an eviction invalidates a
  // reference handed out earlier.
  texts_.insert(key, text);
  return *text;
}

void RaceGridDelegate::Forget() {
  pictures_.Clear();
  texts_.clear();
}

QSize RaceGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  // The view sets the cells' geometry; the delegate asks for no size of its own.
  return option.rect.size();
}

QWidget* RaceGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  if (index.column() != kPopularityColumn) return nullptr;
  // The items are made anew each time: one rank per runner of the race on screen.
  auto* editor = new PopularityEditor(index.model()->rowCount(), parent);
  // createEditor is const, but the delegate's signals are its own to emit.
  auto* self = const_cast<RaceGridDelegate*>(this);
  // The index is held as a persistent index, so it follows its row if the model changes before the
  // choice is announced.
  connect(editor, &QComboBox::activated, self, [self, editor, at = QPersistentModelIndex(index)](int item) {
    // Closed first: the choice rewrites the grid.
    emit self->closeEditor(editor);
    // Item k is "k位", item 0 the empty one.
    emit self->PopularityChosen(at, item);
  });
  // Left open, the closed editor would stay drawn in the cell.
  connect(editor, &PopularityEditor::Dismissed, self,
          [self, editor] { emit self->closeEditor(editor, QAbstractItemDelegate::RevertModelCache); });
  return editor;
}

void RaceGridDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
  // The list opens at the cell's rank (the empty item for an empty cell).
  auto* combo = static_cast<QComboBox*>(editor);
  const int rank = index.data(RaceGridModel::PopularityRankRole).toInt();
  // A rank not below count(), e.g. one beyond the runners listed, also opens on the empty item.
  combo->setCurrentIndex(rank > 0 && rank < combo->count() ? rank : 0);
}

void RaceGridDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

QString RaceGridDelegate::AnchorAt(const QModelIndex& index, const QRect& rect, QPoint pos) const {
  const QString html = index.data(Qt::DisplayRole).toString();
  if (html.isEmpty()) return {};
  // The same text cache and font rule as painting are used, so the anchor found is the one drawn
  // at that spot.
  return Text(html, index.column() >= kPastRun1Column, rect.width()).AnchorAt(rect, pos);
}

}  // namespace orvane::ui
