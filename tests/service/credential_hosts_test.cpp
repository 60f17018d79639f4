// Where the credentials may go: the host of an address as the transfer reads
// it, the same-site rule of the public suffix list, and the user's say for
// any other host.
#include "core/service/credential_hosts.hpp"

#include <gtest/gtest.h>

#include "core/service/url_parts.hpp"

namespace orvane {
namespace {

// UrlHost is expected to lower-case the host and to drop the port, the IPv6 brackets and a
// trailing dot. An address with no host gives nullopt.
TEST(UrlHost, IsTheHostTheTransferConnectsTo) {
  const struct {
    const char* url;
    std::optional<std::string> host;
  } cases[] = {
      {"https://Auth.Example.CO.JP/member/", "auth.example.co.jp"},
      {"https://127.0.0.1:8443/auth/", "127.0.0.1"},
      {"https://[::1]:8443/auth/", "::1"},
      {"https://www.example.com./x", "www.example.com"},
      // What comes before "@" is a user name, not the host.
      {"https://service.example.jp@evil.example/x", "evil.example"},
      {"https://", std::nullopt},
      {"not an address", std::nullopt},
  };
  // The address is streamed into the failure message, so a failing case names itself.
  for (const auto& c : cases) EXPECT_EQ(UrlHost(c.url), c.host) << c.url;
}

TEST(SecureVariant, OnlyForPlainHttpOnTheStandardPort) {
  EXPECT_EQ(SecureVariant("http://www.ravoria.example/keibaguest/settei/settei.txt"),
            "https://www.ravoria.example/keibaguest/settei/settei.txt");
  EXPECT_EQ(SecureVariant("http://127.0.0.1:8080/keibaguest/settei/settei.txt?x=1"),
            "https://127.0.0.1/keibaguest/settei/settei.txt?x=1");
  EXPECT_EQ(SecureVariant("https://www.ravoria.example/settei.txt"), std::nullopt);
  EXPECT_EQ(SecureVariant("ftp://www.ravoria.example/settei.txt"), std::nullopt);
  EXPECT_EQ(SecureVariant("http://"), std::nullopt);
}

TEST(IsSameSite, SameRegistrableDomainOrTheSameHost) {
  const struct {
    const char* host;
    const char* anchor;
    bool same;
  } cases[] = {
      {"auth.example.co.jp", "www.example.co.jp", true},
      {"example.co.jp", "www.example.co.jp", true},
      {"WWW.Example.COM", "example.com", true},
      {"evil.co.jp", "www.example.co.jp", false},
      {"example.co.jp.evil.example", "www.example.co.jp", false},
      // Under a public suffix of the private section each name is its own site.
      {"a.github.io", "b.github.io", false},
      // A public suffix on its own, an IP address or a single label: only itself.
      {"co.jp", "example.co.jp", false},
      {"co.jp", "co.jp", true},
      {"127.0.0.1", "127.0.0.1", true},
      {"127.0.0.2", "127.0.0.1", false},
      {"10.0.0.1", "1.0.0.1", false},
      {"::1", "::1", true},
      {"localhost", "127.0.0.1", false},
      {"localhost", "localhost", true},
  };
  for (const auto& c : cases) EXPECT_EQ(IsSameSite(c.host, c.anchor), c.same) << c.host << " / " << c.anchor;
}

class AdmitCredentialUrlTest : public ::testing::Test {
 protected:
  CredentialTrust Trust(bool answer) {
    CredentialTrust trust;
    trust.AnchorHost = "www.ravoria.example";
    // The lambda captures this, so the returned trust must not outlive the fixture.
    trust.Confirm = [this, answer](const std::string& host, const std::string& question) {
      asked_.push_back(host + "|" + question);
      return answer;
    };
    return trust;
  }
  std::vector<std::string> asked_;
};

TEST_F(AdmitCredentialUrlTest, TheSettingsFilesSiteNeedsNoQuestion) {
  CredentialTrust trust = Trust(false);
  EXPECT_TRUE(AdmitCredentialUrl("https://auth.ravoria.example:8443/member/", trust));
  EXPECT_TRUE(asked_.empty());
}

// The two addresses differ in case and path. A single question therefore shows that the first
// admission stores the lower-cased host in ConfirmedHosts and that the second check finds it
// there.
TEST_F(AdmitCredentialUrlTest, AnotherSiteIsAskedAboutOnceAndKeptWhenAllowed) {
  CredentialTrust trust = Trust(true);
  EXPECT_TRUE(AdmitCredentialUrl("https://Member.Provider.example/auth/", trust));
  EXPECT_TRUE(AdmitCredentialUrl("https://member.provider.example/other/", trust));
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0],
            "member.provider.example|member.provider.example は設定ファイルの配布元 (www.ravoria.example) "
            "とは別のサイトです。\r\n\r\nこのサイトにユーザーIDとパスワードを送ってもよろしいですか？");
  EXPECT_EQ(trust.ConfirmedHosts, std::vector<std::string>{"member.provider.example"});
}

TEST_F(AdmitCredentialUrlTest, ARefusalNamesTheHost) {
  CredentialTrust trust = Trust(false);
  const auto refused = AdmitCredentialUrl("https://collector.example/auth/", trust);
  ASSERT_FALSE(refused);
  EXPECT_EQ(refused.error(),
            "ユーザーIDとパスワードを collector.example には送りません。設定ファイルの配布元 (www.ravoria.example) "
            "とは別のサイトです。");
  EXPECT_TRUE(trust.ConfirmedHosts.empty());

  // With no Confirm set, an unknown host is refused. Once the host is in ConfirmedHosts, it is
  // admitted without a question.
  CredentialTrust nobodyToAsk;
  nobodyToAsk.AnchorHost = "www.ravoria.example";
  EXPECT_FALSE(AdmitCredentialUrl("https://collector.example/auth/", nobodyToAsk));
  nobodyToAsk.ConfirmedHosts = {"collector.example"};
  EXPECT_TRUE(AdmitCredentialUrl("https://collector.example/auth/", nobodyToAsk)) << "confirmed before";
}

// Confirm would answer yes, yet plain http to the anchor's own host and an address without a host
// are both refused. The empty asked_ shows that both are refused before any question is put.
TEST_F(AdmitCredentialUrlTest, NeverOverPlainHttpEvenToTheSameSite) {
  CredentialTrust trust = Trust(true);
  EXPECT_FALSE(AdmitCredentialUrl("http://www.ravoria.example/auth/", trust));
  EXPECT_FALSE(AdmitCredentialUrl("https://", trust));
  EXPECT_TRUE(asked_.empty());
}

}  // namespace
}  // namespace orvane
