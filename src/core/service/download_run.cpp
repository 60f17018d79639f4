/*
 * Goes through the checked rows from the last one up. Each file is downloaded into the download
 * folder with retries, each arrival is logged to the billing log, and everything is reported
 * through the callbacks. The first file that fails ends the run with an empty outcome. A stop
 * keeps what arrived and still names an archive. The archive is the last file that arrived, which,
 * going upward, is the one nearest the top.
 */
#include "core/service/download_run.hpp"

#include <system_error>

#include "core/service/billing_log.hpp"

namespace orvane {
namespace {

constexpr int kAttemptsBeforeAsking = 3;

enum class FileResult { Arrived, Failed, Stopped };

std::string NotDownloaded(const TRvx& file, std::string_view advice) {
  return file.FileName + "がダウンロードできませんでした。\r\n\r\n" + std::string(advice);
}

// Three attempts with waits between them, then the question, then a fourth.
FileResult DownloadOne(const TRvx& file, const Account& account, const std::filesystem::path& target,
                       const HttpSettings& settings, const DownloadCallbacks& callbacks) {
  // Gives a result that ends the tries for this file, or nothing when a plain Failed might mend on
  // another attempt; TransferEnded runs after each attempt, whatever came of it.
  const auto attempt = [&]() -> std::optional<FileResult> {
    const auto fetched = FetchToFile(account, FileUrl(file), target, settings, callbacks.Progress);
    if (callbacks.TransferEnded) callbacks.TransferEnded();
    if (fetched) return FileResult::Arrived;
    if (fetched.error().Kind == HttpFailure::Aborted) return FileResult::Stopped;
    if (fetched.error().Kind == HttpFailure::Refused) {
      callbacks.Tell(fetched.error().Message);
      return FileResult::Failed;
    }
    return std::nullopt;  // worth another try
  };
  // With kAttemptsBeforeAsking at 3, tries 0, 1 and 2 run with a wait before tries 1 and 2 only;
  // then one question, and a yes gives a fourth attempt with no wait.
  for (int tried = 0; tried < kAttemptsBeforeAsking; ++tried) {
    if (tried > 0) callbacks.WaitBetweenAttempts(kRetryWait);
    if (const auto result = attempt()) return *result;
  }
  if (!callbacks.AskRetry(NotDownloaded(file, "再度ダウンロードを試みますか？"))) return FileResult::Failed;
  if (const auto result = attempt()) return *result;
  callbacks.Tell(NotDownloaded(file, "間をあけて再度ダウンロードを試みてください。"));
  return FileResult::Failed;
}

// An archive that is no longer a regular file, or cannot be checked, counts as absent.
std::optional<std::filesystem::path> Present(const std::optional<std::filesystem::path>& archive) {
  std::error_code ec;
  return archive && std::filesystem::is_regular_file(*archive, ec) ? archive : std::nullopt;
}

}  // namespace

std::int64_t CheckedTotal(const std::vector<DownloadRow>& rows) {
  std::int64_t total = 0;
  for (const auto& row : rows) {
    if (row.Checked) total += row.File.Price;
  }
  return total;
}

std::string TotalQuestion(std::int64_t total) {
  return "チェックされたファイルの合計金額は" + std::to_string(total) +
         "円(税込)になります。\r\n\r\nダウンロードしてもよろしいですか？";
}

DownloadOutcome RunDownloads(const std::vector<DownloadRow>& rows, const Account& account, const DownloadPlaces& places,
                             const HttpSettings& settings, const DownloadCallbacks& callbacks) {
  std::error_code ec;
  if (!std::filesystem::is_directory(places.Folder, ec)) {
    std::filesystem::create_directory(places.Folder, ec);
    if (ec) {
      callbacks.Tell("保存先のフォルダを作成できません: " + places.Folder.string());
      return {};
    }
  }
  if (account.UserId.empty() || account.Password.empty()) {
    callbacks.Tell("なんらかの理由でユーザーIDまたはパスワードが取得できませんでした。");
    return {};
  }

  std::optional<std::filesystem::path> archive;
  // row-- > 0 counts from size-1 down to 0 without unsigned wrap-around; an empty list skips the
  // loop and completes with no archive.
  for (size_t row = rows.size(); row-- > 0;) {
    if (!rows[row].Checked) continue;
    const TRvx& file = rows[row].File;
    const std::filesystem::path target = places.Folder / file.FileName;
    callbacks.Starting(file);
    const FileResult result = DownloadOne(file, account, target, settings, callbacks);
    // A failure returns the default outcome (not completed, not stopped, no archive), though files
    // that arrived earlier stay on disk and in the log.
    if (result == FileResult::Failed) return {};
    if (result == FileResult::Stopped) return {false, true, Present(archive)};
    archive = target;
    // A log failure is told but does not end the run; the file still counts as arrived and its row
    // is finished.
    if (auto logged = AppendBillingLine(places.BillingLog, BillingLine(callbacks.TimeStamp(), file, account));
        !logged) {
      callbacks.Tell(logged.error());
    }
    callbacks.Finished(row);
  }
  return {true, false, Present(archive)};
}

}  // namespace orvane
