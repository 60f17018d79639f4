#pragma once
// Every request to the data service goes through here: one request per call,
// run to its end on the calling thread (a window runs it off its own thread).
// HTTPS is TLS 1.2 or newer with the certificate and host name checked; the
// user's ID and password never go to a plain http:// address.
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "core/service/account.hpp"

namespace orvane {

// The proxy of the options dialog. Used when `Server`, trimmed, is not empty;
// the credentials only when both, trimmed, are not empty.
struct HttpProxy {
  std::string Server;
  int Port = 0;
  std::string User;
  std::string Password;
};

// Bounds on what a request may take: the service's answers are read as an
// attacker's. Tests pass small values.
struct HttpLimits {
  std::uint64_t MaxTextBytes = kMaxTextBytes;              // the settings file, the authentication page
  std::uint64_t MaxDownloadBytes = kMaxDownloadBytes;      // one data archive
  std::chrono::milliseconds TextDeadline = kTextDeadline;  // a whole text request, redirects included

  static constexpr std::uint64_t kMaxTextBytes = 4ull << 20;
  static constexpr std::uint64_t kMaxDownloadBytes = 256ull << 20;  // a real day's archive is a few MiB
  static constexpr std::chrono::milliseconds kTextDeadline{std::chrono::seconds(120)};
};

// What the user can set for every request.
struct HttpSettings {
  HttpProxy Proxy;
  // A PEM file of certificates trusted besides the system's (a company proxy,
  // the fake service of the tests); empty for none.
  std::filesystem::path CaFile;
  HttpLimits Limits;
};

// Bytes received so far and the announced total (0 when none was announced).
// Returning false aborts the transfer.
using TransferProgress = std::function<bool(std::uint64_t received, std::uint64_t total)>;

enum class HttpFailure {
  Failed,   // worth another try: no answer, an error status, a broken transfer
  Aborted,  // the progress callback said stop
  // Not worth another try, and the message says why: credentials or a
  // redirect to plain HTTP, a certificate that could not be verified, an
  // answer over its size cap or the free space, a file that cannot be written.
  Refused,
};

struct HttpError {
  HttpFailure Kind = HttpFailure::Failed;
  long Code = 0;        // the HTTP status when the server answered, else 0
  std::string Message;  // for the user (UTF-8)
};

struct FetchedText {
  // The body with every line ended by CR LF; after a failure the response
  // code in decimal + CR LF ("403" for a refused page, "0" when nothing answered).
  std::string Text;
  std::optional<HttpError> Error;
};

// GET `url`, with basic authentication when the user ID and password are both
// given. HTTP/1.0 for "@nifty", HTTP/1.1 otherwise. The body is capped at
// MaxTextBytes and the whole request at TextDeadline.
FetchedText FetchText(const Account& account, const std::string& url, const HttpSettings& settings,
                      const TransferProgress& progress = {});

// The body of `url` into `file`: basic authentication with the account's ID
// and password unless both are empty (then no Authorization header at all);
// POST with an empty body (HTTP/1.0) for "@nifty", GET (HTTP/1.1) otherwise.
// The body goes to a temporary file that takes the place of `file` only once
// the whole transfer succeeded; after a failure neither it nor a part of it
// is left, and an older `file` stays. A declared length over MaxDownloadBytes
// or over the free space of the folder is refused before anything is
// written, a body that grows past the cap when it arrives.
std::expected<void, HttpError> FetchToFile(const Account& account, const std::string& url,
                                           const std::filesystem::path& file, const HttpSettings& settings,
                                           const TransferProgress& progress = {});

// The settings file: like FetchToFile for an anonymous GET, capped at
// MaxTextBytes and bounded by TextDeadline, and the file owner-only.
std::expected<void, HttpError> FetchSettingsText(const std::string& url, const std::filesystem::path& file,
                                                 const HttpSettings& settings, const TransferProgress& progress = {});

// The gauge position 0..100 for a progress report: received × 100 / total to
// the nearest integer, halves to even; nothing when no total was announced
// (the gauge stays where it is).
std::optional<int> GaugePercent(std::uint64_t received, std::uint64_t total);

}  // namespace orvane
