/*
 * Tests how a race becomes points on a map. MapPoints turns each runner's return and win points
 * into an optional position, a label and a legend. RunnerColours picks a colour list by runner
 * count, and MapLines writes one tab-separated line per point. ViewOf builds a RaceView holding
 * only the runner fields the map reads, with texts converted to CP932 through Sjis. The cases
 * cover moving equal positions down a diagonal, comparing positions by their text, runners without
 * points, pattern labels, the colour tables and races computed from the shared test day.
 */
#include "core/race/map_points.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/data/cp932.hpp"
#include "support/computed_test_race_day.hpp"

namespace orvane {
namespace {

// Expected texts are written in UTF-8 here and converted so they compare with the CP932 text the
// code produces.
std::string Sjis(std::string_view utf8) { return ToCp932(utf8); }

// ret becomes the X coordinate and win the Y coordinate, as the expectations below show; style and
// change default to texts that give a full label.
struct RunnerPoints {
  double ret, win;
  const char* style = "差し";
  const char* change = "延長";
};

RaceView ViewOf(const std::vector<RunnerPoints>& runners) {
  RaceView view;
  for (size_t k = 0; k < runners.size(); ++k) {
    TBachu runner;
    runner.ReturnPoints = runners[k].ret;
    runner.WinPoints = runners[k].win;
    runner.RunningStyle = Sjis(runners[k].style);
    runner.DistanceChange = Sjis(runners[k].change);
    // Names run ウマ1, ウマ2 and so on, from the one-based horse number.
    runner.HorseName = Sjis("ウマ" + std::to_string(k + 1));
    view.Runners.push_back(runner);
  }
  return view;
}

void ExpectAt(const MapPoint& point, double x, double y) {
  // ASSERT returns only from this helper; the horse number is streamed to show which point failed.
  ASSERT_TRUE(point.Position.has_value()) << point.HorseNumber;
  EXPECT_DOUBLE_EQ(point.Position->X, x) << point.HorseNumber;
  EXPECT_DOUBLE_EQ(point.Position->Y, y) << point.HorseNumber;
}

TEST(MapPoints, IdenticalPointsMoveDownTheDiagonalBySteps) {
  const struct {
    bool pattern;
    double step;
  } cases[] = {{false, 0.1}, {true, 0.2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    // Three runners share 9, 6: the first keeps it, the second moves one step right and down, the
    // third two; with step 0.2 the third lands at 9.4, 5.6. The fourth, elsewhere, does not move.
    const auto points = MapPoints(ViewOf({{9, 6}, {9, 6}, {9, 6}, {3, 2}}), c.pattern);
    ASSERT_EQ(points.size(), 4u);
    ExpectAt(points[0], 9, 6);
    ExpectAt(points[1], 9 + c.step, 6 - c.step);
    ExpectAt(points[2], 9 + 2 * c.step, 6 - 2 * c.step);
    ExpectAt(points[3], 3, 2);
  }
}

TEST(MapPoints, PositionsAreComparedThroughTheirFifteenDigitTexts) {
  // 0.1 + 0.2 is not 0.3 in binary, yet both print as 0.3 at fifteen significant digits, so they
  // count as the same position.
  EXPECT_EQ(PositionText({0.1 + 0.2, 5}), PositionText({0.3, 5}));
  EXPECT_EQ(PositionText({0.1 + 0.2, 5}), "0.3,5");
  EXPECT_EQ(PositionText({6.25, 10}), "6.25,10");
  EXPECT_EQ(PositionText({1.0 / 3, -2}), "0.333333333333333,-2");

  // The third runner moves twice, onto 0.1 + 0.1 + 0.1 (not 0.3 in binary),
  // which the fourth, at 0.3, then counts as taken.
  const auto points = MapPoints(ViewOf({{0.2, 5.1}, {0.1, 5.2}, {0.1, 5.2}, {0.3, 5}}), false);
  ExpectAt(points[1], 0.1, 5.2);
  ExpectAt(points[2], 0.1 + 0.1 + 0.1, 5.2 - 0.1 - 0.1);
  // Its own 0.3, 5 has the same text as the third runner's position, so it takes one step, to 0.4,
  // 4.9.
  ExpectAt(points[3], 0.4, 4.9);
}

TEST(MapPoints, APointThatNoStepCanMoveStaysOnTheTakenPosition) {
  // At 1e300, adding or taking away 0.1 leaves a double unchanged, so every step gives the same
  // position and all three stay on it.
  const auto points = MapPoints(ViewOf({{1e300, 1e300}, {1e300, 1e300}, {1e300, 1e300}}), false);
  for (const MapPoint& point : points) ExpectAt(point, 1e300, 1e300);
}

TEST(MapPoints, ARunnerWithBothPointsZeroHasNoPointButItsLegend) {
  // Zero in both points means no position and no label even in the pattern display; a single zero
  // is still plotted.
  const auto points = MapPoints(ViewOf({{0, 0}, {0, 0}, {0, 4}, {7, 0}}), true);
  EXPECT_EQ(points[0].Position, std::nullopt);
  EXPECT_EQ(points[0].Label, "");
  EXPECT_EQ(points[0].Legend, Sjis(" 1 ウマ1"));
  EXPECT_EQ(points[1].Position, std::nullopt);  // takes no position from the first
  ExpectAt(points[2], 0, 4);
  ExpectAt(points[3], 7, 0);
}

TEST(MapPoints, LabelsOnlyWithThePatternDisplay) {
  const RaceView view = ViewOf({{9, 6, "逃げ", "同距離"}, {1, 2, "追込", "別ﾄﾗｯｸ"}, {1, 3, "", ""}});
  const auto plain = MapPoints(view, false);
  const auto pattern = MapPoints(view, true);
  for (const MapPoint& point : plain) EXPECT_EQ(point.Label, "");
  // The label is the circled horse number, the running style, a middle dot and the first character
  // of the distance change; with empty style and change only the number and the dot remain.
  EXPECT_EQ(pattern[0].Label, Sjis("①逃げ・同"));
  EXPECT_EQ(pattern[1].Label, Sjis("②追込・別"));
  EXPECT_EQ(pattern[2].Label, Sjis("③・"));
}

TEST(MapPoints, LegendGivesTheTwoColumnHorseNumberAndName) {
  // Twelve runners, so that numbers of one and of two digits both appear.
  std::vector<RunnerPoints> runners(12, RunnerPoints{1, 1});
  const auto points = MapPoints(ViewOf(runners), false);
  EXPECT_EQ(points[8].HorseNumber, 9);
  // One-digit numbers are right-aligned in two columns behind a leading space.
  EXPECT_EQ(points[8].Legend, Sjis(" 9 ウマ9"));
  EXPECT_EQ(points[9].Legend, Sjis("10 ウマ10"));
}

TEST(RunnerColours, EveryCountOutsideTheTablesIsBlack) {
  // Counts below 4 and above 18 give black for each runner; a negative count gives an empty list.
  for (int n : {0, 1, 2, 3, 19, 28}) {
    SCOPED_TRACE(n);
    EXPECT_EQ(RunnerColours(n), std::vector<Rgb>(static_cast<size_t>(n), kBlack));
  }
  EXPECT_TRUE(RunnerColours(-1).empty());
  for (const MapPoint& point : MapPoints(ViewOf({{1, 1}, {2, 2}, {3, 3}}), false)) EXPECT_EQ(point.Colour, kBlack);
}

TEST(RunnerColours, TablesByRunnerCount) {
  // Each count from 4 to 18 has a table of exactly that length.
  for (int n = 4; n <= 18; ++n) EXPECT_EQ(RunnerColours(n).size(), static_cast<size_t>(n)) << n;

  const std::vector<std::string> eight = {"#FFFFFF", "#000000", "#FF0000", "#0000FF",
                                          "#FFFF00", "#008000", "#FF9900", "#FF66FF"};
  // Races of four to eight runners all use the first colours of the same eight-colour list, in
  // order.
  for (int n = 4; n <= 8; ++n) {
    for (int k = 0; k < n; ++k) EXPECT_EQ(RunnerColours(n)[static_cast<size_t>(k)].Hex(), eight[k]) << n << " " << k;
  }

  const struct {
    int runners, horse;
    const char* colour;
  } entries[] = {
      {9, 8, "#FF33FF"},   {9, 9, "#FFCCFF"},   {10, 7, "#FF6600"},  {10, 8, "#FFBB00"},  {11, 7, "#99FF66"},
      {12, 6, "#CCCC00"},  {12, 12, "#FFCCFF"}, {13, 5, "#00FFFF"},  {14, 3, "#FF3300"},  {14, 4, "#BB0000"},
      {15, 3, "#666666"},  {15, 15, "#FFCCFF"}, {16, 2, "#DDDDDD"},  {16, 3, "#000000"},  {17, 17, "#DD00DD"},
      {18, 14, "#FFAA00"}, {18, 15, "#FFCC99"}, {18, 16, "#FF33FF"}, {18, 18, "#DD00DD"},
  };
  // Entries give one-based horse numbers, hence the index horse - 1.
  for (const auto& e : entries) {
    EXPECT_EQ(RunnerColours(e.runners)[static_cast<size_t>(e.horse - 1)].Hex(), e.colour)
        << e.runners << " " << e.horse;
  }

  const std::vector<Rgb> sixteen = RunnerColours(16), seventeen = RunnerColours(17);
  // The 17-runner table is the 16-runner table with one colour added at the end.
  EXPECT_EQ(std::vector<Rgb>(seventeen.begin(), seventeen.end() - 1), sixteen);
}

TEST(MapLines, OneLinePerRunnerWithShortestCoordinates) {
  // Pattern display, so labels appear; horse 2 has no points, and horses 3 and 5 land on the
  // positions of horses 1 and 4 and each move one 0.2 step.
  const auto points = MapPoints(ViewOf({{9, 6}, {0, 0}, {9, 6}, {0.1, 5.2}, {0.1, 5.2}, {0.2, 5.1}}), true);
  const std::vector<std::string> expected = {
      Sjis("1\t9\t6\t#FFFFFF\t①差し・延\t 1 ウマ1"),
      Sjis("2\t\t\t#000000\t\t 2 ウマ2"),
      Sjis("3\t9.2\t5.8\t#FF0000\t③差し・延\t 3 ウマ3"),
      Sjis("4\t0.1\t5.2\t#0000FF\t④差し・延\t 4 ウマ4"),
      Sjis("5\t0.30000000000000004\t5\t#FFFF00\t⑤差し・延\t 5 ウマ5"),
      Sjis("6\t0.2\t5.1\t#008000\t⑥差し・延\t 6 ウマ6"),
  };
  // Coordinates are written in full rather than at fifteen digits, so 0.1 + 0.2 shows all its
  // digits here though PositionText gives 0.3; a runner without a position leaves both coordinate
  // fields and its label empty.
  EXPECT_EQ(MapLines(points), expected);
}

using MapOfComputedRace = test::ComputedTestRaceDay;

TEST_F(MapOfComputedRace, FollowsTheRaceOnScreen) {
  // Race 0 of the computed day has six runners; horse 5 has no past runs.
  const auto race0 = MapPoints(Compute(0), false);
  ASSERT_EQ(race0.size(), 6u);
  ExpectAt(race0[0], 9, 6);
  ExpectAt(race0[3], 6, 4);
  EXPECT_EQ(race0[4].Position, std::nullopt);  // no runs, no points
  EXPECT_EQ(race0[4].Legend, Sjis(" 5 ダイ5"));
  EXPECT_EQ(race0[5].Colour.Hex(), "#008000");

  // Race 1 has no parameter file, so its first runner gets no position.
  const auto race1 = MapPoints(Compute(1), true);
  ASSERT_EQ(race1.size(), 4u);
  EXPECT_EQ(race1[0].Legend, Sjis(" 1 サツ1"));
  EXPECT_EQ(race1[0].Position, std::nullopt);  // no parameter file
  EXPECT_EQ(race1[3].Colour.Hex(), "#0000FF");

  const auto race2 = MapPoints(Compute(2), false);
  ASSERT_EQ(race2.size(), 3u);
  ExpectAt(race2[1], 1.1, 0.9);  // all three at 1, 1
  // Three runners are fewer than any table holds, so every point is black.
  for (const MapPoint& point : race2) EXPECT_EQ(point.Colour, kBlack);
}

}  // namespace
}  // namespace orvane
