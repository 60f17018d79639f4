#include "core/data/kd3_conversion.hpp"

#include <span>
#include <string_view>
#include <vector>

#include "core/data/kd3_layout.hpp"
#include "core/data/line_reader.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;

struct Layout {
  std::string_view file;
  std::span<const FieldSpan> parts;
};

constexpr Layout kLayouts[] = {
    {"rvx_den1.kd3", kd3_layout::kRaceHeaderPieces},
    {"rvx_den2.kd3", kd3_layout::kEntryPieces},
    {"rvx_ods.kd3", kd3_layout::kOddsPieces},
};

std::span<const FieldSpan> PartsFor(std::string_view fileName) {
  for (const auto& layout : kLayouts) {
    if (layout.file == fileName) return layout.parts;
  }
  return {};
}

// These files are split at CR, at LF and at CR LF alike; there is no line
// after the last line end.
std::vector<std::string_view> SplitAtLineEnds(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    lines.push_back(text.substr(start, i - start));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < text.size()) lines.push_back(text.substr(start));
  return lines;
}

}  // namespace

std::string Kd3ToKd2(std::string_view kd3Text, std::string_view fileName) {
  const std::span<const FieldSpan> parts = PartsFor(fileName);
  std::string out;
  if (parts.empty()) return out;
  for (std::string_view line : SplitAtLineEnds(kd3Text)) {
    for (const FieldSpan& part : parts) {
      if (part.pos == 0) {
        out.append(static_cast<size_t>(part.len), ' ');
      } else {
        out.append(Field(line, part));
      }
    }
    out.append("\r\n");
  }
  return out;
}

std::expected<void, std::string> RewriteAsKd2(const fs::path& kd3File) {
  const auto text = ReadFileBytes(kd3File);
  if (!text) return std::unexpected(text.error());
  fs::path kd2File = kd3File;
  kd2File.replace_extension(".kd2");
  if (auto written = WriteFileAtomically(kd2File, Kd3ToKd2(*text, kd3File.filename().string())); !written) {
    return written;
  }
  std::error_code ec;
  fs::remove(kd3File, ec);
  if (ec) return std::unexpected("ファイルを削除できません: " + kd3File.string());
  return {};
}

}  // namespace orvane
