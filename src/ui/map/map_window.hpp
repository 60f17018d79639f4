#pragma once
// TfrmGraph, the development map window (展開マップ): the runners of the race
// on screen as points of return points (across) and win points (upwards),
// the legend beside them, the pattern display, printing. Created on demand,
// at most one, destroyed when closed; the main window redraws it on every
// race it shows.
#include <QWidget>
#include <array>

#include "core/race/race_session.hpp"
#include "ui/map/map_legend.hpp"

class QCheckBox;
class QFrame;
class QLabel;
class QPushButton;

namespace orvane::ui {

class MapChart;
struct MapPrintout;

class TfrmGraph : public QWidget {
  Q_OBJECT
 public:
  static constexpr QSize kClientSize{724, 531};
  static constexpr int kPanelWidth = 180;

  // FormCreate: at the stored position (centred on `main` when none is
  // stored), the pattern display as stored. The map shows `session`'s race.
  TfrmGraph(const RaceSession& session, QWidget* main);

  // The points and the legend of the race on screen.
  void Redraw();
  bool ShowPattern() const;

  void btnPrintClick();

  MapChart& Chart() const { return *Chart1_; }
  QFrame* Panel() const { return panel_; }
  QCheckBox* PatternBox() const { return radPattern_; }
  QLabel* Note() const { return note_; }
  QPushButton* PrintButton() const { return btnPrint_; }
  QPushButton* CloseButton() const { return btnClose_; }
  // Legend row k (0-17): lblIro<k>, the square in the runner's colour, and lblBamei<k>.
  QLabel* LegendSquare(int row) const { return lblIro_[static_cast<size_t>(row)]; }
  QLabel* LegendText(int row) const { return lblBamei_[static_cast<size_t>(row)]; }

 protected:
  void showEvent(QShowEvent* event) override;
  // FormCloseQuery: the position and the pattern display are stored.
  void closeEvent(QCloseEvent* event) override;
  // A right mouse button press on the chart, the panel or the check box
  // switches the pattern display.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPanel();
  void BuildLegend();
  void BuildControls();
  void ReadSettings(QWidget* main);
  void WriteSettings() const;
  void radPatternClick();
  void SavePdf();
  // The page of the race on screen, as the window shows it.
  MapPrintout Printout() const;

  const RaceSession& session_;
  MapChart* Chart1_ = nullptr;
  QFrame* panel_ = nullptr;
  std::array<QLabel*, kMapLegendRows> lblIro_{};
  std::array<QLabel*, kMapLegendRows> lblBamei_{};
  QLabel* note_ = nullptr;
  QCheckBox* radPattern_ = nullptr;
  QPushButton* btnPrint_ = nullptr;
  QPushButton* btnClose_ = nullptr;
};

}  // namespace orvane::ui
