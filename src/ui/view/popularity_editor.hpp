#pragma once
// The drop-down editor of the 人気 column in the manual popularity mode: an
// empty item, then "1位" up to the runner count. Only its items can be chosen,
// and its list drops down as soon as the editor appears, so one click into
// the cell opens it. The editor is only its list: closing the list without a
// choice (Esc, a click elsewhere) dismisses the editor.
#include <QComboBox>

namespace orvane::ui {

class PopularityEditor : public QComboBox {
  Q_OBJECT
 public:
  explicit PopularityEditor(int runnerCount, QWidget* parent = nullptr);

  void hidePopup() override;

 signals:
  // The list closed and no item was chosen.
  void Dismissed();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  bool dropped_ = false;
  bool chosen_ = false;
};

}  // namespace orvane::ui
