/*
 * Parses addresses with libcurl's URL API. Parse gives a handle that UrlFree releases, or null
 * when curl rejects the address. Part copies one component into a std::string and frees curl's
 * copy. UrlHost normalises the host for comparison. SecureVariant rewrites the scheme on the
 * parsed handle, clears the port, and reads the whole address back.
 */
#include "core/service/url_parts.hpp"

#include <curl/curl.h>

#include <memory>
#include <string_view>

namespace orvane {
namespace {

struct UrlFree {
  void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
using ParsedUrl = std::unique_ptr<CURLU, UrlFree>;

ParsedUrl Parse(const std::string& url) {
  ParsedUrl parsed(curl_url());
  // curl_url can itself give null; a rejected address resets the handle, so callers test only for
  // null.
  if (parsed && curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) parsed.reset();
  return parsed;
}

std::optional<std::string> Part(const ParsedUrl& url, CURLUPart part) {
  char* text = nullptr;
  // An absent part, such as a port that was never given, comes back as an error and gives nothing.
  if (curl_url_get(url.get(), part, &text, 0) != CURLUE_OK || text == nullptr) return std::nullopt;
  std::string copy(text);
  curl_free(text);
  return copy;
}

}  // namespace

std::optional<std::string> UrlHost(const std::string& url) {
  const ParsedUrl parsed = Parse(url);
  std::optional<std::string> host = parsed ? Part(parsed, CURLUPART_HOST) : std::nullopt;
  if (!host) return std::nullopt;
  for (char& c : *host) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  // "[::1]" becomes "::1"; a lone "[]" is too short and stays.
  if (host->size() > 2 && host->front() == '[' && host->back() == ']') *host = host->substr(1, host->size() - 2);
  if (host->ends_with('.')) host->pop_back();  // "example.com." is "example.com"
  // A host that was only "." is now empty and counts as none.
  if (host->empty()) return std::nullopt;
  return host;
}

std::optional<std::string> SecureVariant(const std::string& url) {
  const ParsedUrl parsed = Parse(url);
  if (!parsed || Part(parsed, CURLUPART_SCHEME) != "http") return std::nullopt;
  if (curl_url_set(parsed.get(), CURLUPART_SCHEME, "https", 0) != CURLUE_OK ||
      curl_url_set(parsed.get(), CURLUPART_PORT, nullptr, 0) != CURLUE_OK) {
    return std::nullopt;
  }
  return Part(parsed, CURLUPART_URL);
}

}  // namespace orvane
