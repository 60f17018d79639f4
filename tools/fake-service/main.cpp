// orvane-fake-service: the fake data service as a program of its own, to try
// the download without an account. See README.md.
#include <atomic>
#include <chrono>
#include <csignal>
#include <iostream>
#include <stdexcept>
#include <string>
#include <thread>

#include "fake_service.hpp"
#include "test_certificate.hpp"

namespace {

// Set by the SIGINT and SIGTERM handlers and polled by the loop at the end of main.
std::atomic<bool> stopRequested = false;

const char* kUsage =
    "usage: orvane-fake-service [--archives DIR] [--http-port N] [--https-port N] [--certificate-dir DIR]\n"
    "                           [--account ID:PASSWORD:member|guest]... [--fail N:500|403|drop]\n"
    "                           [--pace BYTES:MILLISECONDS]\n";

// The ID ends at the first colon and the kind starts after the last one, so a password may contain
// colons but an ID cannot. Example: "a:p:q:guest" gives ID "a", password "p:q", guest; "a:member"
// is rejected.
orvane::fake::FakeAccount ParseAccount(const std::string& text) {
  const size_t first = text.find(':');
  const size_t last = text.rfind(':');
  if (first == std::string::npos || first == last) throw std::invalid_argument("--account wants ID:PASSWORD:KIND");
  const std::string kind = text.substr(last + 1);
  if (kind != "member" && kind != "guest") throw std::invalid_argument("--account kind is member or guest");
  return {text.substr(0, first), text.substr(first + 1, last - first - 1), kind == "member"};
}

// Splits at the first colon; the numeric parts are checked later by stoi and stoul, which throw on
// bad text.
std::pair<std::string, std::string> SplitPair(const std::string& text, const char* option) {
  const size_t colon = text.find(':');
  if (colon == std::string::npos) throw std::invalid_argument(std::string(option) + " wants two values joined by ':'");
  return {text.substr(0, colon), text.substr(colon + 1)};
}

orvane::fake::Injected ParseFailure(const std::string& kind) {
  if (kind == "500") return orvane::fake::Injected::ServerError;
  if (kind == "403") return orvane::fake::Injected::Forbidden;
  if (kind == "drop") return orvane::fake::Injected::DropMidBody;
  throw std::invalid_argument("--fail kind is 500, 403 or drop");
}

}  // namespace

int main(int argc, char** argv) {
  orvane::fake::FakeDataService::Options options;
  options.Archives = ORVANE_SAMPLE_DIR;
  // Fixed default ports, unlike the library's 0, so the printed settings URL stays the same from
  // run to run.
  options.HttpPort = 8080;
  options.HttpsPort = 8443;
  std::filesystem::path certificateDir = std::filesystem::temp_directory_path() / "orvane-fake-service";
  int failCount = 0;
  orvane::fake::Injected failure = orvane::fake::Injected::ServerError;
  std::size_t chunkBytes = 0;
  std::chrono::milliseconds pause{0};

  try {
    for (int i = 1; i < argc; ++i) {
      const std::string option = argv[i];
      // Every option takes exactly one value, so the loop consumes pairs, and an option given last
      // without a value is an error.
      if (i + 1 >= argc) throw std::invalid_argument(option + " wants a value");
      const std::string value = argv[++i];
      if (option == "--archives") {
        options.Archives = value;
      } else if (option == "--http-port") {
        // std::stoi throws invalid_argument or out_of_range, and both end in the usage text and
        // exit code 1 below.
        options.HttpPort = std::stoi(value);
      } else if (option == "--https-port") {
        options.HttpsPort = std::stoi(value);
      } else if (option == "--certificate-dir") {
        certificateDir = value;
      } else if (option == "--account") {
        options.Accounts.push_back(ParseAccount(value));
      } else if (option == "--fail") {
        const auto [count, kind] = SplitPair(value, "--fail");
        failCount = std::stoi(count);
        failure = ParseFailure(kind);
      } else if (option == "--pace") {
        const auto [bytes, milliseconds] = SplitPair(value, "--pace");
        chunkBytes = std::stoul(bytes);
        pause = std::chrono::milliseconds(std::stoi(milliseconds));
      } else {
        throw std::invalid_argument("unknown option " + option);
      }
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n' << kUsage;
    return 1;
  }
  // Used only when no --account is given; each password equals its ID.
  if (options.Accounts.empty()) options.Accounts = {{"member", "member", true}, {"guest", "guest", false}};

  try {
    // MakeTestCertificate needs the folder to exist, and it writes a fresh certificate and key on
    // each run.
    std::filesystem::create_directories(certificateDir);
    options.Tls = orvane::fake::MakeTestCertificate(certificateDir);
    orvane::fake::FakeDataService service(options);
    // Set after the service is already listening, so this applies to the next requests it
    // receives.
    service.FailNext(failCount, failure);
    service.SetBodyPace(chunkBytes, pause);

    std::cout << "settings URL: " << service.SettingsUrl() << '\n'
              << "CA file:      " << options.Tls.Certificate.string() << '\n';
    for (const auto& account : options.Accounts) {
      std::cout << "account:      " << account.Id << " / " << account.Password << " ("
                << (account.Member ? "member" : "guest") << ")\n";
    }
    std::cout << "Ctrl-C ends the service." << std::endl;

    // Handlers are installed only after startup; until then Ctrl-C ends the process the default
    // way.
    std::signal(SIGINT, [](int) { stopRequested = true; });
    std::signal(SIGTERM, [](int) { stopRequested = true; });
    while (!stopRequested) std::this_thread::sleep_for(std::chrono::milliseconds(200));
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    // Exit code 2 marks failures at startup, such as the certificate or a port, apart from code 1
    // for bad arguments.
    return 2;
  }
  return 0;
}
