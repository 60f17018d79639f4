#pragma once
// The race key of the export files: course code, race date yyyymmdd and race
// number of the race header, twelve characters.
#include <string>
#include <string_view>

namespace orvane {

// The three parts joined by `separator` (none in the bet files, a comma in
// the index file).
std::string RaceKey(std::string_view raceHeaderLine, std::string_view separator = {});

}  // namespace orvane
