/*
 * Paints its text cut to the width it is given, ending in an ellipsis, and SetText also puts the
 * whole text in the tooltip.
 */
#include "ui/base/elided_label.hpp"

#include <QPainter>

namespace orvane::ui {

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(parent) {
  // An ignored horizontal policy lets layouts give the label less width than its text needs.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  SetText(text);
}

void ElidedLabel::SetText(const QString& text) {
  setText(text);
  setToolTip(text);
}

QString ElidedLabel::ShownText() const {
  return fontMetrics().elidedText(text(), Qt::ElideRight, contentsRect().width());
}

// A minimum width of zero lets the label shrink to nothing.
QSize ElidedLabel::minimumSizeHint() const { return {0, QLabel::minimumSizeHint().height()}; }

void ElidedLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(palette().color(foregroundRole()));
  p.drawText(contentsRect(), static_cast<int>(alignment()), ShownText());
}

}  // namespace orvane::ui
