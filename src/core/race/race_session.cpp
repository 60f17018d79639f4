/*
 * Holds the state of the race on screen and runs the operations on it. The card, its runner memo,
 * the current view, the row order, the sort, the popularity mode and the formation pattern carried
 * between races all live here. ShowRace computes a race with the carried pattern, stores the view
 * and reorders rows by the current sort. The popularity and rank operations update the stored view
 * in place. RunDay computes every race under the folder lock with its own pattern chain, then
 * shows the current race again.
 */
#include "core/race/race_session.hpp"

#include <chrono>
#include <numeric>

#include "core/bets/formation.hpp"
#include "core/engine/course_params_cache.hpp"
#include "core/engine/popularity.hpp"

namespace orvane {

// Flooring system_clock to days gives the day counted from the clock's epoch, which is UTC.
Date SystemToday() { return Date(std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now())); }

RaceSession::RaceSession(ProgramFolder folder, std::function<Date()> today)
    : folder_(std::move(folder)), today_(std::move(today)), formationPattern_(kTrioPattern) {}

LoadResult RaceSession::LoadCard() {
  // The lock is held until LoadCard returns, covering both the interrupted-switch repair and the
  // load.
  const auto lock = LockFolder();
  if (!lock) return {.loaded = false, .error = lock.error()};
  if (auto finished = FinishInterruptedSwitch(folder_.Root()); !finished) {
    return {.loaded = false, .error = finished.error()};
  }
  // The memo is keyed by race and runner position of the old card, so it is cleared before
  // loading. The stored view is left in place.
  horses_.Clear();
  return card_.Load(folder_.Root());
}

ImportResult RaceSession::Import(const std::filesystem::path& archive, const ExtractionProgress& progress) {
  // The memo is cleared before the archive replaces the card. The session's lock wait goes to
  // ImportArchive.
  horses_.Clear();
  return ImportArchive(archive, folder_, card_, progress, {.lockWait = lockWait_});
}

std::expected<void, std::string> RaceSession::ShowRace(int race) {
  // Nothing is stored until the computation succeeds, so a failure leaves the race, pattern and
  // row order untouched.
  auto view = Compute(race, formationPattern_);
  if (!view) return std::unexpected(view.error());
  currentRace_ = race;
  race_ = std::move(*view);
  formationPattern_ = race_->Bets.Lists.FormationPattern;
  rowOrder_.resize(race_->Rows.size());
  // The row order is reset to horse numbers 1..n, matching the order in which ComputeRace builds
  // the rows.
  std::iota(rowOrder_.begin(), rowOrder_.end(), 1);
  // The rows come in horse-number order: only another sort moves them.
  if (sort_ != SortType::HorseNumber) SortRows();
  return {};
}

void RaceSession::SetUserOddsMode(bool on) {
  userOddsMode_ = on;
  if (!race_) return;
  // When no ranks can be read in the new mode, ApplyPopularity keeps the old ranks but still
  // reselects marks and bets. The new pattern is carried on.
  ApplyPopularity(*race_, on, ReadRacePopularity(card_, race_->Race, folder_, on));
  formationPattern_ = race_->Bets.Lists.FormationPattern;
}

std::expected<void, std::string> RaceSession::EnterRank(int horseNumber, int rank) {
  // Success is returned without saving when the entry is ignored or when some cell still lacks a
  // rank.
  if (!race_ || !userOddsMode_ || !EnterPopularity(*race_, horseNumber, rank)) return {};
  formationPattern_ = race_->Bets.Lists.FormationPattern;
  return WriteUserPopularity(folder_, race_->Summary, race_->Popularity.Ranks);
}

bool RaceSession::ClickHeader(int column) {
  const std::optional<SortType> chosen = SortTypeForHeaderClick(column, sort_);
  if (!chosen) return false;
  sort_ = *chosen;
  SortRows();
  return true;
}

void RaceSession::SortRows() {
  if (!race_) return;
  std::vector<SortRow> table;
  table.reserve(rowOrder_.size());
  // The table follows the current screen order, so the stable sort breaks ties by what is on
  // screen. Horse number h is row h - 1.
  for (const int horse : rowOrder_) table.push_back(race_->Rows[static_cast<size_t>(horse - 1)].Sort);
  rowOrder_ = SortRaceGrid(table, sort_);
}

std::expected<RaceView, std::string> RaceSession::Compute(int race, int pattern, RaceDetail detail) const {
  // The date is fetched from `today_` on every computation.
  return ComputeRace(card_, horses_, race, folder_, userOddsMode_, pattern, today_(), detail);
}

std::expected<void, std::string> RaceSession::RunDay(const DayRunHooks& hooks,
                                                     const std::function<void(const RaceView&)>& visit,
                                                     RaceDetail detail) {
  const auto lock = LockFolder();
  if (!lock) return std::unexpected(lock.error());
  const CourseParamsBatch batch;
  const int total = card_.RaceCount();
  // The run chains its own copy of the pattern, leaving formationPattern_ unchanged until the
  // closing ShowRace.
  int pattern = formationPattern_;
  std::expected<void, std::string> result;
  for (int race = 0; race < total; ++race) {
    // `race` races have been visited when Continue is asked.
    if (hooks.Continue && !hooks.Continue(race, total)) break;
    auto view = Compute(race, pattern, detail);
    if (!view) {
      result = std::unexpected(view.error());
      break;
    }
    if (!view->ParamsMessage.empty() && hooks.Notice) hooks.Notice(view->ParamsMessage);
    pattern = view->Bets.Lists.FormationPattern;
    visit(*view);
  }
  // The race on screen stays as it was when it cannot be computed again.
  if (currentRace_ >= 0) (void)ShowRace(currentRace_);
  return result;
}

}  // namespace orvane
