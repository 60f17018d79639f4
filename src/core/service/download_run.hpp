#pragma once
// The download run the download dialog and orvane-cli share: the checked
// files from the bottom of the list up, each tried until it arrives or the
// user gives up, logged as it arrives. The questions and messages go through
// callbacks; a window that runs this off its own thread answers them there.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/service/account.hpp"
#include "core/service/billing_log.hpp"
#include "core/service/file_list.hpp"
#include "core/service/http.hpp"
#include "core/service/sign_in.hpp"

namespace orvane {

struct DownloadRow {
  TRvx File;
  bool Checked = false;
};

// The sum of the checked rows' prices, and the question that confirms it (UTF-8).
std::int64_t CheckedTotal(const std::vector<DownloadRow>& rows);
std::string TotalQuestion(std::int64_t total);

struct DownloadPlaces {
  std::filesystem::path Folder;      // where the files go; made (one level) when missing
  std::filesystem::path BillingLog;  // program folder + kBillingLogName
};

// Every callback but Progress must be set.
struct DownloadCallbacks {
  std::function<void(const TRvx& file)> Starting;  // before the first attempt at a file
  TransferProgress Progress;                       // may abort the run
  // After the third failed attempt at a file (UTF-8 question); true tries a fourth time.
  // Failures that another try would not mend (a refused address, a file over
  // its cap, a name the folder cannot take) are told at once instead.
  std::function<bool(const std::string& question)> AskRetry;
  std::function<void(const std::string& message)> Tell;  // a message that ends the run, or a log failure (UTF-8)
  std::function<void(size_t row)> Finished;              // the row arrived and was logged: take it off the list
  std::function<void()> TransferEnded;                   // after every attempt, whatever came of it; may be empty
  Wait WaitBetweenAttempts = SleepFor;
  std::function<std::string()> TimeStamp = CurrentTimeStamp;
};

struct DownloadOutcome {
  bool Completed = false;  // every checked row was handled; false when the run stopped early
  bool Stopped = false;    // the user stopped the run (the progress callback said stop)
  // The downloaded file nearest the top of the list, when the run completed
  // or the user stopped it, and the file is there: the archive to import.
  // Files that arrived are kept and logged either way.
  std::optional<std::filesystem::path> ArchiveToImport;
};

DownloadOutcome RunDownloads(const std::vector<DownloadRow>& rows, const Account& account, const DownloadPlaces& places,
                             const HttpSettings& settings, const DownloadCallbacks& callbacks);

}  // namespace orvane
