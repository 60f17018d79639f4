/*
 * Builds a TransferRequest for each kind of fetch and hands it to Transfer with a sink. Text is
 * collected in memory and normalised to CR LF lines. Files are written to a ".part" file beside
 * the target and renamed over it only after success. Write failures become Refused errors, which
 * the download run does not retry. GaugePercent turns byte counts into a rounded percentage.
 */
#include "core/service/http.hpp"

#include <algorithm>
#include <fstream>
#include <system_error>

#include "core/service/curl_transfer.hpp"
#include "core/service/owner_only_file.hpp"

namespace orvane {
namespace {

// Lines end at CR LF, LF or a lone CR, and every line gets CR LF, the last one
// too; an empty body stays empty.
std::string CrLfLines(std::string_view body) {
  std::string text;
  text.reserve(body.size() + body.size() / 16);
  size_t start = 0;
  while (start < body.size()) {
    size_t end = body.find_first_of("\r\n", start);
    if (end == std::string_view::npos) end = body.size();
    text.append(body.substr(start, end - start));
    text += "\r\n";
    // A CR LF pair is one ending: in "a\r\nb" the line ends at 1, end steps past CR to 2 and LF to
    // 3, so no empty line appears. "a\r\rb" gives "a", an empty line, then "b".
    if (end < body.size() && body[end] == '\r') ++end;
    if (end < body.size() && body[end] == '\n') ++end;
    start = end;
  }
  return text;
}

std::filesystem::path PartFile(const std::filesystem::path& file) {
  std::filesystem::path part = file;
  part += ".part";
  return part;
}

}  // namespace

FetchedText FetchText(const Account& account, const std::string& url, const HttpSettings& settings,
                      const TransferProgress& progress) {
  std::string body;
  const BodySink collect = [&body](std::string_view piece) {
    body.append(piece);
    return true;
  };
  // No EmptyPost, so this is always a GET. No SpaceFor, since the body stays in memory. The
  // deadline is set here but not in FetchToFile.
  const TransferRequest request{.Sender = account,
                                .Url = url,
                                .BasicAuthentication = !account.UserId.empty() && !account.Password.empty(),
                                .MaxBodyBytes = settings.Limits.MaxTextBytes,
                                .Deadline = settings.Limits.TextDeadline};
  const auto done = Transfer(request, settings, collect, progress);
  // On failure the text is the status code plus CR LF, for example "403\r\n", or "0\r\n" when
  // nothing answered, with the error beside it.
  if (!done) return {std::to_string(done.error().Code) + "\r\n", done.error()};
  return {CrLfLines(body), std::nullopt};
}

namespace {

// The body into a temporary file beside `file` that replaces `file` once the
// whole transfer succeeded.
std::expected<void, HttpError> TransferToFile(const TransferRequest& request, const std::filesystem::path& file,
                                              const HttpSettings& settings, bool ownerOnly,
                                              const TransferProgress& progress) {
  const std::filesystem::path part = PartFile(file);
  const auto writeFailure = [&file] {
    return HttpError{HttpFailure::Refused, 0, "ファイルを書き込めません: " + file.string()};
  };
  // For owner-only files the part file is made first, then opened with trunc, which empties it
  // instead of creating it.
  if (ownerOnly && !MakeOwnerOnlyFile(part)) return std::unexpected(writeFailure());
  std::ofstream out(part, std::ios::binary | std::ios::trunc);
  if (!out) return std::unexpected(writeFailure());

  const BodySink write = [&out](std::string_view piece) {
    out.write(piece.data(), static_cast<std::streamsize>(piece.size()));
    return static_cast<bool>(out);
  };
  auto done = Transfer(request, settings, write, progress);
  // The stream state is read before close and again after it, because close can fail while
  // flushing buffered data.
  const bool written = static_cast<bool>(out);
  out.close();
  // When writing broke, success or a plain Failed becomes the Refused write failure, so it is not
  // retried; an Aborted or Refused error from the transfer keeps its kind.
  if ((!written || !out) && (done || done.error().Kind == HttpFailure::Failed)) done = std::unexpected(writeFailure());
  std::error_code ec;
  if (done) {
    // The older file is replaced only at this point, so a failed transfer leaves it untouched.
    std::filesystem::rename(part, file, ec);
    if (ec) done = std::unexpected(writeFailure());
  }
  // Every failure, a failed rename included, removes the part file; an error while removing it is
  // ignored.
  if (!done) std::filesystem::remove(part, ec);
  return done;
}

}  // namespace

std::expected<void, HttpError> FetchToFile(const Account& account, const std::string& url,
                                           const std::filesystem::path& file, const HttpSettings& settings,
                                           const TransferProgress& progress) {
  const TransferRequest request{.Sender = account,
                                .Url = url,
                                .BasicAuthentication = true,
                                .EmptyPost = account.Provider == kNifty,
                                .MaxBodyBytes = settings.Limits.MaxDownloadBytes,
                                .SpaceFor = file.parent_path().empty() ? "." : file.parent_path()};
  return TransferToFile(request, file, settings, false, progress);
}

std::expected<void, HttpError> FetchSettingsText(const std::string& url, const std::filesystem::path& file,
                                                 const HttpSettings& settings, const TransferProgress& progress) {
  static const Account anonymous{std::string(kBiglobe), "", ""};
  // BasicAuthentication and EmptyPost stay false, so this is always a GET without credentials.
  const TransferRequest request{.Sender = anonymous,
                                .Url = url,
                                .MaxBodyBytes = settings.Limits.MaxTextBytes,
                                .Deadline = settings.Limits.TextDeadline};
  return TransferToFile(request, file, settings, true, progress);
}

// Rounds half to even in integers: 1 of 8 gives scaled 100, percent 12 and remainder 4; twice 4
// equals 8 and 12 is even, so the result is 12. For 3 of 8, 300/8 is 37 with remainder 4; 37 is
// odd, so the result is 38.
std::optional<int> GaugePercent(std::uint64_t received, std::uint64_t total) {
  if (total == 0) return std::nullopt;
  const std::uint64_t scaled = received * 100;
  std::uint64_t percent = scaled / total;
  const std::uint64_t twiceRemainder = (scaled % total) * 2;
  if (twiceRemainder > total || (twiceRemainder == total && percent % 2 == 1)) ++percent;
  // A received count above the announced total is clamped to 100.
  return static_cast<int>(std::min<std::uint64_t>(percent, 100));
}

}  // namespace orvane
