// What the data service brings that cannot be written, into a read-only folder
// or onto a full disk: the user is told, and every earlier file stays as it
// was. The failing writes run while the fake service answers from this process.
#include "support/write_failure.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "core/data/cp932.hpp"
#include "core/service/billing_log.hpp"
#include "core/service/download_run.hpp"
#include "core/service/sign_in.hpp"
#include "fake_service_fixture.hpp"
#include "support/temp_folder.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;

using test::FailingWrite;

// Smaller than every file written below.
constexpr std::uint64_t kDiskRoom = 16;

const Account kMemberAccount{std::string(kBiglobe), test::kMember.Id, test::kMember.Password};

void Put(const fs::path& file, std::string_view bytes) {
  fs::create_directories(file.parent_path());
  ASSERT_TRUE(WriteFileAtomically(file, bytes));
}

std::string MessageOf(const std::expected<void, std::string>& done) { return done ? "" : done.error(); }

const std::string kLogLine = ToCp932("2026/05/24 10:00:00    j260524.lzh    74円    m-user@BIGLOBE");

class ServiceWriteFailureTest : public test::FakeServiceTest,
                                public ::testing::WithParamInterface<test::FailingWriteParam> {
 public:
  static std::vector<FailingWrite> Writers() {
    return {
        {"DownloadedArchive", [](const fs::path& folder) { Put(folder / "RVX/hb260531.lzh", "earlier\r\n"); },
         // Told at once: another try would not mend it.
         [](const fs::path& folder) { return Download(folder, "hb260531.lzh"); },
         "ファイルを書き込めません: {folder}/RVX/hb260531.lzh", "ファイルを書き込めません: {folder}/RVX/hb260531.lzh",
         "RVX"},
        {"ServiceSettingsFile", [](const fs::path& folder) { Put(folder / "settei.txt", "earlier\r\n"); },
         [](const fs::path& folder) {
           const std::string url =
               "http://127.0.0.1:" + std::to_string(Service().HttpPort()) + "/keibaguest/settei/settei.txt";
           return MessageOf(FetchSettingsFile(url, folder / "settei.txt", {}, [](std::chrono::milliseconds) {}));
         },
         "ファイルを書き込めません: {folder}/settei.txt", "ファイルを書き込めません: {folder}/settei.txt"},
        // A log that is there is appended to even in a read-only folder; one
        // that is not cannot be made there.
        {"NewBillingLog", [](const fs::path&) {},
         [](const fs::path& folder) { return MessageOf(AppendBillingLine(folder / "kakin.log", kLogLine)); },
         "課金ログに書き込めません: {folder}/kakin.log", "課金ログに書き込めません: {folder}/kakin.log"},
    };
  }

 protected:
  // Downloads one file as the download dialog does, answering its question
  // with yes; what it told the user.
  static std::string Download(const fs::path& folder, const std::string& name) {
    std::string told;
    DownloadCallbacks callbacks;
    callbacks.Starting = [](const TRvx&) {};
    callbacks.AskRetry = [&told](const std::string& question) {
      told += question;
      return true;
    };
    callbacks.Tell = [&told](const std::string& message) { told += message; };
    callbacks.Finished = [](size_t) {};
    callbacks.WaitBetweenAttempts = [](std::chrono::milliseconds) {};
    const std::string base =
        "https://127.0.0.1:" + std::to_string(Service().HttpsPort()) + "/data/member/biglobe/member/";
    RunDownloads({{{name, "", 315, base}, true}}, kMemberAccount, {folder / "RVX", folder / "kakin.log"}, Trusting(),
                 callbacks);
    return told;
  }
};

TEST_P(ServiceWriteFailureTest, IsReportedAndChangesNothing) { test::ExpectFailsCleanly(GetParam(), kDiskRoom); }

INSTANTIATE_TEST_SUITE_P(Writers, ServiceWriteFailureTest, test::WithEveryFailure(ServiceWriteFailureTest::Writers()),
                         test::FailingWriteName);

// A full disk mid-line: the log keeps its earlier lines and no part of the new one.
TEST(BillingLogOnAFullDisk, KeepsTheEarlierLinesAsTheyWere) {
  const fs::path log = test::FolderForThisTest() / "kakin.log";
  const std::string earlier = kLogLine + "\r\n" + kLogLine + "\r\n";
  Put(log, earlier);
  const auto message = test::RunWithFileSizeLimit(earlier.size() + kLogLine.size() / 2,
                                                  [&log] { return MessageOf(AppendBillingLine(log, kLogLine)); });
  EXPECT_EQ(message, "課金ログに書き込めません: " + log.string());
  EXPECT_EQ(ReadFileBytes(log).value(), earlier);
}

}  // namespace
}  // namespace orvane
