/*
 * Writes the billing log: CurrentTimeStamp reads the local clock and formats it through
 * TimeStampText, BillingLine joins that stamp with the file's name, its price text and the
 * account, and AppendBillingLine adds the line to the log. The append remembers the log's size
 * first, so a failed write can be undone and the log holds whole lines only.
 */
#include "core/service/billing_log.hpp"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <system_error>

#include "core/data/line_reader.hpp"

namespace orvane {
namespace {

constexpr std::string_view kSeparator = "    ";

}  // namespace

std::string TimeStampText(const std::tm& local) {
  char text[80];  // room for any int fields, to keep the compiler sure
  std::snprintf(text, sizeof text, "%04d/%02d/%02d %02d:%02d:%02d", local.tm_year + 1900, local.tm_mon + 1,
                local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

std::string CurrentTimeStamp() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
#ifdef _WIN32
  // The reentrant forms of localtime; the two platforms take their arguments in opposite order.
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  return TimeStampText(local);
}

std::string BillingLine(std::string_view timeStamp, const TRvx& file, const Account& account) {
  std::string line(timeStamp);
  line += kSeparator;
  line += file.FileName;
  line += kSeparator;
  line += PriceText(file);
  line += kSeparator;
  line += account.UserId;
  // Any provider other than kBiglobe is written as "@nifty".
  line += account.Provider == kBiglobe ? "@BIGLOBE" : "@nifty";
  return line;
}

std::expected<void, std::string> AppendBillingLine(const std::filesystem::path& log, std::string_view line) {
  if (IsMarkedReadOnly(log)) return {};
  std::error_code ec;
  const bool existed = std::filesystem::exists(log, ec);
  // The size before the write is what a failed write truncates back to; when it cannot be read, a
  // failed append is left as it is.
  const std::uintmax_t sizeBefore = existed ? std::filesystem::file_size(log, ec) : 0;
  const bool sizeKnown = !ec;
  const std::string whole = std::string(line) + "\r\n";
  std::ofstream out(log, std::ios::binary | std::ios::app);
  out.write(whole.data(), static_cast<std::streamsize>(whole.size()));
  out.close();
  if (!out) {
    // A full disk may have taken part of the line: the log keeps whole lines only.
    if (!existed) {
      std::filesystem::remove(log, ec);
    } else if (sizeKnown) {
      // Cutting back to sizeBefore removes the partial line.
      std::filesystem::resize_file(log, sizeBefore, ec);
    }
    return std::unexpected("課金ログに書き込めません: " + log.string());
  }
  return {};
}

}  // namespace orvane
