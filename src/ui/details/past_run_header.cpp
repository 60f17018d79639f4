/*
 * Draws each header section itself: a vertical gradient face, a one-pixel separator on the right
 * and bottom edges, and the model's header text centred. The same class serves as both the grid's
 * column header and its row header.
 */
#include "ui/details/past_run_header.hpp"

#include <QPainter>

namespace orvane::ui {
namespace {

const QColor kTop{0xF6, 0xF8, 0xF7};
const QColor kBottom{0xDE, 0xE5, 0xE1};
const QColor kSeparator{0xB9, 0xC6, 0xC0};
const QColor kText{0x1B, 0x2B, 0x25};

}  // namespace

PastRunHeader::PastRunHeader(Qt::Orientation orientation, QWidget* parent) : QHeaderView(orientation, parent) {
  setDefaultAlignment(Qt::AlignCenter);
  setHighlightSections(false);
}

void PastRunHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  QLinearGradient face(rect.topLeft(), rect.bottomLeft());
  face.setColorAt(0, kTop);
  face.setColorAt(1, kBottom);
  painter->fillRect(rect, face);
  // rect.right() and rect.bottom() are the last pixel inside the section, so each separator stays
  // within it.
  painter->fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), kSeparator);
  painter->fillRect(QRect(rect.left(), rect.bottom(), rect.width(), 1), kSeparator);
  painter->setPen(kText);
  painter->setFont(font());
  painter->drawText(rect, static_cast<int>(defaultAlignment()),
                    model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString());
}

}  // namespace orvane::ui
