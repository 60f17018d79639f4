#pragma once
// One request with the set-up every request to the data service shares.
#include <expected>
#include <functional>
#include <string>
#include <string_view>

#include "core/service/http.hpp"

namespace orvane {

struct TransferRequest {
  const Account& Sender;
  std::string Url;
  bool BasicAuthentication = false;  // send the account's user ID and password
  bool EmptyPost = false;            // POST with an empty body instead of GET
};

// Receives the body piece by piece; false stops the transfer (a failure).
using BodySink = std::function<bool(std::string_view piece)>;

// Succeeds when the request completed with a 2xx status after redirects.
std::expected<void, HttpError> Transfer(const TransferRequest& request, const HttpSettings& settings,
                                        const BodySink& sink, const TransferProgress& progress);

}  // namespace orvane
