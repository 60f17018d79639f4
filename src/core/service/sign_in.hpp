#pragma once
// Signing in to the data service: fetch its settings file, ask the provider's
// authentication page whether the user is a member or a guest, and list the
// files offered to them.
#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/service/account.hpp"
#include "core/service/credential_hosts.hpp"
#include "core/service/file_list.hpp"
#include "core/service/http.hpp"

namespace orvane {

// Where the settings file is fetched from when the user set no other address.
inline constexpr std::string_view kDefaultSettingsUrl = "http://www.ravoria.example/keibaguest/settei/settei.txt";

// The pause between attempts (one second); tests pass one that only counts.
using Wait = std::function<void(std::chrono::milliseconds)>;
void SleepFor(std::chrono::milliseconds duration);

inline constexpr std::chrono::seconds kRetryWait{1};

// Where the settings file is asked for, in order: a plain http:// address
// first as https:// on the standard port (a plain port does not speak TLS),
// then as given; any other address only as given.
std::vector<std::string> SettingsAddresses(const std::string& url);

// The settings file into `file`: up to three attempts, waiting between them,
// each over HTTPS first when the address is a plain http:// one, then as
// given. No credentials go with it. The message (UTF-8) is the one the user
// sees after the third failure, or at once for a failure that another try
// would not mend (a folder that cannot be written, an answer over its cap).
std::expected<void, std::string> FetchSettingsFile(const std::string& url, const std::filesystem::path& file,
                                                   const HttpSettings& settings, const Wait& wait,
                                                   const TransferProgress& progress = {});

struct Membership {
  int MemberFlag = 0;   // 1 member, 0 guest
  std::string Caption;  // what the download dialog shows about the user (CP932)
};

// The authentication page's answer (FetchText's text) read as bytes: the
// members' frame page, or the guest answer of the provider; nothing when it
// is neither.
std::optional<Membership> DecideMembership(std::string_view provider, std::string_view userId,
                                           std::string_view response);

struct SignInPlaces {
  std::string SettingsUrl;               // kDefaultSettingsUrl unless the user set another
  std::filesystem::path SettingsFile;    // program folder + kSettingsFileName
  std::filesystem::path DownloadFolder;  // files already there are not offered
};

struct SignedIn {
  Membership Member;
  std::vector<TRvx> Files;                  // the list's rows, top to bottom
  std::vector<std::string> ConfirmedHosts;  // the trust's hosts after this sign-in, to keep for the provider
};

// The whole sign-in. The credentials go only where `trust` admits (its
// AnchorHost is the settings address's host, set here): the authentication
// page before it is asked, every offered file's host before the list is
// shown. Fails with the message the user sees (UTF-8).
std::expected<SignedIn, std::string> Authenticate(const Account& account, const SignInPlaces& places,
                                                  const HttpSettings& settings, const Wait& wait,
                                                  const TransferProgress& progress = {}, CredentialTrust trust = {});

}  // namespace orvane
