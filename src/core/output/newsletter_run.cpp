/*
 * Builds every newsletter page in memory, showing each race through the run's callback, and writes
 * the files only after all pages are built. A race that cannot be shown therefore leaves no page
 * written. PageBuilder keeps one count of races done across all pages, and that count drives both
 * the progress percentage and the Continue check. The temporary file in the program folder is
 * removed whatever the outcome.
 */
#include "core/output/newsletter_run.hpp"

#include <cmath>

#include "core/output/line_file.hpp"
#include "core/output/newsletter_html.hpp"
#include "core/output/newsletter_pages.hpp"

namespace orvane {
namespace {

using Lines = std::vector<std::string>;

// Shows the races page by page; the pages' lines, or the message of a race
// that could not be shown.
class PageBuilder {
 public:
  explicit PageBuilder(const NewsletterRun& run) : run_(run), total_(static_cast<int>(run.Races.size())) {}

  std::expected<Lines, std::string> Build(const NewsletterPage& page) {
    Lines lines = NewsletterPageOpening(page, run_.Races);
    // Continue is asked before each race. Once it refuses, the current page still gets its
    // closing, and every later page stops after its opening.
    for (size_t k = 1; k <= page.Races.size() && Continues(); ++k) {
      const auto view = run_.ShowRace(page.Races[k - 1]);
      if (!view) return std::unexpected(view.error());
      AppendRaceSection(lines, page.Letter, static_cast<int>(k), **view);
      ++done_;
      // The percentage is of the whole run: 5 of 12 races done gives lround(41.67) = 42.
      if (run_.Progress) run_.Progress(static_cast<int>(std::lround(done_ * 100.0 / total_)));
    }
    AppendPageClosing(lines);
    return lines;
  }

  bool Aborted() const { return aborted_; }

 private:
  bool Continues() {
    // aborted_ latches, so Continue is not called again after it has refused once.
    if (!aborted_ && run_.Continue && !run_.Continue(done_, total_)) aborted_ = true;
    return !aborted_;
  }

  const NewsletterRun& run_;
  const int total_;
  int done_ = 0;
  bool aborted_ = false;
};

std::expected<NewsletterOutcome, std::string> BuildAndWrite(const NewsletterRun& run) {
  const std::vector<NewsletterPage> pages = GroupNewsletterPages(run.Races);
  PageBuilder builder(run);
  std::vector<Lines> texts;
  for (const NewsletterPage& page : pages) {
    auto lines = builder.Build(page);
    if (!lines) return std::unexpected(lines.error());
    texts.push_back(std::move(*lines));
  }

  // An ended run still writes every page it built, each holding the races done before the stop.
  NewsletterOutcome outcome{{}, builder.Aborted()};
  for (size_t p = 0; p < pages.size(); ++p) {
    // Pages exist only when Races is non-empty, so front() always has a race here.
    const auto path = run.OutputFolder / NewsletterFileName(run.Races.front(), pages[p].Letter);
    if (auto written = WriteLinesFile(path, texts[p]); !written) return std::unexpected(written.error());
    outcome.Files.push_back(path);
  }
  // 100 is reported only for a run that finished; an ended run leaves the gauge at its last value.
  if (!outcome.Aborted && run.Progress) run.Progress(100);
  return outcome;
}

}  // namespace

std::expected<NewsletterOutcome, std::string> WriteNewsletterPages(const NewsletterRun& run) {
  auto outcome = BuildAndWrite(run);
  std::error_code ignored;
  // The error_code overload keeps a missing or locked file from changing the outcome.
  std::filesystem::remove(run.ProgramFolder / "ov.tmp", ignored);
  return outcome;
}

}  // namespace orvane
