/*
 * Runs two httplib servers on the loopback host, one plain and one TLS, with the same routes on
 * each: the settings text, a redirect, the two authentication pages and archive downloads served
 * from files read once at construction. A pre-routing hook records every request and, while a
 * failure count remains, answers with the injected failure instead of routing. State holds the
 * options, the servers and their listener threads. Under one mutex it also holds the values that
 * the public setters change while server threads read them. The constructor must install the
 * handlers, bind both ports, build the settings from the bound HTTPS port and only then start
 * listening; the destructor stops both servers and joins their threads.
 */
#include "fake_service.hpp"

#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "core/data/cp932.hpp"
#include "core/data/line_reader.hpp"
#include "core/service/base64.hpp"

namespace orvane::fake {
namespace {

// Every socket binds to this loopback address only, and SettingsFor and SettingsUrl put it into
// the addresses they hand out.
constexpr const char* kHost = "127.0.0.1";
// A request that comes as to a proxy names the whole address, not just the path.
const std::string kAnyOrigin = "(?:https?://[^/]+)?";

// One offered file: the name matched against the last path segment of a /data/ request, and its
// whole content held in memory.
struct Archive {
  std::string Name;
  std::string Bytes;
};

// A missing or unreadable folder leaves `ec` set and the iterator at its end, so the result is an
// empty list rather than an exception.
std::vector<Archive> ReadArchives(const std::filesystem::path& folder) {
  std::vector<Archive> archives;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
    // The extension test is case-sensitive, so ".LZH" files are not offered; files ReadFileBytes
    // yields nothing for are skipped.
    if (!entry.is_regular_file() || entry.path().extension() != ".lzh") continue;
    if (auto bytes = ReadFileBytes(entry.path())) archives.push_back({entry.path().filename().string(), *bytes});
  }
  // Sorting by name makes the FILE= lines in the settings independent of directory order.
  std::ranges::sort(archives, {}, &Archive::Name);
  return archives;
}

// The addresses of this service, the race cards priced 300 yen for guests and
// 200 for members, the odds 100 and 70.
std::string SettingsFor(int httpsPort, const std::vector<Archive>& archives) {
  // Example: archives "a.lzh" and "j1.lzh" put "FILE=a.lzh\r\n" under the race cards and
  // "FILE=j1.lzh\r\n" under the odds.
  const std::string host = std::string(kHost) + ":" + std::to_string(httpsPort);
  std::string cards;
  std::string odds;
  for (const auto& archive : archives)
    (archive.Name.starts_with("j") ? odds : cards) += "FILE=" + archive.Name + "\r\n";
  return "[SITE_AUTH]\r\nURLB=" + host + "/auth/biglobe/\r\nURLN=" + host + "/auth/nifty/\r\n" +
         "[SITE_DATA_GUEST]\r\nURLB=" + host + "/data/guest/biglobe/\r\nURLN=" + host + "/data/guest/nifty/\r\n" +
         "[SITE_DATA_MEMBER]\r\nURLB=" + host + "/data/member/biglobe/\r\nURLN=" + host + "/data/member/nifty/\r\n" +
         "[SYUTSUBA+KYOUSOUBA_ALL]\r\nPATHB=guest/,member/\r\nPATHN=guest/,member/\r\nPRICE=300,200\r\n" + cards +
         "[OZZ]\r\nPATHB=odds/\r\nPATHN=odds/\r\nPRICE=100,70\r\n" + odds;
}

// Converted with ToCp932 so the bytes agree with the Shift_JIS charset AnswerAuthentication
// declares for this page.
std::string FramePage() {
  return ToCp932(
      "<html><head><title>RavoriaOnLine</title></head>\r\n"
      "<frameset rows=\"80,*\"><frame src=\"menu.html\"><frame src=\"main.html\">\r\n"
      "<noframes>このページにはフレームが使用されていますが、お使いのブラウザではサポートされていません。</"
      "noframes>\r\n"
      "</frameset></html>\r\n");
}

// Port 0 lets httplib pick a free port and returns it; otherwise the requested port is returned on
// success. Either way the result is the port actually in use.
int Listen(httplib::Server& server, int port) {
  const int bound = port == 0 ? server.bind_to_any_port(kHost) : (server.bind_to_port(kHost, port) ? port : -1);
  if (bound <= 0) throw std::runtime_error("fake service: cannot listen on port " + std::to_string(port));
  return bound;
}

}  // namespace

struct FakeDataService::State {
  Options options;
  std::vector<Archive> archives;
  httplib::Server http;
  std::unique_ptr<httplib::SSLServer> https;
  int httpPort = 0;
  int httpsPort = 0;
  std::vector<std::thread> threads;

  mutable std::mutex mutex;  // guards what follows; the servers answer on threads of their own
  std::string settings;
  // Counted down once per request in Intercept; 0 means requests are routed normally.
  int failuresLeft = 0;
  Injected failure = Injected::ServerError;
  std::size_t chunkBytes = 0;  // 0: the whole body at once
  std::chrono::milliseconds pause{0};
  // Grows with every request on either server and is never cleared.
  std::vector<SeenRequest> seen;

  void Install(httplib::Server& server, bool tls);
  httplib::Server::HandlerResponse Intercept(const httplib::Request& request, httplib::Response& response, bool tls);
  const FakeAccount* Caller(const httplib::Request& request) const;
  void AnswerAuthentication(const httplib::Request& request, httplib::Response& response) const;
  void AnswerArchive(const httplib::Request& request, httplib::Response& response) const;
  void Start(httplib::Server& server);
};

void FakeDataService::State::Install(httplib::Server& server, bool tls) {
  // The hook runs before route matching, so failures hit any path, unknown ones included, and even
  // requests that end in 404 are recorded.
  server.set_pre_routing_handler([this, tls](const httplib::Request& request, httplib::Response& response) {
    return Intercept(request, response, tls);
  });
  server.Get(kAnyOrigin + "/keibaguest/settei/settei\\.txt",
             [this](const httplib::Request&, httplib::Response& response) {
               const std::lock_guard lock(mutex);
               response.set_content(settings, "text/plain");
             });
  server.Get(kAnyOrigin + "/redirect", [](const httplib::Request& request, httplib::Response& response) {
    response.set_redirect(request.get_param_value("to"));
  });
  const auto authentication = [this](const httplib::Request& request, httplib::Response& response) {
    AnswerAuthentication(request, response);
  };
  // Group 1 captures the provider, which AnswerAuthentication uses to tell the two apart.
  server.Get(kAnyOrigin + "/auth/(biglobe|nifty)/?", authentication);
  const auto archive = [this](const httplib::Request& request, httplib::Response& response) {
    AnswerArchive(request, response);
  };
  // Any number of folders may follow /data/ and only the last segment is captured, so
  // /data/guest/biglobe/x.lzh and /data/odds/x.lzh both look up "x.lzh"; GET and POST behave
  // alike.
  const std::string archivePath = kAnyOrigin + "/data/(?:[^/]+/)*([^/]+)";
  server.Get(archivePath, archive);
  server.Post(archivePath, archive);
}

httplib::Server::HandlerResponse FakeDataService::State::Intercept(const httplib::Request& request,
                                                                   httplib::Response& response, bool tls) {
  // The record and the failure decision share one lock, so concurrent requests on the two servers
  // each consume exactly one failure.
  const std::lock_guard lock(mutex);
  seen.push_back({request.method, request.target, request.version, request.get_header_value("Accept"),
                  request.get_header_value("User-Agent"), request.get_header_value("Authorization"),
                  request.get_header_value("Proxy-Authorization"), tls});
  // Unhandled lets httplib go on to the routes.
  if (failuresLeft == 0) return httplib::Server::HandlerResponse::Unhandled;
  --failuresLeft;
  switch (failure) {
    case Injected::ServerError:
      response.status = 500;
      response.set_content("Internal Server Error", "text/plain");
      break;
    case Injected::Forbidden:
      response.status = 403;
      response.set_content("Forbidden", "text/plain");
      break;
    case Injected::DropMidBody:
      // The declared length is 1000; the call at offset 0 writes 500 bytes, the next call comes at
      // offset 500 and returns false, so the client gets a short body.
      response.set_content_provider(1000, "application/octet-stream",
                                    [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                                      if (offset > 0) return false;  // closes the connection
                                      const std::string half(500, 'x');
                                      sink.write(half.data(), half.size());
                                      return true;
                                    });
      break;
  }
  return httplib::Server::HandlerResponse::Handled;
}

// The whole Authorization header must equal "Basic " plus Base64 of "id:password" exactly, so case
// and spacing matter. The first matching account wins, and the pointer refers into
// options.Accounts.
const FakeAccount* FakeDataService::State::Caller(const httplib::Request& request) const {
  const std::string sent = request.get_header_value("Authorization");
  const auto it = std::ranges::find_if(options.Accounts, [&sent](const FakeAccount& account) {
    return sent == "Basic " + Base64Encode(account.Id + ":" + account.Password);
  });
  return it == options.Accounts.end() ? nullptr : &*it;
}

void FakeDataService::State::AnswerAuthentication(const httplib::Request& request, httplib::Response& response) const {
  // With no match the answer is 401 with a challenge. A member gets the frame page from either
  // provider, and a guest gets the 200 page from nifty only and 403 from biglobe.
  const FakeAccount* caller = Caller(request);
  if (caller == nullptr) {
    response.status = 401;
    response.set_header("WWW-Authenticate", "Basic realm=\"RavoriaOnLine\"");
    response.set_content("Unauthorized", "text/plain");
  } else if (caller->Member) {
    response.set_content(FramePage(), "text/html; charset=Shift_JIS");
  } else if (request.matches[1] == "nifty") {
    response.set_content("<html><body>guest 200</body></html>\r\n", "text/html");
  } else {
    response.status = 403;
    response.set_content("Forbidden", "text/plain");
  }
}

void FakeDataService::State::AnswerArchive(const httplib::Request& request, httplib::Response& response) const {
  const auto it = std::ranges::find(archives, request.matches[1].str(), &Archive::Name);
  // Authentication is checked before existence, so an unauthenticated request for a missing file
  // gets 401, not 404. Neither guests nor members are limited to the folder their path names.
  if (Caller(request) == nullptr) {
    response.status = 401;
    response.set_header("WWW-Authenticate", "Basic realm=\"RavoriaOnLine\"");
    return;
  }
  if (it == archives.end()) {
    response.status = 404;
    return;
  }
  // The lock is needed only to read the pace. Chunk and pause are copied into the provider, so a
  // later SetBodyPace leaves a response that has already started unchanged.
  const std::lock_guard lock(mutex);
  if (chunkBytes == 0) {
    response.set_content(it->Bytes, "application/octet-stream");
    return;
  }
  response.set_content_provider(it->Bytes.size(), "application/octet-stream",
                                [bytes = &it->Bytes, chunk = chunkBytes, wait = pause](
                                    std::size_t offset, std::size_t length, httplib::DataSink& sink) {
                                  // httplib advances `offset` by what was written, so a 2500-byte
                                  // archive with chunk 1000 goes out as 1000, 1000 and 500 bytes.
                                  sink.write(bytes->data() + offset, std::min(length, chunk));
                                  if (wait.count() > 0) std::this_thread::sleep_for(wait);
                                  return true;
                                });
}

void FakeDataService::State::Start(httplib::Server& server) {
  // listen_after_bind blocks until stop(). The spin makes the constructor return only once the
  // server accepts connections.
  threads.emplace_back([&server] { server.listen_after_bind(); });
  while (!server.is_running()) std::this_thread::yield();
}

FakeDataService::FakeDataService(Options options) : state_(std::make_unique<State>()) {
  State& s = *state_;
  s.options = std::move(options);
  s.archives = ReadArchives(s.options.Archives);
  s.https = std::make_unique<httplib::SSLServer>(s.options.Tls.Certificate.string().c_str(),
                                                 s.options.Tls.Key.string().c_str());
  // Checked before either port is bound.
  if (!s.https->is_valid()) throw std::runtime_error("fake service: the certificate or key cannot be used");
  s.Install(s.http, false);
  s.Install(*s.https, true);
  s.httpPort = Listen(s.http, s.options.HttpPort);
  s.httpsPort = Listen(*s.https, s.options.HttpsPort);
  // Built only after Listen, because a requested HTTPS port of 0 is resolved there.
  s.settings = SettingsFor(s.httpsPort, s.archives);
  s.Start(s.http);
  s.Start(*s.https);
}

FakeDataService::~FakeDataService() {
  // stop() makes each listen_after_bind return, so the joins below finish.
  state_->http.stop();
  state_->https->stop();
  for (auto& thread : state_->threads) thread.join();
}

int FakeDataService::HttpPort() const { return state_->httpPort; }
int FakeDataService::HttpsPort() const { return state_->httpsPort; }

std::string FakeDataService::SettingsUrl() const {
  return "http://" + std::string(kHost) + ":" + std::to_string(state_->httpPort) + "/keibaguest/settei/settei.txt";
}

std::string FakeDataService::SettingsText() const {
  const std::lock_guard lock(state_->mutex);
  return state_->settings;
}

// The new text is served from the next settings request on.
void FakeDataService::SetSettingsText(std::string text) {
  const std::lock_guard lock(state_->mutex);
  state_->settings = std::move(text);
}

void FakeDataService::FailNext(int count, Injected failure) {
  const std::lock_guard lock(state_->mutex);
  // Overwrites any remaining count rather than adding to it.
  state_->failuresLeft = count;
  state_->failure = failure;
}

void FakeDataService::SetBodyPace(std::size_t chunkBytes, std::chrono::milliseconds pause) {
  const std::lock_guard lock(state_->mutex);
  // A chunk size of 0 goes back to sending each body whole.
  state_->chunkBytes = chunkBytes;
  state_->pause = pause;
}

std::vector<SeenRequest> FakeDataService::Requests() const {
  const std::lock_guard lock(state_->mutex);
  // Returns a copy, so the caller can inspect it while the servers keep appending.
  return state_->seen;
}

}  // namespace orvane::fake
