/*
 * Groups the day's races into newsletter pages and names their files. Each new page takes the next
 * letter and the next menu colour, so the size of the colour array caps the number of pages.
 */
#include "core/output/newsletter_pages.hpp"

#include <array>

namespace orvane {
namespace {

constexpr std::array<const char*, 3> kMenuColours{"#666633", "#660000", "#003366"};

}  // namespace

std::vector<NewsletterPage> GroupNewsletterPages(const std::vector<RaceSummary>& races) {
  std::vector<NewsletterPage> pages;
  for (size_t i = 0; i < races.size(); ++i) {
    const bool first = i == 0;
    // Only the first date is grouped. The first race with another date ends grouping, even if
    // later races return to the first date.
    if (!first && races[i].DateText != races[i - 1].DateText) break;
    if (first || races[i].VenueName != races[i - 1].VenueName) {
      // A fourth venue ends grouping, dropping its races and every race after them.
      if (pages.size() == kMenuColours.size()) break;
      pages.push_back({static_cast<char>('a' + pages.size()), kMenuColours[pages.size()], races[i].VenueName, {}});
    }
    pages.back().Races.push_back(static_cast<int>(i));
  }
  return pages;
}

std::string NewsletterFileName(const RaceSummary& firstRace, char letter) {
  return "ovm" + ShortDate(firstRace) + "_" + letter + ".html";
}

}  // namespace orvane
