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

// A data file and the most lines its table holds.
struct TableFile {
  const char* name;
  size_t limit;
  const char* what;
};

constexpr TableFile kRaceHeaders{kRaceHeaderFile, RaceCard::kMaxRaces, "レース"};
constexpr TableFile kEntries{kEntryFile, RaceCard::kMaxRunnerLines, "出走馬"};
constexpr TableFile kHorses{kHorseFile, RaceCard::kMaxRunnerLines, "競走馬"};
constexpr TableFile kOdds{kOddsFile, RaceCard::kMaxOddsLines, "オッズ"};

constexpr const char* kCannotLoad = "このデータは読み込めません。";

bool Exists(const fs::path& path) {
  std::error_code ec;
  return fs::exists(path, ec);
}

std::expected<std::vector<std::string>, std::string> ReadLimited(const fs::path& path, const TableFile& file) {
  auto lines = ReadRecordFile(path);
  if (!lines) return lines;
  if (lines->size() > file.limit) {
    return std::unexpected(std::string(file.name) + ": " + file.what + "が多すぎます (" +
                           std::to_string(lines->size()) + " 行、上限 " + std::to_string(file.limit) + " 行)。" +
                           kCannotLoad);
  }
  return lines;
}

// Runners are linked to races by position alone, so a runner count out of
// range, or runner lines that do not add up to the counts, would put every
// later race's runners in the wrong place (and a negative count is no size).
std::string RunnerLinesRefusal(const std::vector<std::string>& races, size_t entryLines, size_t horseLines) {
  size_t runners = 0;
  for (size_t r = 0; r < races.size(); ++r) {
    const int count = LenientInt(Field(races[r], race_header_field::kRunnerCount));
    if (count < 0 || count > RaceCard::kMaxRunners) {
      return std::string(kRaceHeaderFile) + ": " + std::to_string(r + 1) + " 行目のレースの出走頭数 (" +
             std::to_string(count) + ") が 0～" + std::to_string(RaceCard::kMaxRunners) + " の範囲にありません。" +
             kCannotLoad;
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

// The race card of a data set when its three files are present (the path of
// each from `locate`), nullopt when one is missing, or why it is refused.
std::expected<std::optional<CardLines>, std::string> ReadCard(const std::function<fs::path(const char*)>& locate) {
  if (!Exists(locate(kRaceHeaderFile)) || !Exists(locate(kEntryFile)) || !Exists(locate(kHorseFile))) {
    return std::nullopt;
  }
  CardLines card;
  for (auto [file, target] : {std::pair{&kRaceHeaders, &card.races}, std::pair{&kEntries, &card.entries},
                              std::pair{&kHorses, &card.horses}}) {
    auto lines = ReadLimited(locate(file->name), *file);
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
  LoadResult result;
  auto card = ReadCard([&folder](const char* name) { return folder / name; });
  if (!card) {
    result.error = card.error();
    return result;
  }
  if (Exists(folder / kOddsFile)) {
    auto o = ReadLimited(folder / kOddsFile, kOdds);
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
  for (const TableFile* file : {&kRaceHeaders, &kEntries, &kHorses, &kOdds}) {
    if (!Exists(incoming / file->name)) continue;
    if (auto lines = ReadLimited(incoming / file->name, *file); !lines) return lines.error();
  }
  // The card in place stays as it is unless a file of it comes in.
  if (!Exists(incoming / kRaceHeaderFile) && !Exists(incoming / kEntryFile) && !Exists(incoming / kHorseFile)) {
    return {};
  }
  const auto card =
      ReadCard([&](const char* name) { return Exists(incoming / name) ? incoming / name : folder / name; });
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
