#include "core/data/race_card.hpp"

#include <functional>
#include <optional>
#include <utility>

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

std::expected<std::vector<std::string>, std::string> SplitLimited(std::string_view bytes, const TableFile& file) {
  std::vector<std::string> lines = SplitRecordLines(bytes);
  if (lines.size() > file.limit) {
    return std::unexpected(std::string(file.name) + ": " + file.what + "が多すぎます (" + std::to_string(lines.size()) +
                           " 行、上限 " + std::to_string(file.limit) + " 行)。" + kCannotLoad);
  }
  return lines;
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
  std::vector<std::string> races, entries, horses;
};

// The race card of a data set when its three files are present, nullopt when
// one is missing, or why it is refused.
std::expected<std::optional<CardLines>, std::string> ParseCard(const DataSetBytes& files) {
  if (!files.raceHeaders || !files.entries || !files.horses) return std::nullopt;
  CardLines card;
  for (auto [file, target] : {std::pair{&kRaceHeaders, &card.races}, std::pair{&kEntries, &card.entries},
                              std::pair{&kHorses, &card.horses}}) {
    auto lines = SplitLimited(*(files.*file->bytes), *file);
    if (!lines) return std::unexpected(lines.error());
    *target = std::move(*lines);
  }
  if (std::string why = RunnerLinesRefusal(card.races, card.entries.size(), card.horses.size()); !why.empty()) {
    return std::unexpected(std::move(why));
  }
  return card;
}

// Reads the file into its place in `files`.
std::expected<void, std::string> ReadInto(const fs::path& path, const TableFile& file, DataSetBytes& files) {
  auto bytes = ReadFileBytes(path);
  if (!bytes) return std::unexpected(bytes.error());
  files.*file.bytes = std::move(*bytes);
  return {};
}

// The three race-card files (each from `locate`) when all are there, else none of them.
std::expected<void, std::string> ReadCardFiles(const std::function<fs::path(const char*)>& locate,
                                               DataSetBytes& files) {
  for (const TableFile* file : kCardFiles) {
    if (!Exists(locate(file->name))) return {};
  }
  for (const TableFile* file : kCardFiles) {
    if (auto read = ReadInto(locate(file->name), *file, files); !read) return read;
  }
  return {};
}

}  // namespace

std::string_view RaceCard::At(const std::vector<std::string>& lines, int i) {
  if (i < 0 || static_cast<size_t>(i) >= lines.size()) return {};
  return lines[static_cast<size_t>(i)];
}

LoadResult RaceCard::Load(const fs::path& folder) {
  DataSetBytes files;
  auto read = ReadCardFiles([&folder](const char* name) { return folder / name; }, files);
  if (read && Exists(folder / kOddsFile)) read = ReadInto(folder / kOddsFile, kOdds, files);
  if (!read) return {.loaded = false, .error = read.error()};
  return Load(files);
}

LoadResult RaceCard::Load(const DataSetBytes& files) {
  LoadResult result;
  auto card = ParseCard(files);
  if (!card) {
    result.error = card.error();
    return result;
  }
  if (files.odds) {
    auto o = SplitLimited(*files.odds, kOdds);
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
    const auto bytes = ReadFileBytes(incoming / file->name);
    if (!bytes) return bytes.error();
    if (auto lines = SplitLimited(*bytes, *file); !lines) return lines.error();
  }
  // The card in place stays as it is unless a file of it comes in.
  if (!cardFileComes) return {};
  DataSetBytes files;
  const auto read =
      ReadCardFiles([&](const char* name) { return Exists(incoming / name) ? incoming / name : folder / name; }, files);
  if (!read) return read.error();
  const auto card = ParseCard(files);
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
