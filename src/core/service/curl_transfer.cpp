/*
 * Runs one HTTP(S) GET, or a POST with an empty body, through libcurl and streams the body to the
 * caller's sink. Transfer first refuses credentials bound for plain http, then sets up the easy
 * handle (proxy, redirects, timeouts, TLS with an optional extra CA file, Basic authentication)
 * and performs it. During the transfer WriteBody checks the size cap and free space through a
 * BodyWatch, and ReportProgress passes progress on and lets the caller abort. Afterwards a refusal
 * stored by WriteBody is reported before curl's own code, then an abort, curl's other errors and
 * any status outside 2xx.
 */
#include "core/service/curl_transfer.hpp"

#include <curl/curl.h>

#include <memory>
#include <optional>
#include <system_error>

#include "core/data/record.hpp"
#include "core/service/ca_file.hpp"

namespace orvane {
namespace {

constexpr const char* kAccept = "Accept: text/html, */*";
constexpr const char* kUserAgent = "Mozilla/3.0 (compatible; Indy Library)";
constexpr long kMaxRedirects = 15;
constexpr long kConnectTimeoutSeconds = 30;
constexpr long kStalledSeconds = 60;  // less than a byte a second for this long ends the transfer

void InitialiseCurlOnce() {
  // A function-local static, so curl_global_init runs once even with several threads; its result
  // is not looked at.
  static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
  (void)initialised;
}

struct EasyCleanup {
  void operator()(CURL* curl) const { curl_easy_cleanup(curl); }
};
struct ListFree {
  void operator()(curl_slist* list) const { curl_slist_free_all(list); }
};

// Compares the scheme without regard to case and without copying the URL.
bool IsHttps(std::string_view url) {
  constexpr std::string_view scheme = "https://";
  if (url.size() < scheme.size()) return false;
  for (size_t i = 0; i < scheme.size(); ++i) {
    const char c = url[i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != scheme[i]) return false;
  }
  return true;
}

HttpError Failure(HttpFailure kind, long code, std::string message) { return {kind, code, std::move(message)}; }

// What the write callback needs to check a body before and while it arrives.
struct BodyWatch {
  // The references point into Transfer's frame, which outlives curl_easy_perform and so every
  // callback.
  CURL* curl;
  const BodySink& sink;
  std::uint64_t cap;
  const std::filesystem::path& spaceFor;
  const std::string& url;
  std::uint64_t received = 0;
  bool started = false;
  std::optional<HttpError> refusal{};
};

HttpError TooLarge(const BodyWatch& watch) {
  return Failure(HttpFailure::Refused, 0,
                 "サーバーの応答が大きすぎます (上限 " + std::to_string(watch.cap) + " バイト): " + watch.url);
}

// Once the headers are in: a declared length over the cap or the free space
// is refused before a byte is written.
std::optional<HttpError> CheckDeclaredLength(const BodyWatch& watch) {
  // The declared length stays -1 without a Content-Length; then only the running count in
  // WriteBody limits the body.
  curl_off_t declared = -1;
  if (curl_easy_getinfo(watch.curl, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared) != CURLE_OK || declared < 0) {
    return std::nullopt;
  }
  const auto length = static_cast<std::uint64_t>(declared);
  if (length > watch.cap) return TooLarge(watch);
  // An empty SpaceFor means there is no place on disk to check.
  if (watch.spaceFor.empty()) return std::nullopt;
  std::error_code ec;
  const std::filesystem::space_info space = std::filesystem::space(watch.spaceFor, ec);
  // If the free space cannot be queried, the length is not refused.
  if (!ec && length > space.available) {
    return Failure(
        HttpFailure::Refused, 0,
        "保存先の空き容量が足りません (" + std::to_string(length) + " バイト必要): " + watch.spaceFor.string());
  }
  return std::nullopt;
}

size_t WriteBody(char* data, size_t size, size_t count, void* user) {
  auto& watch = *static_cast<BodyWatch*>(user);
  const size_t bytes = size * count;
  // Checked once, on the first chunk, when the headers and so the declared length are known.
  if (!watch.started) {
    watch.started = true;
    watch.refusal = CheckDeclaredLength(watch);
  }
  // Written as cap - received so no sum can overflow; received never passes cap, so the
  // subtraction never wraps. Cap 1000, received 900, a 200-byte chunk: 200 > 100, refused.
  if (!watch.refusal && bytes > watch.cap - watch.received) watch.refusal = TooLarge(watch);
  // Taking fewer bytes than offered makes curl end the transfer with a write error; Transfer then
  // reports the stored refusal instead.
  if (watch.refusal) return 0;
  watch.received += bytes;
  // A sink that returns false also ends the transfer with a write error, reported through
  // CurlFailure's general message.
  return watch.sink(std::string_view(data, bytes)) ? bytes : 0;
}

int ReportProgress(void* user, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  const auto& progress = *static_cast<const TransferProgress*>(user);
  // A non-zero return makes curl stop with CURLE_ABORTED_BY_CALLBACK; total stays 0 while the size
  // is unknown.
  return progress(static_cast<std::uint64_t>(received), static_cast<std::uint64_t>(total)) ? 0 : 1;
}

void UseProxy(CURL* curl, const HttpProxy& proxy) {
  const std::string_view server = Trim(proxy.Server);
  // An empty proxy also keeps curl from taking one from the environment.
  curl_easy_setopt(curl, CURLOPT_PROXY, std::string(server).c_str());
  if (server.empty()) return;
  curl_easy_setopt(curl, CURLOPT_PROXYPORT, static_cast<long>(proxy.Port));
  // Proxy sign-in is set only when both user and password are non-blank, and they are passed
  // untrimmed.
  if (!Trim(proxy.User).empty() && !Trim(proxy.Password).empty()) {
    curl_easy_setopt(curl, CURLOPT_PROXYUSERNAME, proxy.User.c_str());
    curl_easy_setopt(curl, CURLOPT_PROXYPASSWORD, proxy.Password.c_str());
  }
}

// The host and port of `url` for a message.
std::string HostOf(const std::string& url) {
  const size_t scheme = url.find("://");
  // A URL without "://" is used whole.
  const std::string_view rest = std::string_view(url).substr(scheme == std::string::npos ? 0 : scheme + 3);
  return std::string(rest.substr(0, rest.find_first_of("/?#")));
}

HttpError CurlFailure(CURLcode result, long code, const char* errorText, const TransferRequest& request,
                      const std::string& caFile) {
  // curl fills errorText when it has a detailed message; otherwise the generic text for the code
  // is used.
  const std::string detail = errorText[0] != '\0' ? errorText : curl_easy_strerror(result);
  switch (result) {
    case CURLE_PEER_FAILED_VERIFICATION:
      return Failure(HttpFailure::Refused, code,
                     "サーバーの証明書を確認できませんでした: " + HostOf(request.Url) + " (" + detail + ")");
    case CURLE_SSL_CACERT_BADFILE:
      return Failure(HttpFailure::Refused, code, "証明書ファイルを読み込めません: " + caFile);
    case CURLE_UNSUPPORTED_PROTOCOL:
      return Failure(HttpFailure::Refused, code,
                     "暗号化されない接続 (http://) などへの転送は受け付けません: " + request.Url);
    case CURLE_FILESIZE_EXCEEDED:
      return Failure(
          HttpFailure::Refused, code,
          "サーバーの応答が大きすぎます (上限 " + std::to_string(request.MaxBodyBytes) + " バイト): " + request.Url);
    case CURLE_OPERATION_TIMEDOUT:
      return Failure(HttpFailure::Failed, code, "時間内に応答が終わりませんでした: " + request.Url);
    default:
      return Failure(HttpFailure::Failed, code, "通信に失敗しました (" + detail + "): " + request.Url);
  }
}

}  // namespace

std::expected<void, HttpError> Transfer(const TransferRequest& request, const HttpSettings& settings,
                                        const BodySink& sink, const TransferProgress& progress) {
  const Account& account = request.Sender;
  // No ID and no password: no Authorization header at all (not an empty one).
  const bool credentials = request.BasicAuthentication && !(account.UserId.empty() && account.Password.empty());
  if (credentials && !IsHttps(request.Url)) {
    return std::unexpected(
        Failure(HttpFailure::Refused, 0,
                "ユーザーIDとパスワードは暗号化されない接続 (http://) では送りません: " + request.Url));
  }

  InitialiseCurlOnce();
  const std::unique_ptr<CURL, EasyCleanup> handle(curl_easy_init());
  if (!handle) return std::unexpected(Failure(HttpFailure::Failed, 0, "通信の準備ができませんでした。"));
  CURL* curl = handle.get();
  // The header list must live until curl_easy_perform ends; the unique_ptr in this scope ensures
  // that.
  const std::unique_ptr<curl_slist, ListFree> headers(curl_slist_append(nullptr, kAccept));
  char errorText[CURL_ERROR_SIZE] = {};
  const std::string caFile = settings.CaFile.string();

  curl_easy_setopt(curl, CURLOPT_URL, request.Url.c_str());
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
  // Any other scheme fails with CURLE_UNSUPPORTED_PROTOCOL, which CurlFailure reports as a
  // refusal.
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_HTTP_VERSION,
                   request.Sender.Provider == kNifty ? CURL_HTTP_VERSION_1_0 : CURL_HTTP_VERSION_1_1);
  UseProxy(curl, settings.Proxy);
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, kMaxRedirects);
  // A redirect must not take the credentials to a plain address either.
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, credentials ? "https" : "http,https");
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers.get());
  curl_easy_setopt(curl, CURLOPT_USERAGENT, kUserAgent);
  // An empty cookie file name turns on curl's cookie engine without reading any file.
  curl_easy_setopt(curl, CURLOPT_COOKIEFILE, "");  // cookies kept for the request and its redirects
  // A status of 400 or more ends the transfer as a curl error; the 2xx check after perform catches
  // any other status outside 2xx.
  curl_easy_setopt(curl, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT, kConnectTimeoutSeconds);
  // Under one byte a second for kStalledSeconds ends in CURLE_OPERATION_TIMEDOUT, the same message
  // as the overall deadline.
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
  curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, kStalledSeconds);
  // A deadline of zero or less sets no overall limit; only the connect timeout and the stall limit
  // apply.
  if (request.Deadline.count() > 0)
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.Deadline.count()));
  // curl refuses a declared size over the cap itself with CURLE_FILESIZE_EXCEEDED; WriteBody
  // covers bodies without a declared length.
  curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(request.MaxBodyBytes));

  curl_easy_setopt(curl, CURLOPT_SSLVERSION, CURL_SSLVERSION_TLSv1_2);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  // caFile is a local that lives until Transfer returns, as TrustCaFile requires.
  if (!caFile.empty() && !TrustCaFile(curl, caFile)) {
    return std::unexpected(Failure(HttpFailure::Failed, 0, "この通信ライブラリでは証明書ファイルを追加できません。"));
  }

  if (credentials) {
    // Only to the host asked for: a redirect elsewhere goes without them.
    curl_easy_setopt(curl, CURLOPT_UNRESTRICTED_AUTH, 0L);
    curl_easy_setopt(curl, CURLOPT_HTTPAUTH, CURLAUTH_BASIC);
    curl_easy_setopt(curl, CURLOPT_USERNAME, account.UserId.c_str());
    curl_easy_setopt(curl, CURLOPT_PASSWORD, account.Password.c_str());
  }
  // POSTFIELDS with size 0 gives curl an empty body, so it does not try to read one through a read
  // callback.
  if (request.EmptyPost) {
    curl_easy_setopt(curl, CURLOPT_POST, 1L);
    curl_easy_setopt(curl, CURLOPT_POSTFIELDS, "");
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE, 0L);
  }

  BodyWatch watch{curl, sink, request.MaxBodyBytes, request.SpaceFor, request.Url};
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &watch);
  if (progress) {
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, ReportProgress);
    // The address of `progress` stays valid because the caller's function object outlives the
    // perform.
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &progress);
  }

  const CURLcode result = curl_easy_perform(curl);
  long code = 0;
  // The status is read even after a failure so the error can carry it; it stays 0 when no response
  // arrived.
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &code);
  // A refusal from WriteBody also ends curl with a write error, so it must be reported before
  // `result` is looked at.
  if (watch.refusal) return std::unexpected(*watch.refusal);
  if (result == CURLE_ABORTED_BY_CALLBACK)
    return std::unexpected(Failure(HttpFailure::Aborted, code, "中止しました。"));
  if (result != CURLE_OK) return std::unexpected(CurlFailure(result, code, errorText, request, caFile));
  if (code < 200 || code > 299) {
    return std::unexpected(
        Failure(HttpFailure::Failed, code, "サーバーの応答 " + std::to_string(code) + ": " + request.Url));
  }
  return {};
}

}  // namespace orvane
