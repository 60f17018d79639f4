#pragma once
// Every request to the data service goes through here: one request per call,
// run to its end on the calling thread (a window runs it off its own thread).
// HTTPS is TLS 1.2 or newer with the certificate and host name checked; the
// user's ID and password never go to a plain http:// address.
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

// What the user can set for every request.
struct HttpSettings {
  HttpProxy Proxy;
  // A PEM file of certificates trusted besides the system's (a company proxy,
  // the fake service of the tests); empty for none.
  std::filesystem::path CaFile;
};

// Bytes received so far and the announced total (0 when none was announced).
// Returning false aborts the transfer.
using TransferProgress = std::function<bool(std::uint64_t received, std::uint64_t total)>;

enum class HttpFailure {
  Failed,   // no answer, a TLS failure, an error status, a file that could not be written
  Aborted,  // the progress callback said stop
  Refused,  // not sent: it would have carried the user's ID and password over plain HTTP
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
// given. HTTP/1.0 for "@nifty", HTTP/1.1 otherwise.
FetchedText FetchText(const Account& account, const std::string& url, const HttpSettings& settings,
                      const TransferProgress& progress = {});

// The body of `url` into `file`: basic authentication with the account's ID
// and password whatever they are; POST with an empty body (HTTP/1.0) for
// "@nifty", GET (HTTP/1.1) otherwise. The body goes to a temporary file that
// takes the place of `file` only once the whole transfer succeeded; after a
// failure neither it nor a part of it is left, and an older `file` stays.
std::expected<void, HttpError> FetchToFile(const Account& account, const std::string& url,
                                           const std::filesystem::path& file, const HttpSettings& settings,
                                           const TransferProgress& progress = {});

// The gauge position 0..100 for a progress report: received × 100 / total to
// the nearest integer, halves to even; nothing when no total was announced
// (the gauge stays where it is).
std::optional<int> GaugePercent(std::uint64_t received, std::uint64_t total);

}  // namespace orvane
