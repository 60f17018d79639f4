/*
 * Produces the runner table lines of a newsletter section. The race's newsletter grid rows go
 * through the grid's HTML export, and MatchPageStyles then rewrites the export's numbered classes
 * into the page's c0-c9 classes and drops its style block. The order matters, because the classes
 * can only be matched while the style lines are still there.
 */
#include "core/output/runner_table.hpp"

#include <algorithm>

#include "core/output/newsletter_grid.hpp"
#include "core/output/newsletter_styles.hpp"

namespace orvane {
namespace {

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is never
  // matched again.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

}  // namespace

std::vector<std::string> MatchPageStyles(std::vector<std::string> lines) {
  const auto& bodies = PageStyleBodies();
  size_t styleLines = 0;
  for (size_t i = 1; i < lines.size() && lines[i].starts_with(".c"); ++i, ++styleLines) {
    const size_t brace = lines[i].find('{');
    // A style line without a brace gets an empty body, which equals no page body, so its class is
    // left alone.
    const std::string body = brace == std::string::npos ? std::string() : lines[i].substr(brace);
    const auto page = std::find(bodies.begin(), bodies.end(), body);
    if (page == bodies.end()) continue;
    const std::string gridClass = "class=\"c" + std::to_string(styleLines) + "\"";
    // The replacement uses single quotes, so a later pass for another grid class, which searches
    // for double quotes, cannot rename an already matched class.
    const std::string pageClass = "class='c" + std::to_string(page - bodies.begin()) + "'";
    for (std::string& line : lines) ReplaceAll(line, gridClass, pageClass);
  }
  // Removes the "<style>" line and the style lines; the min keeps short input in range, so an
  // empty export stays empty.
  lines.erase(lines.begin(), lines.begin() + static_cast<std::ptrdiff_t>(std::min(styleLines + 1, lines.size())));
  return lines;
}

std::vector<std::string> RunnerTableLines(const RaceView& view) {
  return MatchPageStyles(NewsletterGridExport(NewsletterGridRows(view)));
}

}  // namespace orvane
