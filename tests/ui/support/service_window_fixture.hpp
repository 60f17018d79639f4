#pragma once
// A main window whose settings point at the fake data service, running in
// this process on 127.0.0.1 for the whole test suite and offering the sample
// day's archives. Pauses between attempts are left out.
#include <QPointer>
#include <filesystem>
#include <memory>
#include <string>

#include "fake_service.hpp"
#include "ui/service/download_dialog.hpp"
#include "ui/service/sign_in_dialog.hpp"
#include "ui/support/main_window_fixture.hpp"

namespace orvane::ui::test {

// The providers' rows in the sign-in dialog's picker.
inline constexpr int kBiglobe = 0;
inline constexpr int kNifty = 1;

inline const fake::FakeAccount kMember{"m-user", "m-pass", true};
inline const fake::FakeAccount kGuest{"g-user", "g-pass", false};

class ServiceWindowFixture : public MainWindowFixture {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite();
  void SetUp() override;
  void TearDown() override;

  static fake::FakeDataService& Service() { return *service_; }
  static const fake::TlsFiles& Tls() { return tls_; }

  // The download folder the dialogs start with.
  std::filesystem::path Downloads() const { return Home() / "RVX"; }

  // The download command, its caution question answered (and left out of
  // the questions recorded): the sign-in dialog, as signIn_.
  TfrmNinsyo* OpenFromDownloadCommand();
  // The sign-in dialog, filled in; not yet confirmed.
  TfrmNinsyo& OpenSignIn(int provider, const fake::FakeAccount& account);
  // Confirms the sign-in dialog and waits until the download dialog shows.
  TfrmDownload& SignIn(int provider, const fake::FakeAccount& account);
  // Waits until the sign-in dialog has ended (it frees itself then).
  void WaitUntilClosed();

  QPointer<TfrmNinsyo> signIn_;

 private:
  static inline std::filesystem::path suiteFolder_;
  static inline fake::TlsFiles tls_;
  static inline std::unique_ptr<fake::FakeDataService> service_;
  static inline std::string defaultSettings_;
};

}  // namespace orvane::ui::test
