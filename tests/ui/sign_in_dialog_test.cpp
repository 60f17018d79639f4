// The sign-in dialog against the fake data service: what it shows, what it
// stores and when, the member and guest answers, and the failures that leave
// it open for another try.
#include "ui/service/sign_in_dialog.hpp"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QTest>
#include <QTreeWidget>
#include <filesystem>

#include "core/service/password_cipher.hpp"
#include "ui/base/paths.hpp"
#include "ui/base/user_settings.hpp"
#include "ui/service/download_dialog.hpp"
#include "ui/support/service_window_fixture.hpp"

namespace orvane::ui::test {
namespace {

// Tests the sign-in dialog TfrmNinsyo against a fake data service from ServiceWindowFixture. Each
// test starts the window, opens the dialog through the download command or OpenSignIn, clicks OK,
// then waits up to 60 seconds for the background sign-in to either show the download dialog or end
// with DownloadDialog() null. The account, the provider and the trusted hosts go into the "Data"
// settings section, which Stored reads back. The desktop double records warnings, messages and
// questions, and Service() can rewrite the settings file the service hands out, fail a number of
// requests or list the requests seen. Two parameterised suites cover the membership answers with
// their prices and the failures that leave the dialog open.
const QString kNotAuthenticated = QStringLiteral("認証できませんでした。ユーザーIDとパスワードをお確かめください。");

using SignInDialogTest = ServiceWindowFixture;

// Reads one text value of the "Data" section; a missing key reads as an empty QString, which the
// checks after Cancel rely on.
QString Stored(const char* name) { return SettingsSection(QStringLiteral("Data")).ReadText(QString::fromLatin1(name)); }

TEST_F(SignInDialogTest, FirstUseShowsEmptyBoxesAndOkWaitsForAllThree) {
  TfrmOrvane& window = Start();
  auto* dialog = OpenFromDownloadCommand();
  ASSERT_TRUE(dialog);
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ユーザー認証"));
  EXPECT_EQ(dialog->size(), TfrmNinsyo::kClientSize);
  // The dialog is centred on the main window: half the window's width and height minus half of 273
  // and 242.
  EXPECT_EQ(dialog->pos(),
            QPoint(window.pos().x() + window.width() / 2 - 273 / 2, window.pos().y() + window.height() / 2 - 242 / 2));
  EXPECT_EQ(dialog->Provider()->count(), 2);
  EXPECT_EQ(dialog->Provider()->itemText(0), QStringLiteral("BIGLOBE"));
  EXPECT_EQ(dialog->Provider()->itemText(1), QStringLiteral("@nifty"));
  // No provider is chosen on first use, so index -1.
  EXPECT_EQ(dialog->Provider()->currentIndex(), -1);
  EXPECT_EQ(dialog->Password()->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(dialog->Message()->isHidden());
  EXPECT_EQ(dialog->Message()->text(), QStringLiteral("認証中です。しばらくお待ちください..."));
  EXPECT_EQ(
      dialog->Notice()->text(),
      QStringLiteral("セキュリティソフトをお使いの方でうまくダウンロードができない場合はセキュリティソフトを切って、"
                     "再度お試しください。"));
  EXPECT_EQ(dialog->OkButton()->text(), QStringLiteral("&OK"));
  EXPECT_TRUE(dialog->OkButton()->isDefault());
  EXPECT_EQ(dialog->CancelButton()->text(), QStringLiteral("キャンセル(&C)"));

  // OK is enabled only while a provider, a user ID and a password are all set; clearing any one of
  // them disables it again.
  EXPECT_FALSE(dialog->OkButton()->isEnabled());
  dialog->Provider()->setCurrentIndex(kNifty);
  EXPECT_FALSE(dialog->OkButton()->isEnabled());
  dialog->UserId()->setText(QStringLiteral("id"));
  EXPECT_FALSE(dialog->OkButton()->isEnabled());
  dialog->Password()->setText(QStringLiteral("pw"));
  EXPECT_TRUE(dialog->OkButton()->isEnabled());
  dialog->UserId()->clear();
  EXPECT_FALSE(dialog->OkButton()->isEnabled());

  dialog->CancelButton()->click();
  WaitUntilClosed();
  EXPECT_EQ(Stored("UserID"), QString()) << "Cancel stores nothing";
}

TEST_F(SignInDialogTest, OkStoresTheAccountBeforeSigningInAndTheNextDialogShowsIt) {
  Start();
  TfrmNinsyo& dialog = OpenSignIn(kBiglobe, kMember);
  dialog.OkButton()->click();
  // The sign-in runs off the UI thread: the values are already stored now.
  ASSERT_TRUE(dialog.DownloadDialog());
  // The provider is stored as its index, and the password is stored as EncryptPassword's output,
  // not as typed.
  EXPECT_EQ(Stored("Provider"), QStringLiteral("0"));
  EXPECT_EQ(Stored("UserID"), QStringLiteral("m-user"));
  EXPECT_EQ(Stored("Password"), QString::fromStdString(EncryptPassword("m-pass")));
  EXPECT_TRUE(dialog.Message()->isVisible());
  EXPECT_FALSE(dialog.OkButton()->isEnabled()) << "one sign-in at a time";

  // Once the download dialog shows, the sign-in dialog is hidden behind it.
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.DownloadDialog()->isVisible(); }, 60000));
  EXPECT_TRUE(dialog.isHidden());
  dialog.DownloadDialog()->reject();
  WaitUntilClosed();

  // The next dialog is filled from the stored values, with the password decrypted, so OK is
  // enabled at once.
  ASSERT_TRUE(OpenFromDownloadCommand());
  EXPECT_EQ(signIn_->Provider()->currentIndex(), kBiglobe);
  EXPECT_EQ(signIn_->UserId()->text(), QStringLiteral("m-user"));
  EXPECT_EQ(signIn_->Password()->text(), QStringLiteral("m-pass"));
  EXPECT_TRUE(signIn_->OkButton()->isEnabled());
}

// The settings hold the stored password: only their owner may read them.
TEST_F(SignInDialogTest, TheStoredPasswordIsInAFileOnlyItsOwnerReads) {
  Start();
  TfrmNinsyo& dialog = OpenSignIn(kBiglobe, kMember);
  // The INI file in user scope that holds the "Data" section.
  const QString file =
      QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"))
          .fileName();
  // The permissions are loosened to 0644 first, so the final check shows that storing the password
  // tightens them again.
  if (QFile::exists(file)) std::filesystem::permissions(PathFromQString(file), std::filesystem::perms(0644));
  dialog.OkButton()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.DownloadDialog() && dialog.DownloadDialog()->isVisible(); }, 60000));
  dialog.DownloadDialog()->reject();
  WaitUntilClosed();
  ASSERT_TRUE(QFile::exists(file)) << file.toStdString();
  // Masked to the permission bits: only owner read and write, 0600, may remain.
  EXPECT_EQ(std::filesystem::status(PathFromQString(file)).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(SignInDialogTest, AFailedSignInIsAWarning) {
  Start();
  TfrmNinsyo& dialog = OpenSignIn(kBiglobe, {kMember.Id, "wrong", true});
  dialog.OkButton()->click();
  // The wrong password ends the sign-in without a download dialog.
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.DownloadDialog(); }, 60000));
  EXPECT_EQ(Desktop().warnings,
            QStringList{QStringLiteral("認証できませんでした。ユーザーIDとパスワードをお確かめください。")});
  dialog.CancelButton()->click();
  WaitUntilClosed();
}

// A sign-in page on another site than the settings file's: the user is asked
// once, by name, and the answer is kept for the provider.
TEST_F(SignInDialogTest, AnotherHostIsAskedAboutOnceAndRemembered) {
  std::string settings = Service().SettingsText();
  const std::string own = "URLB=127.0.0.1:";
  settings.replace(settings.find(own), own.size(), "URLB=localhost:");
  Service().SetSettingsText(settings);
  Start();

  TfrmNinsyo& refused = OpenSignIn(kBiglobe, kMember);
  // The first question is answered no.
  Desktop().nextAnswers = {false};
  refused.OkButton()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !refused.DownloadDialog(); }, 60000));
  ASSERT_EQ(Desktop().questions.size(), 1);
  EXPECT_TRUE(Desktop().questions[0].startsWith(
      QStringLiteral("localhost は設定ファイルの配布元 (127.0.0.1) とは別のサイトです。")))
      << Desktop().questions[0].toStdString();
  EXPECT_EQ(Desktop().warnings.size(), 1);
  EXPECT_TRUE(Desktop().warnings[0].contains(QStringLiteral("localhost")));
  // A refused host is not stored.
  EXPECT_EQ(Stored("TrustedHosts_BIGLOBE"), QString());

  // With the queued answer used up, this question is answered yes.
  refused.OkButton()->click();  // yes this time
  ASSERT_TRUE(
      QTest::qWaitFor([&] { return refused.DownloadDialog() && refused.DownloadDialog()->isVisible(); }, 60000));
  // The accepted host is stored under a key that carries the provider's name.
  EXPECT_EQ(Stored("TrustedHosts_BIGLOBE"), QStringLiteral("localhost"));
  refused.DownloadDialog()->reject();
  WaitUntilClosed();

  Desktop().questions.clear();
  // SignIn goes straight to the download dialog, because the host is already remembered.
  TfrmDownload& again = SignIn(kBiglobe, kMember);
  EXPECT_TRUE(again.isVisible());
  EXPECT_TRUE(Desktop().questions.isEmpty()) << "not asked again";
  again.reject();
  WaitUntilClosed();
  // The host stored for kBiglobe is not trusted for kNifty.
  EXPECT_EQ(Stored("TrustedHosts_nifty"), QString()) << "kept per provider";
}

// One provider and account, with the member flag, the caption and the two prices the download
// dialog must show; name becomes the test's suffix.
struct MembershipCase {
  const char* name;
  int provider;
  const fake::FakeAccount* account;
  int memberFlag;
  const char* caption;
  QStringList prices;  // hb260524.lzh, j260524.lzh
};

class SignInMembershipTest : public SignInDialogTest, public ::testing::WithParamInterface<MembershipCase> {};

TEST_P(SignInMembershipTest, TheDownloadDialogShowsTheAnswerAndThePricesOfTheUser) {
  const MembershipCase& c = GetParam();
  Start();
  TfrmDownload& download = SignIn(c.provider, *c.account);
  ASSERT_TRUE(download.isVisible());
  EXPECT_EQ(download.MemberFlag(), c.memberFlag);
  EXPECT_EQ(download.Member()->text(), QString::fromUtf8(c.caption));
  QTreeWidget& list = *download.List();
  // The settings file offers two files, and their rows must come in this order.
  ASSERT_EQ(list.topLevelItemCount(), 2);
  EXPECT_EQ(list.topLevelItem(0)->text(TfrmDownload::kFileNameColumn), QStringLiteral("hb260524.lzh"));
  EXPECT_EQ(list.topLevelItem(0)->text(TfrmDownload::kKindColumn), QStringLiteral("出馬表+競走馬"));
  EXPECT_EQ(list.topLevelItem(1)->text(TfrmDownload::kFileNameColumn), QStringLiteral("j260524.lzh"));
  EXPECT_EQ(list.topLevelItem(1)->text(TfrmDownload::kKindColumn), QStringLiteral("予想オッズ"));
  EXPECT_EQ((QStringList{list.topLevelItem(0)->text(TfrmDownload::kPriceColumn),
                         list.topLevelItem(1)->text(TfrmDownload::kPriceColumn)}),
            c.prices);
  // The path column points to the member or the guest folder, according to the member flag.
  EXPECT_TRUE(list.topLevelItem(0)->text(TfrmDownload::kPathColumn).endsWith(c.memberFlag ? "/member/" : "/guest/"));
  EXPECT_TRUE(Desktop().messages.isEmpty()) << Desktop().messages.join('|').toStdString();
  download.reject();
  WaitUntilClosed();
}

// Both providers give the same answers: a member pays 210 and 74 yen for the two files, a guest
// pays 315 and 105.
INSTANTIATE_TEST_SUITE_P(Providers, SignInMembershipTest,
                         ::testing::Values(MembershipCase{"BiglobeMember",
                                                          kBiglobe,
                                                          &kMember,
                                                          1,
                                                          "m-userはBIGLOBEメンバーとして認証されています",
                                                          {QStringLiteral("210円"), QStringLiteral("74円")}},
                                           MembershipCase{"NiftyMember",
                                                          kNifty,
                                                          &kMember,
                                                          1,
                                                          "m-userは@niftyメンバーとして認証されています",
                                                          {QStringLiteral("210円"), QStringLiteral("74円")}},
                                           MembershipCase{"BiglobeGuest",
                                                          kBiglobe,
                                                          &kGuest,
                                                          0,
                                                          "g-userはBIGLOBEゲストとして認証されています",
                                                          {QStringLiteral("315円"), QStringLiteral("105円")}},
                                           MembershipCase{"NiftyGuest",
                                                          kNifty,
                                                          &kGuest,
                                                          0,
                                                          "g-userは@niftyゲストとして認証されています",
                                                          {QStringLiteral("315円"), QStringLiteral("105円")}}),
                         [](const auto& info) { return std::string(info.param.name); });

// What goes wrong, and the message it gives (it begins so); the dialog stays
// open for another try.
struct FailureCase {
  // One way for sign-in to fail; name becomes the test's suffix, and message is what the single
  // message must begin with.
  const char* name;
  int failedSettingsRequests;  // before the settings file is asked for
  // False empties CaFile, so the service's certificate cannot be checked.
  bool trustTheService;
  const char* password;
  QString message;
};

class SignInFailureTest : public SignInDialogTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(SignInFailureTest, TheMessageShowsAndTheDialogStaysOpen) {
  const FailureCase& c = GetParam();
  Start();
  if (!c.trustTheService) SettingsSection(QStringLiteral("Data")).WriteText(QStringLiteral("CaFile"), QString());
  TfrmNinsyo& dialog = OpenSignIn(kBiglobe, {kMember.Id, c.password, true});
  // The next failedSettingsRequests requests get a server error; with 3, the settings file cannot
  // be fetched at all.
  Service().FailNext(c.failedSettingsRequests, fake::Injected::ServerError);
  dialog.OkButton()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.DownloadDialog(); }, 60000));

  ASSERT_EQ(Desktop().messages.size(), 1);
  EXPECT_TRUE(Desktop().messages[0].startsWith(c.message)) << Desktop().messages[0].toStdString();
  // Each message is also recorded as a warning.
  EXPECT_EQ(Desktop().warnings, Desktop().messages) << "with the warning icon";
  EXPECT_TRUE(dialog.isVisible());
  // After the failure the waiting text is hidden and the inputs are enabled again, ready for
  // another try.
  EXPECT_TRUE(dialog.Message()->isHidden());
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  EXPECT_TRUE(dialog.UserId()->isEnabled());
  EXPECT_EQ(Stored("Password"), QString::fromStdString(EncryptPassword(c.password))) << "stored all the same";
}

INSTANTIATE_TEST_SUITE_P(
    Failures, SignInFailureTest,
    ::testing::Values(FailureCase{"WrongPassword", 0, true, "wrong", kNotAuthenticated},
                      FailureCase{"UntrustedCertificate", 0, false, "m-pass",
                                  QStringLiteral("サーバーの証明書を確認できませんでした: 127.0.0.1:")},
                      FailureCase{"NoSettingsFile", 3, true, "m-pass",
                                  QStringLiteral("RavoriaOnLineの設定ファイルが取得できませんでした。\n\n"
                                                 "もう一度認証をやり直してください。")}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignInDialogTest, APriceThatIsNoNumberIsReportedAndNoListShows) {
  Start();
  std::string settings = Service().SettingsText();
  // The 12 characters "PRICE=100,70" are replaced with a letter O instead of the final zero, so
  // the second price is no number and the message quotes '7O'.
  settings.replace(settings.find("PRICE=100,70"), 12, "PRICE=100,7O");
  Service().SetSettingsText(settings);
  TfrmNinsyo& dialog = OpenSignIn(kBiglobe, kMember);
  dialog.OkButton()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.DownloadDialog(); }, 60000));
  EXPECT_EQ(Desktop().messages, QStringList{QStringLiteral("'7O' は有効な整数ではありません")});
  // The dialog stays open and no download list is shown.
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(SignInDialogTest, TheSettingsFileOnTheThirdTryStillSignsIn) {
  Start();
  TfrmNinsyo& dialog = OpenSignIn(kBiglobe, kMember);
  // Two server errors, then the third request for the settings file succeeds.
  Service().FailNext(2, fake::Injected::ServerError);
  const size_t before = Service().Requests().size();
  dialog.OkButton()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.DownloadDialog() || dialog.DownloadDialog()->isVisible(); }, 60000));
  ASSERT_TRUE(dialog.DownloadDialog());
  EXPECT_TRUE(Desktop().messages.isEmpty());
  const std::vector<fake::SeenRequest> seen = Service().Requests();
  // Exactly four requests: the settings file three times, then the sign-in at the provider's auth
  // path.
  ASSERT_EQ(seen.size() - before, 4u);
  for (size_t i = before; i < before + 3; ++i) EXPECT_EQ(seen[i].Target, "/keibaguest/settei/settei.txt");
  EXPECT_EQ(seen[before + 3].Target, "/auth/biglobe/");
  dialog.DownloadDialog()->reject();
  WaitUntilClosed();
}

TEST_F(SignInDialogTest, AStoredPasswordThatIsNoCipherTextIsReportedAndLeftOut) {
  Start();
  SettingsSection data(QStringLiteral("Data"));
  data.WriteInteger(QStringLiteral("Provider"), kNifty);
  data.WriteText(QStringLiteral("UserID"), QStringLiteral("someone"));
  data.WriteText(QStringLiteral("Password"), QStringLiteral("c2hvcnQ="));  // five bytes: less than a block
  ASSERT_TRUE(OpenFromDownloadCommand());
  // One message is shown; provider and user ID are still filled, but the password box stays empty,
  // so OK is disabled.
  EXPECT_EQ(Desktop().messages.size(), 1);
  EXPECT_EQ(signIn_->Provider()->currentText(), QStringLiteral("@nifty"));
  EXPECT_EQ(signIn_->UserId()->text(), QStringLiteral("someone"));
  EXPECT_EQ(signIn_->Password()->text(), QString());
  EXPECT_FALSE(signIn_->OkButton()->isEnabled());
}

TEST_F(SignInDialogTest, CancelWhileSigningInClosesOnceTheRequestHasStopped) {
  Start();
  TfrmNinsyo& dialog = OpenSignIn(kBiglobe, kMember);
  dialog.OkButton()->click();
  // Cancel comes while the request is still running; the dialog only closes once that request has
  // stopped, and no download dialog or message follows.
  dialog.CancelButton()->click();
  WaitUntilClosed();
  EXPECT_TRUE(Window().findChildren<TfrmDownload*>().isEmpty());
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

}  // namespace
}  // namespace orvane::ui::test
