/*
 * Gives each test suite one FakeDataService, shared by all of its tests. SetUpTestSuite creates
 * the suite folder, copies two sample archives, writes a third, makes the certificate and starts
 * the service. It then saves the default settings text. SetUp gives each test its own folder and
 * resets the service's injected failures, body pacing and settings text, so a test does not pass
 * its changes on to the next. SetUp also records the request count, so NewRequests returns only
 * what the current test caused.
 */
#pragma once
// Tests against the fake data service: one service (with its certificate) per
// test suite, a scratch folder per test, and nothing beyond 127.0.0.1.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/data/line_reader.hpp"
#include "core/service/http.hpp"
#include "fake_service.hpp"
#include "test_certificate.hpp"

namespace orvane::test {

// Both accounts are registered with the service. kMember's third field is true and kGuest's is
// false.
inline const fake::FakeAccount kMember{"m-user", "m-pass", true};
inline const fake::FakeAccount kGuest{"g-user", "g-pass", false};

class FakeServiceTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id in the name keeps parallel test processes apart. remove_all clears whatever
    // an earlier run left under the same name.
    suiteFolder_ = std::filesystem::path(::testing::TempDir()) /
                   ("service_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_suite()->name());
    std::filesystem::remove_all(suiteFolder_);
    std::filesystem::create_directories(suiteFolder_ / "archives");
    for (const char* name : {"hb260524.lzh", "j260524.lzh"}) {
      std::filesystem::copy_file(std::filesystem::path(ORVANE_SOURCE_DIR) / "sample" / name,
                                 suiteFolder_ / "archives" / name);
    }
    // hb260531.lzh is generated rather than copied; it holds the 20000 bytes of LargeArchive.
    WriteFile(suiteFolder_ / "archives" / "hb260531.lzh", LargeArchive());
    tls_ = fake::MakeTestCertificate(suiteFolder_);
    service_ = std::make_unique<fake::FakeDataService>(
        fake::FakeDataService::Options{suiteFolder_ / "archives", tls_, {kMember, kGuest}, 0, 0});
    defaultSettings_ = service_->SettingsText();
  }

  static void TearDownTestSuite() {
    // The service is destroyed before the folder holding its archives and certificate files is
    // removed.
    service_.reset();
    std::filesystem::remove_all(suiteFolder_);
  }

  void SetUp() override {
    folder_ = suiteFolder_ / ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::filesystem::create_directories(folder_);
    // A failure count of 0, a pace of 0 and the saved settings text undo whatever the previous
    // test injected.
    service_->FailNext(0, fake::Injected::ServerError);
    service_->SetBodyPace(0, {});
    service_->SetSettingsText(defaultSettings_);
    requestsBefore_ = service_->Requests().size();
  }

  void TearDown() override { std::filesystem::remove_all(folder_); }

  static fake::FakeDataService& Service() { return *service_; }
  static const fake::TlsFiles& Tls() { return tls_; }
  static std::filesystem::path Archive(const std::string& name) { return suiteFolder_ / "archives" / name; }

  // Settings that trust the fake service's certificate.
  static HttpSettings Trusting() {
    HttpSettings settings;
    settings.CaFile = tls_.Certificate;
    return settings;
  }

  // The port is the one the service reports, and the host is always 127.0.0.1.
  std::string HttpsUrl(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(service_->HttpsPort()) + path;
  }
  std::string HttpUrl(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(service_->HttpPort()) + path;
  }

  // The requests the service saw during this test.
  std::vector<fake::SeenRequest> NewRequests() const {
    auto all = service_->Requests();
    // The slice starts at the count recorded in SetUp, which relies on Requests() only growing.
    return {all.begin() + static_cast<std::ptrdiff_t>(requestsBefore_), all.end()};
  }

  static std::string ReadFile(const std::filesystem::path& path) {
    auto bytes = ReadFileBytes(path);
    // An unreadable file becomes "<unreadable>", so a comparison fails with visible text.
    return bytes ? *bytes : std::string("<unreadable>");
  }
  static void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
    // ASSERT_TRUE in a void helper returns only from WriteFile; the calling test goes on.
    ASSERT_TRUE(WriteFileAtomically(path, bytes).has_value()) << path;
  }

  // An archive large enough to arrive in several pieces.
  static std::string LargeArchive() {
    std::string bytes;
    // The letters 'a' to 'z' repeat to fill 20000 bytes.
    for (int i = 0; i < 20000; ++i) bytes += static_cast<char>('a' + i % 26);
    return bytes;
  }

  std::filesystem::path folder_;

 private:
  static inline std::filesystem::path suiteFolder_;
  static inline fake::TlsFiles tls_;
  static inline std::unique_ptr<fake::FakeDataService> service_;
  static inline std::string defaultSettings_;
  // This count is set by SetUp for each test.
  size_t requestsBefore_ = 0;
};

}  // namespace orvane::test
