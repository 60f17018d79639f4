// The sign-in dialog against the fake data service: what it shows, what it
// stores and when, the member and guest answers, and the failures that leave
// it open for another try.
#include "ui/service/sign_in_dialog.hpp"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include "core/service/password_cipher.hpp"
#include "ui/base/user_settings.hpp"
#include "ui/service/download_dialog.hpp"
#include "ui/support/service_window_fixture.hpp"

namespace orvane::ui::test {
namespace {

constexpr int kBiglobe = 0;
constexpr int kNifty = 1;

const QString kNotAuthenticated = QStringLiteral("認証できませんでした。ユーザーIDとパスワードをお確かめください。");

using SignInDialogTest = ServiceWindowFixture;

QString Stored(const char* name) { return SettingsSection(QStringLiteral("Data")).ReadText(QString::fromLatin1(name)); }

TEST_F(SignInDialogTest, FirstUseShowsEmptyBoxesAndOkWaitsForAllThree) {
  TfrmOrvane& window = Start();
  OpenSignInDialog(window);
  auto* dialog = window.findChild<TfrmNinsyo*>();
  ASSERT_TRUE(dialog);
  signIn_ = dialog;
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->isModal());
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("ユーザー認証"));
  EXPECT_EQ(dialog->size(), TfrmNinsyo::kClientSize);
  EXPECT_EQ(dialog->pos(),
            QPoint(window.pos().x() + window.width() / 2 - 273 / 2, window.pos().y() + window.height() / 2 - 242 / 2));
  EXPECT_EQ(dialog->Provider()->count(), 2);
  EXPECT_EQ(dialog->Provider()->itemText(0), QStringLiteral("BIGLOBE"));
  EXPECT_EQ(dialog->Provider()->itemText(1), QStringLiteral("@nifty"));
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
  EXPECT_EQ(Stored("Provider"), QStringLiteral("0"));
  EXPECT_EQ(Stored("UserID"), QStringLiteral("m-user"));
  EXPECT_EQ(Stored("Password"), QString::fromStdString(EncryptPassword("m-pass")));
  EXPECT_TRUE(dialog.Message()->isVisible());
  EXPECT_FALSE(dialog.OkButton()->isEnabled()) << "one sign-in at a time";

  ASSERT_TRUE(QTest::qWaitFor([&] { return dialog.DownloadDialog()->isVisible(); }, 60000));
  EXPECT_TRUE(dialog.isHidden());
  dialog.DownloadDialog()->reject();
  WaitUntilClosed();

  OpenSignInDialog(Window());
  signIn_ = Window().findChild<TfrmNinsyo*>();
  ASSERT_TRUE(signIn_);
  EXPECT_EQ(signIn_->Provider()->currentIndex(), kBiglobe);
  EXPECT_EQ(signIn_->UserId()->text(), QStringLiteral("m-user"));
  EXPECT_EQ(signIn_->Password()->text(), QStringLiteral("m-pass"));
  EXPECT_TRUE(signIn_->OkButton()->isEnabled());
}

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
  ASSERT_EQ(list.topLevelItemCount(), 2);
  EXPECT_EQ(list.topLevelItem(0)->text(TfrmDownload::kFileNameColumn), QStringLiteral("hb260524.lzh"));
  EXPECT_EQ(list.topLevelItem(0)->text(TfrmDownload::kKindColumn), QStringLiteral("出馬表+競走馬"));
  EXPECT_EQ(list.topLevelItem(1)->text(TfrmDownload::kFileNameColumn), QStringLiteral("j260524.lzh"));
  EXPECT_EQ(list.topLevelItem(1)->text(TfrmDownload::kKindColumn), QStringLiteral("予想オッズ"));
  EXPECT_EQ((QStringList{list.topLevelItem(0)->text(TfrmDownload::kPriceColumn),
                         list.topLevelItem(1)->text(TfrmDownload::kPriceColumn)}),
            c.prices);
  EXPECT_TRUE(list.topLevelItem(0)->text(TfrmDownload::kPathColumn).endsWith(c.memberFlag ? "/member/" : "/guest/"));
  EXPECT_TRUE(Desktop().messages.isEmpty()) << Desktop().messages.join('|').toStdString();
  download.reject();
  WaitUntilClosed();
}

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

// What goes wrong, and the message it gives; the dialog stays open for another try.
struct FailureCase {
  const char* name;
  int failedSettingsRequests;  // before the settings file is asked for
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
  Service().FailNext(c.failedSettingsRequests, fake::Injected::ServerError);
  dialog.OkButton()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.DownloadDialog(); }, 60000));

  EXPECT_EQ(Desktop().messages, QStringList{c.message});
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_TRUE(dialog.Message()->isHidden());
  EXPECT_TRUE(dialog.OkButton()->isEnabled());
  EXPECT_TRUE(dialog.UserId()->isEnabled());
  EXPECT_EQ(Stored("Password"), QString::fromStdString(EncryptPassword(c.password))) << "stored all the same";
}

INSTANTIATE_TEST_SUITE_P(Failures, SignInFailureTest,
                         ::testing::Values(FailureCase{"WrongPassword", 0, true, "wrong", kNotAuthenticated},
                                           FailureCase{"UntrustedCertificate", 0, false, "m-pass", kNotAuthenticated},
                                           FailureCase{
                                               "NoSettingsFile", 3, true, "m-pass",
                                               QStringLiteral("RavoriaOnLineの設定ファイルが取得できませんでした。\n\n"
                                                              "もう一度認証をやり直してください。")}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SignInDialogTest, APriceThatIsNoNumberIsReportedAndNoListShows) {
  Start();
  std::string settings = Service().SettingsText();
  settings.replace(settings.find("PRICE=100,70"), 12, "PRICE=100,7O");
  Service().SetSettingsText(settings);
  TfrmNinsyo& dialog = OpenSignIn(kBiglobe, kMember);
  dialog.OkButton()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.DownloadDialog(); }, 60000));
  EXPECT_EQ(Desktop().messages, QStringList{QStringLiteral("'7O' は有効な整数ではありません")});
  EXPECT_TRUE(dialog.isVisible());
}

TEST_F(SignInDialogTest, TheSettingsFileOnTheThirdTryStillSignsIn) {
  Start();
  TfrmNinsyo& dialog = OpenSignIn(kBiglobe, kMember);
  Service().FailNext(2, fake::Injected::ServerError);
  const size_t before = Service().Requests().size();
  dialog.OkButton()->click();
  ASSERT_TRUE(QTest::qWaitFor([&] { return !dialog.DownloadDialog() || dialog.DownloadDialog()->isVisible(); }, 60000));
  ASSERT_TRUE(dialog.DownloadDialog());
  EXPECT_TRUE(Desktop().messages.isEmpty());
  const std::vector<fake::SeenRequest> seen = Service().Requests();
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
  OpenSignInDialog(Window());
  signIn_ = Window().findChild<TfrmNinsyo*>();
  ASSERT_TRUE(signIn_);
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
  dialog.CancelButton()->click();
  WaitUntilClosed();
  EXPECT_TRUE(Window().findChildren<TfrmDownload*>().isEmpty());
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

}  // namespace
}  // namespace orvane::ui::test
