#pragma once
// Addresses read the way the transfer reads them (libcurl's own parser), so
// a check made here holds for the request that follows.
#include <optional>
#include <string>

namespace orvane {

// The host of `url`, in lower case (an IPv6 address without its brackets, no
// trailing dot); nothing for an address that cannot be parsed.
std::optional<std::string> UrlHost(const std::string& url);

// A plain http:// address as https:// on the standard port; nothing for any
// other address.
std::optional<std::string> SecureVariant(const std::string& url);

}  // namespace orvane
