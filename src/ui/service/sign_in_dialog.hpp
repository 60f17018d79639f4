#pragma once
// TfrmNinsyo: the provider, user ID and password for the data service. OK
// stores them (the password encrypted), signs in through the download dialog
// and, once signed in, hands over to it; a failed sign-in leaves this dialog
// open for another try.
#include <QDialog>
#include <QPointer>

#include "ui/service/service_context.hpp"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace orvane::ui {

class TfrmDownload;

class TfrmNinsyo : public QDialog {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{273, 242};

  // FormCreate: centred on `parent` (the main window), filled from the stored values.
  TfrmNinsyo(QWidget* parent, ServiceContext context);
  ~TfrmNinsyo() override;

  QComboBox* Provider() const { return cmbProvider_; }
  QLineEdit* UserId() const { return txtID_; }
  QLineEdit* Password() const { return txtPass_; }
  QLabel* Message() const { return lblMes_; }
  QLabel* Notice() const { return Label1_; }
  QPushButton* OkButton() const { return btnOK_; }
  QPushButton* CancelButton() const { return btnCancel_; }
  // The download dialog while signing in and while it shows; nullptr otherwise.
  TfrmDownload* DownloadDialog() const;

 protected:
  // Closing while signing in stops the sign-in first and closes once it has ended.
  void done(int result) override;

 private:
  void BuildLayout();
  void ReadStoredAccount();
  void cmbProviderChange();
  void btnOKClick();
  void StoreAccount();
  void AuthenticationEnded(bool success);
  void SetSigningIn(bool signingIn);

  ServiceContext context_;
  QPointer<TfrmDownload> download_;
  bool closeWhenStopped_ = false;

  QComboBox* cmbProvider_ = nullptr;
  QLineEdit* txtID_ = nullptr;
  QLineEdit* txtPass_ = nullptr;
  QLabel* lblMes_ = nullptr;
  QLabel* Label1_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnCancel_ = nullptr;
};

// The download command after its caution question: the sign-in dialog,
// modal over `parent`, freed when it closes.
void OpenSignInDialog(QWidget* parent, ServiceContext context);

}  // namespace orvane::ui
