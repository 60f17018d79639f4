/*
 * Turns the map's points into legend rows of colour and legend text, keeping at most
 * kMapLegendRows of them.
 */
#include "ui/map/map_legend.hpp"

#include <algorithm>

#include "ui/base/text.hpp"

namespace orvane::ui {

std::vector<MapLegendRow> MapLegendRows(const std::vector<MapPoint>& points) {
  const size_t listed = std::min(points.size(), static_cast<size_t>(kMapLegendRows));
  std::vector<MapLegendRow> rows;
  for (size_t k = 0; k < listed; ++k) {
    const MapPoint& point = points[k];
    rows.push_back({QColor(point.Colour.r, point.Colour.g, point.Colour.b), QStringFromCp932(point.Legend)});
  }
  // With 20 points, rows 0 to 17 are listed and the count 2 is added to row 17; an empty list
  // never reaches back().
  if (points.size() > listed) {
    rows.back().text += QStringLiteral(" 他%1頭").arg(points.size() - listed);
  }
  return rows;
}

}  // namespace orvane::ui
