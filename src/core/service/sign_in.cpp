/*
 * Runs the sign-in in a fixed order. It fetches the settings file with retries and reads the
 * provider's authentication page address from it. It then fetches that page with the account,
 * decides member or guest from the answer, and lists the offered files. The authentication page
 * and every offered file's address must pass AdmitCredentialUrl against one CredentialTrust, whose
 * AnchorHost is set from the settings address before anything is fetched. Each failure ends the
 * sign-in with a message for the user; on success the trust's confirmed hosts come back with the
 * membership and files.
 */
#include "core/service/sign_in.hpp"

#include <thread>

#include "core/data/cp932.hpp"
#include "core/service/download_leftovers.hpp"
#include "core/service/service_settings.hpp"
#include "core/service/url_parts.hpp"

namespace orvane {
namespace {

constexpr int kSettingsAttempts = 3;

constexpr std::string_view kAuthenticationFailure = "認証できませんでした。ユーザーIDとパスワードをお確かめください。";

}  // namespace

std::vector<std::string> SettingsAddresses(const std::string& url) {
  if (auto secure = SecureVariant(url)) return {*secure, url};
  return {url};
}

void SleepFor(std::chrono::milliseconds duration) { std::this_thread::sleep_for(duration); }

std::expected<void, std::string> FetchSettingsFile(const std::string& url, const std::filesystem::path& file,
                                                   const HttpSettings& settings, const Wait& wait,
                                                   const TransferProgress& progress) {
  const std::vector<std::string> addresses = SettingsAddresses(url);
  // When every try fails with neither Aborted nor a Refused on the last address, two addresses
  // make six requests and two waits before the general message.
  for (int attempt = 1; attempt <= kSettingsAttempts; ++attempt) {
    if (attempt > 1) wait(kRetryWait);
    for (const std::string& address : addresses) {
      const auto fetched = FetchSettingsText(address, file, settings, progress);
      if (fetched) return {};
      const HttpFailure kind = fetched.error().Kind;
      // An abort ends the fetch at once, whichever address was being tried.
      if (kind == HttpFailure::Aborted) return std::unexpected(fetched.error().Message);
      // A failed HTTPS try falls back to the address as given; that one decides.
      if (kind == HttpFailure::Refused && address == addresses.back()) return std::unexpected(fetched.error().Message);
    }
  }
  // Only reached when every attempt failed in a way another attempt might mend.
  return std::unexpected(
      std::string("RavoriaOnLineの設定ファイルが取得できませんでした。\r\n\r\nもう一度認証をやり直してください。"));
}

std::optional<Membership> DecideMembership(std::string_view provider, std::string_view userId,
                                           std::string_view response) {
  // Built once in CP932, since the answer is searched as raw bytes.
  static const std::string framePage = ToCp932("このページにはフレームが使用されていますが");
  const bool nifty = provider == kNifty;
  const std::string name(userId);
  // The members' frame page is tested first; the guest tests then look only for "200" (@nifty) or
  // "403" (others) anywhere in the answer.
  if (response.find(framePage) != std::string_view::npos) {
    return Membership{1, name + ToCp932(nifty ? "は@niftyメンバーとして認証されています"
                                              : "はBIGLOBEメンバーとして認証されています")};
  }
  if (nifty) {
    if (response.find("200") != std::string_view::npos) {
      return Membership{0, name + ToCp932("は@niftyゲストとして認証されています")};
    }
  } else if (response.find("403") != std::string_view::npos) {
    return Membership{0, name + ToCp932("はBIGLOBEゲストとして認証されています")};
  }
  return std::nullopt;
}

std::expected<SignedIn, std::string> Authenticate(const Account& account, const SignInPlaces& places,
                                                  const HttpSettings& settings, const Wait& wait,
                                                  const TransferProgress& progress, CredentialTrust trust) {
  // Set before any fetch, so every admission below is judged against the settings address's host;
  // an address with no host gives the empty anchor.
  trust.AnchorHost = UrlHost(places.SettingsUrl).value_or(std::string());
  RemoveDownloadLeftovers(places.SettingsFile, places.DownloadFolder);
  if (auto fetched = FetchSettingsFile(places.SettingsUrl, places.SettingsFile, settings, wait, progress); !fetched) {
    return std::unexpected(fetched.error());
  }
  const ServiceSettings service = ServiceSettings::Load(places.SettingsFile);
  // BIGLOBE accounts read URLB and every other provider reads URLN; a missing key gives the empty
  // string.
  const std::string page = service.Value("SITE_AUTH", account.Provider == kBiglobe ? "URLB" : "URLN");

  const std::string pageUrl = "https://" + page;
  // No address, or none a request could go to: nobody could be asked.
  if (!UrlHost(pageUrl)) return std::unexpected(std::string(kAuthenticationFailure));
  if (auto admitted = AdmitCredentialUrl(pageUrl, trust); !admitted) return std::unexpected(admitted.error());
  const FetchedText answer = FetchText(account, pageUrl, settings, progress);
  // A Failed answer is not final: its text still goes to DecideMembership, which for BIGLOBE looks
  // for "403" in it. Any other failure kind ends here.
  if (answer.Error && answer.Error->Kind != HttpFailure::Failed) return std::unexpected(answer.Error->Message);
  auto member = DecideMembership(account.Provider, account.UserId, answer.Text);
  if (!member) return std::unexpected(std::string(kAuthenticationFailure));

  // Files already in the download folder are left out of the list.
  auto files = OfferedFiles(service, account.Provider, member->MemberFlag, places.DownloadFolder);
  if (!files) return std::unexpected(files.error().message);
  // One file on a host the trust refuses fails the whole sign-in, before any list is returned.
  for (const TRvx& file : *files) {
    if (auto admitted = AdmitCredentialUrl(FileUrl(file), trust); !admitted) return std::unexpected(admitted.error());
  }
  return SignedIn{std::move(*member), std::move(*files), std::move(trust.ConfirmedHosts)};
}

}  // namespace orvane
