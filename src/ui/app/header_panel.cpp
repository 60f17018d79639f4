/*
 * Builds and lays out the header band of the main window: fixed-position titles, a home-page
 * image, one image button per toolbar slot in the command table, and an overflow button. The
 * constructor creates all of these once. Each resize runs LayOutToolbar, which hides the buttons
 * that do not fit and shows the overflow button. The overflow button's menu is rebuilt from the
 * hidden buttons each time it opens. Menu items forward to the buttons' click, and the home-page
 * click becomes HomePageClicked, so the owner only has to wire commands to the buttons.
 */
#include "ui/app/header_panel.hpp"

#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/art/artwork.hpp"
#include "ui/base/fonts.hpp"
#include "ui/base/skin.hpp"

namespace orvane::ui {
namespace {

constexpr int kTitleLeft = 10;
constexpr int kToolbarLeft = 504;
constexpr int kToolbarTop = 8;
constexpr QPoint kHomePageAt{8, 60};
constexpr QRect kNigeRect{12, 100, 140, 18};
// The titles end where the toolbar begins.
constexpr int kTitleWidth = kToolbarLeft - kTitleLeft - 4;
// Width of the overflow button. LayOutToolbar reserves this much at the right edge whenever not
// all the buttons fit.
constexpr int kOverflowWidth = 18;

}  // namespace

HeaderPanel::HeaderPanel(QWidget* parent) : QWidget(parent), betPanel_(this) {
  setObjectName(QStringLiteral("HeaderPanel"));
  setFixedHeight(kHeight);
  lblTitle1_ = MakeTitle("lblTitle1", {kTitleLeft, 21, kTitleWidth, 18}, true);
  lblTitle2_ = MakeTitle("lblTitle2", {kTitleLeft, 37, kTitleWidth, 18}, false);
  lblNige_ = MakeTitle("lblNige", kNigeRect, true);

  homePage_ = new QLabel(this);
  homePage_->setObjectName(QStringLiteral("HomePageLink"));
  homePage_->setPixmap(art::HomePageLink());
  homePage_->move(kHomePageAt);
  homePage_->adjustSize();
  homePage_->setCursor(Qt::PointingHandCursor);
  homePage_->setToolTip(QStringLiteral("Orvaneのホームページを表示"));
  homePage_->setToolTipDuration(kHintDurationMs);
  // Clicks on the label reach eventFilter, which turns a left-button release into HomePageClicked.
  homePage_->installEventFilter(this);

  for (const CommandEntry& entry : CommandTable()) {
    // Only rows with slots 0 to 9 fill buttons_, and LayOutToolbar and FillOverflowMenu expect a
    // button in every slot.
    if (entry.button < 0) continue;
    auto* button = new ImageButton(this);
    button->setObjectName(QStringLiteral("ImgBtn") + QString::number(entry.button));
    button->SetPictures(art::ToolbarPicture(entry.button, art::ButtonLook::Normal),
                        art::ToolbarPicture(entry.button, art::ButtonLook::Hover),
                        art::ToolbarPicture(entry.button, art::ButtonLook::Pressed));
    button->setToolTip(QString::fromUtf8(entry.hint));
    button->setToolTipDuration(kHintDurationMs);
    // Slot n sits n button widths right of the toolbar's left edge, so a button's position follows
    // its slot number, not its row order.
    button->setGeometry(kToolbarLeft + entry.button * art::kButtonSize, kToolbarTop, art::kButtonSize,
                        art::kButtonSize);
    buttons_[static_cast<size_t>(entry.button)] = button;
  }

  overflow_ = new QToolButton(this);
  overflow_->setObjectName(QStringLiteral("ToolbarOverflow"));
  overflow_->setText(QStringLiteral("»"));
  overflow_->setToolTip(QStringLiteral("その他のコマンド"));
  overflow_->setAutoRaise(true);
  // On the dark banner, as bright as the buttons' pictures; no arrow of its own.
  overflow_->setStyleSheet(
      QStringLiteral("QToolButton { color: white; font-weight: bold; font-size: 16px; }"
                     "QToolButton::menu-indicator { image: none; }"));
  overflow_->setPopupMode(QToolButton::InstantPopup);
  // The menu starts empty. FillOverflowMenu fills it just before each opening, from the buttons
  // hidden at that moment.
  overflow_->setMenu(new QMenu(overflow_));
  connect(overflow_->menu(), &QMenu::aboutToShow, this, &HeaderPanel::FillOverflowMenu);
  overflow_->hide();
}

// As many buttons as the width leaves room for stand in their places; the
// overflow button, when needed, takes the right edge.
void HeaderPanel::LayOutToolbar() {
  const int room = width() - kToolbarLeft;
  const bool allFit = room >= kToolbarButtons * art::kButtonSize;
  // When not all the buttons fit, the overflow's 18 pixels come off the room first. A room
  // narrower than that gives 0 buttons through std::max rather than a negative count.
  const int fitting = allFit ? kToolbarButtons : std::max(0, (room - kOverflowWidth) / art::kButtonSize);
  // The hidden buttons are exactly the ones that FillOverflowMenu and MenuPlace treat as moved
  // into the overflow menu.
  for (int b = 0; b < kToolbarButtons; ++b) buttons_[static_cast<size_t>(b)]->setVisible(b < fitting);
  overflow_->setVisible(!allFit);
  // The overflow button is placed even while hidden, so the title width below always reads a
  // current x.
  overflow_->setGeometry(width() - kOverflowWidth, kToolbarTop, kOverflowWidth, art::kButtonSize);
  // The titles never run under the overflow button.
  const int titleWidth = std::min(kTitleWidth, overflow_->x() - kTitleLeft - 4);
  for (QLabel* title : {lblTitle1_, lblTitle2_}) title->resize(titleWidth, title->height());
}

void HeaderPanel::FillOverflowMenu() {
  QMenu* menu = overflow_->menu();
  // The menu is rebuilt on every opening because the set of hidden buttons changes with each
  // resize.
  menu->clear();
  // Buttons are walked in slot order, so the menu keeps the toolbar's order.
  for (ImageButton* button : buttons_) {
    if (!button->isHidden()) continue;
    // The hint names the command and its key; the pictures are drawn for the dark banner.
    QAction* item = menu->addAction(button->toolTip());
    item->setObjectName(button->objectName());
    // Triggering the item clicks the hidden button, so the command runs through the same clicked
    // connection as a toolbar click.
    connect(item, &QAction::triggered, button, &QAbstractButton::click);
  }
}

QPoint HeaderPanel::MenuPlace(int number) const {
  // Button(number) indexes buttons_ directly, so number must be a slot from 0 to 9.
  const QWidget* anchor = Button(number)->isHidden() ? static_cast<const QWidget*>(overflow_) : Button(number);
  // One pixel below the anchor's bottom-left corner, in header coordinates, since both anchors are
  // children of the header.
  return anchor->geometry().bottomLeft() + QPoint(0, 1);
}

QLabel* HeaderPanel::MakeTitle(const char* name, const QRect& place, bool bold) {
  auto* label = new QLabel(this);
  label->setObjectName(QString::fromLatin1(name));
  QFont font = ProportionalFont(12);
  font.setBold(bold);
  label->setFont(font);
  label->setGeometry(place);
  // Mouse events pass through the titles to the header widget beneath them.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  return label;
}

// The banner is drawn for the size it is painted at: a start resizes the
// window more than once before its first paint.
void HeaderPanel::paintEvent(QPaintEvent*) {
  // The banner is rebuilt only when the size changed, so repeated paints at one size reuse the
  // cached pixmap.
  if (banner_.size() != size()) banner_ = art::Banner(size());
  QPainter p(this);
  p.drawPixmap(0, 0, banner_);
}

void HeaderPanel::resizeEvent(QResizeEvent* event) {
  // The constructor never lays out the toolbar, so the first resize decides the first layout.
  LayOutToolbar();
  QWidget::resizeEvent(event);
}

bool HeaderPanel::eventFilter(QObject* watched, QEvent* event) {
  if (watched == homePage_ && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    emit HomePageClicked();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

}  // namespace orvane::ui
