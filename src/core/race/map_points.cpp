/*
 * Lays out the development map. Each runner becomes a point at (return points, win points) in a
 * colour picked from a table by field size. Points whose positions compare equal are nudged
 * diagonally until free. Positions are compared through their fifteen-digit text, so values that
 * differ only by rounding count as one spot. MapLines then writes the points as tab-separated
 * lines, giving each coordinate in its shortest round-trip form.
 */
#include "core/race/map_points.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <set>

#include "core/data/codes.hpp"
#include "core/data/cp932.hpp"
#include "core/data/text_helpers.hpp"

namespace orvane {
namespace {

constexpr int kFewestColoured = 4;
constexpr int kMostColoured = 18;
// Fields of 4 to 8 runners share table 0 and take its first n colours.
constexpr int kSmallFieldTable = 8;  // one table serves 4 to 8 runners

// Runner colours as 0xRRGGBB, by runner count: [0] serves 4 to 8 runners,
// [n - 8] serves n = 9 to 18.
const std::array<std::vector<std::uint32_t>, 11> kColourTables = {{
    {0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0xFFFF00, 0x008000, 0xFF9900, 0xFF66FF},
    {0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0xFFFF00, 0x008000, 0xFF9900, 0xFF33FF, 0xFFCCFF},
    {0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0xFFFF00, 0x008000, 0xFF6600, 0xFFBB00, 0xFF33FF, 0xFFCCFF},
    {0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0xFFFF00, 0x008000, 0x99FF66, 0xFF6600, 0xFFBB00, 0xFF33FF, 0xFFCCFF},
    {0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0xFFFF00, 0xCCCC00, 0x008000, 0x99FF66, 0xFF6600, 0xFFBB00, 0xFF33FF,
     0xFFCCFF},
    {0xFFFFFF, 0x000000, 0xFF0000, 0x0000FF, 0x00FFFF, 0xFFFF00, 0xCCCC00, 0x008000, 0x99FF66, 0xFF6600, 0xFFBB00,
     0xFF33FF, 0xFFCCFF},
    {0xFFFFFF, 0x000000, 0xFF3300, 0xBB0000, 0x0000FF, 0x00FFFF, 0xFFFF00, 0xCCCC00, 0x008000, 0x99FF66, 0xFF6600,
     0xFFBB00, 0xFF33FF, 0xFFCCFF},
    {0xFFFFFF, 0x000000, 0x666666, 0xFF3300, 0xBB0000, 0x0000FF, 0x00FFFF, 0xFFFF00, 0xCCCC00, 0x008000, 0x99FF66,
     0xFF6600, 0xFFBB00, 0xFF33FF, 0xFFCCFF},
    {0xFFFFFF, 0xDDDDDD, 0x000000, 0x666666, 0xFF3300, 0xBB0000, 0x0000FF, 0x00FFFF, 0xFFFF00, 0xCCCC00, 0x008000,
     0x99FF66, 0xFF6600, 0xFFBB00, 0xFF33FF, 0xFFCCFF},
    {0xFFFFFF, 0xDDDDDD, 0x000000, 0x666666, 0xFF3300, 0xBB0000, 0x0000FF, 0x00FFFF, 0xFFFF00, 0xCCCC00, 0x008000,
     0x99FF66, 0xFF6600, 0xFFBB00, 0xFF33FF, 0xFFCCFF, 0xDD00DD},
    {0xFFFFFF, 0xDDDDDD, 0x000000, 0x666666, 0xFF3300, 0xBB0000, 0x0000FF, 0x00FFFF, 0xFFFF00, 0xCCCC00, 0x008000,
     0x99FF66, 0xFF6600, 0xFFAA00, 0xFFCC99, 0xFF33FF, 0xFFCCFF, 0xDD00DD},
}};

// Splits 0xRRGGBB into its three bytes; the casts keep the low 8 bits of each shift.
Rgb ToRgb(std::uint32_t rgb) {
  return {static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8), static_cast<std::uint8_t>(rgb)};
}

// The shortest text that reads back as `value`.
std::string ShortestText(double value) {
  char buffer[64];
  // to_chars with no format or precision gives the shortest text that reads back as the same
  // double.
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value).ptr);
}

// "%.15g": the shortest form with at most 15 significant digits. A value that
// a text of 15 digits or fewer reads back as gets that text, trailing zeros
// dropped; any other is rounded to 15 digits.
std::string FifteenDigitText(double value) {
  char buffer[64];
  return std::string(buffer, std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15).ptr);
}

// ③差し・延: circled horse number, running style, "・", first character of the distance change.
std::string PatternLabel(int horseNumber, const TBachu& runner) {
  static const std::string dot = ToCp932("・");
  // substr(0, 2) takes the first two bytes of the CP932 distance-change text.
  return CircledNumber(horseNumber) + runner.RunningStyle + dot + runner.DistanceChange.substr(0, 2);
}

}  // namespace

std::vector<Rgb> RunnerColours(int runnerCount) {
  // Outside 4 to 18, every runner is black. A negative count gives an empty list.
  if (runnerCount < kFewestColoured || runnerCount > kMostColoured) {
    return std::vector<Rgb>(static_cast<size_t>(std::max(runnerCount, 0)), kBlack);
  }
  // The table index is max(n, 8) - 8. For example, n = 5 uses table 0 (eight colours, first five
  // taken) and n = 12 uses table 4, which holds exactly twelve.
  const auto& table = kColourTables[static_cast<size_t>(std::max(runnerCount, kSmallFieldTable) - kSmallFieldTable)];
  std::vector<Rgb> colours;
  for (size_t k = 0; k < static_cast<size_t>(runnerCount); ++k) colours.push_back(ToRgb(table[k]));
  return colours;
}

std::string PositionText(const MapPosition& position) {
  // Both coordinates use the fifteen-digit form, so 0.1 + 0.2 and 0.3 give the same key.
  return FifteenDigitText(position.X) + "," + FifteenDigitText(position.Y);
}

std::vector<MapPoint> MapPoints(const RaceView& view, bool showPattern) {
  const double step = showPattern ? 0.2 : 0.1;
  const int count = static_cast<int>(view.Runners.size());
  const std::vector<Rgb> colours = RunnerColours(count);
  std::set<std::string> used;
  std::vector<MapPoint> points;
  for (int k = 0; k < count; ++k) {
    const TBachu& runner = view.Runners[static_cast<size_t>(k)];
    MapPoint point;
    point.HorseNumber = k + 1;
    point.Colour = colours[static_cast<size_t>(k)];
    point.Legend = TwoColumn(k + 1) + " " + runner.HorseName;
    // Return points go across and win points go upwards.
    MapPosition at{runner.ReturnPoints, runner.WinPoints};
    // A runner with both points 0 gets no position and no label. It does not claim a spot, so it
    // never pushes another point.
    if (at.X != 0 || at.Y != 0) {
      std::string text = PositionText(at);
      // Example with step 0.1: runners at (1.5, 2.0), (1.5, 2.0) and (1.5, 2.0) end at (1.5, 2.0),
      // (1.6, 1.9) and (1.7, 1.8). Each later one walks past every taken spot.
      while (used.contains(text)) {
        const MapPosition moved{at.X + step, at.Y - step};
        const std::string movedText = PositionText(moved);
        // When the step no longer changes the text, the loop stops and the point keeps a position
        // that is already used.
        if (movedText == text) break;  // too large for the step to show: it would never get free
        at = moved;
        text = movedText;
      }
      used.insert(text);
      point.Position = at;
      if (showPattern) point.Label = PatternLabel(k + 1, runner);
    }
    points.push_back(std::move(point));
  }
  return points;
}

std::vector<std::string> MapLines(const std::vector<MapPoint>& points) {
  std::vector<std::string> lines;
  for (const MapPoint& point : points) {
    // Unlike PositionText, this writes the full round-trip text, so a position of 0.1 + 0.2
    // appears as 0.30000000000000004.
    const std::string x = point.Position ? ShortestText(point.Position->X) : std::string();
    const std::string y = point.Position ? ShortestText(point.Position->Y) : std::string();
    lines.push_back(std::to_string(point.HorseNumber) + "\t" + x + "\t" + y + "\t" + point.Colour.Hex() + "\t" +
                    point.Label + "\t" + point.Legend);
  }
  return lines;
}

}  // namespace orvane
