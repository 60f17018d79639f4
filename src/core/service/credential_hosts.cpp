/*
 * Decides whether a URL may receive the user's credentials. It must use https, and its host must
 * be the anchor host, share the anchor's registrable domain according to libpsl's public suffix
 * list, be in the confirmed list already, or be confirmed now through the trust's callback. Hosts
 * are compared in ASCII lower case.
 */
#include "core/service/credential_hosts.hpp"

#include <libpsl.h>

#include <algorithm>

#include "core/service/url_parts.hpp"

namespace orvane {
namespace {

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

bool IsIpAddress(std::string_view host) {
  if (host.find(':') != std::string_view::npos) return true;  // IPv6
  // A host of digits and dots counts as IPv4 and any colon as IPv6; neither gets a registrable
  // domain, so such a host matches only itself.
  return !host.empty() && std::ranges::all_of(host, [](char c) { return (c >= '0' && c <= '9') || c == '.'; });
}

// The public suffix list of the system (kept up to date by its package),
// or the one built into libpsl.
const psl_ctx_t* SuffixList() {
  // Loaded on the first call only; a null list makes every comparison exact-host only.
  static const psl_ctx_t* list = psl_latest(nullptr);
  return list;
}

std::optional<std::string> RegistrableDomain(const std::string& host) {
  if (IsIpAddress(host) || SuffixList() == nullptr) return std::nullopt;
  const char* domain = psl_registrable_domain(SuffixList(), host.c_str());
  if (domain == nullptr) return std::nullopt;
  return std::string(domain);
}

// A URL shorter than 8 characters gives a shorter prefix, which never matches.
bool IsHttps(const std::string& url) { return AsciiLower(url.substr(0, 8)) == "https://"; }

}  // namespace

bool IsSameSite(std::string_view host, std::string_view anchor) {
  const std::string a = AsciiLower(host);
  const std::string b = AsciiLower(anchor);
  if (a == b) return true;
  const auto domainA = RegistrableDomain(a);
  // Both hosts need a domain and it must be equal; a host without one is the same site only
  // through the exact match above.
  return domainA && domainA == RegistrableDomain(b);
}

std::expected<void, std::string> AdmitCredentialUrl(const std::string& url, CredentialTrust& trust) {
  const std::optional<std::string> host = UrlHost(url);
  if (!host || !IsHttps(url)) {
    return std::unexpected("ユーザーIDとパスワードは暗号化された接続 (https://) でしか送りません: " + url);
  }
  if (IsSameSite(*host, trust.AnchorHost) ||
      std::ranges::find(trust.ConfirmedHosts, *host) != trust.ConfirmedHosts.end())
    return {};
  const std::string question =
      *host + " は設定ファイルの配布元 (" + trust.AnchorHost +
      ") とは別のサイトです。\r\n\r\nこのサイトにユーザーIDとパスワードを送ってもよろしいですか？";
  // Without a Confirm callback, a host of another site is refused without asking.
  if (trust.Confirm && trust.Confirm(*host, question)) {
    trust.ConfirmedHosts.push_back(*host);
    return {};
  }
  return std::unexpected("ユーザーIDとパスワードを " + *host + " には送りません。設定ファイルの配布元 (" +
                         trust.AnchorHost + ") とは別のサイトです。");
}

}  // namespace orvane
