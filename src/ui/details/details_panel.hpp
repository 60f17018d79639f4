#pragma once
// The upper panel of the details window, 330 pixels high: a header band with
// the horse picker and the sex/age/colour and horse-mark labels in white, and
// below it every profile and record caption drawn as a rounded grey tag with
// its label beside it.
#include <QPixmap>
#include <QWidget>
#include <array>

#include "core/engine/horse_details.hpp"

class QComboBox;
class QLabel;

namespace orvane::ui {

class DetailsPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHeight = 330;

  explicit DetailsPanel(QWidget* parent = nullptr);

  // cmbBamei: a drop-down list without free text.
  QComboBox* Picker() const { return cmbBamei_; }
  QLabel* Label(DetailLabel label) const { return labels_[static_cast<size_t>(label)]; }
  // Every label's text from `details`.
  void Show(const HorseDetails& details);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QLabel* MakeLabel(DetailLabel label, const QRect& place, const QFont& font);

  QPixmap background_;
  QComboBox* cmbBamei_ = nullptr;
  std::array<QLabel*, kDetailLabels> labels_{};
};

}  // namespace orvane::ui
