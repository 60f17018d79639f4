#pragma once
// One request with the set-up every request to the data service shares.
#include <chrono>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "core/service/http.hpp"

namespace orvane {

struct TransferRequest {
  const Account& Sender;
  std::string Url;
  bool BasicAuthentication = false;       // send the account's user ID and password (never when both are empty)
  bool EmptyPost = false;                 // POST with an empty body instead of GET
  std::uint64_t MaxBodyBytes = 0;         // a declared or received body above this is refused
  std::chrono::milliseconds Deadline{0};  // the whole request; 0 for none (the stall rule still holds)
  // When not empty, a declared length over this folder's free space is refused.
  std::filesystem::path SpaceFor{};
};

// Receives the body piece by piece; false stops the transfer (a failure).
using BodySink = std::function<bool(std::string_view piece)>;

// Succeeds when the request completed with a 2xx status after redirects.
std::expected<void, HttpError> Transfer(const TransferRequest& request, const HttpSettings& settings,
                                        const BodySink& sink, const TransferProgress& progress);

}  // namespace orvane
