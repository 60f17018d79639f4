#pragma once
// Which races go on which newsletter page: one page per racecourse of the
// first race day, at most three.
#include <string>
#include <vector>

#include "core/data/race_summary.hpp"

namespace orvane {

struct NewsletterPage {
  char Letter = 'a';       // a, b, c: names the file and the race anchors
  std::string MenuColour;  // header colour of the course menu, "#RRGGBB"
  std::string VenueName;   // CP932
  std::vector<int> Races;  // race indices, in race order
};

// In race order a new page begins whenever the course changes. Grouping stops
// at the first race of another date and at a fourth page's first race.
std::vector<NewsletterPage> GroupNewsletterPages(const std::vector<RaceSummary>& races);

// "ovm" + yymmdd of the first race's date + "_" + letter + ".html".
std::string NewsletterFileName(const RaceSummary& firstRace, char letter);

}  // namespace orvane
