#include "core/data/race_card.hpp"

#include <functional>
#include <optional>
#include <utility>

#include "core/data/input_limits.hpp"
#include "core/data/line_reader.hpp"
#include "core/data/odds_layout.hpp"
#include "core/data/race_header_layout.hpp"
#include "core/data/text_helpers.hpp"

namespace orvane {
namespace {
namespace fs = std::filesystem;

// A data file, where its bytes go and the most lines its table holds.
struct TableFile {
  const char* name;
  std::optional<std::string> DataSetBytes::*bytes;
  size_t limit;
  const char* what;
};

constexpr TableFile kRaceHeaders{kRaceHeaderFile, &DataSetBytes::raceHeaders, RaceCard::kMaxRaces, "レース"};
constexpr TableFile kEntries{kEntryFile, &DataSetBytes::entries, RaceCard::kMaxRunnerLines, "出走馬"};
constexpr TableFile kHorses{kHorseFile, &DataSetBytes::horses, RaceCard::kMaxRunnerLines, "競走馬"};
constexpr TableFile kOdds{kOddsFile, &DataSetBytes::odds, RaceCard::kMaxOddsLines, "オッズ"};
constexpr const TableFile* kCardFiles[] = {&kRaceHeaders, &kEntries, &kHorses};

constexpr const char* kCannotLoad = "このデータは読み込めません。";

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

using Lines = std::vector<std::string>;

// A splitter that keeps the lines of `file` within its table's capacity and
// the longest line any record has room for.
LineSplitter TableSplitter(const TableFile& file, Lines& lines) {
  return LineSplitter(LineEnds::kLf, {.maxLines = file.limit, .maxLineBytes = kMaxRecordLineBytes},
                      [&lines](std::string_view line) { lines.emplace_back(line); });
}

std::expected<Lines, std::string> Checked(Lines lines, const LineSplitter& splitter, const TableFile& file) {
  if (splitter.Fault() == LineFault::kNone) return lines;
  return std::unexpected(std::string(file.name) + ": " + LineFaultText(splitter, file.what));
}

std::expected<Lines, std::string> SplitLimited(std::string_view bytes, const TableFile& file) {
  Lines lines;
  LineSplitter splitter = TableSplitter(file, lines);
  splitter.Feed(bytes);
  splitter.Finish();
  return Checked(std::move(lines), splitter, file);
}

// The file read piece by piece: a file far over its limits costs no more
// memory than one at them.
std::expected<Lines, std::string> ReadLimited(const fs::path& path, const TableFile& file) {
  Lines lines;
  LineSplitter splitter = TableSplitter(file, lines);
  if (auto read = FeedFile(path, splitter); !read) return std::unexpected(read.error());
  return Checked(std::move(lines), splitter, file);
}

// Runners are linked to races by position alone, so a negative runner count,
// or runner lines that do not add up to the counts, would put every later
// race's runners in the wrong place (and a negative count is no size). More
// than 18 is no fault: special registrations often list more horses.
std::string RunnerLinesRefusal(const std::vector<std::string>& races, size_t entryLines, size_t horseLines) {
  size_t runners = 0;
  for (size_t r = 0; r < races.size(); ++r) {
    const int count = LenientInt(Field(races[r], race_header_field::kRunnerCount));
    if (count < 0) {
      return std::string(kRaceHeaderFile) + ": " + std::to_string(r + 1) + " 行目のレースの出走頭数 (" +
             std::to_string(count) + ") が負の数です。" + kCannotLoad;
    }
    runners += static_cast<size_t>(count);
  }
  for (const auto& [file, lines] : {std::pair{&kEntries, entryLines}, std::pair{&kHorses, horseLines}}) {
    if (lines == runners) continue;
    return std::string(file->name) + ": " + file->what + "が " + std::to_string(lines) + " 行ありますが、" +
           kRaceHeaderFile + " の出走頭数の合計は " + std::to_string(runners) + " 頭です。" + kCannotLoad;
  }
  return {};
}

struct CardLines {
  Lines races, entries, horses;
};

}  // namespace

// Where the lines of a data set's files come from: the files of a folder or
// their bytes.
struct CardSource {
  std::function<bool(const TableFile&)> has;
  std::function<std::expected<Lines, std::string>(const TableFile&)> lines;
};

namespace {

CardSource FromBytes(const DataSetBytes& files) {
  return {[&files](const TableFile& file) { return (files.*file.bytes).has_value(); },
          [&files](const TableFile& file) { return SplitLimited(*(files.*file.bytes), file); }};
}

// Each file from the folder `locate` gives for its name.
CardSource FromFolder(std::function<fs::path(const char*)> locate) {
  return {[locate](const TableFile& file) { return Exists(locate(file.name)); },
          [locate](const TableFile& file) { return ReadLimited(locate(file.name), file); }};
}

// The race card of a data set when its three files are present, nullopt when
// one is missing, or why it is refused.
std::expected<std::optional<CardLines>, std::string> ParseCard(const CardSource& source) {
  for (const TableFile* file : kCardFiles) {
    if (!source.has(*file)) return std::nullopt;
  }
  CardLines card;
  for (auto [file, target] : {std::pair{&kRaceHeaders, &card.races}, std::pair{&kEntries, &card.entries},
                              std::pair{&kHorses, &card.horses}}) {
    auto lines = source.lines(*file);
    if (!lines) return std::unexpected(lines.error());
    *target = std::move(*lines);
  }
  if (std::string why = RunnerLinesRefusal(card.races, card.entries.size(), card.horses.size()); !why.empty()) {
    return std::unexpected(std::move(why));
  }
  return card;
}

}  // namespace

std::string_view RaceCard::At(const std::vector<std::string>& lines, int i) {
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return {};
  return lines[static_cast<size_t>(i)];
}

LoadResult RaceCard::Load(const fs::path& folder) {
  return Load(FromFolder([&folder](const char* name) { return folder / name; }));
}

LoadResult RaceCard::Load(const DataSetBytes& files) { return Load(FromBytes(files)); }

LoadResult RaceCard::Load(const CardSource& source) {
  LoadResult result;
  auto card = ParseCard(source);
  if (!card) {
    result.error = card.error();
    return result;
  }
  if (source.has(kOdds)) {
    auto o = source.lines(kOdds);
    if (!o) {
      result.error = o.error();
      return result;
    }
    oddsLines_ = std::move(*o);
  }
  if (!*card) return result;

  raceLines_ = std::move((*card)->races);
  entryLines_ = std::move((*card)->entries);
  horseLines_ = std::move((*card)->horses);
  summaries_.clear();
  summaries_.reserve(raceLines_.size());
  for (const auto& line : raceLines_) summaries_.push_back(ParseRaceHeader(line));
  result.loaded = true;
  return result;
}

std::string RaceCard::Refusal(const fs::path& incoming, const fs::path& folder) {
  bool cardFileComes = false;
  for (const TableFile* file : {&kRaceHeaders, &kEntries, &kHorses, &kOdds}) {
    if (!Exists(incoming / file->name)) continue;
    cardFileComes = cardFileComes || file != &kOdds;
    if (auto lines = ReadLimited(incoming / file->name, *file); !lines) return lines.error();
  }
  // The card in place stays as it is unless a file of it comes in.
  if (!cardFileComes) return {};
  const auto card = ParseCard(
      FromFolder([&](const char* name) { return Exists(incoming / name) ? incoming / name : folder / name; }));
  return card ? std::string() : card.error();
}

const RaceSummary& RaceCard::Summary(int r) const {
  static const RaceSummary empty;
  if (r < 0 || static_cast<size_t>(r) >= summaries_.size()) return empty;
  return summaries_[static_cast<size_t>(r)];
}

int RaceCard::RunnerCount(int r) const { return LenientInt(Summary(r).RunnerCount); }

int RaceCard::FirstEntry(int r) const {
  int first = 0;
  for (int i = 0; i < r && i < RaceCount(); ++i) first += RunnerCount(i);
  return first;
}

std::string_view RaceCard::OddsFor(int r) const {
  const std::string_view odds = OddsLine(r);
  const std::string_view header = RaceLine(r);
  if (odds.empty() || header.empty()) return {};
  if (Field(odds, odds_field::kOddsKey) != Field(header, race_header_field::kOddsKey)) return {};
  return odds;
}

std::vector<std::string> RaceCard::MenuCaptions() const {
  std::vector<std::string> captions;
  captions.reserve(summaries_.size());
  for (const auto& s : summaries_) captions.push_back(s.MenuCaption);
  return captions;
}

}  // namespace orvane
