/*
 * Builds the key from the race header's course, race date and race number fields, in that order,
 * with `separator` between them; with the default empty separator the three fields run together.
 */
#include "core/output/race_key.hpp"

#include "core/data/race_header_layout.hpp"

namespace orvane {

std::string RaceKey(std::string_view raceHeaderLine, std::string_view separator) {
  using namespace race_header_field;
  std::string key(Field(raceHeaderLine, kCourse));
  key += separator;
  key += Field(raceHeaderLine, kRaceDate);
  key += separator;
  key += Field(raceHeaderLine, kRaceNumber);
  return key;
}

}  // namespace orvane
