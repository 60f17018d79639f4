/*
 * Runs the HTTP layer against fake services on the loopback address. FetchText returns a body with
 * CRLF line ends, or else the failing code. FetchToFile and FetchSettingsText write a file only
 * when a transfer completes, and Transfer hands pieces of a body to a callback. The
 * FakeServiceTest fixture supplies the service, its plain and TLS URLs, a folder, the Trusting()
 * settings under which its certificate passes, and the requests it recorded, as NewRequests()
 * reports them. Each test sets how the service answers (body pace, injected failures, settings
 * text) before the call it checks.
 */
#include "core/service/http.hpp"

#include <gtest/gtest.h>

#include <utility>

#include "core/data/cp932.hpp"
#include "core/service/base64.hpp"
#include "core/service/curl_transfer.hpp"
#include "fake_service_fixture.hpp"

namespace orvane {
namespace {

using test::kGuest;
using test::kMember;

Account BiglobeAccount(const fake::FakeAccount& account) {
  return {std::string(kBiglobe), account.Id, account.Password};
}
Account NiftyAccount(const fake::FakeAccount& account) { return {std::string(kNifty), account.Id, account.Password}; }
// This account has an empty ID and password, so its requests carry no Authorization header.
const Account kAnonymous{std::string(kBiglobe), "", ""};

class HttpTest : public test::FakeServiceTest {};

TEST_F(HttpTest, FetchTextGivesTheBodyInCrLfLines) {
  // Text is compared as CP932 bytes, the form in which the body is kept.
  const FetchedText member = FetchText(BiglobeAccount(kMember), HttpsUrl("/auth/biglobe/"), Trusting());
  EXPECT_FALSE(member.Error.has_value());
  EXPECT_NE(member.Text.find(ToCp932("このページにはフレームが使用されていますが")), std::string::npos);
  EXPECT_TRUE(member.Text.ends_with("</frameset></html>\r\n"));

  // Bare LF, bare CR and CRLF all become CRLF, and a last line without an end gets one; an empty
  // body stays empty.
  Service().SetSettingsText("one\ntwo\r\nthree\rfour\n\nlast");
  const FetchedText settings = FetchText(kAnonymous, HttpUrl("/keibaguest/settei/settei.txt"), {});
  EXPECT_EQ(settings.Text, "one\r\ntwo\r\nthree\r\nfour\r\n\r\nlast\r\n");

  Service().SetSettingsText("");
  EXPECT_EQ(FetchText(kAnonymous, HttpUrl("/keibaguest/settei/settei.txt"), {}).Text, "");
}

TEST_F(HttpTest, FetchTextGivesTheResponseCodeOfAFailure) {
  // On failure, Text holds the response code and a line end: 403 for a guest on the member page,
  // 401 for a wrong password, and 0 when nothing answered.
  const FetchedText refused = FetchText(BiglobeAccount(kGuest), HttpsUrl("/auth/biglobe/"), Trusting());
  EXPECT_EQ(refused.Text, "403\r\n");
  ASSERT_TRUE(refused.Error.has_value());
  EXPECT_EQ(refused.Error->Code, 403);

  const Account wrong{std::string(kBiglobe), kMember.Id, "wrong"};
  EXPECT_EQ(FetchText(wrong, HttpsUrl("/auth/biglobe/"), Trusting()).Text, "401\r\n");

  // Port 1 is expected to have no listener, so the connection fails with code 0 and Kind Failed.
  const FetchedText nobody = FetchText(kAnonymous, "http://127.0.0.1:1/", {});
  EXPECT_EQ(nobody.Text, "0\r\n");
  ASSERT_TRUE(nobody.Error.has_value());
  EXPECT_EQ(nobody.Error->Kind, HttpFailure::Failed);
}

TEST_F(HttpTest, NiftyGoesOutAsHttp10AndPostsForFiles) {
  const std::string archive = HttpsUrl("/data/member/x/hb260524.lzh");
  // The order of the four calls sets the order of the expected rows. The kNifty account sends
  // HTTP/1.0, with a GET for text and a POST for a file; the kBiglobe account sends GET over
  // HTTP/1.1 for both.
  ASSERT_FALSE(FetchText(NiftyAccount(kMember), HttpsUrl("/auth/nifty/"), Trusting()).Error);
  ASSERT_TRUE(FetchToFile(NiftyAccount(kMember), archive, folder_ / "n.lzh", Trusting()));
  ASSERT_FALSE(FetchText(BiglobeAccount(kMember), HttpsUrl("/auth/biglobe/"), Trusting()).Error);
  ASSERT_TRUE(FetchToFile(BiglobeAccount(kMember), archive, folder_ / "b.lzh", Trusting()));

  const auto seen = NewRequests();
  ASSERT_EQ(seen.size(), 4u);
  const std::pair<const char*, const char*> expected[] = {
      {"GET", "HTTP/1.0"}, {"POST", "HTTP/1.0"}, {"GET", "HTTP/1.1"}, {"GET", "HTTP/1.1"}};
  for (size_t i = 0; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].Method, expected[i].first) << i;
    EXPECT_EQ(seen[i].Version, expected[i].second) << i;
    EXPECT_TRUE(seen[i].Tls);
    // Both accounts use kMember's credentials, which this expectation takes to be m-user:m-pass.
    EXPECT_EQ(seen[i].Authorization, "Basic " + Base64Encode("m-user:m-pass"));
  }
  EXPECT_EQ(ReadFile(folder_ / "n.lzh"), ReadFile(Archive("hb260524.lzh")));
  EXPECT_EQ(ReadFile(folder_ / "b.lzh"), ReadFile(Archive("hb260524.lzh")));
}

TEST_F(HttpTest, TheRequestCarriesTheFixedHeaders) {
  ASSERT_TRUE(FetchToFile(kAnonymous, HttpUrl("/keibaguest/settei/settei.txt"), folder_ / "settei.txt", {}));
  const auto seen = NewRequests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Accept, "text/html, */*");
  EXPECT_EQ(seen[0].UserAgent, "Mozilla/3.0 (compatible; Indy Library)");
  // Without an ID and a password no Authorization header goes out at all.
  EXPECT_EQ(seen[0].Authorization, "");
  EXPECT_EQ(ReadFile(folder_ / "settei.txt"), Service().SettingsText());
}

TEST_F(HttpTest, CertificateIsCheckedAgainstTheSystemAndTheExtraCaFile) {
  // Empty settings lack the fake's certificate authority, so the handshake fails. That counts as
  // Refused rather than Failed, and no request reaches the server.
  const FetchedText untrusted = FetchText(BiglobeAccount(kMember), HttpsUrl("/auth/biglobe/"), {});
  EXPECT_EQ(untrusted.Text, "0\r\n");
  ASSERT_TRUE(untrusted.Error.has_value());
  EXPECT_EQ(untrusted.Error->Kind, HttpFailure::Refused) << "another try would not mend it";
  EXPECT_TRUE(untrusted.Error->Message.starts_with("サーバーの証明書を確認できませんでした: 127.0.0.1:"))
      << untrusted.Error->Message;
  EXPECT_FALSE(FetchToFile(BiglobeAccount(kMember), HttpsUrl("/data/m/hb260524.lzh"), folder_ / "a.lzh", {}));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "a.lzh"));
  EXPECT_TRUE(NewRequests().empty());

  EXPECT_FALSE(FetchText(BiglobeAccount(kMember), HttpsUrl("/auth/biglobe/"), Trusting()).Error);

  // A CA file that does not exist also fails the request, with code 0 and a message.
  HttpSettings missing;
  missing.CaFile = folder_ / "no-such.pem";
  const FetchedText unreadable = FetchText(BiglobeAccount(kMember), HttpsUrl("/auth/biglobe/"), missing);
  EXPECT_EQ(unreadable.Text, "0\r\n");
  ASSERT_TRUE(unreadable.Error.has_value());
  EXPECT_FALSE(unreadable.Error->Message.empty());
}

TEST_F(HttpTest, CredentialsNeverGoToAPlainAddress) {
  // Credentials over plain HTTP are refused before anything is sent: code 0, no file, and no
  // request at the server.
  const FetchedText text = FetchText(BiglobeAccount(kMember), HttpUrl("/auth/biglobe/"), Trusting());
  ASSERT_TRUE(text.Error.has_value());
  EXPECT_EQ(text.Error->Kind, HttpFailure::Refused);
  EXPECT_EQ(text.Text, "0\r\n");

  const auto file =
      FetchToFile(BiglobeAccount(kMember), HttpUrl("/data/m/hb260524.lzh"), folder_ / "a.lzh", Trusting());
  ASSERT_FALSE(file);
  EXPECT_EQ(file.error().Kind, HttpFailure::Refused);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "a.lzh"));

  // Nor through a redirect from HTTPS to HTTP.
  const std::string target = "http://127.0.0.1:" + std::to_string(Service().HttpPort()) + "/auth/biglobe/";
  // The fake redirects to the URL given in "to". A hop from HTTPS to HTTP while carrying
  // credentials is refused after the first request.
  const FetchedText redirected = FetchText(BiglobeAccount(kMember), HttpsUrl("/redirect?to=" + target), Trusting());
  ASSERT_TRUE(redirected.Error.has_value());
  EXPECT_EQ(redirected.Error->Kind, HttpFailure::Refused) << "another try would not mend it";

  const auto seen = NewRequests();
  ASSERT_EQ(seen.size(), 1u);  // the redirect only
  EXPECT_TRUE(seen[0].Tls);
}

TEST_F(HttpTest, RedirectsAreFollowed) {
  const std::string archive = HttpsUrl("/data/m/j260524.lzh");
  // An HTTPS-to-HTTPS redirect with credentials is followed, and the target archive is written.
  ASSERT_TRUE(FetchToFile(BiglobeAccount(kMember), HttpsUrl("/redirect?to=" + archive), folder_ / "a.lzh", Trusting()));
  EXPECT_EQ(ReadFile(folder_ / "a.lzh"), ReadFile(Archive("j260524.lzh")));

  // Without an ID or password a plain address may follow.
  const std::string settings = HttpUrl("/keibaguest/settei/settei.txt");
  ASSERT_TRUE(FetchToFile(kAnonymous, HttpsUrl("/redirect?to=" + settings), folder_ / "s.txt", Trusting()));
  EXPECT_EQ(ReadFile(folder_ / "s.txt"), Service().SettingsText());
}

TEST_F(HttpTest, AFailedTransferLeavesNoFileAndKeepsAnOlderOne) {
  const std::string url = HttpsUrl("/data/m/hb260524.lzh");
  const struct {
    fake::Injected failure;
    long code;
  } cases[] = {
      {fake::Injected::DropMidBody, 200}, {fake::Injected::ServerError, 500}, {fake::Injected::Forbidden, 403}};
  // Each failure is tried twice. The first try targets a new file, which must not appear; the
  // second targets an existing file, which must keep its old content. The folder listing then
  // shows that no leftover temporary file remains. A body dropped midway still reports code 200.
  for (const auto& c : cases) {
    Service().FailNext(1, c.failure);
    const auto fresh = FetchToFile(BiglobeAccount(kMember), url, folder_ / "fresh.lzh", Trusting());
    ASSERT_FALSE(fresh);
    EXPECT_EQ(fresh.error().Code, c.code);
    EXPECT_FALSE(fresh.error().Message.empty());

    WriteFile(folder_ / "old.lzh", "old");
    Service().FailNext(1, c.failure);
    EXPECT_FALSE(FetchToFile(BiglobeAccount(kMember), url, folder_ / "old.lzh", Trusting()));
    EXPECT_EQ(ReadFile(folder_ / "old.lzh"), "old");

    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder_)) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"old.lzh"});
  }
  EXPECT_FALSE(FetchToFile(BiglobeAccount(kMember), url, folder_ / "no-folder" / "a.lzh", Trusting()));
}

TEST_F(HttpTest, ProgressCountsTheBytesAndCanAbort) {
  // Sending the body in 4096-byte pieces lets progress arrive in steps.
  Service().SetBodyPace(4096, {});
  const std::string url = HttpsUrl("/data/m/hb260531.lzh");
  std::vector<std::pair<std::uint64_t, std::uint64_t>> reports;
  const auto recorded = FetchToFile(BiglobeAccount(kMember), url, folder_ / "a.lzh", Trusting(),
                                    [&reports](std::uint64_t received, std::uint64_t total) {
                                      reports.emplace_back(received, total);
                                      return true;
                                    });
  ASSERT_TRUE(recorded);
  const std::uint64_t size = test::FakeServiceTest::LargeArchive().size();
  ASSERT_FALSE(reports.empty());
  // The last report has both counts equal to the archive size, and received never goes down.
  EXPECT_EQ(reports.back(), std::make_pair(size, size));
  for (size_t i = 1; i < reports.size(); ++i) EXPECT_LE(reports[i - 1].first, reports[i].first);

  const auto aborted = FetchToFile(BiglobeAccount(kMember), url, folder_ / "b.lzh", Trusting(),
                                   [](std::uint64_t received, std::uint64_t) { return received == 0; });
  ASSERT_FALSE(aborted);
  EXPECT_EQ(aborted.error().Kind, HttpFailure::Aborted);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "b.lzh"));
}

TEST_F(HttpTest, ProxyCredentialsGoOnlyWithBothValues) {
  // A second fake service acts as the proxy; counting the requests at each one shows which of them
  // answered.
  fake::FakeDataService proxy({{}, Tls(), {}, 0, 0});
  const std::string url = HttpUrl("/keibaguest/settei/settei.txt");
  // The proxy is used when its server name is not blank after trimming. Proxy-Authorization goes
  // out only when user and password are both non-blank, so a one-space password sends none. A
  // blank server means a direct request.
  const struct {
    const char* server;
    const char* user;
    const char* password;
    bool viaProxy;
    const char* proxyAuthorization;
  } cases[] = {
      {"127.0.0.1", "someone", "", true, ""},    {"127.0.0.1", "", "secret", true, ""},
      {" 127.0.0.1 ", "someone", " ", true, ""}, {"127.0.0.1", "someone", "secret", true, "c20nME5qJNqvVNEjRET="},
      {"  ", "someone", "secret", false, ""},
  };
  for (const auto& c : cases) {
    HttpSettings settings;
    settings.Proxy = {c.server, proxy.HttpPort(), c.user, c.password};
    const size_t proxySeen = proxy.Requests().size();
    const size_t serviceSeen = Service().Requests().size();
    ASSERT_TRUE(FetchToFile(kAnonymous, url, folder_ / "settei.txt", settings)) << c.server << c.user;
    EXPECT_EQ(proxy.Requests().size() - proxySeen, c.viaProxy ? 1u : 0u) << c.user << "/" << c.password;
    EXPECT_EQ(Service().Requests().size() - serviceSeen, c.viaProxy ? 0u : 1u);
    if (!c.viaProxy) continue;
    const fake::SeenRequest seen = proxy.Requests().back();
    // Through a proxy, the request target is the full URL.
    EXPECT_EQ(seen.Target, url);
    EXPECT_EQ(seen.ProxyAuthorization, *c.proxyAuthorization ? std::string("Basic ") + c.proxyAuthorization : "")
        << c.user << "/" << c.password;
  }
}

TEST_F(HttpTest, AnAnswerOverItsCapIsRefusedAndLeavesNothing) {
  HttpSettings capped = Trusting();
  // The caps are 64 bytes for text and 1000 for downloads, so a 65-byte settings text is one over.
  capped.Limits.MaxTextBytes = 64;
  capped.Limits.MaxDownloadBytes = 1000;
  Service().SetSettingsText(std::string(65, 'x'));
  const FetchedText text = FetchText(kAnonymous, HttpUrl("/keibaguest/settei/settei.txt"), capped);
  ASSERT_TRUE(text.Error.has_value());
  EXPECT_EQ(text.Error->Kind, HttpFailure::Refused);
  // FetchSettingsText is held to the 64-byte cap too, and its message quotes the cap and the URL.
  const auto settings = FetchSettingsText(HttpUrl("/keibaguest/settei/settei.txt"), folder_ / "settei.txt", capped);
  ASSERT_FALSE(settings);
  EXPECT_EQ(settings.error().Kind, HttpFailure::Refused);
  EXPECT_EQ(settings.error().Message,
            "サーバーの応答が大きすぎます (上限 64 バイト): " + HttpUrl("/keibaguest/settei/settei.txt"));

  // The declared length is over the cap: refused before a byte is written,
  // whether the body comes at once or piece by piece.
  const std::string url = HttpsUrl("/data/m/hb260531.lzh");
  // Pace 0 sends the body at once and 4096 sends it in pieces; in both cases the declared length
  // alone is enough to refuse.
  for (const size_t pace : {0, 4096}) {
    Service().SetBodyPace(pace, {});
    const auto archive = FetchToFile(BiglobeAccount(kMember), url, folder_ / "a.lzh", capped);
    ASSERT_FALSE(archive);
    EXPECT_EQ(archive.error().Kind, HttpFailure::Refused);
    EXPECT_TRUE(archive.error().Message.starts_with("サーバーの応答が大きすぎます (上限 1000 バイト)"))
        << archive.error().Message;
  }
  // No refused fetch, settings file included, left anything in the folder.
  EXPECT_TRUE(std::filesystem::is_empty(folder_));

  Service().SetSettingsText(std::string(64, 'x'));
  EXPECT_FALSE(FetchText(kAnonymous, HttpUrl("/keibaguest/settei/settei.txt"), capped).Error)
      << "the cap itself is fine";
}

// A folder without room (procfs has none) refuses a declared length before a
// byte reaches the file.
TEST_F(HttpTest, ADeclaredLengthOverTheFreeSpaceIsRefusedBeforeWriting) {
  std::error_code ec;
  // /proc reports no free space on Linux; elsewhere, or when the query fails, there is nothing to
  // check.
  if (std::filesystem::space("/proc", ec).available != 0 || ec) GTEST_SKIP() << "no folder without room here";
  const Account member = BiglobeAccount(kMember);
  // SpaceFor names the folder whose free space is compared with the declared length; MaxBodyBytes
  // is the download cap constant.
  const TransferRequest request{.Sender = member,
                                .Url = HttpsUrl("/data/m/hb260524.lzh"),
                                .BasicAuthentication = true,
                                .MaxBodyBytes = HttpLimits::kMaxDownloadBytes,
                                .SpaceFor = "/proc"};
  std::string received;
  const auto done = Transfer(request, Trusting(),
                             [&received](std::string_view piece) {
                               received.append(piece);
                               return true;
                             },
                             {});
  ASSERT_FALSE(done);
  EXPECT_EQ(done.error().Kind, HttpFailure::Refused);
  EXPECT_TRUE(done.error().Message.starts_with("保存先の空き容量が足りません")) << done.error().Message;
  // No piece reached the callback, so the space check comes before any body is passed on.
  EXPECT_EQ(received, "");
}

TEST_F(HttpTest, ATextRequestEndsAtItsDeadline) {
  // Twenty thousand bytes, a hundred at a time, a tenth of a second apart:
  // twenty seconds, far past the deadline.
  Service().SetBodyPace(100, std::chrono::milliseconds(100));
  HttpSettings settings = Trusting();
  // The deadline is 300 ms, and the text cap is raised to 1 MiB so that the deadline, not the size
  // cap, ends the request.
  settings.Limits.TextDeadline = std::chrono::milliseconds(300);
  settings.Limits.MaxTextBytes = 1 << 20;
  const FetchedText text = FetchText(BiglobeAccount(kMember), HttpsUrl("/data/m/hb260531.lzh"), settings);
  ASSERT_TRUE(text.Error.has_value());
  // A missed deadline counts as Failed, not Refused.
  EXPECT_EQ(text.Error->Kind, HttpFailure::Failed);
  EXPECT_TRUE(text.Error->Message.starts_with("時間内に応答が終わりませんでした")) << text.Error->Message;
}

TEST_F(HttpTest, TheSettingsFileGoesWithoutCredentialsAndIsTheOwnersAlone) {
  const std::filesystem::path file = folder_ / "settei.txt";
  WriteFile(file, "earlier");
  // The old file is readable by everyone. After the fetch the file must be owner read and write
  // only, so the old mode is not kept.
  std::filesystem::permissions(file, std::filesystem::perms(0644));
  ASSERT_TRUE(FetchSettingsText(HttpUrl("/keibaguest/settei/settei.txt"), file, {}));
  EXPECT_EQ(ReadFile(file), Service().SettingsText());
  EXPECT_EQ(std::filesystem::status(file).permissions() & std::filesystem::perms::all,
            std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  const auto seen = NewRequests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Authorization, "");
}

TEST_F(HttpTest, AFileNameTheFolderCannotTakeIsNoCaseForAnotherTry) {
  // The folder is missing, so the target cannot be opened; the call gives up as Refused before any
  // request is sent.
  const auto fetched = FetchToFile(BiglobeAccount(kMember), HttpsUrl("/data/m/hb260524.lzh"),
                                   folder_ / "no-folder" / "a.lzh", Trusting());
  ASSERT_FALSE(fetched);
  EXPECT_EQ(fetched.error().Kind, HttpFailure::Refused);
  EXPECT_EQ(fetched.error().Message, "ファイルを書き込めません: " + (folder_ / "no-folder" / "a.lzh").string());
  EXPECT_TRUE(NewRequests().empty()) << "nothing asked for";
}

// The percent is received × 100 / total, rounded half to even: 1/8 is 12.5 → 12, 3/8 is 37.5 → 38,
// and 1/200 is 0.5 → 0. More than the total shows 100, and a total of 0 gives no percent.
TEST(GaugePercent, RoundsHalvesToEvenAndStaysWithoutATotal) {
  const struct {
    std::uint64_t received;
    std::uint64_t total;
    std::optional<int> percent;
  } cases[] = {
      {0, 100, 0}, {50, 100, 50}, {100, 100, 100}, {1, 8, 12},  {3, 8, 38},      {5, 8, 62},
      {1, 3, 33},  {2, 3, 67},    {1, 200, 0},     {3, 200, 2}, {150, 100, 100}, {7, 0, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(GaugePercent(c.received, c.total), c.percent) << c.received << "/" << c.total;
}

}  // namespace
}  // namespace orvane
