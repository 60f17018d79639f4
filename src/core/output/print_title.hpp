#pragma once
// What the print command puts around the race grid: the title text above it
// and the range of columns it prints.
#include <string>

#include "core/race/race_view.hpp"

namespace orvane {

// The title text, CP932, lines joined by CR LF: the two race titles, an empty
// line, the front-runner label, an empty line and, for a race with marks, the
// bet panel as 32-byte columns (the last line has no line end).
std::string PrintTitleText(const RaceView& view);

// Columns printed from column 0: 13 with "Show3Sou", else 12 (the hidden
// 3走前 column is left out).
int PrintedColumnCount(bool show3Sou);

}  // namespace orvane
