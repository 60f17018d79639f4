// TfrmDownload: signing in and the download run, both off the UI thread.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QToolButton>
#include <QTreeWidget>
#include <memory>

#include "core/service/service_settings.hpp"
#include "ui/base/desktop.hpp"
#include "ui/base/paths.hpp"
#include "ui/base/text.hpp"
#include "ui/service/download_dialog.hpp"
#include "ui/service/service_message.hpp"
#include "ui/service/service_options.hpp"

namespace orvane::ui {
namespace {

// The window a message about signing in belongs to: the sign-in dialog, which
// is showing while this dialog is not yet.
QWidget* MessageParent(QWidget* fallback) {
  QWidget* modal = QApplication::activeModalWidget();
  return modal ? modal : fallback;
}

}  // namespace

void TfrmDownload::Authenticate(const Account& account) {
  account_ = account;
  const ServiceOptions options = ReadServiceOptions();
  http_ = ServiceHttpSettings(context_.proxy, options);
  const SignInPlaces places{options.settingsUrl.toStdString(), context_.folder.File(kSettingsFileName),
                            PathFromQString(txtDir_->text())};
  CredentialTrust trust;
  trust.ConfirmedHosts = ReadTrustedHosts(account.Provider);
  trust.Confirm = [this](const std::string&, const std::string& question) {
    return job_.Ask([this, text = MessageText(question)] {
      return TheDesktop().ConfirmYesNo(MessageParent(parentWidget()), text);
    });
  };
  authenticating_ = true;
  auto result = std::make_shared<std::expected<SignedIn, std::string>>();
  job_.Start(
      [this, result, account, places, http = http_, trust = std::move(trust)] {
        *result = orvane::Authenticate(
            account, places, http, [this](std::chrono::milliseconds pause) { job_.Wait(pause); }, job_.Progress(),
            trust);
      },
      [this, result] { AuthenticationEnded(*result); });
}

void TfrmDownload::StopAuthentication() { job_.Stop(); }

void TfrmDownload::AuthenticationEnded(const std::expected<SignedIn, std::string>& result) {
  authenticating_ = false;
  if (job_.Stopped()) {
    emit Authenticated(false);
    return;
  }
  if (!result) {
    TheDesktop().Warn(MessageParent(parentWidget()), MessageText(result.error()));
    emit Authenticated(false);
    return;
  }
  WriteTrustedHosts(account_.Provider, result->ConfirmedHosts);
  memberFlag_ = result->Member.MemberFlag;
  lblMember_->setText(QStringFromCp932(result->Member.Caption));
  FillList(result->Files);
  emit Authenticated(true);
}

void TfrmDownload::btnOKClick() {
  const std::vector<DownloadRow> rows = Rows();
  if (!TheDesktop().ConfirmYesNo(this, MessageText(TotalQuestion(CheckedTotal(rows))))) return;
  SetRunning(true);
  const DownloadPlaces places{PathFromQString(txtDir_->text()), context_.folder.File(kBillingLogName)};
  auto outcome = std::make_shared<DownloadOutcome>();
  job_.Start([rows, places, outcome, account = account_, http = http_,
              callbacks = CallbacksForRun()] { *outcome = RunDownloads(rows, account, places, http, callbacks); },
             [this, outcome] { RunEnded(*outcome); });
}

// Called on the work's thread: everything that touches the dialog is posted
// to the UI thread, and the questions wait there for the user.
DownloadCallbacks TfrmDownload::CallbacksForRun() {
  auto shownPercent = std::make_shared<int>(-1);
  DownloadCallbacks callbacks;
  callbacks.Starting = [this, shownPercent](const TRvx& file) {
    *shownPercent = -1;
    job_.Post([this, name = QStringFromCp932(file.FileName)] {
      Gauge1_->setValue(0);
      Gauge1_->show();
      lblDownFile_->setText(name + QStringLiteral("をダウンロード中..."));
    });
  };
  callbacks.Progress = job_.Progress([this, shownPercent](std::uint64_t received, std::uint64_t total) {
    const std::optional<int> percent = GaugePercent(received, total);
    if (!percent || *percent == *shownPercent) return;
    *shownPercent = *percent;
    job_.Post([this, value = *percent] { Gauge1_->setValue(value); });
  });
  callbacks.AskRetry = [this](const std::string& question) {
    return job_.Ask([this, text = MessageText(question)] { return TheDesktop().ConfirmYesNo(this, text); });
  };
  callbacks.TransferEnded = [this, shownPercent] {
    *shownPercent = -1;
    job_.Post([this] { Gauge1_->setValue(0); });
  };
  callbacks.Tell = [this](const std::string& message) {
    job_.Ask([this, text = MessageText(message)] {
      TheDesktop().Warn(this, text);
      return true;
    });
  };
  callbacks.Finished = [this](size_t row) {
    job_.Post([this, row] {
      // Rows go from the bottom up, so the rows above keep their places.
      delete sListView1_->takeTopLevelItem(static_cast<int>(row));
      entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(row));
    });
  };
  callbacks.WaitBetweenAttempts = [this](std::chrono::milliseconds pause) { job_.Wait(pause); };
  return callbacks;
}

void TfrmDownload::RunEnded(const DownloadOutcome& outcome) {
  if (askingToStop_) {
    endedWhileAsking_ = outcome;
    return;
  }
  SetRunning(false);
  Gauge1_->setValue(0);
  // A run that failed leaves the remaining rows for another try; one the
  // user stopped ends like a completed one with what arrived.
  if (!outcome.Completed && !outcome.Stopped && !stopRequested_) return;
  hide();
  if (outcome.ArchiveToImport && context_.importArchive) {
    context_.importArchive(QStringFromPath(*outcome.ArchiveToImport));
  }
  done(outcome.Completed ? QDialog::Accepted : QDialog::Rejected);
}

// Cancel stays usable while files arrive: it asks whether to stop.
void TfrmDownload::SetRunning(bool running) {
  downloading_ = running;
  for (QWidget* control : std::initializer_list<QWidget*>{btnOK_, sListView1_, txtDir_, btnDir_}) {
    control->setEnabled(!running);
  }
}

}  // namespace orvane::ui
