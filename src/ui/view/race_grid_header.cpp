#include "ui/view/race_grid_header.hpp"

#include <QHelpEvent>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QToolTip>

#include "ui/base/skin.hpp"

namespace orvane::ui {
namespace {

const QColor kTop(0x21, 0x63, 0x4C);
const QColor kBottom(0x12, 0x3D, 0x30);
const QColor kMarkTop(0xE2, 0xB8, 0x4A);
const QColor kMarkBottom(0x9C, 0x76, 0x16);
const QColor kSeparator(0x0B, 0x2A, 0x22);
// The sort arrow's room at the right of its section: a free pixel, the
// arrow's five, a free pixel and the separator.
constexpr int kArrowRoom = 8;
constexpr qreal kArrowHalfWidth = 2.5;

}  // namespace

RaceGridHeader::RaceGridHeader(QWidget* parent, int keptSections)
    : QHeaderView(Qt::Horizontal, parent), keptSections_(keptSections) {
  setToolTipDuration(kHintDurationMs);
}

bool RaceGridHeader::viewportEvent(QEvent* event) {
  if (event->type() != QEvent::ToolTip || !model()) return QHeaderView::viewportEvent(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  const int section = logicalIndexAt(help->pos());
  const QString hint =
      section < 0 ? QString() : model()->headerData(section, orientation(), Qt::ToolTipRole).toString();
  if (hint.isEmpty()) return QHeaderView::viewportEvent(event);
  const QRect sectionRect(sectionViewportPosition(section), 0, sectionSize(section), viewport()->height());
  QToolTip::showText(help->globalPos(), hint, viewport(), sectionRect, toolTipDuration());
  return true;
}

void RaceGridHeader::SetSortMark(int column, bool descending) {
  markColumn_ = column;
  markDescending_ = descending;
  viewport()->update();
}

void RaceGridHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
  const bool marked = logicalIndex == markColumn_;
  const SectionLook look{
      .title = model() ? model()->headerData(logicalIndex, orientation(), Qt::DisplayRole).toString() : QString(),
      .font = font(),
      .size = rect.size(),
      .pixelRatio = painter->device()->devicePixelRatioF(),
      .marked = marked,
      .descending = marked && markDescending_};
  // A scaled painter (a print) gets the section drawn at its own resolution.
  if (keptSections_ > 0 && painter->transform().type() <= QTransform::TxTranslate) {
    painter->drawPixmap(rect.topLeft(), Picture(look));
  } else {
    DrawSection(*painter, rect, look);
  }
}

QPixmap RaceGridHeader::Picture(const SectionLook& look) const {
  if (const auto kept = sections_.constFind(look); kept != sections_.cend()) return *kept;
  QPixmap picture(look.size * look.pixelRatio);
  picture.setDevicePixelRatio(look.pixelRatio);
  {
    QPainter painter(&picture);
    DrawSection(painter, QRect(QPoint(0, 0), look.size), look);
  }
  if (sections_.size() >= keptSections_) sections_.clear();
  sections_.insert(look, picture);
  return picture;
}

void RaceGridHeader::DrawSection(QPainter& painter, const QRect& rect, const SectionLook& look) const {
  const bool marked = look.marked;
  QLinearGradient fill(rect.topLeft(), rect.bottomLeft());
  fill.setColorAt(0, marked ? kMarkTop : kTop);
  fill.setColorAt(1, marked ? kMarkBottom : kBottom);
  painter.fillRect(rect, fill);
  painter.fillRect(QRect(rect.right(), rect.top(), 1, rect.height()), kSeparator);

  // The arrow gets a room of its own at the right, and the title is centred
  // in what is left: on the 20- and 25-pixel columns the two would overlap.
  const QRect title = marked ? rect.adjusted(0, 0, -kArrowRoom, 0) : rect;
  painter.setPen(Qt::white);
  painter.setFont(look.font);
  painter.drawText(title, Qt::AlignCenter, look.title);
  if (!marked) return;

  // Up for ascending, down for descending, in the middle of its room.
  const qreal x = rect.right() - kArrowRoom / 2.0;
  const qreal y = rect.top() + rect.height() / 2.0;
  QPainterPath arrow;
  if (look.descending) {
    arrow.moveTo(x - kArrowHalfWidth, y - 2);
    arrow.lineTo(x + kArrowHalfWidth, y - 2);
    arrow.lineTo(x, y + 1.5);
  } else {
    arrow.moveTo(x - kArrowHalfWidth, y + 1.5);
    arrow.lineTo(x + kArrowHalfWidth, y + 1.5);
    arrow.lineTo(x, y - 2);
  }
  arrow.closeSubpath();
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  painter.fillPath(arrow, Qt::white);
  painter.restore();
}

}  // namespace orvane::ui
