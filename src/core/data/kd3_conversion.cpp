#include "core/data/kd3_conversion.hpp"

#include <span>
#include <string_view>

#include "core/data/input_limits.hpp"
#include "core/data/kd3_layout.hpp"
#include "core/data/line_reader.hpp"
#include "core/data/race_card.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;

struct Layout {
  std::string_view file;
  std::span<const FieldSpan> parts;
  size_t maxLines;  // of the race-card table the ".kd2" file goes to
  const char* what;
};

constexpr Layout kLayouts[] = {
    {"rvx_den1.kd3", kd3_layout::kRaceHeaderPieces, RaceCard::kMaxRaces, "レース"},
    {"rvx_den2.kd3", kd3_layout::kEntryPieces, RaceCard::kMaxRunnerLines, "出走馬"},
    {"rvx_ods.kd3", kd3_layout::kOddsPieces, RaceCard::kMaxOddsLines, "オッズ"},
};

const Layout* LayoutFor(std::string_view fileName) {
  for (const auto& layout : kLayouts) {
    if (layout.file == fileName) return &layout;
  }
  return nullptr;
}

// The ".kd2" line of one ".kd3" line, ended by CR LF, appended to `out`.
void AppendKd2Line(std::string& out, std::string_view line, std::span<const FieldSpan> parts) {
  for (const FieldSpan& part : parts) {
    if (part.pos == 0) {
      out.append(static_cast<size_t>(part.len), ' ');
    } else {
      out.append(Field(line, part));
    }
  }
  out.append("\r\n");
}

// These files are split at CR, at LF and at CR LF alike; there is no line
// after the last line end.
LineSplitter Kd3Splitter(const Layout* layout, LineLimits limits, std::string& out) {
  return LineSplitter(LineEnds::kCrOrLf, limits, [layout, &out](std::string_view line) {
    if (layout) AppendKd2Line(out, line, layout->parts);
  });
}

}  // namespace

std::string Kd3ToKd2(std::string_view kd3Text, std::string_view fileName) {
  std::string out;
  const Layout* layout = LayoutFor(fileName);
  if (!layout) return out;
  LineSplitter splitter = Kd3Splitter(layout, {}, out);
  splitter.Feed(kd3Text);
  splitter.Finish();
  return out;
}

std::expected<void, std::string> RewriteAsKd2(const fs::path& kd3File) {
  const std::string name = kd3File.filename().string();
  const Layout* layout = LayoutFor(name);
  // Read piece by piece and cut off at the table's capacity, so the ".kd2"
  // text in memory is never larger than a full table.
  const LineLimits limits{.maxLines = layout ? layout->maxLines : SIZE_MAX, .maxLineBytes = kMaxRecordLineBytes};
  std::string kd2;
  LineSplitter splitter = Kd3Splitter(layout, limits, kd2);
  if (auto read = FeedFile(kd3File, splitter); !read) return read;
  if (splitter.Fault() != LineFault::kNone) {
    return std::unexpected(name + ": " + LineFaultText(splitter, layout ? layout->what : "行"));
  }
  fs::path kd2File = kd3File;
  kd2File.replace_extension(".kd2");
  if (auto written = WriteFileAtomically(kd2File, kd2); !written) return written;
  std::error_code ec;
  fs::remove(kd3File, ec);
  if (ec) return std::unexpected("ファイルを削除できません: " + kd3File.string());
  return {};
}

}  // namespace orvane
