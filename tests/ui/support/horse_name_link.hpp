#pragma once
// Where a test clicks to follow a horse name of the race grid.
#include <QPoint>

namespace orvane::ui {
class RaceGridView;
}

namespace orvane::ui::test {

// A point of the viewport on the horse-name link of grid row `row` (on the
// middle line of its cell); a null point when the cell has no link there.
QPoint HorseNameLink(const RaceGridView& grid, int row);

}  // namespace orvane::ui::test
