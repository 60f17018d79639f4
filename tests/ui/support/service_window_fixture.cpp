/*
 * Runs one fake data service per test suite, from a fresh folder holding a test certificate, and
 * before each test resets it and points the program's service options at it. The helpers then
 * drive the main window's download command through the sign-in dialog. signIn_ is a QPointer, so
 * it becomes null once the dialog frees itself; SignIn and WaitUntilClosed rely on that.
 */
#include "ui/support/service_window_fixture.hpp"

#include <unistd.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "test_certificate.hpp"
#include "ui/base/paths.hpp"
#include "ui/service/service_job.hpp"
#include "ui/service/service_options.hpp"

namespace orvane::ui::test {

// Far beyond any transfer of the sample archives; only a hung test reaches it.
constexpr int kPatienceMs = 60000;

void ServiceWindowFixture::SetUpTestSuite() {
  // The folder is named after the process id and the suite, so parallel processes and suites never
  // share it.
  suiteFolder_ =
      std::filesystem::temp_directory_path() / ("orvane_ui_service_" + std::to_string(::getpid()) + "_" +
                                                ::testing::UnitTest::GetInstance()->current_test_suite()->name());
  // Removing it first clears anything a crashed earlier run left there.
  std::filesystem::remove_all(suiteFolder_);
  std::filesystem::create_directories(suiteFolder_);
  tls_ = fake::MakeTestCertificate(suiteFolder_);
  service_ = std::make_unique<fake::FakeDataService>(
      fake::FakeDataService::Options{SampleFolder(), tls_, {kMember, kGuest}, 0, 0});
  defaultSettings_ = service_->SettingsText();
  // Pauses between attempts stay off for the whole suite and are turned back on at teardown.
  ServiceJob::SkipPauses(true);
}

void ServiceWindowFixture::TearDownTestSuite() {
  ServiceJob::SkipPauses(false);
  // The service is released before its folder is removed.
  service_.reset();
  std::filesystem::remove_all(suiteFolder_);
}

void ServiceWindowFixture::SetUp() {
  // Undoes what an earlier test may have changed on the shared service: injected failures, body
  // pacing and the settings text.
  service_->FailNext(0, fake::Injected::ServerError);
  service_->SetBodyPace(0, {});
  service_->SetSettingsText(defaultSettings_);
  WriteServiceOptions({QString::fromStdString(service_->SettingsUrl()), QStringFromPath(tls_.Certificate)});
}

void ServiceWindowFixture::TearDown() {
  // A dialog left open by a failed expectation must not outlive the window.
  delete signIn_;
}

TfrmNinsyo* ServiceWindowFixture::OpenFromDownloadCommand() {
  // The number of questions before the command, so exactly one new one can be expected and then
  // cut off again.
  const qsizetype asked = Desktop().questions.size();
  Window().Execute(Command::Download);
  EXPECT_EQ(Desktop().questions.size(), asked + 1) << "the caution question";
  Desktop().questions = Desktop().questions.mid(0, asked);
  // Null when the command opened no sign-in dialog.
  signIn_ = Window().findChild<TfrmNinsyo*>();
  return signIn_;
}

TfrmNinsyo& ServiceWindowFixture::OpenSignIn(int provider, const fake::FakeAccount& account) {
  OpenFromDownloadCommand();
  EXPECT_TRUE(signIn_);
  signIn_->Provider()->setCurrentIndex(provider);
  signIn_->UserId()->setText(QString::fromStdString(account.Id));
  signIn_->Password()->setText(QString::fromStdString(account.Password));
  return *signIn_;
}

TfrmDownload& ServiceWindowFixture::SignIn(int provider, const fake::FakeAccount& account) {
  TfrmNinsyo& dialog = OpenSignIn(provider, account);
  dialog.OkButton()->click();
  // The wait also ends when the sign-in dialog has freed itself, not only once its download dialog
  // is visible.
  EXPECT_TRUE(QTest::qWaitFor(
      [&] { return !signIn_ || (dialog.DownloadDialog() && dialog.DownloadDialog()->isVisible()); }, kPatienceMs));
  return *dialog.DownloadDialog();
}

void ServiceWindowFixture::WaitUntilClosed() {
  EXPECT_TRUE(QTest::qWaitFor([&] { return signIn_.isNull(); }, kPatienceMs));
}

}  // namespace orvane::ui::test
