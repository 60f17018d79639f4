#include "ui/view/race_grid_delegate.hpp"

#include <QAbstractTextDocumentLayout>
#include <QPainter>

#include "ui/art/artwork.hpp"
#include "ui/base/fonts.hpp"
#include "ui/base/text.hpp"
#include "ui/view/cell_document.hpp"
#include "ui/view/popularity_editor.hpp"
#include "ui/view/race_grid_model.hpp"

namespace orvane::ui {
namespace {

constexpr int kCellPixelSize = 12;
const QColor kRestBorder(0x00, 0x80, 0xFF);
const QColor kCursorFrame(0x21, 0x63, 0x4C);  // the header's green
constexpr int kCursorFrameWidth = 2;

}  // namespace

QFont RaceGridDelegate::CellFont(int column) {
  return column >= kPastRun1Column ? FixedFont(kCellPixelSize) : ProportionalFont(kCellPixelSize);
}

void RaceGridDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
  const QRect rect = option.rect;
  const QVariant background = index.data(Qt::BackgroundRole);
  painter->fillRect(rect, background.isValid() ? background.value<QColor>() : QColor(Qt::white));

  if (const QVariant rank = index.data(RaceGridModel::TypePictureRole); rank.isValid()) {
    art::DrawTypePicture(*painter, rank.toInt(), rect);
  }

  const QString html = index.data(Qt::DisplayRole).toString();
  if (!html.isEmpty()) {
    const QTextDocument* document = Document(html, index.column(), rect.width());
    const QVariant font = index.data(Qt::ForegroundRole);
    DrawCellText(*painter, *document, rect, font.isValid() ? font.value<QColor>() : QColor(Qt::black));
  }

  if (index.data(RaceGridModel::RestBorderRole).toBool()) {
    painter->fillRect(QRect(rect.left(), rect.top(), 2, rect.height()), kRestBorder);
  }

  // The keyboard's cell while the grid has the focus.
  if (option.state & QStyle::State_HasFocus) {
    painter->save();
    painter->setPen(QPen(kCursorFrame, kCursorFrameWidth));
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(QRectF(rect).adjusted(1, 1, -1, -1));
    painter->restore();
  }
}

const QTextDocument* RaceGridDelegate::Document(const QString& html, int column, int width) const {
  // The font depends only on whether the column holds past runs.
  const QString key = QString::number(width) + (column >= kPastRun1Column ? u'F' : u'P') + html;
  if (const QTextDocument* cached = documents_.object(key)) return cached;
  QTextDocument* document = LayOutCell(html, CellFont(column), width).release();
  documents_.insert(key, document);
  return document;
}

QSize RaceGridDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex&) const {
  return option.rect.size();
}

QWidget* RaceGridDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const {
  if (index.column() != kPopularityColumn) return nullptr;
  // The items are made anew each time: one rank per runner of the race on screen.
  auto* editor = new PopularityEditor(index.model()->rowCount(), parent);
  // createEditor is const, but the delegate's signals are its own to emit.
  auto* self = const_cast<RaceGridDelegate*>(this);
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
  combo->setCurrentIndex(rank > 0 && rank < combo->count() ? rank : 0);
}

void RaceGridDelegate::setModelData(QWidget*, QAbstractItemModel*, const QModelIndex&) const {}

QString RaceGridDelegate::AnchorAt(const QModelIndex& index, const QRect& rect, QPoint pos) const {
  const QString html = index.data(Qt::DisplayRole).toString();
  if (html.isEmpty()) return {};
  const QTextDocument* document = Document(html, index.column(), rect.width());
  return document->documentLayout()->anchorAt(QPointF(pos) - CellTextOrigin(*document, rect));
}

}  // namespace orvane::ui
