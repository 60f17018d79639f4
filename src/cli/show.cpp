/*
 * Prints the race chosen by args[0] as text. Three heading lines come first: the title, the
 * description and the front-runner label. After them comes one tab-separated line per runner with
 * its mark, bracket, horse number, name, running style, distance change, type class, popularity
 * and three point columns. Texts are converted to UTF-8.
 */
#include <ostream>

#include "cli/cli_context.hpp"
#include "cli/session.hpp"
#include "core/data/cp932.hpp"
#include "core/data/entry_layout.hpp"
#include "core/data/text_helpers.hpp"
#include "core/race/grid_cells.hpp"

namespace orvane::cli {
namespace {

// Points are left blank when the parameters were not loaded, so an unloaded 0 is never printed as
// a score.
std::string Points(double value, bool loaded) { return loaded ? OneDecimal(value) : std::string(); }

}  // namespace

int RunShow(Context& context, const std::vector<std::string>& args) {
  const std::optional<RaceSession> session = SessionShowing(context, args[0]);
  if (!session) return kDataError;
  const RaceCard& card = session->Card();
  const std::optional<RaceView>& view = session->Race();

  context.out << ToUtf8(view->Summary.TitleText) << '\n'
              << ToUtf8(view->Summary.DescriptionText) << '\n'
              << ToUtf8(view->FrontRunnerLabel) << '\n';
  // Runner k's entry line on the card is at index first + k, so the runner list follows the card's
  // entry order.
  const int first = card.FirstEntry(view->Race);
  for (size_t k = 0; k < view->Runners.size(); ++k) {
    const TBachu& r = view->Runners[k];
    const bool loaded = view->ParamsLoaded;
    // The popularity column stays empty unless the view shows popularity.
    const std::string popularity = view->Popularity.Shown ? std::to_string(r.Popularity) : std::string();
    context.out << ToUtf8(MarkText(view->MarkPositions[k])) << '\t' << view->Rows[k].Bracket << '\t' << k + 1 << '\t'
                << ToUtf8(TrimmedField(card.EntryLine(first + static_cast<int>(k)), entry_field::kHorseName)) << '\t'
                << ToUtf8(r.RunningStyle) << '\t' << ToUtf8(r.DistanceChange) << '\t' << r.TypeClass << '\t'
                << popularity << '\t' << Points(r.WinPoints, loaded) << '\t' << Points(r.ReturnPoints, loaded) << '\t'
                << Points(r.TotalPoints, loaded) << '\n';
  }
  return kOk;
}

}  // namespace orvane::cli
