/*
 * Shows the provider, ID and password fields, filled from the "Data" settings section, and on OK
 * stores them and starts the sign-in on a new TfrmDownload, whose Authenticated signal comes back
 * to AuthenticationEnded. A failed or stopped sign-in frees that dialog and unlocks the fields. A
 * successful one hides this dialog and shows the download dialog modal, and this dialog accepts
 * once that one finishes. Closing during a sign-in only asks it to stop; AuthenticationEnded
 * finishes the close.
 */
#include "ui/service/sign_in_dialog.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/service/account.hpp"
#include "core/service/password_cipher.hpp"
#include "ui/base/desktop.hpp"
#include "ui/base/text.hpp"
#include "ui/base/user_settings.hpp"
#include "ui/service/download_dialog.hpp"
#include "ui/service/service_message.hpp"

namespace orvane::ui {
namespace {

const QString kSection = QStringLiteral("Data");
const QString kProviderValue = QStringLiteral("Provider");
const QString kUserIdValue = QStringLiteral("UserID");
const QString kPasswordValue = QStringLiteral("Password");

}  // namespace

TfrmNinsyo::TfrmNinsyo(QWidget* parent, ServiceContext context) : QDialog(parent), context_(std::move(context)) {
  setObjectName(QStringLiteral("TfrmNinsyo"));
  setWindowTitle(QStringLiteral("ユーザー認証"));
  setFixedSize(kClientSize);
  BuildLayout();
  // Centres on the parent from its position and size; without a parent Qt's own placement stays.
  if (parent) {
    move(parent->pos().x() + parent->width() / 2 - width() / 2,
         parent->pos().y() + parent->height() / 2 - height() / 2);
  }
  ReadStoredAccount();
  // Sets OK's state from the values just read.
  cmbProviderChange();
}

// download_ is null once AuthenticationEnded or the finished handler has passed the dialog to
// deleteLater, so this deletes a dialog still held here and nothing else.
TfrmNinsyo::~TfrmNinsyo() { delete download_; }

TfrmDownload* TfrmNinsyo::DownloadDialog() const { return download_; }

void TfrmNinsyo::BuildLayout() {
  auto* providerLabel = new QLabel(QStringLiteral("プロバイダ："), this);
  providerLabel->setGeometry(14, 12, 76, 22);
  cmbProvider_ = new QComboBox(this);
  cmbProvider_->addItems({QString::fromLatin1(kBiglobe), QString::fromLatin1(kNifty)});
  cmbProvider_->setGeometry(92, 12, 167, 22);
  connect(cmbProvider_, &QComboBox::currentIndexChanged, this, &TfrmNinsyo::cmbProviderChange);

  auto* idLabel = new QLabel(QStringLiteral("ID："), this);
  idLabel->setGeometry(14, 40, 76, 22);
  txtID_ = new QLineEdit(this);
  txtID_->setGeometry(92, 40, 167, 22);
  // The ID and password edits reuse cmbProviderChange, so OK follows every field as it is typed.
  connect(txtID_, &QLineEdit::textChanged, this, &TfrmNinsyo::cmbProviderChange);

  auto* passLabel = new QLabel(QStringLiteral("PASS："), this);
  passLabel->setGeometry(14, 68, 76, 22);
  txtPass_ = new QLineEdit(this);
  txtPass_->setEchoMode(QLineEdit::Password);
  txtPass_->setGeometry(92, 68, 167, 22);
  connect(txtPass_, &QLineEdit::textChanged, this, &TfrmNinsyo::cmbProviderChange);

  lblMes_ = new QLabel(QStringLiteral("認証中です。しばらくお待ちください..."), this);
  lblMes_->setGeometry(14, 100, 245, 18);
  lblMes_->hide();

  Label1_ = new QLabel(
      QStringLiteral("セキュリティソフトをお使いの方でうまくダウンロードができない場合はセキュリティソフトを切って、"
                     "再度お試しください。"),
      this);
  Label1_->setWordWrap(true);
  Label1_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1_->setGeometry(14, 126, 245, 76);

  btnOK_ = new QPushButton(QStringLiteral("&OK"), this);
  btnOK_->setDefault(true);
  btnOK_->setGeometry(54, 208, 75, 25);
  connect(btnOK_, &QPushButton::clicked, this, &TfrmNinsyo::btnOKClick);
  btnCancel_ = new QPushButton(QStringLiteral("キャンセル(&C)"), this);
  btnCancel_->setGeometry(137, 208, 90, 25);
  connect(btnCancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void TfrmNinsyo::ReadStoredAccount() {
  const SettingsSection stored(kSection);
  const int provider = stored.ReadInteger(kProviderValue, -1);
  // An out-of-range index, or the -1 default when nothing is stored, leaves no provider chosen,
  // which keeps OK disabled.
  cmbProvider_->setCurrentIndex(provider >= 0 && provider < cmbProvider_->count() ? provider : -1);
  txtID_->setText(stored.ReadText(kUserIdValue));
  const QString password = stored.ReadText(kPasswordValue);
  if (password.isEmpty()) return;
  // A password that fails to decrypt is warned about over the parent, since this dialog is not
  // shown yet, and the field stays empty.
  const auto decrypted = DecryptPassword(password.toStdString());
  if (decrypted) {
    txtPass_->setText(QStringFromCp932(*decrypted));
  } else {
    TheDesktop().Warn(parentWidget(), MessageText(decrypted.error()));
  }
}

void TfrmNinsyo::cmbProviderChange() {
  btnOK_->setEnabled(!cmbProvider_->currentText().isEmpty() && !txtID_->text().isEmpty() &&
                     !txtPass_->text().isEmpty());
}

void TfrmNinsyo::btnOKClick() {
  // Locks the fields first, so the account built below matches what is stored.
  SetSigningIn(true);
  StoreAccount();
  const Account account{cmbProvider_->currentText().toStdString(), Cp932FromQString(txtID_->text()),
                        Cp932FromQString(txtPass_->text())};
  // Parented to this dialog's parent, so it centres on the main window rather than on this dialog.
  download_ = new TfrmDownload(parentWidget(), context_);
  connect(download_, &TfrmDownload::Authenticated, this, &TfrmNinsyo::AuthenticationEnded);
  download_->Authenticate(account);
}

// Before the sign-in: what was typed is kept even when it fails.
void TfrmNinsyo::StoreAccount() {
  SettingsSection stored(kSection);
  stored.WriteInteger(kProviderValue, cmbProvider_->currentIndex());
  stored.WriteText(kUserIdValue, txtID_->text());
  // Encrypted from the CP932 bytes of the password, the form ReadStoredAccount decrypts and
  // decodes.
  stored.WriteText(kPasswordValue, QString::fromStdString(EncryptPassword(Cp932FromQString(txtPass_->text()))));
}

void TfrmNinsyo::AuthenticationEnded(bool success) {
  SetSigningIn(false);
  // A stop requested by done ends here too, even when the sign-in succeeded; either way the
  // download dialog is dropped and never shown.
  if (!success || closeWhenStopped_) {
    download_->deleteLater();
    download_ = nullptr;
    // The base done, completing the close that done put off; download_ is already null.
    if (closeWhenStopped_) QDialog::done(QDialog::Rejected);
    return;
  }
  hide();
  // However the download dialog closes, it is freed and this dialog accepts, which, when opened
  // through OpenSignInDialog, frees this one as well.
  connect(download_, &QDialog::finished, this, [this] {
    download_->deleteLater();
    download_ = nullptr;
    accept();
  });
  download_->setModal(true);
  download_->show();
}

void TfrmNinsyo::SetSigningIn(bool signingIn) {
  lblMes_->setVisible(signingIn);
  if (signingIn) {
    btnOK_->setCursor(Qt::WaitCursor);
  } else {
    btnOK_->unsetCursor();
  }
  // One sign-in at a time: what is being signed in with stays as it is.
  for (QWidget* control : std::initializer_list<QWidget*>{cmbProvider_, txtID_, txtPass_}) {
    control->setEnabled(!signingIn);
  }
  if (signingIn) {
    // OK stays disabled for the whole sign-in even with every field filled.
    btnOK_->setEnabled(false);
  } else {
    cmbProviderChange();
  }
}

void TfrmNinsyo::done(int result) {
  // Every way of closing passes here; during a sign-in it only stops the job and leaves the close
  // to AuthenticationEnded.
  if (download_ && download_->Authenticating()) {
    closeWhenStopped_ = true;
    download_->StopAuthentication();
    return;
  }
  QDialog::done(result);
}

void OpenSignInDialog(QWidget* parent, ServiceContext context) {
  auto* dialog = new TfrmNinsyo(parent, std::move(context));
  // The dialog frees itself on closing, so the caller keeps no pointer to it.
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setModal(true);
  dialog->show();
}

}  // namespace orvane::ui
