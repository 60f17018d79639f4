#include "ui/bets/bet_details_window.hpp"

#include <QAction>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QToolBar>
#include <QToolButton>

#include "core/data/width.hpp"
#include "core/output/line_file.hpp"
#include "ui/base/desktop.hpp"
#include "ui/base/paths.hpp"
#include "ui/base/skin.hpp"
#include "ui/base/text.hpp"
#include "ui/base/window_position.hpp"
#include "ui/bets/bet_details_icons.hpp"

namespace orvane::ui {
namespace {

constexpr int kMemoPixelSize = 14;
constexpr size_t kFileNameBytes = 7;  // a two-character venue, the race number and "R"

// Arial, or a sans-serif narrow enough for a line of six 3連単 tickets; the
// Japanese headers fall back to a Japanese font.
QFont MemoFont() {
  QFont font;
  font.setFamilies({QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans Condensed"),
                    QStringLiteral("Noto Sans CJK JP")});
  font.setPixelSize(kMemoPixelSize);
  return font;
}

const QString& SettingsName() {
  static const QString name = QStringLiteral("frmKaime");
  return name;
}

}  // namespace

TfrmKaime::TfrmKaime(QWidget* parent) : QMainWindow(parent, Qt::Dialog) {
  setObjectName(QStringLiteral("TfrmKaime"));
  setWindowTitle(QStringLiteral("買い目の詳細"));

  Memo1_ = new QPlainTextEdit(this);
  Memo1_->setObjectName(QStringLiteral("Memo1"));
  Memo1_->setReadOnly(true);
  Memo1_->setLineWrapMode(QPlainTextEdit::NoWrap);
  Memo1_->setFont(MemoFont());
  setCentralWidget(Memo1_);

  spSkinStatusPanel1_ = new QLabel(this);
  spSkinStatusPanel1_->setObjectName(QStringLiteral("spSkinStatusPanel1"));
  statusBar()->addWidget(spSkinStatusPanel1_, 1);
  statusBar()->setSizeGripEnabled(false);

  BuildMenus();
  BuildToolBar();
  setFixedSize(kClientSize);
  move(StoredPosition(SettingsName(), kClientSize));
}

void TfrmKaime::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("ファイル(&F)"));
  mnuSave_ = file->addAction(QStringLiteral("テキストファイルとして保存(&S)..."), this, &TfrmKaime::mnuSaveClick);
  mnuSave_->setObjectName(QStringLiteral("mnuSave"));
  mnuSave_->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_S));
  file->addSeparator();
  QAction* close = file->addAction(QStringLiteral("買い目の詳細を閉じる(&X)"), this, &TfrmKaime::mnuCloseClick);
  close->setObjectName(QStringLiteral("mnuClose"));
  close->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_F4));

  QMenu* edit = menuBar()->addMenu(QStringLiteral("編集(&E)"));
  mnuCopy_ = edit->addAction(QStringLiteral("選択範囲をコピー(&C)"), this, &TfrmKaime::mnuCopyClick);
  mnuCopy_->setObjectName(QStringLiteral("mnuCopy"));
  mnuCopy_->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_C));
  QAction* all = edit->addAction(QStringLiteral("すべて選択(&A)"), this, &TfrmKaime::mnuAllClick);
  all->setObjectName(QStringLiteral("mnuAll"));
  all->setShortcut(QKeySequence(Qt::ControlModifier | Qt::Key_A));
}

void TfrmKaime::BuildToolBar() {
  QToolBar* bar = addToolBar(QStringLiteral("ToolBar1"));
  bar->setMovable(false);
  bar->setFloatable(false);
  bar->toggleViewAction()->setEnabled(false);
  bar->setIconSize(QSize(16, 16));
  const auto button = [bar](const char* name, const QIcon& icon, const QString& hint, QAction* action) {
    auto* tool = new QToolButton(bar);
    tool->setObjectName(QString::fromLatin1(name));
    tool->setIcon(icon);
    tool->setToolTip(hint);
    tool->setToolTipDuration(kHintDurationMs);
    tool->setAutoRaise(true);
    connect(tool, &QToolButton::clicked, action, &QAction::trigger);
    bar->addWidget(tool);
    return tool;
  };
  btnSave_ = button("btnSave", SaveIcon(), QStringLiteral("保存"), mnuSave_);
  btnEdit_ = button("btnEdit", CopyIcon(), QStringLiteral("選択範囲をコピー"), mnuCopy_);
}

void TfrmKaime::SavePosition() const { StorePosition(SettingsName(), pos()); }

void TfrmKaime::SaveUnbuiltPosition() { StorePosition(SettingsName(), StoredPosition(SettingsName(), kClientSize)); }

void TfrmKaime::SetText(std::string_view betTitle, const std::vector<std::string>& lines) {
  betTitle_ = betTitle;
  lines_ = lines;
  spSkinStatusPanel1_->setText(QStringFromCp932(betTitle_));
  QStringList text;
  text.reserve(static_cast<qsizetype>(lines_.size()));
  for (const std::string& line : lines_) text.append(QStringFromCp932(line));
  Memo1_->setPlainText(text.join(QLatin1Char('\n')));
}

void TfrmKaime::mnuSaveClick() {
  SaveFileRequest request;
  request.title = QStringLiteral("買い目をテキストファイルとして保存");
  request.filters = QStringLiteral("テキストファイル(*.txt)");
  request.presetName = QStringFromCp932(CutToBytes(betTitle_, kFileNameBytes)) + QStringLiteral(".txt");
  request.askBeforeReplacing = false;  // an existing file is replaced without a question
  const QString path = TheDesktop().SaveFileName(this, request);
  if (path.isEmpty()) return;
  // The memo is read-only, so the lines it shows are the lines it was given.
  const auto written = WriteLinesFile(PathFromQString(path), lines_);
  if (!written) {
    TheDesktop().Warn(this,
                        QStringLiteral("買い目を保存できませんでした。\n") + QString::fromStdString(written.error()));
  }
}

void TfrmKaime::mnuCopyClick() { Memo1_->copy(); }

void TfrmKaime::mnuAllClick() { Memo1_->selectAll(); }

void TfrmKaime::mnuCloseClick() { hide(); }

void TfrmKaime::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shown_) return;
  shown_ = true;
  emit ShownChanged(true);
}

void TfrmKaime::hideEvent(QHideEvent* event) {
  QMainWindow::hideEvent(event);
  // Minimising hides the window without hiding it for good; only a hide counts.
  if (!shown_ || !isHidden()) return;
  shown_ = false;
  emit ShownChanged(false);
}

}  // namespace orvane::ui
