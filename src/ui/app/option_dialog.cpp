/*
 * Builds a three-tab options dialog for display, proxy and service connection. It is filled from
 * the caller's values and from the stored service options. On OK, accept first writes the settings
 * file address and CA file back to storage, then hands the display and proxy values to the
 * callback, and only then closes. Cancel stores and applies nothing. The browse button only fills
 * the CA file field, and nothing in it is checked until OK.
 */
#include "ui/app/option_dialog.hpp"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QVBoxLayout>

#include "ui/base/desktop.hpp"
#include "ui/service/service_options.hpp"

namespace orvane::ui {
namespace {

// setFixedSize uses this later, so the dialog cannot be resized.
constexpr QSize kClientSize{367, 286};
// The highest TCP port; the port spin box takes 0 to 65535, with 0 allowed.
constexpr int kMaxPort = 65535;

}  // namespace

TfrmOption::TfrmOption(QWidget* parent, const OptionValues& current, std::function<void(const OptionValues&)> apply)
    : QDialog(parent), apply_(std::move(apply)) {
  setObjectName(QStringLiteral("TfrmOption"));
  setWindowTitle(QStringLiteral("オプション"));
  // The pages are built before the fields are filled below, because each page creates the widgets
  // those setText and setValue calls write into.
  auto* tabs = new QTabWidget(this);
  tabs->addTab(DisplayPage(), QStringLiteral("表示の設定"));
  tabs->addTab(ProxyPage(), QStringLiteral("プロキシサーバーの設定"));
  tabs->addTab(ServicePage(), QStringLiteral("接続先"));

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* ok = buttons->addButton(QStringLiteral("&OK"), QDialogButtonBox::AcceptRole);
  ok->setDefault(true);
  buttons->addButton(QStringLiteral("キャンセル(&C)"), QDialogButtonBox::RejectRole);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs);
  layout->addWidget(buttons);
  setFixedSize(kClientSize);

  // The proxy fields come from `current`, while the settings URL and CA file are read from
  // storage.
  txtAdress_->setText(current.proxy.server);
  txtPort_->setValue(current.proxy.port);
  txtID_->setText(current.proxy.user);
  txtPass_->setText(current.proxy.password);
  (current.show3Sou ? rad3sou_ : rad2sou_)->setChecked(true);
  chkResize_->setChecked(current.autoResize);
  const ServiceOptions service = ReadServiceOptions();
  txtSettingsUrl_->setText(service.settingsUrl);
  txtCaFile_->setText(service.caFile);

  // Centres on the parent from its position and size; without a parent, Qt places the dialog
  // itself.
  if (parent) {
    move(parent->pos().x() + parent->width() / 2 - width() / 2,
         parent->pos().y() + parent->height() / 2 - height() / 2);
  }
}

QWidget* TfrmOption::DisplayPage() {
  auto* page = new QWidget;
  auto* group = new QGroupBox(QStringLiteral("馬柱の表示"), page);
  rad2sou_ = new QRadioButton(QStringLiteral("2走前まで表示(&T)"), group);
  rad3sou_ = new QRadioButton(QStringLiteral("3走前まで表示(&H)"), group);
  auto* groupLayout = new QVBoxLayout(group);
  groupLayout->addWidget(rad2sou_);
  groupLayout->addWidget(rad3sou_);
  chkResize_ = new QCheckBox(QStringLiteral("予想時にウィンドウを自動リサイズ(&R)"), page);
  auto* layout = new QVBoxLayout(page);
  layout->addWidget(group);
  layout->addWidget(chkResize_);
  layout->addStretch();
  return page;
}

QWidget* TfrmOption::ProxyPage() {
  auto* page = new QWidget;
  auto* notice = new QLabel(
      QStringLiteral("プロキシサーバーの設定をしてください。(正常に接続できていれば設定する必要はありません)"), page);
  notice->setWordWrap(true);
  txtAdress_ = new QLineEdit(page);
  txtPort_ = new QSpinBox(page);
  txtPort_->setRange(0, kMaxPort);
  txtPort_->setSingleStep(1);
  auto* server = new QFormLayout;
  server->addRow(QStringLiteral("アドレス："), txtAdress_);
  server->addRow(QStringLiteral("ポート："), txtPort_);

  auto* group = new QGroupBox(QStringLiteral("認証(必要な場合のみ)"), page);
  txtID_ = new QLineEdit(group);
  txtPass_ = new QLineEdit(group);
  txtPass_->setEchoMode(QLineEdit::Password);
  auto* credentials = new QFormLayout(group);
  credentials->addRow(QStringLiteral("ID："), txtID_);
  credentials->addRow(QStringLiteral("パスワード："), txtPass_);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(notice);
  layout->addLayout(server);
  layout->addWidget(group);
  layout->addStretch();
  return page;
}

QWidget* TfrmOption::ServicePage() {
  auto* page = new QWidget;
  auto* notice =
      new QLabel(QStringLiteral("通常は変更する必要はありません。社内のプロキシなどが独自の証明書を使う場合は、"
                                "その証明書ファイル(PEM形式)を指定してください。"
                                "Windows では指定したファイルが Windows の証明書ストアに代わって使われ、"
                                "IP アドレスで指定したサーバーの証明書は一致しません。"),
                 page);
  notice->setWordWrap(true);
  txtSettingsUrl_ = new QLineEdit(page);
  txtCaFile_ = new QLineEdit(page);
  btnCaFile_ = new QPushButton(QStringLiteral("参照(&B)..."), page);
  connect(btnCaFile_, &QPushButton::clicked, this, &TfrmOption::ChooseCaFile);
  auto* caFile = new QHBoxLayout;
  caFile->addWidget(txtCaFile_);
  caFile->addWidget(btnCaFile_);

  auto* fields = new QFormLayout;
  // WrapAllRows puts each long label above its field, so the address and path fields get the full
  // width.
  fields->setRowWrapPolicy(QFormLayout::WrapAllRows);
  fields->addRow(QStringLiteral("設定ファイルのアドレス："), txtSettingsUrl_);
  fields->addRow(QStringLiteral("追加で信頼する証明書ファイル："), caFile);

  auto* layout = new QVBoxLayout(page);
  layout->addWidget(notice);
  layout->addLayout(fields);
  layout->addStretch();
  return page;
}

void TfrmOption::ChooseCaFile() {
  OpenFileRequest request;
  request.title = QStringLiteral("証明書ファイルの選択");
  request.filters = QStringLiteral("証明書 (*.pem *.crt *.cer);;すべてのファイル (*)");
  // Browsing starts in the folder of the file already named, so C:\certs\proxy.pem starts in
  // C:\certs; an empty field keeps the request's default folder.
  if (!txtCaFile_->text().isEmpty()) request.folder = QFileInfo(txtCaFile_->text()).absolutePath();
  const QString file = TheDesktop().OpenFileName(this, request);
  // A cancelled choice leaves the field unchanged; a chosen path is shown with native separators.
  if (!file.isEmpty()) txtCaFile_->setText(QDir::toNativeSeparators(file));
}

OptionValues TfrmOption::Chosen() const {
  // Braced in the field order of OptionValues, and the inner braces in the order server, port,
  // user, password.
  return {rad3sou_->isChecked(),
          chkResize_->isChecked(),
          {txtAdress_->text(), txtPort_->value(), txtID_->text(), txtPass_->text()}};
}

void TfrmOption::accept() {
  // Read first, so any stored fields this dialog does not show are written back unchanged.
  ServiceOptions service = ReadServiceOptions();
  service.settingsUrl = txtSettingsUrl_->text();
  // A file that is not there would make every HTTPS request fail, with no hint why.
  const QString caFile = txtCaFile_->text().trimmed();
  // An empty field clears the CA file; a trimmed path is taken only when it names an existing
  // file.
  if (caFile.isEmpty() || QFileInfo(caFile).isFile()) {
    service.caFile = caFile;
  } else {
    TheDesktop().Warn(this, QStringLiteral("証明書ファイルが見つかりません。この設定は変更しませんでした:\n") + caFile);
  }
  // Written even when the CA file was refused, so the settings URL change still takes effect.
  WriteServiceOptions(service);
  // With no callback, OK changes only the stored service options.
  if (apply_) apply_(Chosen());
  QDialog::accept();
}

}  // namespace orvane::ui
