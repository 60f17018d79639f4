#pragma once
// The drop-down editor of the 人気 column in the manual popularity mode: an
// empty item, then "1位" up to the runner count. Only its items can be chosen,
// and its list drops down as soon as the editor appears, so one click into
// the cell opens it. The editor is only its list: closing the list without a
// choice (Esc, a click elsewhere) dismisses the editor.
//
// Typed digits enter the rank itself: "1" stands on 1位, "1" then "2" typed
// in quick succession on 12位; Backspace and Delete stand on the empty item.
// Enter takes the item the list stands on.
#include <QComboBox>
#include <QElapsedTimer>

namespace orvane::ui {

class PopularityEditor : public QComboBox {
  Q_OBJECT
 public:
  explicit PopularityEditor(int runnerCount, QWidget* parent = nullptr);

  void hidePopup() override;
  // How long after a digit the next one still belongs to the same number.
  void SetTypingInterval(int milliseconds) { typingIntervalMs_ = milliseconds; }

 signals:
  // The list closed and no item was chosen.
  void Dismissed();

 protected:
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // A digit or an erasing key typed into the list; false for any other key.
  bool TypeKey(int key);
  void StandOn(int item);

  int typingIntervalMs_;
  QString typed_;  // the digits of the number being typed
  QElapsedTimer sinceLastDigit_;
  bool dropped_ = false;
  bool chosen_ = false;
};

}  // namespace orvane::ui
