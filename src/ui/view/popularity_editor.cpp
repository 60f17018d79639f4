#include "ui/view/popularity_editor.hpp"

#include <QAbstractItemView>

#include "core/race/grid_cells.hpp"
#include "ui/base/text.hpp"

namespace orvane::ui {

PopularityEditor::PopularityEditor(int runnerCount, QWidget* parent) : QComboBox(parent) {
  setObjectName(QStringLiteral("PopularityEditor"));
  setEditable(false);
  for (const std::string& item : PopularityEditorItems(runnerCount)) addItem(QStringFromCp932(item));
  connect(this, &QComboBox::activated, this, [this] { chosen_ = true; });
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

}  // namespace orvane::ui
