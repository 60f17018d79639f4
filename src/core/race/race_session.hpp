#pragma once
// The race session: what the desktop program holds for the race on screen —
// the race card of the program folder, the race on screen and the order of
// its rows, the formation pattern carried from race to race, the sort and the
// popularity mode — and the operations on it. The main window renders what
// it holds and orvane-cli drives the same object; nothing here knows a widget.
#include <chrono>
#include <expected>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/archive_import.hpp"
#include "core/data/folder_lock.hpp"
#include "core/data/program_folder.hpp"
#include "core/data/race_card.hpp"
#include "core/race/grid_sort.hpp"
#include "core/race/horse_evaluations.hpp"
#include "core/race/race_view.hpp"

namespace orvane {

// Today's date by the system clock.
Date SystemToday();

// What the batch run asks before each race and tells along the way.
struct DayRunHooks {
  // Asked with the number of races done; false ends the run there, keeping
  // what the earlier races gave.
  std::function<bool(int done, int total)> Continue;
  // A message the desktop program shows and carries on from (UTF-8).
  std::function<void(const std::string&)> Notice;
};

class RaceSession {
 public:
  // `today` stands in for run dates the records do not give.
  explicit RaceSession(ProgramFolder folder, std::function<Date()> today = SystemToday);

  const ProgramFolder& Folder() const { return folder_; }
  const RaceCard& Card() const { return card_; }
  int RaceCount() const { return card_.RaceCount(); }

  // How long the program folder's users wait for another run to leave it.
  void SetLockWait(std::chrono::milliseconds wait) { lockWait_ = wait; }
  // The program folder's lock, which every batch run over the races holds.
  std::expected<FolderLock, std::string> LockFolder() const { return FolderLock::Acquire(folder_.Root(), lockWait_); }

  // Reads the race card of the program folder, under its lock, after
  // finishing what an interrupted import left; the race on screen stays.
  LoadResult LoadCard();
  // Imports a data archive into the program folder and loads its race card.
  ImportResult Import(const std::filesystem::path& archive, const ExtractionProgress& progress = {});

  // The race on screen: -1 and nullopt before the first.
  int CurrentRace() const { return currentRace_; }
  const std::optional<RaceView>& Race() const { return race_; }
  // The horse numbers of the race's rows in the order on screen.
  const std::vector<int>& RowOrder() const { return rowOrder_; }
  // The 3連単 formation the race on screen left behind for the next.
  int FormationPattern() const { return formationPattern_; }
  SortType Sort() const { return sort_; }
  bool UserOddsMode() const { return userOddsMode_; }

  // Computes race `race` with the pattern the race before left and sorts its
  // rows by the current sort. On failure (a message for the user, UTF-8) the
  // race on screen stays as it was.
  std::expected<void, std::string> ShowRace(int race);

  // Switches the popularity mode. With a race on screen its popularity is
  // read in the new mode (odds, or the user's file), then the marks and bets
  // follow; its rows stay where they are.
  void SetUserOddsMode(bool on);

  // The 人気 editor chose `rank` (0: the empty item) for horse `horseNumber`
  // in the manual mode. Once every cell holds a rank, the marks and bets
  // follow the ranks and the ranks are saved for the race day; the error is a
  // save that failed (the ranks count all the same). The rows stay where they
  // are. Nothing happens outside the manual mode or before the first race.
  std::expected<void, std::string> EnterRank(int horseNumber, int rank);

  // A click on header `column`: the sort it asks for becomes the sort and the
  // rows are sorted by it, stably from their order on screen. False, and
  // nothing changes, for a column that does not sort.
  bool ClickHeader(int column);

  // Race `race` computed as showing it after a race that left `pattern`
  // would compute it; the race on screen stays.
  std::expected<RaceView, std::string> Compute(int race, int pattern, RaceDetail detail = RaceDetail::Screen) const;

  // The batch run of the all-races outputs: every race in race order, each
  // computed as showing it would compute it (the first with the pattern the
  // race on screen left), handed to `visit`. Afterwards the race that was on
  // screen is computed and shown again, with its pattern as before. A race
  // that cannot be computed ends the run with its message. `detail` says how
  // much of each race `visit` needs. The run holds the program folder's lock.
  std::expected<void, std::string> RunDay(const DayRunHooks& hooks, const std::function<void(const RaceView&)>& visit,
                                          RaceDetail detail = RaceDetail::Screen);

 private:
  void SortRows();

  ProgramFolder folder_;
  std::function<Date()> today_;
  RaceCard card_;
  // The memo of the card's runners; computing a race stays a const operation.
  mutable HorseEvaluations horses_;
  int currentRace_ = -1;
  std::optional<RaceView> race_;
  std::vector<int> rowOrder_;
  int formationPattern_;
  SortType sort_ = SortType::HorseNumber;
  bool userOddsMode_ = false;
  std::chrono::milliseconds lockWait_ = kFolderLockWait;
};

}  // namespace orvane
