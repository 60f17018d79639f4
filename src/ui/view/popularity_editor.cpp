#include "ui/view/popularity_editor.hpp"

#include <QAbstractItemView>
#include <QApplication>
#include <QKeyEvent>

#include "core/race/grid_cells.hpp"
#include "ui/base/text.hpp"

namespace orvane::ui {

PopularityEditor::PopularityEditor(int runnerCount, QWidget* parent)
    : QComboBox(parent), typingIntervalMs_(QApplication::keyboardInputInterval()) {
  setObjectName(QStringLiteral("PopularityEditor"));
  setEditable(false);
  for (const std::string& item : PopularityEditorItems(runnerCount)) addItem(QStringFromCp932(item));
  connect(this, &QComboBox::activated, this, [this] { chosen_ = true; });
  // Ahead of the list's own key handling, which would search the item texts:
  // "1" would then go to the next item starting with 1, not to 1位.
  view()->installEventFilter(this);
}

void PopularityEditor::showEvent(QShowEvent* event) {
  QComboBox::showEvent(event);
  if (dropped_) return;
  dropped_ = true;
  showPopup();
}

void PopularityEditor::hidePopup() {
  QComboBox::hidePopup();
  // A choice is announced right after the list closes: wait for it. Posted to
  // the list, not to the editor: closing an editor delivers the editor's
  // posted events while it is half closed.
  QMetaObject::invokeMethod(
      view(),
      [this] {
        // Hidden, the editor was closed already.
        if (!chosen_ && isVisible()) emit Dismissed();
      },
      Qt::QueuedConnection);
}

bool PopularityEditor::eventFilter(QObject* watched, QEvent* event) {
  if (watched == view() && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    const bool plain = (key->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (plain && TypeKey(key->key())) return true;
  }
  return QComboBox::eventFilter(watched, event);
}

bool PopularityEditor::TypeKey(int key) {
  if (key == Qt::Key_Backspace || key == Qt::Key_Delete) {
    typed_.clear();
    StandOn(0);
    return true;
  }
  if (key < Qt::Key_0 || key > Qt::Key_9) return false;
  const QChar digit(u'0' + (key - Qt::Key_0));
  const bool continues = sinceLastDigit_.isValid() && sinceLastDigit_.elapsed() <= typingIntervalMs_;
  sinceLastDigit_.start();
  // A number past the last rank starts again with the digit just typed.
  typed_ = continues ? typed_ + digit : QString(digit);
  if (typed_.toInt() >= count()) typed_ = QString(digit);
  const int rank = typed_.toInt();
  // Item k is k位 and item 0 the empty one; a digit beyond the runners stands nowhere new.
  if (rank < count()) StandOn(rank);
  return true;
}

void PopularityEditor::StandOn(int item) {
  view()->setCurrentIndex(model()->index(item, modelColumn(), rootModelIndex()));
}

}  // namespace orvane::ui
