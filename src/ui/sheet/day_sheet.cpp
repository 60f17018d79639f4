/*
 * Prints every race of the day into one PDF. Each race's rows follow the session's sort, except
 * the race on screen, whose row order is taken before RunDay and kept as it stands.
 */
#include "ui/sheet/day_sheet.hpp"

#include "ui/sheet/sheet_printer.hpp"

namespace orvane::ui {

std::vector<int> RowOrderOnScreen(const RaceView& view, SortType sort) {
  std::vector<SortRow> table;
  table.reserve(view.Rows.size());
  for (const RaceGridRow& row : view.Rows) table.push_back(row.Sort);
  // Sorts the rows' keys, gathered in view order, into the horse numbers the grid shows.
  return SortRaceGrid(table, sort);
}

std::expected<void, std::string> WriteDaySheetPdf(const std::filesystem::path& path, RaceSession& session,
                                                  const DayRunHooks& hooks, bool show3Sou) {
  // The race on screen keeps its rows as they stand, ties and all.
  const int onScreen = session.CurrentRace();
  const std::vector<int> rowsOnScreen = session.RowOrder();
  return WriteSheetPdf(path, show3Sou, [&](SheetPrinter& printer) {
    return session.RunDay(hooks, [&](const RaceView& view) {
      printer.Print(view, view.Race == onScreen ? rowsOnScreen : RowOrderOnScreen(view, session.Sort()));
    });
  });
}

}  // namespace orvane::ui
