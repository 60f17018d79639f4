/*
 * Finds a point on a horse-name link by asking the grid's delegate, pixel by pixel along the name
 * cell's middle line, whether an anchor lies there.
 */
#include "ui/support/horse_name_link.hpp"

#include "core/race/grid_headers.hpp"
#include "ui/view/race_grid_delegate.hpp"
#include "ui/view/race_grid_view.hpp"

namespace orvane::ui::test {

QPoint HorseNameLink(const RaceGridView& grid, int row) {
  const QModelIndex name = grid.Model().index(row, kHorseNameColumn);
  const QRect cell = grid.visualRect(name);
  const auto* delegate = static_cast<const RaceGridDelegate*>(grid.itemDelegate());
  // The scan runs left to right, so the leftmost linked point is returned; a cell without a link
  // gives a null point.
  for (int x = cell.left(); x < cell.right(); ++x) {
    const QPoint p(x, cell.center().y());
    if (!delegate->AnchorAt(name, cell, p).isEmpty()) return p;
  }
  return {};
}

}  // namespace orvane::ui::test
