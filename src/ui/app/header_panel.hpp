#pragma once
// The header band of the main window, 123 pixels high: the banner, the two
// title lines, the front-runner label, the bet panel, the ten toolbar buttons
// and the product mark that links to the home page. Buttons that do not fit
// the window's width move into the menu of an overflow button at its right
// edge, as toolbars do, so every command stays within reach.
#include <QLabel>
#include <QPixmap>
#include <QToolButton>
#include <QWidget>
#include <array>

#include "ui/app/command_table.hpp"
#include "ui/app/image_button.hpp"
#include "ui/bets/bet_panel_view.hpp"

namespace orvane::ui {

class HeaderPanel : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kHeight = 123;

  explicit HeaderPanel(QWidget* parent = nullptr);

  QLabel* Title1() const { return lblTitle1_; }
  QLabel* Title2() const { return lblTitle2_; }
  QLabel* Nige() const { return lblNige_; }
  ImageButton* Button(int number) const { return buttons_[static_cast<size_t>(number)]; }
  BetPanelView& BetPanel() { return betPanel_; }
  // Shown while some buttons do not fit; its menu holds them, in order.
  QToolButton* Overflow() const { return overflow_; }
  // The place under which a menu of button `number` opens: under the button
  // while it shows, else under the overflow button (header coordinates).
  QPoint MenuPlace(int number) const;

 signals:
  void HomePageClicked();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QLabel* MakeTitle(const char* name, const QRect& place, bool bold);
  void LayOutToolbar();
  void FillOverflowMenu();

  QPixmap banner_;
  QLabel* lblTitle1_ = nullptr;
  QLabel* lblTitle2_ = nullptr;
  QLabel* lblNige_ = nullptr;
  QLabel* homePage_ = nullptr;
  std::array<ImageButton*, kToolbarButtons> buttons_{};
  QToolButton* overflow_ = nullptr;
  BetPanelView betPanel_;
};

}  // namespace orvane::ui
