#pragma once
// A stand-in for the data service on 127.0.0.1, for the tests and for trying
// the program without an account: the settings file over HTTP, the two
// providers' authentication pages and the data archives over HTTPS, with
// failures to order. "/redirect?to=URL" sends any request on to URL.
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace orvane::fake {

struct FakeAccount {
  std::string Id;
  std::string Password;
  bool Member = false;  // a member sees the members' frame page, a guest the guest answer
};

struct TlsFiles {
  std::filesystem::path Certificate;  // PEM; also the CA file a client must trust
  std::filesystem::path Key;
};

enum class Injected {
  ServerError,  // status 500
  Forbidden,    // status 403
  DropMidBody,  // announces 1000 bytes, sends 500, closes the connection
};

// A request as the service saw it.
struct SeenRequest {
  std::string Method;
  std::string Target;   // the path, or the whole address when the request came as to a proxy
  std::string Version;  // "HTTP/1.0" or "HTTP/1.1"
  std::string Accept;
  std::string UserAgent;
  std::string Authorization;
  std::string ProxyAuthorization;
  bool Tls = false;
};

class FakeDataService {
 public:
  struct Options {
    std::filesystem::path Archives;  // every ".lzh" file here is offered; names starting with "j" are odds
    TlsFiles Tls;
    std::vector<FakeAccount> Accounts;
    int HttpPort = 0;  // 0: any free port
    int HttpsPort = 0;
  };

  // Listens at once; throws std::runtime_error when a port or the certificate fails.
  explicit FakeDataService(Options options);
  ~FakeDataService();
  FakeDataService(const FakeDataService&) = delete;
  FakeDataService& operator=(const FakeDataService&) = delete;

  int HttpPort() const;
  int HttpsPort() const;
  std::string SettingsUrl() const;   // http://127.0.0.1:PORT/keibaguest/settei/settei.txt
  std::string SettingsText() const;  // what the settings file holds now
  void SetSettingsText(std::string text);

  // The next `count` requests, whatever they ask for, fail this way.
  void FailNext(int count, Injected failure);
  // Archives are sent `chunkBytes` at a time with `pause` after each piece.
  void SetBodyPace(std::size_t chunkBytes, std::chrono::milliseconds pause);

  std::vector<SeenRequest> Requests() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace orvane::fake
