/*
 * Tests the billing log line, the total-price question and RunDownloads against the fake data
 * service. The fixture turns every callback into a text in events_, so a test compares the exact
 * order of starts, waits, questions, messages and finishes. retry_ is the answer to AskRetry.
 * Downloads land in folder_/RVX and billing lines in folder_/kakin.log. The tests show what
 * RunDownloads does: it works through the checked rows from the last to the first. It makes three
 * attempts 1000 ms apart, asks whether to retry, and makes one more attempt if the answer is yes.
 */
#include "core/service/download_run.hpp"

#include <gtest/gtest.h>

#include "core/data/cp932.hpp"
#include "core/service/billing_log.hpp"
#include "fake_service_fixture.hpp"

namespace orvane {
namespace {

using test::kMember;

// tm_year counts from 1900 and tm_mon from 0, so 4 is May. The fields are zero-padded, and any
// stamp is 19 characters long.
TEST(BillingLog, LineOfTimeStampFilePriceAndAccount) {
  std::tm local{};
  local.tm_year = 2026 - 1900;
  local.tm_mon = 4;
  local.tm_mday = 4;
  local.tm_hour = 7;
  local.tm_min = 5;
  local.tm_sec = 9;
  EXPECT_EQ(TimeStampText(local), "2026/05/04 07:05:09");
  EXPECT_EQ(CurrentTimeStamp().size(), 19u);

  // TRvx is given as name, an empty field, price and address. Account is given as provider, id and
  // password. The expected line is the stamp, the name, the price with 円, and id@provider label,
  // joined by four spaces. ToUtf8 converts the line before comparing.
  const TRvx file{"hb260524.lzh", "", 315, ""};
  EXPECT_EQ(ToUtf8(BillingLine("2026/05/24 10:00:00", file, {std::string(kBiglobe), "taro", "x"})),
            "2026/05/24 10:00:00    hb260524.lzh    315円    taro@BIGLOBE");
  EXPECT_EQ(ToUtf8(BillingLine("T", file, {std::string(kNifty), "hanako", "x"})),
            "T    hb260524.lzh    315円    hanako@nifty");
}

// Row b is unchecked and skipped, so the total is 105 + 315 = 420.
TEST(DownloadTotal, AddsTheCheckedPricesAndAsks) {
  const std::vector<DownloadRow> rows = {
      {{"a", "", 105, ""}, true}, {{"b", "", 210, ""}, false}, {{"c", "", 315, ""}, true}};
  EXPECT_EQ(CheckedTotal(rows), 420);
  EXPECT_EQ(TotalQuestion(420),
            "チェックされたファイルの合計金額は420円(税込)になります。\r\n\r\nダウンロードしてもよろしいですか？");
}

class DownloadRunTest : public test::FakeServiceTest {
 protected:
  // Each row points at the fake service's biglobe member folder over https. The request target is
  // that folder followed by the file name, as seen[0].Target shows.
  DownloadRow Row(const char* name, std::int64_t price, bool checked = true) const {
    return {{name, "", price, HttpsUrl("/data/member/biglobe/member/")}, checked};
  }

  // Each callback appends one event text. Finished reports the index of the row in the vector that
  // was passed in.
  DownloadCallbacks Callbacks() {
    DownloadCallbacks callbacks;
    callbacks.Starting = [this](const TRvx& file) { events_.push_back("start " + file.FileName); };
    callbacks.AskRetry = [this](const std::string& question) {
      events_.push_back("ask " + question);
      return retry_;
    };
    callbacks.Tell = [this](const std::string& message) { events_.push_back("tell " + message); };
    callbacks.Finished = [this](size_t row) { events_.push_back("finished " + std::to_string(row)); };
    callbacks.WaitBetweenAttempts = [this](std::chrono::milliseconds wait) {
      events_.push_back("wait " + std::to_string(wait.count()));
    };
    // A fixed TimeStamp lets the tests compare log lines exactly.
    callbacks.TimeStamp = [] { return std::string("2026/05/24 10:00:00"); };
    return callbacks;
  }

  DownloadPlaces Places() const { return {folder_ / "RVX", folder_ / "kakin.log"}; }

  // Trusting settings let TLS to the fake service's own certificate succeed.
  DownloadOutcome Run(const std::vector<DownloadRow>& rows, const Account& account = MemberAccount()) {
    return RunDownloads(rows, account, Places(), Trusting(), Callbacks());
  }

  static Account MemberAccount() { return {std::string(kBiglobe), kMember.Id, kMember.Password}; }

  std::string Log() const { return ToUtf8(ReadFile(folder_ / "kakin.log")); }

  std::vector<std::string> events_;
  bool retry_ = true;
};

using Events = std::vector<std::string>;

// The rows run from last to first: row 3, then row 2, then row 0. Row 1 is unchecked and skipped
// even though row 2 names the same file. Each file is logged as it arrives. ArchiveToImport is row
// 0's file, the last one fetched.
TEST_F(DownloadRunTest, CheckedRowsFromTheBottomUpLoggedAsTheyArrive) {
  const auto outcome = Run(
      {Row("hb260524.lzh", 210), Row("hb260531.lzh", 315, false), Row("hb260531.lzh", 315), Row("j260524.lzh", 74)});
  EXPECT_TRUE(outcome.Completed);
  EXPECT_EQ(outcome.ArchiveToImport, folder_ / "RVX" / "hb260524.lzh");
  EXPECT_EQ(events_, (Events{"start j260524.lzh", "finished 3", "start hb260531.lzh", "finished 2",
                             "start hb260524.lzh", "finished 0"}));
  EXPECT_EQ(Log(),
            "2026/05/24 10:00:00    j260524.lzh    74円    m-user@BIGLOBE\r\n"
            "2026/05/24 10:00:00    hb260531.lzh    315円    m-user@BIGLOBE\r\n"
            "2026/05/24 10:00:00    hb260524.lzh    210円    m-user@BIGLOBE\r\n");
  for (const char* name : {"hb260524.lzh", "hb260531.lzh", "j260524.lzh"}) {
    EXPECT_EQ(ReadFile(folder_ / "RVX" / name), ReadFile(Archive(name))) << name;
  }
  // There is one request per checked row, and the first request is for the bottom row's file.
  const auto seen = NewRequests();
  ASSERT_EQ(seen.size(), 3u);
  EXPECT_EQ(seen[0].Target, "/data/member/biglobe/member/j260524.lzh");
}

TEST_F(DownloadRunTest, TheLogIsAppendedTo) {
  WriteFile(folder_ / "kakin.log", "earlier\r\n");
  ASSERT_TRUE(Run({Row("j260524.lzh", 74)}).Completed);
  EXPECT_EQ(Log(), "earlier\r\n2026/05/24 10:00:00    j260524.lzh    74円    m-user@BIGLOBE\r\n");
}

// With the write permission removed, appending to the log fails. The download still completes and
// no event reports the failure.
TEST_F(DownloadRunTest, AReadOnlyLogIsLeftAlone) {
  WriteFile(folder_ / "kakin.log", "earlier\r\n");
  std::filesystem::permissions(
      folder_ / "kakin.log",
      std::filesystem::perms::owner_write | std::filesystem::perms::group_write | std::filesystem::perms::others_write,
      std::filesystem::perm_options::remove);
  const auto outcome = Run({Row("j260524.lzh", 74)});
  EXPECT_TRUE(outcome.Completed);
  EXPECT_EQ(Log(), "earlier\r\n");
  EXPECT_TRUE(std::filesystem::exists(folder_ / "RVX" / "j260524.lzh"));
  EXPECT_EQ(events_, (Events{"start j260524.lzh", "finished 0"}));
}

// Two drops mid-body make attempts 1 and 2 fail, each followed by a 1000 ms wait, and attempt 3
// succeeds, so there are 3 requests. RVX ends up holding exactly one entry.
TEST_F(DownloadRunTest, TwoFailuresThenSuccess) {
  Service().FailNext(2, fake::Injected::DropMidBody);
  const auto outcome = Run({Row("hb260531.lzh", 315)});
  EXPECT_TRUE(outcome.Completed);
  EXPECT_EQ(events_, (Events{"start hb260531.lzh", "wait 1000", "wait 1000", "finished 0"}));
  EXPECT_EQ(ReadFile(folder_ / "RVX" / "hb260531.lzh"), ReadFile(Archive("hb260531.lzh")));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_ / "RVX"), {}), 1);
  EXPECT_EQ(NewRequests().size(), 3u);
}

// Three attempts fail and retry_ answers yes. The fourth attempt fails too, and the run ends with
// a message instead of a second question. Row 0 never starts, nothing is logged, and RVX stays
// empty.
TEST_F(DownloadRunTest, FourFailuresEndTheRun) {
  Service().FailNext(4, fake::Injected::ServerError);
  const auto outcome = Run({Row("hb260524.lzh", 210), Row("j260524.lzh", 74)});
  EXPECT_FALSE(outcome.Completed);
  EXPECT_FALSE(outcome.ArchiveToImport.has_value());
  EXPECT_EQ(events_, (Events{"start j260524.lzh", "wait 1000", "wait 1000",
                             "ask j260524.lzhがダウンロードできませんでした。\r\n\r\n再度ダウンロードを試みますか？",
                             "tell j260524.lzhがダウンロードできませんでした。\r\n\r\n"
                             "間をあけて再度ダウンロードを試みてください。"}));
  EXPECT_EQ(NewRequests().size(), 4u);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "kakin.log"));
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "RVX"));
}

// A file the service does not have fails every time.
TEST_F(DownloadRunTest, DecliningTheRetryKeepsWhatArrivedButImportsNothing) {
  // missing.lzh takes 3 requests and j260524.lzh takes 1, which makes 4. The declined question
  // ends the run with no message, and hb260531.lzh never starts. j260524.lzh stays and is logged,
  // but nothing is offered for import.
  retry_ = false;
  const auto outcome = Run({Row("hb260531.lzh", 315), Row("missing.lzh", 10), Row("j260524.lzh", 74)});
  EXPECT_FALSE(outcome.Completed);
  EXPECT_FALSE(outcome.ArchiveToImport.has_value());
  EXPECT_EQ(events_, (Events{"start j260524.lzh", "finished 2", "start missing.lzh", "wait 1000", "wait 1000",
                             "ask missing.lzhがダウンロードできませんでした。\r\n\r\n再度ダウンロードを試みますか？"}));
  EXPECT_EQ(NewRequests().size(), 4u);
  EXPECT_EQ(Log(), "2026/05/24 10:00:00    j260524.lzh    74円    m-user@BIGLOBE\r\n");
  EXPECT_TRUE(std::filesystem::exists(folder_ / "RVX" / "j260524.lzh"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "RVX" / "hb260531.lzh"));
}

// Each case ends with exactly one message and no request. The cases are a download folder whose
// parent is missing, an empty password and an empty id. The missing parent is not created either.
TEST_F(DownloadRunTest, NothingStartsWithoutFolderOrCredentials) {
  const struct {
    DownloadPlaces places;
    Account account;
    const char* message;
  } cases[] = {
      {{folder_ / "missing" / "RVX", folder_ / "kakin.log"},
       MemberAccount(),
       "tell 保存先のフォルダを作成できません: "},
      {Places(),
       {std::string(kBiglobe), kMember.Id, ""},
       "tell なんらかの理由でユーザーIDまたはパスワードが取得できませんでした。"},
      {Places(),
       {std::string(kBiglobe), "", kMember.Password},
       "tell なんらかの理由でユーザーIDまたはパスワードが取得できませんでした。"},
  };
  for (const auto& c : cases) {
    events_.clear();
    const auto outcome = RunDownloads({Row("j260524.lzh", 74)}, c.account, c.places, Trusting(), Callbacks());
    EXPECT_FALSE(outcome.Completed);
    ASSERT_EQ(events_.size(), 1u);
    EXPECT_TRUE(events_[0].starts_with(c.message)) << events_[0];
  }
  EXPECT_TRUE(NewRequests().empty());
  EXPECT_FALSE(std::filesystem::exists(folder_ / "missing"));
}

// A 1000-byte limit is below the 20000 bytes of hb260531.lzh, the bottom checked row. The failure
// is told once, with no wait or question, after one request. The run is neither completed nor
// stopped.
TEST_F(DownloadRunTest, AFailureAnotherTryWouldNotMendIsToldOnceAndNothingIsLogged) {
  HttpSettings capped = Trusting();
  capped.Limits.MaxDownloadBytes = 1000;
  const auto outcome = RunDownloads({Row("hb260524.lzh", 210), Row("hb260531.lzh", 315)}, MemberAccount(), Places(),
                                    capped, Callbacks());
  EXPECT_FALSE(outcome.Completed);
  EXPECT_FALSE(outcome.Stopped);
  ASSERT_EQ(events_.size(), 2u);
  EXPECT_EQ(events_[0], "start hb260531.lzh");
  EXPECT_TRUE(events_[1].starts_with("tell サーバーの応答が大きすぎます (上限 1000 バイト)")) << events_[1];
  EXPECT_EQ(NewRequests().size(), 1u);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "kakin.log"));
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "RVX"));
}

// TransferEnded fires after each of the three attempts. It comes before the wait that follows a
// failed attempt and before Finished.
TEST_F(DownloadRunTest, EveryAttemptEndsWithItsOwnReport) {
  Service().FailNext(2, fake::Injected::ServerError);
  DownloadCallbacks callbacks = Callbacks();
  callbacks.TransferEnded = [this] { events_.push_back("ended"); };
  RunDownloads({Row("j260524.lzh", 74)}, MemberAccount(), Places(), Trusting(), callbacks);
  EXPECT_EQ(events_, (Events{"start j260524.lzh", "ended", "wait 1000", "ended", "wait 1000", "ended", "finished 0"}));
}

// The user stops the second file: the first stays, logged, and is the one to import.
TEST_F(DownloadRunTest, StoppingKeepsAndLogsWhatArrivedAndOffersItForImport) {
  // Progress returns false once the second file has started. j260524.lzh, the bottom row, finishes
  // first and is kept. hb260524.lzh is aborted, and neither it nor its .part file remains.
  DownloadCallbacks callbacks = Callbacks();
  int started = 0;
  callbacks.Starting = [&started](const TRvx&) { ++started; };
  callbacks.Progress = [&started](std::uint64_t, std::uint64_t) { return started < 2; };
  const auto outcome = RunDownloads({Row("hb260524.lzh", 210), Row("j260524.lzh", 74)}, MemberAccount(), Places(),
                                    Trusting(), callbacks);
  EXPECT_FALSE(outcome.Completed);
  EXPECT_TRUE(outcome.Stopped);
  EXPECT_EQ(outcome.ArchiveToImport, folder_ / "RVX" / "j260524.lzh");
  EXPECT_EQ(Log(), "2026/05/24 10:00:00    j260524.lzh    74円    m-user@BIGLOBE\r\n");
  EXPECT_FALSE(std::filesystem::exists(folder_ / "RVX" / "hb260524.lzh"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "RVX" / "hb260524.lzh.part"));
}

TEST_F(DownloadRunTest, AnAbortEndsTheRunWithoutQuestions) {
  DownloadCallbacks callbacks = Callbacks();
  // Aborting at the first progress leaves no Finished event, no question and no message.
  callbacks.Progress = [](std::uint64_t, std::uint64_t) { return false; };
  const auto outcome = RunDownloads({Row("hb260524.lzh", 210), Row("j260524.lzh", 74)}, MemberAccount(), Places(),
                                    Trusting(), callbacks);
  EXPECT_FALSE(outcome.Completed);
  EXPECT_TRUE(outcome.Stopped);
  EXPECT_FALSE(outcome.ArchiveToImport.has_value()) << "nothing arrived";
  EXPECT_EQ(events_, (Events{"start j260524.lzh"}));
  EXPECT_TRUE(std::filesystem::is_empty(folder_ / "RVX"));
}

}  // namespace
}  // namespace orvane
