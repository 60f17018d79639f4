#pragma once
// The development map of the race on screen: each runner as a point of
// return points (across) and win points (upwards), in its runner colour, with
// its legend row. Windows and the CLI draw this value.
#include <optional>
#include <string>
#include <vector>

#include "core/race/grid_colours.hpp"
#include "core/race/race_view.hpp"

namespace orvane {

struct MapPosition {
  double X = 0;  // return points
  double Y = 0;  // win points

  bool operator==(const MapPosition&) const = default;
};

struct MapPoint {
  int HorseNumber = 0;
  std::optional<MapPosition> Position;  // none for a runner with both points 0
  Rgb Colour;
  std::string Label;   // ③差し・延 with the pattern display, else empty (CP932)
  std::string Legend;  // " 3 horse name" (CP932)
};

// The colours of horses 1..n for a race of n runners: the table for n from 4
// to 18, black for every horse of any other n.
std::vector<Rgb> RunnerColours(int runnerCount);

// The text that tells two positions apart: x, a comma and y, each the shortest
// decimal form that reads back the same with at most 15 significant digits, so
// 0.1 + 0.2 and 0.3 are the same position.
std::string PositionText(const MapPosition& position);

// One point per runner in horse-number order. A point on a position already
// taken moves by (+d, -d) until its position is free: d = 0.2 with the pattern
// display, 0.1 without.
std::vector<MapPoint> MapPoints(const RaceView& view, bool showPattern);

// The `map` command's lines, CP932, one per runner: horse number, x, y (both
// empty without a point; each the shortest text that reads back the same),
// colour #RRGGBB, label and legend, tab-separated.
std::vector<std::string> MapLines(const std::vector<MapPoint>& points);

}  // namespace orvane
