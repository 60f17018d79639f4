#pragma once
// Writing the newsletter pages of the first race day: one page per course, at
// most three, each race shown in turn and written into its course's page.
#include <expected>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/data/race_summary.hpp"
#include "core/race/race_view.hpp"

namespace orvane {

struct NewsletterRun {
  std::filesystem::path OutputFolder;   // the chosen folder; pages there are replaced
  std::filesystem::path ProgramFolder;  // an "ov.tmp" left here is deleted at the end
  std::vector<RaceSummary> Races;       // every race of the loaded data, in race order
  // Shows race `race` (an index into Races) and gives its view, or the
  // message (UTF-8) why it cannot be shown.
  std::function<std::expected<const RaceView*, std::string>(int race)> ShowRace;
  // Asked once before each race with the number of races done and the number
  // of races in the data; false aborts: the page being built keeps the races
  // done, later pages get their menus only, and it is not asked again.
  std::function<bool(int done, int total)> Continue;
  // The gauge, 0-100: after each race, and 100 at the end of a run not aborted.
  std::function<void(int percent)> Progress;
};

struct NewsletterOutcome {
  std::vector<std::filesystem::path> Files;  // the pages written, in page order
  bool Aborted = false;
};

// A race that cannot be shown ends the run with its message before any page
// is written; a page that cannot be written ends it with the write's message,
// leaving that file as it was (the pages before it are written). The caller
// shows the race of before again afterwards.
std::expected<NewsletterOutcome, std::string> WriteNewsletterPages(const NewsletterRun& run);

}  // namespace orvane
