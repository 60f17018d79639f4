#pragma once
// Where the user's ID and password may go. The settings file arrives over
// plain HTTP and names the sign-in page and the data files, so it must not
// choose where the password goes: credentials go only over HTTPS, to a host
// of the settings file's own site, or to a host the user confirmed once.
#include <expected>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// Whether `host` belongs to the same site as `anchor`: both the same host, or
// both under the same registrable domain of the public suffix list
// ("auth.example.co.jp" and "www.example.co.jp"). An IP address or a name
// without a registrable domain (a public suffix, "localhost") is the same
// site only as itself.
bool IsSameSite(std::string_view host, std::string_view anchor);

struct CredentialTrust {
  std::string AnchorHost;                   // the host of the settings file's address
  std::vector<std::string> ConfirmedHosts;  // hosts the user has allowed before (lower case)
  // Asks the user whether `host` may have the credentials (`question` names
  // it, UTF-8); empty: never asked, such a host is refused.
  std::function<bool(const std::string& host, const std::string& question)> Confirm;
};

// Whether `url` may carry the credentials. A host of another site is asked
// about once; a yes is added to ConfirmedHosts. Otherwise the refusal names
// the host (UTF-8).
std::expected<void, std::string> AdmitCredentialUrl(const std::string& url, CredentialTrust& trust);

}  // namespace orvane
