#include "cli/download/service_download.hpp"

#include <algorithm>
#include <iostream>
#include <optional>
#include <set>

#include "cli/command_line.hpp"
#include "cli/password_prompt.hpp"
#include "cli/stop_signal.hpp"
#include "core/data/cp932.hpp"
#include "core/data/program_folder.hpp"
#include "core/service/download_run.hpp"
#include "core/service/sign_in.hpp"
#include "core/service/url_parts.hpp"

namespace orvane::cli {
namespace {

struct DownloadRequest {
  Account Who;  // the password comes later, never from the command line
  std::string SettingsUrl{kDefaultSettingsUrl};
  HttpSettings Http;
  std::optional<std::filesystem::path> Folder;
  std::set<std::string> FileNames;
  // Hosts of another site than the settings file's that may have the
  // credentials: there is no one to ask, so the command line says so.
  std::vector<std::string> TrustedHosts;
};

// Options in any order, every other argument a file name; nothing on a
// missing value, an unknown option or a provider the sign-in does not know.
std::optional<DownloadRequest> ParseRequest(const std::vector<std::string>& args) {
  DownloadRequest request;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) {
      request.FileNames.insert(arg);
      continue;
    }
    if (i + 1 == args.size()) return std::nullopt;
    const std::string& value = args[++i];
    if (arg == "--provider") {
      request.Who.Provider = value;
    } else if (arg == "--user") {
      request.Who.UserId = ToCp932(value);
    } else if (arg == "--settings-url") {
      request.SettingsUrl = value;
    } else if (arg == "--ca-file") {
      request.Http.CaFile = PathArgument(value);
    } else if (arg == "--dir") {
      request.Folder = PathArgument(value);
    } else if (arg == "--trust-host") {
      request.TrustedHosts.push_back(value);
    } else {
      return std::nullopt;
    }
  }
  const bool knownProvider = request.Who.Provider == kBiglobe || request.Who.Provider == kNifty;
  if (!knownProvider || request.Who.UserId.empty()) return std::nullopt;
  return request;
}

std::string Password(std::ostream& prompt) {
  if (std::optional<std::string> fromEnvironment = EnvironmentText("ORVANE_PASSWORD")) return *fromEnvironment;
  return ReadPasswordLine(prompt);
}

// The service's messages break lines for a message box; standard error gets one line.
std::string OneLine(std::string text) {
  std::erase(text, '\r');
  std::erase(text, '\n');
  return text;
}

// The settings file lives only while the command runs, as while the dialogs show.
struct SettingsFileRemover {
  std::filesystem::path File;
  ~SettingsFileRemover() {
    std::error_code ignored;
    std::filesystem::remove(File, ignored);
  }
};

int Stopped(const Context& context) {
  context.err << "中止しました。\n";
  return kDataError;
}

void PrintOffer(const Context& context, const SignedIn& signedIn) {
  context.out << ToUtf8(signedIn.Member.Caption) << '\n';
  for (const TRvx& file : signedIn.Files) {
    context.out << ToUtf8(file.FileName) << '\t' << ToUtf8(file.Kind) << '\t' << ToUtf8(PriceText(file)) << '\n';
  }
}

// The offered rows, the named ones checked; the names that are not offered.
std::vector<std::string> CheckNamed(const std::vector<TRvx>& offered, const std::set<std::string>& names,
                                    std::vector<DownloadRow>& rows) {
  std::set<std::string> unmatched = names;
  for (const TRvx& file : offered) {
    rows.push_back({file, names.contains(file.FileName)});
    unmatched.erase(file.FileName);
  }
  return {unmatched.begin(), unmatched.end()};
}

// Nobody can be asked here: a host of another site is refused, and the
// refusal then says how to allow it (`askedHost`).
CredentialTrust TrustFrom(const DownloadRequest& request, std::string& askedHost) {
  CredentialTrust trust;
  for (const std::string& host : request.TrustedHosts) {
    if (auto lower = UrlHost("https://" + host + "/")) trust.ConfirmedHosts.push_back(*lower);
  }
  trust.Confirm = [&askedHost](const std::string& host, const std::string&) {
    askedHost = host;
    return false;
  };
  return trust;
}

// Stops the transfer in progress once Ctrl+C or SIGTERM came.
TransferProgress StopOnSignal() {
  return [](std::uint64_t, std::uint64_t) { return !StopRequested(); };
}

}  // namespace

// Signs in, lists what the service offers, and downloads the named files the
// way the download dialog does, answering its retry question with yes; the
// top-most arrival is imported.
int RunServiceDownload(Context& context, const std::vector<std::string>& args) {
  std::optional<DownloadRequest> request = ParseRequest(args);
  if (!request) {
    context.err << "usage: orvane-cli download --provider BIGLOBE|@nifty --user ID [--settings-url URL] "
                   "[--ca-file FILE] [--dir DIR] [--trust-host HOST]... [FILE...]\n";
    return kUsage;
  }
  const StoppableScope stoppable;
  request->Who.Password = ToCp932(Password(context.err));
  if (StopRequested()) return Stopped(context);
  const std::filesystem::path folder =
      request->Folder.value_or(context.folder.File(ProgramFolder::kDownloadFolderName));
  const SettingsFileRemover settingsFile{context.folder.File(kSettingsFileName)};
  std::string askedHost;

  const auto signedIn = Authenticate(request->Who, {request->SettingsUrl, settingsFile.File, folder}, request->Http,
                                     SleepFor, StopOnSignal(), TrustFrom(*request, askedHost));
  if (StopRequested()) return Stopped(context);
  if (!signedIn) {
    context.err << OneLine(signedIn.error());
    if (!askedHost.empty()) context.err << " --trust-host " << askedHost << " で許可できます。";
    context.err << '\n';
    return kDataError;
  }
  PrintOffer(context, *signedIn);
  if (request->FileNames.empty()) return kOk;

  std::vector<DownloadRow> rows;
  if (const auto unmatched = CheckNamed(signedIn->Files, request->FileNames, rows); !unmatched.empty()) {
    context.err << "提供されていないファイルです: " << unmatched.front() << '\n';
    return kDataError;
  }
  DownloadCallbacks callbacks;
  callbacks.Starting = [](const TRvx&) {};
  callbacks.AskRetry = [](const std::string&) { return true; };
  callbacks.Tell = [&context](const std::string& message) { context.err << OneLine(message) << '\n'; };
  callbacks.Finished = [](size_t) {};
  callbacks.Progress = StopOnSignal();
  const DownloadOutcome outcome =
      RunDownloads(rows, request->Who, {folder, context.folder.File(kBillingLogName)}, request->Http, callbacks);
  // Stopped: what arrived stays and is logged; nothing is imported.
  if (outcome.Stopped) return Stopped(context);
  if (!outcome.Completed) return kDataError;
  if (!outcome.ArchiveToImport) return kOk;
  return RunImport(context, {outcome.ArchiveToImport->string()});
}

}  // namespace orvane::cli
