#pragma once
// The map's legend: a coloured square and "horse number, blank, horse name"
// per runner, at most 18 rows (the window has no more).
#include <QColor>
#include <QString>
#include <vector>

#include "core/race/map_points.hpp"

namespace orvane::ui {

inline constexpr int kMapLegendRows = 18;

struct MapLegendRow {
  QColor colour;
  QString text;
};

// One row per runner in horse-number order. A race of more runners lists the
// first 18 and says in the last row how many are left out.
std::vector<MapLegendRow> MapLegendRows(const std::vector<MapPoint>& points);

}  // namespace orvane::ui
