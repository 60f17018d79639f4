#pragma once
// The runner table of a race's newsletter section: the newsletter grid's HTML
// export with its numbered styles matched to the page styles c0-c9.
#include <string>
#include <vector>

#include "core/race/race_view.hpp"

namespace orvane {

// Walks the style lines after "<style>": a grid style whose "{...}" text equals
// a page style body K (the first of c0..c9 that does) has every class="cN" of
// the text replaced by class='cK'; a style that equals none keeps class="cN".
// Then the "<style>" line and the style lines go, so "</style>" comes first.
std::vector<std::string> MatchPageStyles(std::vector<std::string> exportLines);

// MatchPageStyles of the export of the race's newsletter grid.
std::vector<std::string> RunnerTableLines(const RaceView& view);

}  // namespace orvane
