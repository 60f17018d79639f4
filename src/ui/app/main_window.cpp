#include "ui/app/main_window.hpp"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QProgressBar>
#include <QScrollBar>
#include <QStatusBar>
#include <QStyle>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "ui/app/command_menus.hpp"
#include "ui/app/header_panel.hpp"
#include "ui/base/elided_label.hpp"
#include "ui/base/screen.hpp"
#include "ui/base/user_settings.hpp"
#include "ui/bets/bet_details_window.hpp"
#include "ui/details/details_window.hpp"
#include "ui/map/map_window.hpp"
#include "ui/view/race_grid_view.hpp"

namespace orvane::ui {
namespace {

constexpr int kStatusBarHeight = 21;
constexpr int kUserOddsPanelWidth = 140;
constexpr int kGaugeWidth = 200;
constexpr int kRolledUpLimit = 100;  // a stored height below this is a rolled-up window's
// Rolled up under a caption bar, the window keeps one pixel: Qt hides a
// top-level window of height 0 for good.
constexpr int kCaptionOnlyHeight = 1;

// What the window says in place of the grid before there is a race to show:
// the three ways to data.
const QString kHowToGetData = QStringLiteral(
    "データを読み込むと、ここにレースが表示されます。\n"
    "\n"
    "・Ctrl+O（既存のRVXデータを読み込む）で .lzh ファイルを開く\n"
    "・.lzh ファイルをこのウインドウにドロップする\n"
    "・Ctrl+D（RVXデータをダウンロードして読み込む）でダウンロードする");

// Whether the window system draws a caption bar above the client area: the
// frame is then thicker on top than at the bottom.
bool HasCaptionBar(const QRect& frame, const QRect& client) {
  return client.top() - frame.top() > frame.bottom() - client.bottom();
}

// A window this run never built saves the place it would have opened at.
template <typename Window>
void SavePlace(const Window* built) {
  if (built) {
    built->SavePosition();
  } else {
    Window::SaveUnbuiltPosition();
  }
}

}  // namespace

TfrmOrvane::TfrmOrvane(Startup startup, QWidget* parent)
    : QMainWindow(parent),
      startup_(std::move(startup)),
      session_(startup_.folder),
      kaime_([this] { return new TfrmKaime(this); }),
      syosai_([this] { return new TfrmSyosai(session_, this); }) {
  setObjectName(QStringLiteral("TfrmOrvane"));
  setWindowTitle(QStringLiteral("Orvane"));
  BuildLayout();
  setAcceptDrops(true);

  developerMode_ = ReadDeveloperMode(startup_.iniFile);
  menus_->SetDeveloperMode(developerMode_);
  ReadSettings();

  for (int b = 0; b < kToolbarButtons; ++b) header_->Button(b)->SetSupported(true);
}

TfrmOrvane::~TfrmOrvane() = default;

TfrmKaime& TfrmOrvane::BetDetailsWindow() const { return kaime_.Get(); }

TfrmSyosai& TfrmOrvane::DetailsWindow() const { return syosai_.Get(); }

TfrmKaime* TfrmOrvane::BuiltBetDetailsWindow() const { return kaime_.IfBuilt(); }

TfrmSyosai* TfrmOrvane::BuiltDetailsWindow() const { return syosai_.IfBuilt(); }

bool TfrmOrvane::BetWindowShown() const { return kaime_.IfBuilt() && kaime_.IfBuilt()->Shown(); }

bool TfrmOrvane::DetailsWindowShown() const { return syosai_.IfBuilt() && syosai_.IfBuilt()->Shown(); }

void TfrmOrvane::BuildLayout() {
  setMinimumWidth(kMinWidth);
  setMaximumWidth(kMaxWidth);

  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("MainArea"));
  auto* layout = new QVBoxLayout(central);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  header_ = new HeaderPanel(central);
  grid_ = new RaceGridView(central);
  grid_->hide();
  emptyText_ = new QLabel(kHowToGetData, central);
  emptyText_->setObjectName(QStringLiteral("EmptyWindowText"));
  // The lines flush left, the block in the middle of the window.
  emptyText_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  emptyText_->setMargin(12);
  layout->addWidget(header_);
  layout->addWidget(grid_, 1);
  layout->addWidget(emptyText_, 1, Qt::AlignCenter);
  layout->addStretch(0);
  setCentralWidget(central);

  notice_ = new ElidedLabel(QStringLiteral("Ctrl+O でデータを読み込み、Ctrl+B / Ctrl+N でレースを移動します。"), this);
  notice_->setObjectName(QStringLiteral("StatusNotice"));
  staUserOdds_ = new QLabel(this);
  staUserOdds_->setObjectName(QStringLiteral("staUserOdds"));
  staUserOdds_->setFixedWidth(kUserOddsPanelWidth);
  staUserOdds_->setAlignment(Qt::AlignCenter);
  gauData_ = new QProgressBar(this);
  gauData_->setObjectName(QStringLiteral("gauData"));
  gauData_->setFixedWidth(kGaugeWidth);
  gauData_->setRange(0, 100);
  gauData_->setValue(0);
  gauData_->setTextVisible(true);
  gauData_->hide();  // shown only while an archive is extracted
  statusBar()->setFixedHeight(kStatusBarHeight);
  statusBar()->setSizeGripEnabled(false);
  statusBar()->addWidget(notice_, 1);
  statusBar()->addPermanentWidget(staUserOdds_);
  statusBar()->addPermanentWidget(gauData_);

  menus_ = new CommandMenus(this);
  setMenuBar(menus_->MainMenu());
  menus_->MainMenu()->hide();
  connect(menus_, &CommandMenus::Triggered, this, &TfrmOrvane::Execute);
  connect(menus_, &CommandMenus::RaceChosen, this, &TfrmOrvane::ShowRace);

  for (const CommandEntry& entry : CommandTable()) {
    if (entry.button < 0) continue;
    connect(header_->Button(entry.button), &QAbstractButton::clicked, this,
            [this, command = entry.command] { Execute(command); });
  }
  connect(header_, &HeaderPanel::HomePageClicked, this, [this] { Execute(Command::ProductPage); });
  connect(grid_, &RaceGridView::HeaderClicked, this, &TfrmOrvane::OnHeaderClicked);
  connect(grid_, &RaceGridView::PopularityChosen, this, &TfrmOrvane::Grid1ComboChange);
  connect(grid_, &RaceGridView::AnchorClicked, this,
          [this](const QString& href) { DetailsWindow().OpenLinkedHorse(href); });

  // The caption's roll-up command: a window action (its key works while the
  // window is rolled up) that the header also offers in its context menu.
  rollUp_ = new QAction(QStringLiteral("ロールアップ(&U)"), this);
  rollUp_->setObjectName(QStringLiteral("RollUp"));
  rollUp_->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_U));
  rollUp_->setCheckable(true);
  connect(rollUp_, &QAction::triggered, this, &TfrmOrvane::ToggleRollUp);
  addAction(rollUp_);
  header_->setContextMenuPolicy(Qt::ActionsContextMenu);
  header_->addAction(rollUp_);
}

void TfrmOrvane::ReadSettings() {
  const SettingsSection main(QStringLiteral("frmMain"));
  int height = main.ReadInteger(QStringLiteral("Height"), 700);
  height2_ = main.ReadInteger(QStringLiteral("Height2"), 700);
  // Closed while rolled up: the stored height is the caption's; come back unrolled.
  if (height < kRolledUpLimit) height = height2_;
  const int width = main.ReadInteger(QStringLiteral("Width"), 690);
  resize(width, height);
  const QPoint centred = CentredOnScreen(size());
  const int top = main.ReadInteger(QStringLiteral("Top"), centred.y());
  const int left = main.ReadInteger(QStringLiteral("Left"), centred.x());
  move(left, top);
  // A size or place kept on a larger screen comes back on this one.
  KeepOnScreen(*this);
  ApplyShow3Sou(main.ReadBool(QStringLiteral("Show3Sou"), false));
  autoResize_ = main.ReadBool(QStringLiteral("AutoResize"), true);
  // In force from the first showing on (FormShow).
  session_.SetUserOddsMode(main.ReadBool(QStringLiteral("UserOddsMode"), false));
}

void TfrmOrvane::WriteSettings() {
  SettingsSection main(QStringLiteral("frmMain"));
  main.WriteInteger(QStringLiteral("Top"), pos().y());
  main.WriteInteger(QStringLiteral("Left"), pos().x());
  // Rolled up, the window's own height is the caption's or the header's: the
  // next start opens it unrolled.
  main.WriteInteger(QStringLiteral("Height"), rolledUp_ ? height2_ : height());
  main.WriteInteger(QStringLiteral("Height2"), height2_);
  main.WriteInteger(QStringLiteral("Width"), width());
  main.WriteBool(QStringLiteral("AutoResize"), autoResize_);
  main.WriteBool(QStringLiteral("Show3Sou"), show3Sou_);
  main.WriteBool(QStringLiteral("UserOddsMode"), session_.UserOddsMode());
  SavePlace(BuiltDetailsWindow());
  SavePlace(BuiltBetDetailsWindow());
}

void TfrmOrvane::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  FormShow();
}

void TfrmOrvane::FormShow() {
  SetUserOddsMode(session_.UserOddsMode());
  if (!startup_.arguments.isEmpty()) ImportArchive(startup_.arguments.first());
  std::error_code ec;
  const auto& root = startup_.folder.Root();
  if (std::filesystem::exists(root / kRaceHeaderFile, ec) && std::filesystem::exists(root / kHorseFile, ec) &&
      LoadRaceCard()) {
    ShowFirstRace();
  }
}

void TfrmOrvane::closeEvent(QCloseEvent* event) {
  WriteSettings();
  // The map goes with the main window and keeps its place as when the user closes it.
  if (graph_) graph_->close();
  event->accept();
}

void TfrmOrvane::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!rolledUp_) height2_ = height();
}

void TfrmOrvane::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) emit Activated();
}

void TfrmOrvane::BringToFront() {
  if (isMinimized()) setWindowState(windowState() & ~Qt::WindowMinimized);
  if (rolledUp_) ToggleRollUp();
  show();
  raise();
  activateWindow();
}

// Rolled up under a caption bar only the caption is left; where the window
// system draws none, the header band stays, with its context menu to unroll.
void TfrmOrvane::ToggleRollUp() {
  if (!rolledUp_) {
    rolledUp_ = true;
    const bool captionOnly = HasCaptionBar(frameGeometry(), geometry());
    centralWidget()->setVisible(!captionOnly);
    grid_->setMaximumHeight(0);
    statusBar()->hide();
    setFixedHeight(captionOnly ? kCaptionOnlyHeight : HeaderPanel::kHeight);
  } else {
    setMinimumHeight(0);
    setMaximumHeight(QWIDGETSIZE_MAX);
    grid_->setMaximumHeight(QWIDGETSIZE_MAX);
    centralWidget()->show();
    statusBar()->show();
    resize(width(), height2_);
    rolledUp_ = false;
    KeepOnScreen(*this);
  }
  rollUp_->setChecked(rolledUp_);
}

void TfrmOrvane::ApplyShow3Sou(bool on) {
  show3Sou_ = on;
  grid_->SetLastPastColumnShown(on);
  FitWindowToRows();
}

// The window takes the size of what it shows: the header band, every row and
// shown column of the grid, and the status bar, so the grid fills it with no
// band below the last row or right of the last column. With the 16 x 35
// pixels of frame and caption the program was designed with, the outer
// window is then rows x 41 + 156 high and 937 (1154 with 3走前) wide.
// It never grows past the screen: capped, the grid scrolls, and the window
// moves where it has to so that all of it stays on the screen.
void TfrmOrvane::FitWindowToRows() {
  if (!autoResize_) return;
  const QSize grid = grid_->FittingSize();
  QSize fitted(grid.width(), HeaderPanel::kHeight + grid.height() + kStatusBarHeight);
  const QSize room = ClientRoom(*this);
  if (fitted.height() > room.height()) {
    fitted.setHeight(room.height());
    // The vertical scroll bar takes its width beside the columns.
    fitted.rwidth() += style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, grid_->verticalScrollBar());
  }
  fitted.setWidth(std::min(fitted.width(), room.width()));
  if (rolledUp_) {
    // Stays rolled up; the fitted height is what unrolling brings back.
    height2_ = fitted.height();
    resize(fitted.width(), height());
  } else {
    resize(fitted);
  }
  KeepOnScreen(*this);
}

void TfrmOrvane::SetUserOddsMode(bool on) {
  session_.SetUserOddsMode(on);
  staUserOdds_->setText(on ? QStringLiteral("人気手入力モード") : QString());
  header_->Button(6)->Show(on ? ImageButton::Picture::Pressed : ImageButton::Picture::Normal);
  grid_->SetPopularityEditable(on);
}

}  // namespace orvane::ui
