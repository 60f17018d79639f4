/*
 * Builds the view of one race. Each runner comes from the evaluation memo, front runners are
 * counted, course parameters are looked up with that count, and points are applied. With screen
 * detail, grid rows are built as well. The ranks are then taken and marks and bets are selected.
 * ApplyPopularity and EnterPopularity repeat only the rank step and what follows it on an existing
 * view. SelectMarksAndBets is where marks, bets, sort keys and colours are refreshed together.
 */
#include "core/race/race_view.hpp"

#include "core/bets/bet_details.hpp"
#include "core/data/cp932.hpp"
#include "core/engine/course_params_cache.hpp"
#include "core/engine/evaluation.hpp"
#include "core/engine/marks.hpp"
#include "core/engine/rest_border.hpp"
#include "core/race/grid_cells.hpp"
#include "core/race/horse_evaluations.hpp"

namespace orvane {
namespace {

std::string FrontRunnerLabel(int count) {
  // For example, 3 front runners gives 逃げ頭数⇒3頭.
  static const std::string prefix = ToCp932("逃げ頭数⇒"), suffix = ToCp932("頭");
  return prefix + std::to_string(count) + suffix;
}

void PaintRow(RaceGridRow& row, const TBachu& runner, bool userOddsMode) {
  for (int c = 0; c < kRaceGridColumns; ++c) {
    row.Colours[c] = RaceGridCellColours(c, runner, row.Bracket, userOddsMode, ColourTarget::Screen);
    // Print colours are derived from the screen colour just computed for the same column, so the
    // two steps must stay in this order.
    row.PrintColours[c] = PrintColours(c, row.Colours[c]);
  }
}

// Everything that follows the ranks: the marks, the bets, the mark and
// popularity keys of the sort table and the colours.
void SelectMarksAndBets(RaceView& view) {
  const MarkSelection selection = SelectMarks(view.Runners, view.Summary.ClassText, view.ParamsLoaded);
  view.Marks = selection.Marks;
  view.Marked = selection.Marked;
  view.MarkPositions = MarkPositions(view.Marks, static_cast<int>(view.Runners.size()));
  // BetsForRace reads the pattern left in view.Bets, which is the previous race's on first
  // compute, and the returned bets carry the new one.
  view.Bets = BetsForRace(view.Summary.RaceNumberText, view.Marks, view.Runners, view.Bets.Lists.FormationPattern);
  // Without screen detail, the rows are empty and the bet detail lines are not built.
  if (view.Detail != RaceDetail::Screen) return;
  view.BetDetails = BetDetailsLines(view.Bets.Lists, view.Summary.RaceNumberText);
  for (size_t k = 0; k < view.Rows.size(); ++k) {
    RaceGridRow& row = view.Rows[k];
    row.Cells[kMarkColumn] = MarkCell(view.MarkPositions[k]);
    row.Sort = MakeSortRow(row.HorseNumber, view.Runners[k], view.MarkPositions[k]);
    PaintRow(row, view.Runners[k], view.UserOddsMode);
  }
}

void TakeRanks(RaceView& view, const PopularityRanks& ranks) {
  view.Popularity = ranks;
  // Pads missing ranks with 0 or drops extra ones, so ranks match the runners one for one.
  view.Popularity.Ranks.resize(view.Runners.size(), 0);
  for (size_t k = 0; k < view.Runners.size(); ++k) {
    const int rank = view.Popularity.Ranks[k];
    view.Runners[k].Popularity = rank;
    // Without screen detail there are no rows, so only the runners take the ranks.
    if (k >= view.Rows.size()) continue;
    RaceGridRow& row = view.Rows[k];
    row.PopularityEntry = view.Popularity.Shown ? std::optional(rank) : std::nullopt;
    row.Cells[kPopularityColumn] = view.Popularity.Shown ? PopularityCell(rank) : std::string();
  }
}

RaceGridRow RunnerRow(const EvaluatedHorse& horse, int horseNumber, const TBachu& runner, bool paramsLoaded,
                      Date today) {
  RaceGridRow row;
  row.HorseNumber = horseNumber;
  row.Bracket = horse.Cells.Bracket;
  // The mark and popularity cells start empty; TakeRanks and SelectMarksAndBets fill them.
  row.Cells = {{{},
                horse.Cells.BracketCell,
                horse.Cells.HorseNumberCell,
                horse.Cells.HorseNameCell,
                horse.Cells.PatternCell,
                TypeCell(runner, paramsLoaded),
                {},
                WinPointsCell(runner, paramsLoaded),
                ReturnPointsCell(runner, paramsLoaded),
                TotalPointsCell(runner, paramsLoaded),
                runner.PastText[0],
                runner.PastText[1],
                runner.PastText[2]}};
  if (paramsLoaded) row.TypePicture = TypePicture(runner);
  // One rest border for each of the three past runs, judged against `today`.
  for (int k = 0; k < 3; ++k) row.RestBorder[k] = RestBorder(runner, k, today);
  return row;
}

}  // namespace

std::optional<PopularityRanks> ReadRacePopularity(const RaceCard& card, int race, const ProgramFolder& folder,
                                                  bool userOddsMode) {
  const int runners = card.RunnerCount(race);
  if (userOddsMode) return ReadUserPopularity(folder, card.Summary(race), runners);
  return ReadPopularity(card.OddsFor(race), runners);
}

std::expected<RaceView, std::string> ComputeRace(const RaceCard& card, int race, const ProgramFolder& folder,
                                                 bool userOddsMode, int previousFormationPattern, Date today,
                                                 RaceDetail detail) {
  // A memo used for this one race and then discarded.
  HorseEvaluations horses;
  return ComputeRace(card, horses, race, folder, userOddsMode, previousFormationPattern, today, detail);
}

std::expected<RaceView, std::string> ComputeRace(const RaceCard& card, HorseEvaluations& horses, int race,
                                                 const ProgramFolder& folder, bool userOddsMode,
                                                 int previousFormationPattern, Date today, RaceDetail detail) {
  if (race < 0 || race >= card.RaceCount()) return std::unexpected("レース " + std::to_string(race) + " はありません");
  static const std::string front = ToCp932("逃げ");
  RaceView view;
  view.Race = race;
  view.Summary = card.Summary(race);
  view.UserOddsMode = userOddsMode;
  view.Bets.Lists.FormationPattern = previousFormationPattern;

  const int n = card.RunnerCount(race);
  // FirstEntry also fills the memo's per-race entry for later Runner calls.
  const int first = horses.FirstEntry(card, race);
  // The card refuses such counts when it loads; a count that got past it must
  // still not become a size.
  if (n < 0 || first < 0) {
    return std::unexpected("レース " + std::to_string(race) + " の出走頭数 (" + std::to_string(n) +
                           ") が正しくありません");
  }
  view.Detail = detail;
  const bool screen = detail == RaceDetail::Screen;
  view.Runners.reserve(static_cast<size_t>(n));
  for (int k = 0; k < n; ++k) {
    // A non-screen run only checks each runner, so no texts are built or copied.
    const auto& horse = horses.Runner(card, race, k, screen ? PastTexts::Build : PastTexts::CheckOnly);
    if (!horse) return std::unexpected(std::to_string(k + 1) + "番の馬柱: " + horse.error().message);
    // RunningStyle is compared with the CP932 form of 逃げ, since the records are CP932.
    if (horse->Runner.RunningStyle == front) ++view.FrontRunners;
    view.Runners.push_back(horse->Runner);
    if (screen) {
      // The memo's runner has no past texts, so they are copied back from the evaluation.
      view.Runners.back().PastText = horse->PastText;
      view.SexAgeCoat.push_back(horse->SexAgeCoat);
    }
  }
  view.FrontRunnerLabel = FrontRunnerLabel(view.FrontRunners);

  // The front-runner count is part of the parameter lookup, so every runner must be evaluated
  // first.
  const CourseParams params = CachedCourseParams(folder, view.Summary, view.FrontRunners);
  view.ParamsLoaded = params.Loaded;
  view.ParamsMessage = params.Message;
  view.MissingParamsFile = params.MissingFile;
  if (params.Loaded) {
    for (TBachu& runner : view.Runners) ApplyPoints(runner, params);
  }
  // Rows are built after the points are applied, so their point and type cells show them.
  for (int k = 0; screen && k < n; ++k) {
    // Evaluated with its texts in the loop above: found in the memo now.
    const EvaluatedHorse& horse = *horses.Runner(card, race, k, PastTexts::Build);
    view.Rows.push_back(RunnerRow(horse, k + 1, view.Runners[k], view.ParamsLoaded, today));
  }

  // When popularity cannot be read, the cleared ranks for n runners are used instead.
  TakeRanks(view, ReadRacePopularity(card, race, folder, userOddsMode).value_or(ClearedPopularity(n)));
  SelectMarksAndBets(view);
  return view;
}

void ApplyPopularity(RaceView& view, bool userOddsMode, const std::optional<PopularityRanks>& ranks) {
  view.UserOddsMode = userOddsMode;
  // Without ranks, the previous ones stay, but marks and bets are still selected again.
  if (ranks) TakeRanks(view, *ranks);
  SelectMarksAndBets(view);
}

bool EnterPopularity(RaceView& view, int horseNumber, int rank) {
  // Horse numbers outside 1..rows are ignored, which includes every horse when there are no screen
  // rows.
  if (horseNumber < 1 || horseNumber > static_cast<int>(view.Rows.size())) return false;
  RaceGridRow& edited = view.Rows[static_cast<size_t>(horseNumber - 1)];
  // A rank of 0, the empty item, clears the entry but still redraws the cell.
  edited.PopularityEntry = rank > 0 ? std::optional(rank) : std::nullopt;
  edited.Cells[kPopularityColumn] = EditedPopularityCell(rank);
  for (const RaceGridRow& row : view.Rows) {
    // Until every row holds a rank, only the edited cell changes and marks and bets stay as they
    // were.
    if (!row.PopularityEntry) return false;
  }
  view.Popularity.Shown = true;
  for (size_t k = 0; k < view.Rows.size(); ++k) {
    // Ranks were sized to the runners by TakeRanks, and with screen detail rows and runners match.
    view.Popularity.Ranks[k] = *view.Rows[k].PopularityEntry;
    view.Runners[k].Popularity = view.Popularity.Ranks[k];
  }
  SelectMarksAndBets(view);
  return true;
}

}  // namespace orvane
