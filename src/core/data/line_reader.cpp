/*
 * Reads and writes whole data files for the rest of the data layer. SplitRecordLines and FeedFile
 * drive a LineSplitter over bytes in memory or over a file read in fixed pieces, and LineFaultText
 * turns the splitter's stopping fault into a user message. ReadFileBytes loads a file whole, and
 * WriteFileAtomically replaces a file through a temporary copy after IsMarkedReadOnly has ruled
 * out files their owner cannot write. Failures come back as messages naming the file.
 */
#include "core/data/line_reader.hpp"

#include <fstream>
#include <system_error>

namespace orvane {
namespace {

// The file reaches the splitter in 64 KiB pieces, so memory stays bounded however large the file
// is.
constexpr size_t kReadPieceBytes = 64 * 1024;
constexpr const char* kCannotLoad = "このデータは読み込めません。";

}  // namespace

std::vector<std::string> SplitRecordLines(std::string_view bytes) {
  std::vector<std::string> lines;
  // Default LineLimits are SIZE_MAX, so no line is refused here; the sink copies each line out of
  // the splitter's buffer.
  LineSplitter splitter(LineEnds::kLf, {}, [&lines](std::string_view line) { lines.emplace_back(line); });
  splitter.Feed(bytes);
  splitter.Finish();
  return lines;
}

std::expected<void, std::string> FeedFile(const std::filesystem::path& path, LineSplitter& splitter) {
  std::ifstream in(path, std::ios::binary);
  std::error_code ec;
  // A folder is refused as well, because opening one can succeed on some systems; the error_code
  // keeps a failing check from throwing.
  if (!in || std::filesystem::is_directory(path, ec)) {
    return std::unexpected("ファイルを読み込めません: " + path.string());
  }
  std::string piece(kReadPieceBytes, '\0');
  for (;;) {
    in.read(piece.data(), static_cast<std::streamsize>(piece.size()));
    const auto got = static_cast<size_t>(in.gcount());
    // Feed is false once the splitter has ended (0x1A or a passed limit), so the rest of the file
    // is never read. A short last read still feeds its gcount bytes before eof stops the loop.
    if (!splitter.Feed(std::string_view(piece).substr(0, got))) break;
    if (in.eof()) break;
    // A failed stream without eof is a read error, not the end of the file.
    if (!in) return std::unexpected("ファイルの読み込み中にエラーが発生しました: " + path.string());
  }
  if (in.bad()) return std::unexpected("ファイルの読み込み中にエラーが発生しました: " + path.string());
  // Finish runs after an early stop too; it hands over an unterminated last line only while the
  // splitter has not already ended.
  splitter.Finish();
  return {};
}

std::string LineFaultText(const LineSplitter& splitter, std::string_view what) {
  const LineLimits& limits = splitter.Limits();
  // LineNumber includes the line that passed the limit, so with maxLines 500 the message reads 501
  // 行以上.
  if (splitter.Fault() == LineFault::kTooManyLines) {
    return std::string(what) + "が多すぎます (" + std::to_string(splitter.LineNumber()) + " 行以上、上限 " +
           std::to_string(limits.maxLines) + " 行)。" + kCannotLoad;
  }
  return std::to_string(splitter.LineNumber()) + " 行目が長すぎます (上限 " + std::to_string(limits.maxLineBytes) +
         " バイト)。" + kCannotLoad;
}

std::expected<std::string, std::string> ReadFileBytes(const std::filesystem::path& path) {
  // The file is opened at its end, so tellg gives its size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::unexpected("ファイルを読み込めません: " + path.string());
  const std::streamoff size = in.tellg();
  if (size < 0) return std::unexpected("ファイルを読み込めません: " + path.string());  // e.g. a folder
  std::string bytes(static_cast<size_t>(size), '\0');
  // Back to the start before one read of the whole size.
  in.seekg(0);
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!in) return std::unexpected("ファイルの読み込み中にエラーが発生しました: " + path.string());
  return bytes;
}

bool IsMarkedReadOnly(const std::filesystem::path& file) {
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  // A missing file, or one whose status cannot be read, is not read-only, so a new file may still
  // be created.
  return !ec && std::filesystem::exists(status) &&
         (status.permissions() & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
}

std::expected<void, std::string> WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
  if (IsMarkedReadOnly(path)) return std::unexpected("ファイルを作成できません: " + path.string());
  std::filesystem::path temp = path;
  // The temporary file sits beside the target (name plus .tmp), so the rename stays within one
  // folder; a .tmp left from before is truncated.
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return std::unexpected("ファイルを作成できません: " + path.string());
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.close();  // a full disk may show only when the last bytes go out
    if (!out) {
      std::error_code ignored;
      std::filesystem::remove(temp, ignored);
      return std::unexpected("ファイルを書き込めません: " + path.string());
    }
  }
  std::error_code ec;
  // rename replaces the existing file in one step; on failure the temporary is removed and the old
  // file is untouched.
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    std::filesystem::remove(temp, ec);
    return std::unexpected("ファイルを書き込めません: " + path.string());
  }
  return {};
}

}  // namespace orvane
