// The data service's settings file (settei.txt) and the file list built from
// it; the input is the file. Whatever it says, every offered file has a plain
// name (it becomes a path in the download folder), is offered once, and is
// not one the download folder already has; and the sign-in page gets the
// credentials only on the settings file's own host.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/service/account.hpp"
#include "core/service/credential_hosts.hpp"
#include "core/service/file_list.hpp"
#include "core/service/service_settings.hpp"
#include "core/service/url_parts.hpp"
#include "fuzz_sandbox.hpp"

namespace {

bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\:") == std::string_view::npos &&
         std::ranges::none_of(name, [](char c) { return static_cast<unsigned char>(c) <= ' '; });
}

void CheckList(const std::vector<orvane::TRvx>& rows, const std::vector<std::string>& localNames) {
  using orvane::fuzz::Fail;
  for (size_t i = 0; i < rows.size(); ++i) {
    const orvane::TRvx& row = rows[i];
    if (!IsPlainName(row.FileName)) Fail("an offered file name that is no plain name");
    if (std::ranges::find(localNames, row.FileName) != localNames.end()) Fail("a file the folder has is offered");
    for (size_t j = 0; j < i; ++j) {
      if (rows[j].FileName == row.FileName) Fail("a file offered twice");
    }
    if (!orvane::FileUrl(row).starts_with("https://")) Fail("a file address that is not https");
    if (row.FileName.find_first_of("#%?") != std::string::npos) Fail("a file name that changes its address");
    if (row.Price < 0) Fail("a negative price");
    if (orvane::PriceText(row).empty()) Fail("no price text");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const orvane::ServiceSettings settings(std::string_view(reinterpret_cast<const char*>(data), size));
  static const std::vector<std::string> localNames = {"hb260524.lzh", "hz260531.lzh", "j260524.lzh"};
  // Whatever the page address says, credentials for an IP-address anchor go
  // to that address alone.
  const std::string page = "https://" + settings.Value("SITE_AUTH", "URLB");
  orvane::CredentialTrust trust;
  trust.AnchorHost = "127.0.0.1";
  if (orvane::AdmitCredentialUrl(page, trust).has_value() && orvane::UrlHost(page) != "127.0.0.1") {
    orvane::fuzz::Fail("credentials admitted to another host");
  }
  for (const std::string_view provider : {orvane::kBiglobe, orvane::kNifty}) {
    for (const int memberFlag : {0, 1}) {
      std::vector<orvane::TRvx> entries;
      for (const std::string_view section : orvane::kProductSections) {
        const auto part = orvane::ReadProductSection(settings, section, provider, memberFlag);
        if (part) entries.insert(entries.end(), part->begin(), part->end());
      }
      CheckList(orvane::BuildFileList(entries, localNames), localNames);
    }
  }
  return 0;
}
