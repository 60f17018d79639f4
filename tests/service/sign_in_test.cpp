/*
 * Tests sign-in against a fake data service, from reading the provider's raw answer to the list of
 * files the user is offered. DecideMembership turns an answer into member, guest or nothing.
 * Authenticate fetches the settings file, then sends the credentials to the sign-in page and
 * builds the list. The SignInTest fixture records each retry pause in waits_ instead of sleeping,
 * so retry timing is checked at once. CredentialHostTest rewrites the served settings to name
 * another host, and records every host the confirm callback is asked about.
 */
#include "core/service/sign_in.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include "core/data/cp932.hpp"
#include "fake_service_fixture.hpp"

namespace orvane {
namespace {

using test::kGuest;
using test::kMember;

// A memberFlag of -1 means DecideMembership must return nothing. The frame page marks a member and
// the provider's own guest answer marks a guest. The guest answer of one provider, given under the
// other, decides nothing.
TEST(DecideMembership, ReadsTheAnswerAsBytes) {
  // The frame page is embedded as CP932 bytes; the last case passes the same words in UTF-8 and
  // expects nothing, so the match is made on bytes.
  const std::string frame = "<noframes>" + ToCp932("このページにはフレームが使用されていますが") + "</noframes>";
  const struct {
    std::string_view provider;
    std::string response;
    int memberFlag;  // -1: neither
    const char* caption;
  } cases[] = {
      {kBiglobe, frame, 1, "IDはBIGLOBEメンバーとして認証されています"},
      {kNifty, frame, 1, "IDは@niftyメンバーとして認証されています"},
      {kBiglobe, "403\r\n", 0, "IDはBIGLOBEゲストとして認証されています"},
      {kNifty, "<p>status 200</p>\r\n", 0, "IDは@niftyゲストとして認証されています"},
      {kNifty, "403\r\n", -1, ""},
      {kBiglobe, "<p>status 200</p>\r\n", -1, ""},
      {kBiglobe, "401\r\n", -1, ""},
      {kNifty, "0\r\n", -1, ""},
      {kBiglobe, "", -1, ""},
      {kBiglobe, "このページにはフレームが使用されていますが", -1, ""},  // UTF-8 is not the page's text
  };
  for (const auto& c : cases) {
    const auto member = DecideMembership(c.provider, "ID", c.response);
    // ASSERT stops the loop at the first case whose presence differs, printing the provider and
    // the raw response, so a later case is never read through an empty optional.
    ASSERT_EQ(member.has_value(), c.memberFlag >= 0) << c.provider << " " << c.response;
    if (!member) continue;
    EXPECT_EQ(member->MemberFlag, c.memberFlag);
    EXPECT_EQ(ToUtf8(member->Caption), c.caption);
  }
}

class SignInTest : public test::FakeServiceTest {
 protected:
  // The settings address comes from the fake service; the settings file is saved as settei.txt in
  // the test folder, and downloads go to RVX beside it.
  SignInPlaces Places() const { return {Service().SettingsUrl(), folder_ / "settei.txt", folder_ / "RVX"}; }

  // The wait callback only records each requested pause, so the tests that inject failures can
  // check the retry pauses without sleeping.
  std::expected<SignedIn, std::string> SignIn(std::string_view provider, const fake::FakeAccount& account) {
    return Authenticate({std::string(provider), account.Id, account.Password}, Places(), Trusting(),
                        [this](std::chrono::milliseconds wait) { waits_.push_back(wait); });
  }

  std::string Port() const { return std::to_string(Service().HttpsPort()); }

  // Filled in call order by the wait callback; empty means Authenticate made no second attempt.
  std::vector<std::chrono::milliseconds> waits_;
};

struct ExpectedFile {
  const char* name;
  const char* kind;
  int price;
  std::string urlBase;
};

// The size check is an ASSERT so that a short list aborts before the loop indexes past either
// vector; each mismatch prints its index.
void ExpectFiles(const std::vector<TRvx>& files, const std::vector<ExpectedFile>& expected) {
  ASSERT_EQ(files.size(), expected.size());
  for (size_t i = 0; i < files.size(); ++i) {
    EXPECT_EQ(files[i].FileName, expected[i].name) << i;
    EXPECT_EQ(ToUtf8(files[i].Kind), expected[i].kind) << i;
    EXPECT_EQ(files[i].Price, expected[i].price) << i;
    EXPECT_EQ(files[i].UrlBase, expected[i].urlBase) << i;
  }
}

// The member list carries member prices, and its URL base depends on the kind: the two race-card
// files under member/ and the odds file under odds/.
TEST_F(SignInTest, MemberOfBiglobe) {
  const auto signedIn = SignIn(kBiglobe, kMember);
  ASSERT_TRUE(signedIn.has_value()) << signedIn.error();
  EXPECT_EQ(signedIn->Member.MemberFlag, 1);
  EXPECT_EQ(ToUtf8(signedIn->Member.Caption), "m-userはBIGLOBEメンバーとして認証されています");
  const std::string base = "https://127.0.0.1:" + Port() + "/data/member/biglobe/";
  ExpectFiles(signedIn->Files, {{"hb260524.lzh", "出馬表+競走馬", 210, base + "member/"},
                                {"hb260531.lzh", "出馬表+競走馬", 210, base + "member/"},
                                {"j260524.lzh", "予想オッズ", 74, base + "odds/"}});
  // The file on disk must equal the served settings text byte for byte.
  EXPECT_EQ(ReadFile(folder_ / "settei.txt"), Service().SettingsText());
  EXPECT_TRUE(waits_.empty());

  // Exactly two requests: the settings file over plain HTTP/1.1, then the sign-in page over TLS.
  const auto seen = NewRequests();
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].Target, "/keibaguest/settei/settei.txt");
  EXPECT_FALSE(seen[0].Tls);
  EXPECT_EQ(seen[0].Version, "HTTP/1.1");
  EXPECT_EQ(seen[1].Target, "/auth/biglobe/");
  EXPECT_TRUE(seen[1].Tls);
}

// Guests get higher prices (315 and 105 here against the member's 210 and 74) and URL bases under
// /data/guest/, one per provider.
TEST_F(SignInTest, GuestsOfBothProviders) {
  const auto biglobe = SignIn(kBiglobe, kGuest);
  ASSERT_TRUE(biglobe.has_value()) << biglobe.error();
  EXPECT_EQ(biglobe->Member.MemberFlag, 0);
  EXPECT_EQ(ToUtf8(biglobe->Member.Caption), "g-userはBIGLOBEゲストとして認証されています");
  const std::string base = "https://127.0.0.1:" + Port() + "/data/guest/";
  ExpectFiles(biglobe->Files, {{"hb260524.lzh", "出馬表+競走馬", 315, base + "biglobe/guest/"},
                               {"hb260531.lzh", "出馬表+競走馬", 315, base + "biglobe/guest/"},
                               {"j260524.lzh", "予想オッズ", 105, base + "biglobe/odds/"}});

  const auto nifty = SignIn(kNifty, kGuest);
  ASSERT_TRUE(nifty.has_value()) << nifty.error();
  EXPECT_EQ(nifty->Member.MemberFlag, 0);
  EXPECT_EQ(ToUtf8(nifty->Member.Caption), "g-userは@niftyゲストとして認証されています");
  EXPECT_EQ(nifty->Files.front().UrlBase, base + "nifty/guest/");

  const auto niftyMember = SignIn(kNifty, kMember);
  ASSERT_TRUE(niftyMember.has_value()) << niftyMember.error();
  EXPECT_EQ(ToUtf8(niftyMember->Member.Caption), "m-userは@niftyメンバーとして認証されています");
  // The last request of the member sign-in on the second provider must go out as HTTP/1.0, unlike
  // the HTTP/1.1 settings request.
  EXPECT_EQ(NewRequests().back().Version, "HTTP/1.0");
}

// Both providers refuse a wrong password with the same message.
TEST_F(SignInTest, WrongPasswordIsRefused) {
  for (const auto provider : {kBiglobe, kNifty}) {
    const auto signedIn = SignIn(provider, {kMember.Id, "wrong", true});
    ASSERT_FALSE(signedIn.has_value());
    EXPECT_EQ(signedIn.error(), "認証できませんでした。ユーザーIDとパスワードをお確かめください。");
  }
}

// Two injected server errors, then a success: one 1-second pause before each retry, and four
// requests in all (three settings attempts and one sign-in page).
TEST_F(SignInTest, SettingsFileOnTheThirdAttempt) {
  Service().FailNext(2, fake::Injected::ServerError);
  const auto signedIn = SignIn(kBiglobe, kMember);
  ASSERT_TRUE(signedIn.has_value()) << signedIn.error();
  EXPECT_EQ(waits_, (std::vector<std::chrono::milliseconds>{std::chrono::seconds(1), std::chrono::seconds(1)}));
  EXPECT_EQ(NewRequests().size(), 4u);
}

// Three dropped bodies use up every attempt, with two pauses between them. No sign-in page is
// asked for, and no partial settei.txt is left behind.
TEST_F(SignInTest, SettingsFileNeverArrives) {
  Service().FailNext(3, fake::Injected::DropMidBody);
  const auto signedIn = SignIn(kBiglobe, kMember);
  ASSERT_FALSE(signedIn.has_value());
  EXPECT_EQ(signedIn.error(),
            "RavoriaOnLineの設定ファイルが取得できませんでした。\r\n\r\nもう一度認証をやり直してください。");
  EXPECT_EQ(waits_.size(), 2u);
  EXPECT_EQ(NewRequests().size(), 3u);  // no authentication page asked
  EXPECT_FALSE(std::filesystem::exists(folder_ / "settei.txt"));
}

// The second price element contains the letter O, not a zero. The member sign-in stops and names
// that text, while the guest, who reads the other element, still signs in.
TEST_F(SignInTest, APriceThatIsNoNumberStopsTheSignIn) {
  Service().SetSettingsText(Service().SettingsText() +
                            "[SUNDBL_SYUTSUBA+KYOUSOUBA]\r\nPRICE=100,2O0\r\nFILE=hs.lzh\r\n");
  const auto member = SignIn(kBiglobe, kMember);
  ASSERT_FALSE(member.has_value());
  EXPECT_EQ(member.error(), "'2O0' は有効な整数ではありません");
  // Guests read the other element.
  EXPECT_TRUE(SignIn(kBiglobe, kGuest).has_value());
}

// One file sits directly in RVX and one in its old/ subfolder, and both hb260524.lzh and
// j260524.lzh are dropped from the list. Only hb260531.lzh is still offered.
TEST_F(SignInTest, FilesInTheDownloadFolderAreNotOffered) {
  std::filesystem::create_directories(folder_ / "RVX" / "old");
  WriteFile(folder_ / "RVX" / "old" / "hz260524.lzh", "");
  WriteFile(folder_ / "RVX" / "j260524.lzh", "");
  const auto signedIn = SignIn(kBiglobe, kMember);
  ASSERT_TRUE(signedIn.has_value()) << signedIn.error();
  ASSERT_EQ(signedIn->Files.size(), 1u);
  EXPECT_EQ(signedIn->Files[0].FileName, "hb260531.lzh");
}

// A .part file backdated one hour must be gone once a sign-in succeeds.
TEST_F(SignInTest, ASignInRemovesWhatAKilledRunLeft) {
  std::filesystem::create_directories(folder_ / "RVX");
  const auto old = std::filesystem::file_time_type::clock::now() - std::chrono::hours(1);
  const auto part = folder_ / "RVX" / "hb260524.lzh.part";
  WriteFile(part, "left by a killed run");
  std::filesystem::last_write_time(part, old);
  ASSERT_TRUE(SignIn(kBiglobe, kMember).has_value());
  EXPECT_FALSE(std::filesystem::exists(part));
}

// Settings with no sign-in address give the same refusal as a wrong password.
TEST_F(SignInTest, NoAuthenticationAddressIsARefusal) {
  Service().SetSettingsText("[OZZ]\r\nPRICE=100\r\nFILE=j260524.lzh\r\n");
  const auto signedIn = SignIn(kBiglobe, kMember);
  ASSERT_FALSE(signedIn.has_value());
  EXPECT_EQ(signedIn.error(), "認証できませんでした。ユーザーIDとパスワードをお確かめください。");
}

// A plain http address yields its https form first and then itself; an https address yields only
// itself.
TEST(SettingsAddresses, HttpsFirstForAPlainAddress) {
  EXPECT_EQ(SettingsAddresses("http://www.ravoria.example/keibaguest/settei/settei.txt"),
            (std::vector<std::string>{"https://www.ravoria.example/keibaguest/settei/settei.txt",
                                      "http://www.ravoria.example/keibaguest/settei/settei.txt"}));
  EXPECT_EQ(SettingsAddresses("https://www.ravoria.example/s.txt"),
            std::vector<std::string>{"https://www.ravoria.example/s.txt"});
}

// With an https settings address, the first request is over TLS and carries no Authorization
// header.
TEST_F(SignInTest, TheSettingsFileComesOverHttpsWhenGivenSo) {
  auto places = Places();
  places.SettingsUrl = HttpsUrl("/keibaguest/settei/settei.txt");
  const auto signedIn =
      Authenticate({std::string(kBiglobe), kMember.Id, kMember.Password}, places, Trusting(), [](auto) {});
  ASSERT_TRUE(signedIn.has_value()) << signedIn.error();
  const auto seen = NewRequests();
  ASSERT_FALSE(seen.empty());
  EXPECT_TRUE(seen[0].Tls);
  EXPECT_EQ(seen[0].Authorization, "") << "the settings file goes without credentials";
}

TEST_F(SignInTest, AReadOnlyProgramFolderIsSaidAtOnce) {
  // Root ignores permission bits, so the read-only folder would not fail there.
  if (::geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
  const auto signedIn = SignIn(kBiglobe, kMember);
  // Permissions are restored before any ASSERT can return early, so the folder can still be
  // removed after a failure.
  std::filesystem::permissions(folder_, std::filesystem::perms::owner_all);
  ASSERT_FALSE(signedIn.has_value());
  EXPECT_EQ(signedIn.error(), "ファイルを書き込めません: " + (folder_ / "settei.txt").string());
  // A write failure is reported at once and never retried, unlike the network failures above.
  EXPECT_TRUE(waits_.empty()) << "no second try";
}

// The settings file names a sign-in page or data files on another host than
// its own: the credentials go there only once the user said so.
class CredentialHostTest : public SignInTest {
 protected:
  void PointAt(const std::string& section, const std::string& host) {
    std::string settings = Service().SettingsText();
    const std::string own = "127.0.0.1:" + Port();
    const size_t start = settings.find("[" + section + "]");
    for (size_t at = settings.find(own, start); at != std::string::npos && at < settings.find('[', start + 1);
         at = settings.find(own, at)) {
      settings.replace(at, own.size(), host + ":" + Port());
    }
    Service().SetSettingsText(settings);
  }

  // Hosts in confirmed count as already approved. Any other host reaches Confirm, which records it
  // in asked_ and returns the fixed answer.
  std::expected<SignedIn, std::string> SignInAnswering(bool answer, std::vector<std::string> confirmed = {}) {
    CredentialTrust trust;
    trust.ConfirmedHosts = std::move(confirmed);
    trust.Confirm = [this, answer](const std::string& host, const std::string&) {
      asked_.push_back(host);
      return answer;
    };
    return Authenticate(
        {std::string(kBiglobe), kMember.Id, kMember.Password}, Places(), Trusting(), [](auto) {}, {}, trust);
  }

  // True once any request reached a path under /auth/, that is, once credentials were sent to the
  // sign-in page.
  bool AuthenticationPageAsked() const {
    for (const auto& seen : NewRequests()) {
      if (seen.Target.starts_with("/auth/")) return true;
    }
    return false;
  }

  std::vector<std::string> asked_;
};

// A refusal names both the new host and the settings file's own host. It asks only once and sends
// no request to the sign-in page.
TEST_F(CredentialHostTest, AnotherHostForTheSignInPageIsAskedAboutAndARefusalSendsNothing) {
  PointAt("SITE_AUTH", "localhost");
  const auto refused = SignInAnswering(false);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(refused.error(),
            "ユーザーIDとパスワードを localhost には送りません。設定ファイルの配布元 (127.0.0.1) "
            "とは別のサイトです。");
  EXPECT_EQ(asked_, std::vector<std::string>{"localhost"});
  EXPECT_FALSE(AuthenticationPageAsked());
}

// The callback would refuse, but it is never called because the host is already confirmed. The
// host comes back in ConfirmedHosts.
TEST_F(CredentialHostTest, AHostConfirmedBeforeIsNotAskedAgain) {
  PointAt("SITE_AUTH", "localhost");
  const auto signedIn = SignInAnswering(false, {"localhost"});
  EXPECT_TRUE(asked_.empty());
  ASSERT_TRUE(signedIn.has_value()) << signedIn.error();
  EXPECT_TRUE(AuthenticationPageAsked());
  EXPECT_EQ(signedIn->ConfirmedHosts, std::vector<std::string>{"localhost"}) << "kept for the next time";
}

// Refusing the data host fails the sign-in. Allowing it asks only once, though all three member
// files share that host, and reports the host as confirmed.
TEST_F(CredentialHostTest, DataFilesOnAnotherHostAreAskedAboutBeforeTheListShows) {
  PointAt("SITE_DATA_MEMBER", "localhost");
  const auto refused = SignInAnswering(false);
  ASSERT_FALSE(refused.has_value());
  EXPECT_EQ(asked_, std::vector<std::string>{"localhost"});

  asked_.clear();
  const auto allowed = SignInAnswering(true);
  ASSERT_TRUE(allowed.has_value()) << allowed.error();
  EXPECT_EQ(asked_, std::vector<std::string>{"localhost"}) << "once for all its files";
  EXPECT_EQ(allowed->ConfirmedHosts, std::vector<std::string>{"localhost"});
}

}  // namespace
}  // namespace orvane
