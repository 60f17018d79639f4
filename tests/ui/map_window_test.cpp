// The development map window: opened by its command (one at most), the
// points, colours and legend of the race on screen, the pattern display and
// its right clicks, the place and pattern kept between openings, printing
// (and the PDF without a printer), and the batch runs hiding it.
#include "ui/map/map_window.hpp"

#include <gtest/gtest.h>

#include <QApplication>
#include <QChart>
#include <QCheckBox>
#include <QImage>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScatterSeries>
#include <QSettings>
#include <QTest>

#include "core/data/line_reader.hpp"
#include "support/pdf_pages.hpp"
#include "ui/base/text.hpp"
#include "ui/map/map_background.hpp"
#include "ui/map/map_chart.hpp"
#include "ui/map/map_legend.hpp"
#include "ui/map/map_printout.hpp"
#include "ui/output/progress_window.hpp"
#include "ui/support/main_window_fixture.hpp"
#include "ui/support/progress_watch.hpp"

namespace orvane::ui::test {
namespace {

using orvane::test::PdfPageCount;

// Turns a core Rgb into a QColor so colours compare directly with what the widgets hold.
QColor ColourOf(const Rgb& rgb) { return QColor(rgb.r, rgb.g, rgb.b); }

// Every map window there is (closed ones are deleted once events run).
int MapWindowCount() {
  // Closed windows are deleted through deferred deletes; flushing them first keeps them from being
  // counted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  int count = 0;
  // Counts the top-level widgets that are map windows.
  for (QWidget* widget : QApplication::topLevelWidgets()) count += qobject_cast<TfrmGraph*>(widget) ? 1 : 0;
  return count;
}

// What the window shows equals the core's map of `race`: the points with a
// position in the series, in their colours, the labels, and the legend rows.
void ExpectMapOf(const TfrmGraph& map, const RaceView& race) {
  // The expected points depend on the display the window currently shows.
  const bool pattern = map.ShowPattern();
  const std::vector<MapPoint> points = MapPoints(race, pattern);
  QScatterSeries* series = map.Chart().Series();
  QList<QPointF> expectedPoints;
  QStringList expectedLabels;
  std::vector<QColor> expectedColours;
  for (const MapPoint& point : points) {
    // Points without a position are not drawn, so they are skipped; this keeps the expected lists
    // aligned index for index with the series.
    if (!point.Position) continue;
    expectedPoints << PlacedOnChart(*point.Position);
    expectedLabels << QStringFromCp932(point.Label);
    expectedColours.push_back(ColourOf(point.Colour));
  }
  // Guards against the comparisons passing on an empty map.
  ASSERT_FALSE(expectedPoints.isEmpty());
  EXPECT_EQ(series->points(), expectedPoints);
  for (int i = 0; i < series->count(); ++i) {
    // Each point's colour is read from the series' per-point configuration.
    EXPECT_EQ(series->pointConfiguration(i).value(QXYSeries::PointConfiguration::Color).value<QColor>(),
              expectedColours[static_cast<size_t>(i)])
        << "point " << i;
  }
  EXPECT_EQ(map.Chart().Labels(), expectedLabels);
  EXPECT_EQ(series->isVisible(), !pattern) << "squares without the pattern display";
  EXPECT_EQ(map.Chart().LabelsShown(), pattern) << "labels with it";

  const std::vector<MapLegendRow> rows = MapLegendRows(points);
  // Every one of the kMapLegendRows rows is checked: the first rows.size() are shown with their
  // text and colour, and the rest are hidden.
  for (int k = 0; k < kMapLegendRows; ++k) {
    const bool listed = k < static_cast<int>(rows.size());
    EXPECT_EQ(map.LegendSquare(k)->isVisible(), listed) << "row " << k;
    EXPECT_EQ(map.LegendText(k)->isVisible(), listed) << "row " << k;
    if (!listed) continue;
    EXPECT_EQ(map.LegendText(k)->text(), rows[static_cast<size_t>(k)].text);
    // The square is a "■" label, so its colour is the palette's WindowText.
    EXPECT_EQ(map.LegendSquare(k)->palette().color(QPalette::WindowText), rows[static_cast<size_t>(k)].colour)
        << "row " << k;
  }
}

// Every test starts with the sample day loaded and the main window open.
class MapWindowTest : public MainWindowFixture {
 protected:
  void SetUp() override {
    CopySampleDay();
    Start();
  }

  TfrmGraph& OpenMap() {
    Window().Execute(Command::Map);
    TfrmGraph* map = Window().MapWindow();
    EXPECT_NE(map, nullptr);
    return *map;
  }

  // The same INI store the application writes, so tests can read what the window stored.
  static QSettings Settings() {
    return QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("Orvane"), QStringLiteral("Orvane"));
  }
};

TEST_F(MapWindowTest, TheCommandOpensOneWindowLaidOutAsTheFormSays) {
  EXPECT_EQ(Window().MapWindow(), nullptr);
  TfrmGraph& map = OpenMap();
  EXPECT_TRUE(map.isVisible());
  EXPECT_TRUE(Desktop().messages.isEmpty());
  EXPECT_EQ(map.windowTitle(), QStringLiteral("展開マップ"));
  EXPECT_EQ(map.size(), QSize(724, 531));
  EXPECT_EQ(map.minimumSize(), map.maximumSize());
  // A fixed-size dialog: minimum and maximum sizes are equal.
  EXPECT_TRUE(map.windowFlags() & Qt::Dialog);

  // The chart fills the window left of the 180-pixel panel; its 550 x 550
  // plot area, 0 to 11 both ways, is the middle of what shows.
  EXPECT_EQ(map.Chart().geometry(), QRect(0, 0, 544, 531));
  EXPECT_EQ(map.Panel()->geometry(), QRect(544, 0, 180, 531));
  EXPECT_EQ(map.Chart().sceneRect(), QRectF(3, 9.5, 544, 531));
  const QRectF plot = map.Chart().Chart()->plotArea();
  EXPECT_LE(QLineF(plot.topLeft(), QPointF(0, 0)).length(), 1);
  EXPECT_LE(QLineF(plot.bottomRight(), QPointF(550, 550)).length(), 1);
  // The plot is 550 pixels for 11 units, 50 per unit, so x = 5 is 250 pixels from the left. y = 5
  // is 6 units below the top, which is 300.
  const QPointF crossing = map.Chart().Chart()->mapToPosition(QPointF(5, 5), map.Chart().Series());
  EXPECT_LE(QLineF(crossing, QPointF(250, 300)).length(), 1);

  EXPECT_EQ(map.Note()->text(), QStringLiteral("※右クリックでも切り替え可"));
  EXPECT_EQ(map.PatternBox()->objectName(), QStringLiteral("radPattern"));
  EXPECT_EQ(map.PatternBox()->text(), QStringLiteral("展開パターンで表示(&P)"));
  EXPECT_FALSE(map.PatternBox()->isChecked());
  EXPECT_EQ(map.PrintButton()->text(), QStringLiteral("印刷(&P)"));
  EXPECT_EQ(map.CloseButton()->text(), QStringLiteral("閉じる(&C)"));
  for (int k = 0; k < kMapLegendRows; ++k) {
    EXPECT_EQ(map.LegendSquare(k)->objectName(), QStringLiteral("lblIro%1").arg(k));
    EXPECT_EQ(map.LegendSquare(k)->text(), QStringLiteral("■"));
    EXPECT_EQ(map.LegendText(k)->objectName(), QStringLiteral("lblBamei%1").arg(k));
  }
  // Without a stored place: centred on the main window.
  const QRect main = Window().frameGeometry();
  // Centred: 724 / 2 = 362 left of the main window's middle and 531 / 2 = 265 above it, using
  // integer division.
  EXPECT_EQ(map.pos(), QPoint(main.left() + main.width() / 2 - 724 / 2, main.top() + main.height() / 2 - 531 / 2));

  // Asked again, the window there is raised; no second one.
  map.hide();
  Window().Execute(Command::Map);
  EXPECT_EQ(Window().MapWindow(), &map);
  EXPECT_TRUE(map.isVisible());
  // Raising the existing window created no second one.
  EXPECT_EQ(MapWindowCount(), 1);
}

TEST_F(MapWindowTest, ThePointsAndTheLegendFollowTheRaceOnScreen) {
  TfrmGraph& map = OpenMap();
  ExpectMapOf(map, *Window().Race());
  const RaceView first = *Window().Race();

  // Another race with another field: its points, colours and legend rows.
  int other = 1;
  // Looks for a race whose field size differs from the first, so the legend must change.
  while (other < Window().RaceCount() &&
         Window().Session().Card().Summary(other).RunnerCount == first.Summary.RunnerCount) {
    ++other;
  }
  ASSERT_LT(other, Window().RaceCount()) << "the sample day has fields of different sizes";
  Window().ShowRace(other);
  ExpectMapOf(map, *Window().Race());
  // The first legend row no longer shows the first race's first runner.
  EXPECT_NE(map.LegendText(0)->text(), QStringFromCp932(MapPoints(first, false)[0].Legend));
}

// The installed parameter files are on the map's scale: no runner of the
// sample day is pushed onto an edge, moved apart from another or not.
TEST_F(MapWindowTest, EveryPointOfTheSampleDayLiesInsideTheAxes) {
  int points = 0;
  for (int race = 0; race < Window().RaceCount(); ++race) {
    Window().ShowRace(race);
    for (const bool pattern : {false, true}) {
      // Both display modes, since the pattern display places points on its own.
      for (const MapPoint& point : MapPoints(*Window().Race(), pattern)) {
        if (!point.Position) continue;
        ++points;
        const MapPosition at = *point.Position;
        EXPECT_TRUE(at.X > 0 && at.X < kMapAxisMax && at.Y > 0 && at.Y < kMapAxisMax)
            << "race " << race << " horse " << point.HorseNumber << ": " << at.X << "," << at.Y;
        // Inside the axes, PlacedOnChart leaves a point where it is.
        EXPECT_EQ(PlacedOnChart(at), QPointF(at.X, at.Y));
      }
    }
  }
  EXPECT_GT(points, 400) << "most runners of the sample day have points";
}

TEST_F(MapWindowTest, RightClicksOnTheChartThePanelAndTheCheckBoxSwitchThePatternDisplay) {
  TfrmGraph& map = OpenMap();
  // Each of these widgets toggles the display on a right press; the legend label stands for any
  // panel label.
  QWidget* places[] = {map.Chart().viewport(), map.Panel(), map.PatternBox(), map.LegendText(3)};
  bool pattern = false;
  for (QWidget* place : places) {
    SCOPED_TRACE(place->objectName().toStdString());
    // A press, not a full click, is enough to toggle.
    QTest::mousePress(place, Qt::RightButton, Qt::NoModifier, QPoint(5, 5));
    pattern = !pattern;
    EXPECT_EQ(map.ShowPattern(), pattern);
    ExpectMapOf(map, *Window().Race());
  }
  // A left click on the check box switches it as well; a right click on a button does not.
  QTest::mouseClick(map.PatternBox(), Qt::LeftButton, Qt::NoModifier, QPoint(5, 5));
  EXPECT_EQ(map.ShowPattern(), !pattern);
  // A right press on the print button is not one of the toggling places.
  QTest::mousePress(map.PrintButton(), Qt::RightButton);
  EXPECT_EQ(map.ShowPattern(), !pattern);
  ExpectMapOf(map, *Window().Race());
}

TEST_F(MapWindowTest, ThePlaceAndThePatternDisplayAreKeptBetweenOpenings) {
  TfrmGraph& map = OpenMap();
  // A place and the pattern display are set, then the window is closed by its button, which must
  // store both.
  map.move(123, 145);
  map.PatternBox()->setChecked(true);
  QTest::mouseClick(map.CloseButton(), Qt::LeftButton);
  EXPECT_EQ(MapWindowCount(), 0);
  EXPECT_EQ(Window().MapWindow(), nullptr) << "the main window forgets it";
  QSettings settings = Settings();
  // Stored as strings under frmGraph.
  EXPECT_EQ(settings.value(QStringLiteral("frmGraph/Left")).toString(), QStringLiteral("123"));
  EXPECT_EQ(settings.value(QStringLiteral("frmGraph/Top")).toString(), QStringLiteral("145"));
  EXPECT_EQ(settings.value(QStringLiteral("frmGraph/ShowPattern")).toString(), QStringLiteral("1"));

  Window().ShowRace(2);  // nothing to redraw
  TfrmGraph& again = OpenMap();
  EXPECT_EQ(again.pos(), QPoint(123, 145));
  EXPECT_TRUE(again.ShowPattern());
  ExpectMapOf(again, *Window().Race());

  // Closing the main window closes the map, which stores its state as well.
  again.move(60, 70);
  again.PatternBox()->setChecked(false);
  // Closing the main window closes the map, which stores its state on the way.
  Close();
  EXPECT_EQ(MapWindowCount(), 0);
  // Syncs so this QSettings object sees what the closing window wrote.
  settings.sync();
  EXPECT_EQ(settings.value(QStringLiteral("frmGraph/Left")).toString(), QStringLiteral("60"));
  EXPECT_EQ(settings.value(QStringLiteral("frmGraph/Top")).toString(), QStringLiteral("70"));
  EXPECT_EQ(settings.value(QStringLiteral("frmGraph/ShowPattern")).toString(), QStringLiteral("0"));
}

TEST_F(MapWindowTest, WithoutAPrinterTheMapIsOfferedAsAOnePagePdf) {
  TfrmGraph& map = OpenMap();
  // Without a printer the desktop is asked a question and offers a save dialog; with no file
  // chosen the save is cancelled.
  map.PrintButton()->click();
  EXPECT_EQ(Desktop().questions, QStringList{kNoPrinter});
  EXPECT_TRUE(Desktop().messages.isEmpty());
  ASSERT_EQ(Desktop().saveRequests.size(), 1u);
  const SaveFileRequest& request = Desktop().saveRequests[0];
  EXPECT_EQ(request.title, QStringLiteral("展開マップをPDFで保存"));
  EXPECT_EQ(request.filters, QStringLiteral("PDFファイル (*.pdf)"));
  const RaceSummary& race = Window().Race()->Summary;
  // The proposed name joins a day prefix, the venue name and the race number text with
  // "R_展開マップ.pdf".
  EXPECT_EQ(request.presetName, QStringLiteral("ov260524_") + QStringFromCp932(race.VenueName + race.RaceNumberText) +
                                    QStringLiteral("R_展開マップ.pdf"));
  EXPECT_FALSE(std::filesystem::exists(Home() / "map.pdf")) << "cancelled";

  Desktop().fileToSave = HomeFile("map.pdf");
  // With a file chosen, the second click writes the PDF after asking the same question again.
  map.PrintButton()->click();
  EXPECT_EQ(PdfPageCount(ReadFileBytes(Home() / "map.pdf").value_or("")), 1);
  EXPECT_EQ(Desktop().questions.size(), 2);
  EXPECT_TRUE(Desktop().messages.isEmpty());
}

TEST_F(MapWindowTest, WithAPrinterThePrintDialogLeadsToOnePage) {
  TfrmGraph& map = OpenMap();
  // Giving the printer an output file makes a printer available, so the print dialog runs instead
  // of the PDF offer.
  Desktop().printerOutput = HomeFile("printed.pdf");
  map.btnPrintClick();
  EXPECT_EQ(Desktop().printDialogs, 1);
  EXPECT_TRUE(Desktop().messages.isEmpty());
  EXPECT_TRUE(Desktop().saveRequests.empty());
  EXPECT_EQ(PdfPageCount(ReadFileBytes(Home() / "printed.pdf").value_or("")), 1);
}

TEST_F(MapWindowTest, ARunOverEveryRaceHidesTheMapAndBringsItBackWithTheRaceOfBefore) {
  Window().ShowRace(5);
  TfrmGraph& map = OpenMap();
  bool hiddenWhileRunning = false;
  // Through the main window: the map is gone by the second run.
  const ProgressWatch watch([&](TfrmProgress&) {
    const TfrmGraph* running = Window().MapWindow();
    hiddenWhileRunning = !running || !running->isVisible();
  });
  // The file the index run saves to, chosen in advance so the run does not stop at a dialog.
  Desktop().fileToSave = HomeFile("ov260524.idx");
  Window().Execute(Command::IndexFile);
  EXPECT_TRUE(hiddenWhileRunning);
  // The same window comes back, showing the race chosen before the run.
  ASSERT_EQ(Window().MapWindow(), &map);
  EXPECT_TRUE(map.isVisible());
  EXPECT_EQ(Window().CurrentRace(), 5);
  ExpectMapOf(map, *Window().Race());

  // A closed map stays closed.
  map.close();
  EXPECT_EQ(MapWindowCount(), 0);
  // A second run does not reopen a map that was closed.
  Window().Execute(Command::IndexFile);
  EXPECT_EQ(MapWindowCount(), 0);
}

// --- The legend and the printed page -------------------------------------------

std::vector<MapPoint> Runners(int count) {
  // Synthetic runners with colours from RunnerColours and no positions. The legend text is padded
  // to two digits: horse 3 becomes " 3 Horse", horse 12 "12 Horse".
  std::vector<MapPoint> points(static_cast<size_t>(count));
  const std::vector<Rgb> colours = RunnerColours(count);
  for (int k = 0; k < count; ++k) {
    MapPoint& point = points[static_cast<size_t>(k)];
    point.HorseNumber = k + 1;
    point.Colour = colours[static_cast<size_t>(k)];
    point.Legend = (k + 1 < 10 ? " " : "") + std::to_string(k + 1) + " Horse";
  }
  return points;
}

TEST(MapLegendTest, ListsEveryRunnerUpToEighteenAndSaysHowManyAreLeftOut) {
  const struct {
    int runners;
    QString lastText;
  } cases[] = {
      {3, QStringLiteral(" 3 Horse")},
      {18, QStringLiteral("18 Horse")},
      {20, QStringLiteral("18 Horse 他2頭")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.runners);
    const std::vector<MapPoint> points = Runners(c.runners);
    const std::vector<MapLegendRow> rows = MapLegendRows(points);
    // At most 18 rows: 20 runners give 18 rows, and the last says "18 Horse 他2頭".
    ASSERT_EQ(rows.size(), static_cast<size_t>(std::min(c.runners, 18)));
    EXPECT_EQ(rows.front().text, QStringLiteral(" 1 Horse"));
    EXPECT_EQ(rows.back().text, c.lastText);
    for (size_t k = 0; k < rows.size(); ++k) EXPECT_EQ(rows[k].colour, ColourOf(points[k].Colour));
  }
}

// Bounds are inclusive and colours must match exactly; true as soon as one pixel matches.
bool HasColour(const QImage& image, const QRect& region, const QColor& colour) {
  for (int y = region.top(); y <= region.bottom(); ++y) {
    for (int x = region.left(); x <= region.right(); ++x) {
      if (image.pixelColor(x, y) == colour) return true;
    }
  }
  return false;
}

MapPoint PointAt(int horse, double x, double y, Rgb colour) {
  MapPoint point;
  point.HorseNumber = horse;
  point.Position = MapPosition{x, y};
  point.Colour = colour;
  return point;
}

TEST(MapChartTest, OnlyValuesBeyondTheAxesMoveInsideTheirEdge) {
  const struct {
    MapPosition position;
    QPointF drawn;
  } cases[] = {
      {{6.8, 3.4}, {6.8, 3.4}}, {{0, 0}, {0, 0}},    {{0.2, 10.8}, {0.2, 10.8}}, {{11, 0.3}, {11, 0.3}},
      {{7, 13.1}, {7, 10.6}},   {{-1, 0}, {0.4, 0}}, {{12, 11}, {10.6, 11}},     {{-0.1, 11.1}, {0.4, 10.6}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PlacedOnChart(c.position), c.drawn) << c.position.X << "," << c.position.Y;
  }
}

TEST(MapChartTest, EveryPointShowsInItsColourEvenBeyondTheAxes) {
  MapChart chart(QSize(544, 531), nullptr);
  chart.show();
  const std::vector<MapPoint> points = {PointAt(1, 2, 8, {0xFF, 0x00, 0x00}), PointAt(2, 9.5, 3, {0x00, 0x00, 0xFF}),
                                        PointAt(3, 7, 13.1, {0x00, 0x80, 0x00})};
  chart.Show(points, false);
  QImage image(MapChart::kSide, MapChart::kSide, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    chart.Render(painter, QRectF(0, 0, MapChart::kSide, MapChart::kSide));
  }
  for (const MapPoint& point : points) {
    // Each point's pixel sits at its placed position, the one beyond the axes included, and
    // carries its colour.
    const QPoint at = chart.Chart()->mapToPosition(PlacedOnChart(*point.Position), chart.Series()).toPoint();
    EXPECT_EQ(image.pixelColor(at), ColourOf(point.Colour)) << point.HorseNumber;
  }
  // The regions: M yellow above the crossing on the left, D blue-violet below it on the right.
  const QColor m = image.pixelColor(chart.Chart()->mapToPosition(QPointF(1, 6), chart.Series()).toPoint());
  const QColor d = image.pixelColor(chart.Chart()->mapToPosition(QPointF(10, 1), chart.Series()).toPoint());
  // The channels are only compared, so region colours are checked without exact values.
  EXPECT_GT(m.red(), m.blue());
  EXPECT_GT(d.blue(), d.green());
}

// At 254 dots per inch a millimetre is 10 pixels.
TEST(MapPrintoutTest, ThePageIsLaidOutInMillimetres) {
  // 254 dots per inch is 10 per millimetre, so 15.3 mm is 153 pixels. At 600 dpi a millimetre is
  // about 23.6 pixels, rounded to 24, and 0.3 mm is about 7.1, rounded to 7.
  constexpr int kDpi = 254;
  EXPECT_EQ(MillimetresToPixels(15.3, kDpi), 153);
  EXPECT_EQ(MillimetresToPixels(1, 600), 24);  // 23.6 rounded
  EXPECT_EQ(MillimetresToPixels(0.3, 600), 7);

  // 2100 by 2970 pixels at 10 per millimetre is a 210 by 297 mm page.
  QImage page(2100, 2970, QImage::Format_RGB32);
  page.fill(Qt::white);
  MapPrintout printout;
  printout.title1 = QStringLiteral("東京11R");
  printout.legend = {{QColor(0xFF, 0x00, 0x00), QStringLiteral(" 1 Horse")},
                     {QColor(0x00, 0x00, 0xFF), QStringLiteral(" 2 Horse")}};
  QRectF chartTarget;
  // The callback records where the chart would go instead of drawing it.
  printout.paintChart = [&chartTarget](QPainter&, const QRectF& target) { chartTarget = target; };
  {
    QPainter painter(&page);
    PaintMapPrintout(painter, kDpi, printout);
  }
  // The chart is placed at 15 mm and 38 mm, 140 mm square.
  EXPECT_EQ(chartTarget, QRectF(150, 380, 1400, 1400));
  EXPECT_TRUE(HasColour(page, QRect(150, 150, 400, 45), Qt::black)) << "the title at 15 mm, 15 mm";
  // The squares 5 mm apart from 183 mm, each with its grey shadow.
  EXPECT_TRUE(HasColour(page, QRect(150, 1830, 45, 45), QColor(0xFF, 0x00, 0x00)));
  EXPECT_TRUE(HasColour(page, QRect(150, 1880, 45, 45), QColor(0x00, 0x00, 0xFF)));
  EXPECT_FALSE(HasColour(page, QRect(150, 1830, 45, 45), QColor(0x00, 0x00, 0xFF)));
  // A region a little wider than the square finds the grey of its shadow.
  EXPECT_TRUE(HasColour(page, QRect(150, 1830, 60, 60), QColor(0xCC, 0xCC, 0xCC)));
  EXPECT_TRUE(HasColour(page, QRect(190, 1830, 200, 45), Qt::black)) << "the text at 19 mm";
  // Nothing black below 193 mm, so only the two given rows were drawn.
  EXPECT_FALSE(HasColour(page, QRect(0, 1930, 2100, 1000), Qt::black)) << "two rows only";
}

}  // namespace
}  // namespace orvane::ui::test
