#pragma once
// A one-line label that never asks for more width than it gets: a text too
// long for it ends in "…", and the whole text shows as its hint.
#include <QLabel>

namespace orvane::ui {

class ElidedLabel : public QLabel {
  Q_OBJECT
 public:
  explicit ElidedLabel(const QString& text, QWidget* parent = nullptr);

  void SetText(const QString& text);
  // The text as painted: whole, or cut and ended in "…".
  QString ShownText() const;

  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace orvane::ui
