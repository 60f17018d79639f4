// TfrmDownload: the dialog, its list and its folder, and closing it.
#include "ui/service/download_dialog.hpp"

#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <system_error>
#include <utility>

#include "core/data/program_folder.hpp"
#include "core/service/service_settings.hpp"
#include "ui/base/desktop.hpp"
#include "ui/base/paths.hpp"
#include "ui/base/text.hpp"
#include "ui/base/user_settings.hpp"

namespace orvane::ui {
namespace {

// The settings section and value under which the download folder is kept.
const QString kSection = QStringLiteral("Data");
const QString kFolderValue = QStringLiteral("Dir");

// The hidden path column keeps width 0.
constexpr int kColumnWidths[TfrmDownload::kColumnCount] = {126, 200, 80, 0};

}  // namespace

TfrmDownload::TfrmDownload(QWidget* parent, ServiceContext context) : QDialog(parent), context_(std::move(context)) {
  setObjectName(QStringLiteral("TfrmDownload"));
  setWindowTitle(QStringLiteral("RVXデータのダウンロード"));
  setFixedSize(kClientSize);
  BuildLayout();
  // Centred on the parent's frame position and size; without a parent, Qt places the dialog.
  if (parent) {
    move(parent->pos().x() + parent->width() / 2 - width() / 2,
         parent->pos().y() + parent->height() / 2 - height() / 2);
  }

  // The stored folder wins; the default is the program folder's download folder, shown with native
  // separators.
  txtDir_->setText(QDir::toNativeSeparators(SettingsSection(kSection).ReadText(
      kFolderValue, QStringFromPath(context_.folder.File(ProgramFolder::kDownloadFolderName)))));
  // The list is still empty, so OK starts disabled.
  UpdateOkButton();
}

TfrmDownload::~TfrmDownload() = default;

void TfrmDownload::BuildLayout() {
  lblMember_ = new QLabel(this);
  lblMember_->setGeometry(12, 10, 433, 18);

  auto* folderLabel = new QLabel(QStringLiteral("保存先："), this);
  folderLabel->setGeometry(12, 36, 52, 22);
  txtDir_ = new QLineEdit(this);
  txtDir_->setGeometry(64, 36, 345, 22);
  // Clearing the folder disables OK.
  connect(txtDir_, &QLineEdit::textChanged, this, &TfrmDownload::UpdateOkButton);
  btnDir_ = new QToolButton(this);
  btnDir_->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  btnDir_->setToolTip(QStringLiteral("保存先のフォルダを指定"));
  btnDir_->setGeometry(415, 35, 30, 24);
  connect(btnDir_, &QToolButton::clicked, this, &TfrmDownload::btnDirClick);

  lblList_ = new QLabel(QStringFromCp932(FileListCaption(true)), this);
  lblList_->setGeometry(12, 68, 433, 18);

  sListView1_ = new QTreeWidget(this);
  sListView1_->setGeometry(12, 88, 433, 132);
  sListView1_->setRootIsDecorated(false);
  sListView1_->setSortingEnabled(false);
  sListView1_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sListView1_->setSelectionMode(QAbstractItemView::SingleSelection);
  sListView1_->setHeaderLabels(
      {QStringLiteral("ファイル名"), QStringLiteral("種別"), QStringLiteral("価格(税込)"), QStringLiteral("パス")});
  sListView1_->headerItem()->setTextAlignment(kPriceColumn, Qt::AlignRight | Qt::AlignVCenter);
  sListView1_->header()->setSectionsClickable(false);
  sListView1_->header()->setStretchLastSection(false);
  for (int column = 0; column < kColumnCount; ++column) sListView1_->setColumnWidth(column, kColumnWidths[column]);
  sListView1_->setColumnHidden(kPathColumn, true);
  // Fires when a check box changes, among other changes, so checking a file re-evaluates OK.
  connect(sListView1_, &QTreeWidget::itemChanged, this, &TfrmDownload::UpdateOkButton);

  lblDownFile_ = new QLabel(this);
  lblDownFile_->setGeometry(12, 228, 260, 18);
  Gauge1_ = new QProgressBar(this);
  Gauge1_->setObjectName(QStringLiteral("Gauge1"));
  Gauge1_->setRange(0, 100);
  Gauge1_->setTextVisible(false);
  Gauge1_->setGeometry(12, 252, 260, 18);
  // Hidden at first.
  Gauge1_->hide();

  btnOK_ = new QPushButton(QStringLiteral("&OK"), this);
  btnOK_->setGeometry(283, 250, 75, 25);
  connect(btnOK_, &QPushButton::clicked, this, &TfrmDownload::btnOKClick);
  btnCancel_ = new QPushButton(QStringLiteral("キャンセル(&C)"), this);
  btnCancel_->setGeometry(364, 250, 81, 25);
  // Goes through done, which asks instead of closing while a download runs.
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

// entries_ is replaced before the items are rebuilt, so an itemChanged during the rebuild would
// make Rows read items that do not exist yet. The blocker keeps the rebuild quiet, and
// UpdateOkButton runs once at the end.
void TfrmDownload::FillList(const std::vector<TRvx>& files) {
  entries_ = files;
  const QSignalBlocker quiet(sListView1_);
  sListView1_->clear();
  for (const TRvx& file : files) {
    auto* item = new QTreeWidgetItem(sListView1_, {QStringFromCp932(file.FileName), QStringFromCp932(file.Kind),
                                                   QStringFromCp932(PriceText(file)), QStringFromCp932(file.UrlBase)});
    // Checkable but not editable; every file starts unchecked.
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
    item->setCheckState(kFileNameColumn, Qt::Unchecked);
    item->setTextAlignment(kPriceColumn, Qt::AlignRight | Qt::AlignVCenter);
  }
  // The caption reflects whether any file is listed.
  lblList_->setText(QStringFromCp932(FileListCaption(!files.empty())));
  UpdateOkButton();
}

// Pairs each entry with the item at the same index, which holds because the list is filled in
// entry order and sorting is off.
std::vector<DownloadRow> TfrmDownload::Rows() const {
  std::vector<DownloadRow> rows;
  for (size_t row = 0; row < entries_.size(); ++row) {
    const QTreeWidgetItem* item = sListView1_->topLevelItem(static_cast<int>(row));
    rows.push_back({entries_[row], item->checkState(kFileNameColumn) == Qt::Checked});
  }
  return rows;
}

// During a download, the button's state is left as the run set it.
void TfrmDownload::UpdateOkButton() {
  if (downloading_) return;
  const std::vector<DownloadRow> rows = Rows();
  const bool anyChecked = std::ranges::any_of(rows, &DownloadRow::Checked);
  // Both are needed: a checked file with an empty folder leaves OK disabled.
  btnOK_->setEnabled(anyChecked && !txtDir_->text().isEmpty());
}

void TfrmDownload::btnDirClick() {
  const QString folder = TheDesktop().FolderName(this, QStringLiteral("RVXデータの保存先フォルダを指定してください"));
  // An empty result means the user cancelled, and the folder stays as it was.
  if (!folder.isEmpty()) txtDir_->setText(QDir::toNativeSeparators(folder));
}

// Every way of closing the dialog ends here. During a download it asks instead, and a request made
// while asking or after a stop is dropped. A stop happens only if the user confirms while the run
// is still going.
void TfrmDownload::done(int result) {
  if (downloading_) {
    if (stopRequested_ || askingToStop_) return;
    // A run that ends while the question is open waits for the answer: the
    // question box is this dialog's child and must not lose it under its feet.
    askingToStop_ = true;
    const bool stop = TheDesktop().ConfirmYesNo(this, QStringLiteral("ダウンロードを中止しますか？"));
    askingToStop_ = false;
    if (stop && downloading_) {
      stopRequested_ = true;
      job_.Stop();
    }
    // A run that ended during the question was held back; std::exchange clears it before RunEnded
    // handles it.
    if (endedWhileAsking_) RunEnded(*std::exchange(endedWhileAsking_, std::nullopt));
    return;
  }
  // Reached only when no download runs: the folder is stored and the settings file removed before
  // the dialog closes.
  SettingsSection(kSection).WriteText(kFolderValue, txtDir_->text());
  RemoveSettingsFile();
  QDialog::done(result);
}

void TfrmDownload::RemoveSettingsFile() const {
  std::error_code ignored;
  // The error_code overload reports a missing file or a failed removal without throwing, and the
  // result is ignored.
  std::filesystem::remove(context_.folder.File(kSettingsFileName), ignored);
}

}  // namespace orvane::ui
