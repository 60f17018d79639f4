#include "core/service/file_list.hpp"

#include <algorithm>
#include <system_error>
#include <unordered_set>

#include "core/data/cp932.hpp"
#include "core/data/record.hpp"
#include "core/service/account.hpp"
#include "core/service/tax_price.hpp"

namespace orvane {
namespace {

std::string KindOf(std::string_view section) {
  if (section == "SUNDBL_SYUTSUBA+KYOUSOUBA") return ToCp932("出馬表+競走馬(日曜重賞付)");
  if (section == "SYUTSUBA+KYOUSOUBA_ALL") return ToCp932("出馬表+競走馬");
  return ToCp932("予想オッズ");
}

// The element for guests (index 0) or members (index 1) of a "guest,member" value.
std::string ElementFor(int memberFlag, std::string_view value) {
  return std::string(Trim(DelimitedField(',', value, memberFlag)));
}

// Only a plain name of printable ASCII: the settings file arrives over plain
// HTTP, and a name like "../x" must not write outside the download folder.
bool IsPlainFileName(std::string_view name) {
  // "#" and "%" would change the address the name is appended to.
  constexpr std::string_view forbidden = "/\\:*?\"<>|#%";
  return !name.empty() && name != "." && name != ".." && std::ranges::all_of(name, [&](char c) {
    return c > ' ' && c < 0x7F && forbidden.find(c) == std::string_view::npos;
  });
}

// The local names as the list looks them up: each name, and the rest of
// every name that begins with "hz" (it stands for the race card "hb" + rest).
struct LocalNames {
  std::unordered_set<std::string_view> names;
  std::unordered_set<std::string_view> raceCardRests;

  explicit LocalNames(const std::vector<std::string>& localNames) {
    for (const std::string& local : localNames) {
      names.insert(local);
      if (local.starts_with("hz")) raceCardRests.insert(std::string_view(local).substr(2));
    }
  }

  bool Has(std::string_view name) const {
    return names.contains(name) || (name.starts_with("hb") && raceCardRests.contains(name.substr(2)));
  }
};

}  // namespace

std::string PriceText(const TRvx& file) { return std::to_string(file.Price) + ToCp932("円"); }

std::expected<std::vector<TRvx>, ConversionError> ReadProductSection(const ServiceSettings& settings,
                                                                     std::string_view section,
                                                                     std::string_view provider, int memberFlag) {
  std::vector<TRvx> entries;
  if (!settings.HasSection(section)) return entries;
  const bool biglobe = provider == kBiglobe;
  const std::string base =
      settings.Value(memberFlag == 1 ? "SITE_DATA_MEMBER" : "SITE_DATA_GUEST", biglobe ? "URLB" : "URLN");
  const std::string path = ElementFor(memberFlag, settings.Value(section, biglobe ? "PATHB" : "PATHN"));
  const std::vector<std::string> files = settings.LinesOf(section, "FILE");
  if (files.empty()) return entries;

  // Read only when a file needs it, as the list has always done.
  const std::string priceText = ElementFor(memberFlag, settings.Value(section, "PRICE"));
  const auto price = StrictInt(priceText);
  if (!price) return std::unexpected(price.error());
  // A price below zero is no price at all.
  if (*price < 0) return std::unexpected(ConversionError{"'" + ToUtf8(priceText) + "' は有効な価格ではありません"});
  const TRvx common{{}, KindOf(section), TaxIncludedPrice(*price), "https://" + base + path};
  for (const auto& file : files) {
    if (!IsPlainFileName(file)) continue;
    entries.push_back(common);
    entries.back().FileName = file;
  }
  return entries;
}

std::vector<std::string> ListLocalFiles(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  for (auto it = std::filesystem::recursive_directory_iterator(
           folder, std::filesystem::directory_options::skip_permission_denied, ec);
       !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code typeError;
    if (it->is_regular_file(typeError)) names.push_back(it->path().filename().string());
  }
  return names;
}

std::vector<TRvx> BuildFileList(const std::vector<TRvx>& entries, const std::vector<std::string>& localNames) {
  const LocalNames local(localNames);
  std::unordered_set<std::string_view> listed;
  std::vector<TRvx> rows;
  for (const auto& entry : entries) {
    if (!local.Has(entry.FileName) && listed.insert(entry.FileName).second) rows.push_back(entry);
  }
  return rows;
}

std::expected<std::vector<TRvx>, ConversionError> OfferedFiles(const ServiceSettings& settings,
                                                               std::string_view provider, int memberFlag,
                                                               const std::filesystem::path& folder) {
  std::vector<TRvx> entries;
  for (const auto section : kProductSections) {
    auto part = ReadProductSection(settings, section, provider, memberFlag);
    if (!part) return std::unexpected(part.error());
    entries.insert(entries.end(), part->begin(), part->end());
  }
  return BuildFileList(entries, ListLocalFiles(folder));
}

std::string FileListCaption(bool hasRows) {
  return ToCp932(hasRows ? "ダウンロードしたいファイルにチェックをしてOKボタンを押してください"
                         : "現在ダウンロードできるファイルはありません");
}

}  // namespace orvane
