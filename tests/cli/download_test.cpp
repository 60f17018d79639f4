// orvane-cli download against the fake data service: sign-in, the offered
// files, downloads with the retry rule, the billing log and the import.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "core/data/cp932.hpp"
#include "service/fake_service_fixture.hpp"
#include "support/cli_runner.hpp"

namespace orvane::test {
namespace {

namespace fs = std::filesystem;

// The listing printed for the member: a sign-in line, then one tab-separated line per offered file
// with name, kind and price.
const std::vector<std::string> kMemberOffer = {
    "m-userはBIGLOBEメンバーとして認証されています",
    "hb260524.lzh\t出馬表+競走馬\t210円",
    "hb260531.lzh\t出馬表+競走馬\t210円",
    "j260524.lzh\t予想オッズ\t74円",
};

// ORVANE_PASSWORD is cleared before and after each test, so a value set with setenv in one test
// never reaches the next. Tests that leave it unset give the password on standard input.
class CliDownloadTest : public FakeServiceTest {
 protected:
  void SetUp() override {
    FakeServiceTest::SetUp();
    ::unsetenv("ORVANE_PASSWORD");
  }
  void TearDown() override {
    ::unsetenv("ORVANE_PASSWORD");
    FakeServiceTest::TearDown();
  }

  fs::path Home() const { return folder_ / "home"; }
  fs::path Downloads() const { return folder_ / "RVX"; }

  // `download` as the member, trusting the service, saving into Downloads();
  // the password typed on standard input.
  CliRun Download(const std::vector<std::string>& files, const std::string& password = kMember.Password) {
    // Options come first and the file names are appended after them. The password plus a newline
    // is fed to standard input.
    std::vector<std::string> arguments = {"download",
                                          "--provider",
                                          "BIGLOBE",
                                          "--user",
                                          kMember.Id,
                                          "--settings-url",
                                          Service().SettingsUrl(),
                                          "--ca-file",
                                          Tls().Certificate.string(),
                                          "--dir",
                                          Downloads().string()};
    arguments.insert(arguments.end(), files.begin(), files.end());
    return RunCli(ORVANE_CLI, Home(), arguments, password + "\n");
  }
};

TEST_F(CliDownloadTest, WithoutFileNamesItOnlyLists) {
  ::setenv("ORVANE_PASSWORD", kMember.Password.c_str(), 1);
  const CliRun run = RunCli(ORVANE_CLI, Home(),
                            {"download", "--provider", "BIGLOBE", "--user", kMember.Id, "--settings-url",
                             Service().SettingsUrl(), "--ca-file", Tls().Certificate.string()},
                            "not the password\n");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.Lines(), kMemberOffer);
  // Only two requests are made: the settings file and the authentication page, with no download.
  EXPECT_EQ(NewRequests().size(), 2u) << "the settings file and the authentication page";
  // The home folder is left empty, so the settings file written during the run is removed again.
  EXPECT_EQ(std::distance(fs::directory_iterator(Home()), {}), 0) << "the settings file is gone again";
}

// Without --dir the download folder is the desktop program's default one.
TEST_F(CliDownloadTest, TheFolderIsTheProgramFoldersRvxUnlessNamed) {
  ::setenv("ORVANE_PASSWORD", kMember.Password.c_str(), 1);
  // With no --dir, an archive placed in home/RVX is left out of the listing. That shows home/RVX
  // is the default download folder.
  fs::create_directories(Home() / "RVX");
  std::ofstream(Home() / "RVX" / "j260524.lzh") << "x";
  const CliRun run = RunCli(ORVANE_CLI, Home(),
                            {"download", "--provider", "BIGLOBE", "--user", kMember.Id, "--settings-url",
                             Service().SettingsUrl(), "--ca-file", Tls().Certificate.string()});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.Lines(), (std::vector<std::string>{kMemberOffer[0], kMemberOffer[1], kMemberOffer[2]}));
}

TEST_F(CliDownloadTest, DownloadsTheNamedFilesLogsThemAndImportsTheTopOne) {
  // The files are named in reverse listing order. The request order below shows the CLI downloads
  // by listing position, not by argument order.
  const CliRun run = Download({"j260524.lzh", "hb260524.lzh"});
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.err, "");
  const std::vector<std::string> lines = run.Lines();
  ASSERT_GT(lines.size(), kMemberOffer.size());
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 4), kMemberOffer);
  // The line after the listing comes from importing the downloaded day's races.
  EXPECT_EQ(lines[4], "0\t東京01R サラ3歳 未勝利  ") << "the races of the imported day";

  const auto seen = NewRequests();
  ASSERT_EQ(seen.size(), 4u);
  EXPECT_EQ(seen[2].Target, "/data/member/biglobe/odds/j260524.lzh") << "from the bottom of the list up";
  EXPECT_EQ(seen[3].Target, "/data/member/biglobe/member/hb260524.lzh");
  // Each saved file matches the service's archive byte for byte.
  for (const char* name : {"hb260524.lzh", "j260524.lzh"}) {
    EXPECT_EQ(ReadFile(Downloads() / name), ReadFile(Archive(name))) << name;
  }
  EXPECT_FALSE(fs::exists(Downloads() / "hb260531.lzh"));
  // The billing log gets one CRLF-terminated line per file, in download order, each with a date
  // and time.
  EXPECT_THAT(ToUtf8(ReadFile(Home() / "kakin.log")),
              ::testing::MatchesRegex("[0-9/]+ [0-9:]+    j260524.lzh    74円    m-user@BIGLOBE\r\n"
                                      "[0-9/]+ [0-9:]+    hb260524.lzh    210円    m-user@BIGLOBE\r\n"));
  EXPECT_TRUE(fs::exists(Home() / "rvx_den1.kd2"));
  EXPECT_FALSE(fs::exists(Home() / "settei.txt"));

  // A second run lists only the file not yet in the download folder.
  const CliRun again = Download({});
  EXPECT_EQ(again.Lines(), (std::vector<std::string>{kMemberOffer[0], kMemberOffer[2]}))
      << "files in the download folder are not offered";
}

TEST_F(CliDownloadTest, AFileThatFailsFourTimesEndsTheRun) {
  // The appended section offers a file that the service cannot deliver.
  Service().SetSettingsText(Service().SettingsText() +
                            "[SUNDBL_SYUTSUBA+KYOUSOUBA]\r\nPATHB=member/,member/\r\n"
                            "PRICE=300,300\r\nFILE=hb260601.lzh\r\n");
  // The missing file sits lower in the listing, so it is tried first. Its fourth failure ends the
  // run before the other named file is requested.
  const CliRun run = Download({"hb260524.lzh", "hb260601.lzh"});
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_EQ(run.err, "hb260601.lzhがダウンロードできませんでした。間をあけて再度ダウンロードを試みてください。\n");
  // The extra section adds one line to the listing, placed fourth.
  ASSERT_EQ(run.Lines().size(), kMemberOffer.size() + 1);
  EXPECT_EQ(run.Lines()[3], "hb260601.lzh\t出馬表+競走馬(日曜重賞付)\t315円");
  const auto seen = NewRequests();
  // The two setup requests are followed by exactly four attempts at the same target.
  ASSERT_EQ(seen.size(), 2u + 4u) << "four attempts at the missing file, none at the one above it";
  for (size_t i = 2; i < seen.size(); ++i) EXPECT_EQ(seen[i].Target, "/data/member/biglobe/member/hb260601.lzh");
  // A failed run leaves no billing log, no import and nothing in the download folder.
  EXPECT_FALSE(fs::exists(Home() / "kakin.log"));
  EXPECT_FALSE(fs::exists(Home() / "rvx_den1.kd2"));
  EXPECT_TRUE(fs::is_empty(Downloads()));
}

// Each case must exit 2 with a single-line error that starts with the listed text. The certificate
// case drops --ca-file, and its message only has a fixed prefix because the port varies.
TEST_F(CliDownloadTest, SignInFailures) {
  const std::string url = Service().SettingsUrl();
  const struct {
    const char* name;
    std::vector<std::string> arguments;
    std::string password;
    const char* err;
  } cases[] = {
      {"wrong password",
       {"--user", kMember.Id, "--ca-file", Tls().Certificate.string()},
       "wrong",
       "認証できませんでした。ユーザーIDとパスワードをお確かめください。\n"},
      {"certificate not trusted",
       {"--user", kMember.Id},
       kMember.Password,
       "サーバーの証明書を確認できませんでした: 127.0.0.1:"},
      {"file not offered",
       {"--user", kMember.Id, "--ca-file", Tls().Certificate.string(), "hb260524.lzh", "x.lzh"},
       kMember.Password,
       "提供されていないファイルです: x.lzh\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> arguments = {"download", "--provider", "BIGLOBE", "--settings-url", url};
    arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
    const CliRun run = RunCli(ORVANE_CLI, Home(), arguments, c.password + "\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.err.starts_with(c.err)) << run.err;
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << "one line";
    EXPECT_FALSE(fs::exists(Home() / "kakin.log"));
    EXPECT_FALSE(fs::exists(Home() / "settei.txt"));
  }
  // Across all the cases, no request ever reached the data paths.
  for (const fake::SeenRequest& seen : NewRequests()) EXPECT_FALSE(seen.Target.starts_with("/data/")) << seen.Target;
}

// The settings file names another host for the sign-in page: without
// --trust-host nothing goes there and the message says how to allow it.
TEST_F(CliDownloadTest, CredentialsGoToAnotherHostOnlyWithTrustHost) {
  // The sign-in host becomes localhost: the same machine, but a different host name from the one
  // the settings were fetched from.
  std::string settings = Service().SettingsText();
  const std::string own = "URLB=127.0.0.1:";
  settings.replace(settings.find(own), own.size(), "URLB=localhost:");
  Service().SetSettingsText(settings);
  ::setenv("ORVANE_PASSWORD", kMember.Password.c_str(), 1);
  const std::vector<std::string> arguments = {"download",
                                              "--provider",
                                              "BIGLOBE",
                                              "--user",
                                              kMember.Id,
                                              "--settings-url",
                                              Service().SettingsUrl(),
                                              "--ca-file",
                                              Tls().Certificate.string()};
  const CliRun refused = RunCli(ORVANE_CLI, Home(), arguments);
  EXPECT_EQ(refused.exitCode, 2);
  EXPECT_EQ(
      refused.err,
      "ユーザーIDとパスワードを localhost には送りません。設定ファイルの配布元 (127.0.0.1) とは別のサイトです。"
      " --trust-host localhost で許可できます。\n");
  // No authentication request is made before refusing.
  for (const fake::SeenRequest& seen : NewRequests()) EXPECT_FALSE(seen.Target.starts_with("/auth/")) << seen.Target;

  std::vector<std::string> trusting = arguments;
  // The host is given in different letter case and still accepted, so the trust check ignores
  // case.
  trusting.insert(trusting.end(), {"--trust-host", "LocalHost"});
  const CliRun allowed = RunCli(ORVANE_CLI, Home(), trusting);
  EXPECT_EQ(allowed.exitCode, 0) << allowed.err;
  EXPECT_EQ(allowed.Lines(), kMemberOffer);
}

// Ctrl+C during a download: the transfer stops, its part file and the
// settings file go, nothing is logged or imported.
TEST_F(CliDownloadTest, AStopSignalEndsTheDownloadCleanly) {
  // About ten seconds for the large archive at this pace: the signal comes long before.
  Service().SetBodyPace(200, std::chrono::milliseconds(100));
  ::setenv("ORVANE_PASSWORD", kMember.Password.c_str(), 1);
  const std::vector<std::string> arguments = {"download",
                                              "--provider",
                                              "BIGLOBE",
                                              "--user",
                                              kMember.Id,
                                              "--settings-url",
                                              Service().SettingsUrl(),
                                              "--ca-file",
                                              Tls().Certificate.string(),
                                              "--dir",
                                              Downloads().string(),
                                              "hb260531.lzh"};
  // Each round sends one signal to a fresh run of the same download.
  for (const int signal : {SIGINT, SIGTERM}) {
    SCOPED_TRACE(signal);
    // Only requests made after this count belong to this round, so the first round's requests do
    // not trigger the second round's signal early.
    const size_t before = Service().Requests().size();
    // RunCliWhile runs the callback with the child's process id while the CLI is still running.
    const CliRun run = RunCliWhile(ORVANE_CLI, Home(), arguments, {}, [before, signal](pid_t pid) {
      // Until the service has been asked for the archive by this run.
      const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
      const auto asked = [before] {
        const std::vector<fake::SeenRequest> seen = Service().Requests();
        return std::any_of(seen.begin() + static_cast<std::ptrdiff_t>(before), seen.end(),
                           [](const fake::SeenRequest& request) { return request.Target.ends_with("/hb260531.lzh"); });
      };
      while (!asked() && std::chrono::steady_clock::now() < giveUp) std::this_thread::yield();
      ::kill(pid, signal);
    });
    // Either signal gives exit code 2 and the same one-line message.
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err, "中止しました。\n");
    // The partly received archive is removed, and nothing is logged or imported.
    EXPECT_TRUE(fs::is_empty(Downloads())) << "no part file";
    EXPECT_FALSE(fs::exists(Home() / "settei.txt"));
    EXPECT_FALSE(fs::exists(Home() / "kakin.log"));
    EXPECT_FALSE(fs::exists(Home() / "rvx_den1.kd2"));
  }
}

TEST_F(CliDownloadTest, UsageErrors) {
  // The cases cover: no --user, --user with no value, an unsupported provider, no --provider, a
  // --password option, and --dir with no value at the end.
  const std::vector<std::vector<std::string>> cases = {
      {"download", "--provider", "BIGLOBE"},
      {"download", "--provider", "BIGLOBE", "--user"},
      {"download", "--provider", "OCN", "--user", "u"},
      {"download", "--user", "u", "--dir", "d"},
      {"download", "--provider", "@nifty", "--user", "u", "--password", "p"},
      {"download", "--provider", "@nifty", "--user", "u", "f.lzh", "--dir"},
  };
  for (const auto& arguments : cases) {
    SCOPED_TRACE(::testing::PrintToString(arguments));
    const CliRun run = RunCli(ORVANE_CLI, Home(), arguments, "p\n");
    // Usage errors exit with 1, unlike the run failures above, which exit with 2.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.err, ::testing::HasSubstr("usage:"));
    EXPECT_EQ(run.out, "");
  }
  // No case sends any request to the service.
  EXPECT_TRUE(NewRequests().empty());
}

}  // namespace
}  // namespace orvane::test
