#pragma once
// TfrmDownload: the files the data service offers this user and the download
// folder does not have yet, with their prices. The checked files are
// downloaded from the bottom of the list up, logged in the billing log, and
// the one nearest the top is imported into the main window. Sign-in and
// downloads run off the UI thread; closing the dialog meanwhile stops them.
#include <QDialog>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "core/service/account.hpp"
#include "core/service/download_run.hpp"
#include "core/service/file_list.hpp"
#include "core/service/http.hpp"
#include "core/service/sign_in.hpp"
#include "ui/service/service_context.hpp"
#include "ui/service/service_job.hpp"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QToolButton;
class QTreeWidget;

namespace orvane::ui {

class TfrmDownload : public QDialog {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{457, 292};
  enum Column { kFileNameColumn, kKindColumn, kPriceColumn, kPathColumn, kColumnCount };

  // FormCreate: centred on `parent` (the main window), the folder from the settings.
  TfrmDownload(QWidget* parent, ServiceContext context);
  ~TfrmDownload() override;

  // Signs in as `account`: fetches the service's settings file, asks the
  // provider's page whether the user is a member or a guest and fills the
  // list. Emits Authenticated(true) then, and Authenticated(false) after
  // the failure message or after StopAuthentication.
  void Authenticate(const Account& account);
  void StopAuthentication();
  bool Authenticating() const { return authenticating_; }

  int MemberFlag() const { return memberFlag_; }
  QLabel* Member() const { return lblMember_; }
  QLineEdit* Folder() const { return txtDir_; }
  QToolButton* FolderButton() const { return btnDir_; }
  QLabel* ListCaption() const { return lblList_; }
  QTreeWidget* List() const { return sListView1_; }
  QLabel* DownloadFile() const { return lblDownFile_; }
  QProgressBar* Gauge() const { return Gauge1_; }
  QPushButton* OkButton() const { return btnOK_; }
  QPushButton* CancelButton() const { return btnCancel_; }
  bool Downloading() const { return downloading_; }

 signals:
  void Authenticated(bool success);

 protected:
  // FormCloseQuery, by every way of closing. While files are downloading it
  // asks whether to stop; stopping keeps the files that arrived, imports the
  // top-most of them as a normal end would, and closes once the transfer has
  // ended.
  void done(int result) override;

 private:
  void BuildLayout();
  void AuthenticationEnded(const std::expected<SignedIn, std::string>& result);
  void FillList(const std::vector<TRvx>& files);
  void UpdateOkButton();  // sListView1Click
  void btnDirClick();
  void btnOKClick();
  std::vector<DownloadRow> Rows() const;
  DownloadCallbacks CallbacksForRun();
  void RunEnded(const DownloadOutcome& outcome);
  void SetRunning(bool running);
  void RemoveSettingsFile() const;

  ServiceContext context_;
  Account account_;
  HttpSettings http_;
  int memberFlag_ = 0;
  std::vector<TRvx> entries_;  // the list's rows, top to bottom
  bool authenticating_ = false;
  bool downloading_ = false;
  bool stopRequested_ = false;
  bool askingToStop_ = false;
  std::optional<DownloadOutcome> endedWhileAsking_;

  QLabel* lblMember_ = nullptr;
  QLineEdit* txtDir_ = nullptr;
  QToolButton* btnDir_ = nullptr;
  QLabel* lblList_ = nullptr;
  QTreeWidget* sListView1_ = nullptr;
  QLabel* lblDownFile_ = nullptr;
  QProgressBar* Gauge1_ = nullptr;
  QPushButton* btnOK_ = nullptr;
  QPushButton* btnCancel_ = nullptr;

  // Last: stopped and joined before anything the work reports to goes.
  ServiceJob job_;
};

}  // namespace orvane::ui
