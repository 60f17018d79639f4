#pragma once
// The billing log "kakin.log" in the program folder: one line per downloaded
// file, so the user can check what the service charged.
#include <ctime>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/service/account.hpp"
#include "core/service/file_list.hpp"

namespace orvane {

inline constexpr std::string_view kBillingLogName = "kakin.log";

// "yyyy/mm/dd hh:nn:ss".
std::string TimeStampText(const std::tm& local);
std::string CurrentTimeStamp();  // the local date and time now

// Time stamp, file name, price text and account ("ID@BIGLOBE" or "ID@nifty"),
// four blanks between them, no line end (CP932).
std::string BillingLine(std::string_view timeStamp, const TRvx& file, const Account& account);

// Appends `line` and CR LF in one write. A log marked read-only is left as it
// is, and that is no failure. A write that fails leaves the log as it was (no
// log when there was none); the message is for the user (UTF-8).
std::expected<void, std::string> AppendBillingLine(const std::filesystem::path& log, std::string_view line);

}  // namespace orvane
