#pragma once
// The race on screen as one value, computed from the race card, the course
// parameter file and the popularity (forecast odds or the user's file).
// Windows render it; nothing here reads a widget.
#include <array>
#include <expected>
#include <optional>
#include <string>
#include <vector>

#include "core/bets/race_bets.hpp"
#include "core/data/program_folder.hpp"
#include "core/data/race_card.hpp"
#include "core/engine/popularity.hpp"
#include "core/engine/runner.hpp"
#include "core/race/grid_colours.hpp"
#include "core/race/grid_headers.hpp"
#include "core/race/grid_sort.hpp"

namespace orvane {

class HorseEvaluations;

// One data row of the race grid.
struct RaceGridRow {
  int HorseNumber = 0;
  std::string Bracket;                                // the entry record's bracket (枠)
  std::array<std::string, kRaceGridColumns> Cells;    // CP932 mini-HTML
  std::array<CellColours, kRaceGridColumns> Colours;  // on screen
  std::array<CellColours, kRaceGridColumns> PrintColours;
  std::optional<int> TypePicture;      // drawn over the タイプ cell
  std::array<bool, 3> RestBorder{};    // blue left border of the past runs (screen only)
  SortRow Sort;                        // the row of the sort table
  std::optional<int> PopularityEntry;  // the rank in the 人気 cell; nullopt while it is empty
};

// How much of a race a computation makes: everything the window shows, or
// only what the batch bet and index files write (runners, points, popularity,
// marks and bets), for a day's run that shows nothing. The second leaves Rows,
// SexAgeCoat and BetDetails empty, and fails exactly as the first does.
enum class RaceDetail { Screen, MarksAndBets };

struct RaceView {
  int Race = -1;
  RaceDetail Detail = RaceDetail::Screen;
  RaceSummary Summary;
  std::vector<TBachu> Runners;          // index = horse number - 1
  std::vector<std::string> SexAgeCoat;  // CP932, index = horse number - 1
  bool ParamsLoaded = false;
  std::string ParamsMessage;      // UTF-8; a malformed parameter file, to be shown once
  std::string MissingParamsFile;  // the race's parameter file when it is not there, else empty
  int FrontRunners = 0;
  std::string FrontRunnerLabel;  // 逃げ頭数⇒n頭 (CP932)
  bool UserOddsMode = false;
  PopularityRanks Popularity;
  MarkHorses Marks{};
  bool Marked = false;
  std::vector<int> MarkPositions;       // 1..6 or 99, index = horse number - 1
  RaceBets Bets;                        // Bets.Lists.FormationPattern: the pattern the race leaves behind
  std::vector<std::string> BetDetails;  // the bet details text, CP932 lines
  std::vector<RaceGridRow> Rows;        // horse-number order
};

// The popularity the mode reads for race `race`: the user's file in the
// manual mode (nullopt: the ranks and 人気 cells stay as they are), else the
// forecast odds.
std::optional<PopularityRanks> ReadRacePopularity(const RaceCard& card, int race, const ProgramFolder& folder,
                                                  bool userOddsMode);

// Computes race `race` of the card. `previousFormationPattern` is the pattern
// of the race shown before (a race without marks keeps it); `today` stands in
// for run dates the records do not give. Fails, with a message for the user
// (UTF-8), for a race index outside the card and for a horse record whose
// corner positions are not numbers.
std::expected<RaceView, std::string> ComputeRace(const RaceCard& card, int race, const ProgramFolder& folder,
                                                 bool userOddsMode, int previousFormationPattern, Date today,
                                                 RaceDetail detail = RaceDetail::Screen);
// The same, taking each runner's evaluation from `horses`, the memo of the
// card's runners, and leaving there the ones it makes.
std::expected<RaceView, std::string> ComputeRace(const RaceCard& card, HorseEvaluations& horses, int race,
                                                 const ProgramFolder& folder, bool userOddsMode,
                                                 int previousFormationPattern, Date today, RaceDetail detail);

// After the popularity mode was switched or read again: the mode, then the
// ranks and 人気 cells of `ranks` (nullopt: ranks and cells stay as they are),
// then the marks, the bets and everything they show, anew.
void ApplyPopularity(RaceView& view, bool userOddsMode, const std::optional<PopularityRanks>& ranks);

// The 人気 cell editor chose `rank` for a horse (0: the empty item, which
// empties the cell). Once every runner's cell holds a rank, those ranks are
// the race's and the marks and bets follow; true then (the caller saves the
// ranks), false while a cell is still empty or the horse number is not in the
// race.
bool EnterPopularity(RaceView& view, int horseNumber, int rank);

}  // namespace orvane
