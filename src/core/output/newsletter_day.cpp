#include "core/output/newsletter_day.hpp"

#include "core/engine/course_params_cache.hpp"

namespace orvane {

std::expected<NewsletterOutcome, std::string> WriteDayNewsletter(RaceSession& session,
                                                                 const std::filesystem::path& folder,
                                                                 const DayRunHooks& hooks,
                                                                 const std::function<void(int percent)>& progress) {
  const auto lock = session.LockFolder();
  if (!lock) return std::unexpected(lock.error());
  const CourseParamsBatch batch;
  NewsletterRun run;
  run.OutputFolder = folder;
  run.ProgramFolder = session.Folder().Root();
  for (int r = 0; r < session.RaceCount(); ++r) run.Races.push_back(session.Card().Summary(r));
  // Each race hands its formation pattern on, from the one the race on screen left.
  int pattern = session.FormationPattern();
  RaceView view;
  run.ShowRace = [&](int race) -> std::expected<const RaceView*, std::string> {
    auto computed = session.Compute(race, pattern);
    if (!computed) return std::unexpected(computed.error());
    view = std::move(*computed);
    if (!view.ParamsMessage.empty() && hooks.Notice) hooks.Notice(view.ParamsMessage);
    pattern = view.Bets.Lists.FormationPattern;
    return &view;
  };
  run.Continue = hooks.Continue;
  run.Progress = progress;
  auto outcome = WriteNewsletterPages(run);
  // As after the other batch outputs; the race stays as it was when it cannot be computed again.
  if (session.CurrentRace() >= 0) (void)session.ShowRace(session.CurrentRace());
  return outcome;
}

}  // namespace orvane
