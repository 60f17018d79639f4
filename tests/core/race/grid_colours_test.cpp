/*
 * Tests RaceGridCellColours, which picks an optional font and background for a grid cell. It works
 * from the column, the runner, the bracket text, the user-odds flag and whether the target is the
 * screen or the printer. Bracket cells take fixed colour pairs, other columns turn grey where the
 * runner has nothing to show, and past-run columns take a surface colour. Printing leaves some
 * fonts unset, and ShownBackground resolves a missing background to the grid's white.
 */
#include "core/race/grid_colours.hpp"

#include <gtest/gtest.h>

#include "core/data/cp932.hpp"
#include "core/race/grid_headers.hpp"

namespace orvane {
namespace {

constexpr Rgb kUserOdds{0xFF, 0xFF, 0xEE};
constexpr Rgb kTurf{0xEE, 0xFF, 0xEE};
constexpr Rgb kDirt{0xFF, 0xF9, 0xEE};

// value() throws if no background is set, which fails the test with an exception rather than a
// mismatch.
Rgb Background(int column, const TBachu& runner, bool userOdds = false) {
  return RaceGridCellColours(column, runner, "1", userOdds, ColourTarget::Screen).Background.value();
}

TEST(RaceGridColours, HexText) {
  EXPECT_EQ(kGrey.Hex(), "#DDDDDD");
  EXPECT_EQ((Rgb{0x00, 0x80, 0xFF}).Hex(), "#0080FF");
}

TEST(RaceGridColours, BracketColours) {
  struct Case {
    const char* bracket;
    CellColours colours;
  };
  // Each pair is font then background; ShownBackground below confirms the order, since "2" shows
  // black.
  const Case cases[] = {
      {"1", {kBlack, kWhite}},
      {"2", {kWhite, kBlack}},
      {"3", {kWhite, Rgb{0xFF, 0x00, 0x00}}},
      {"4", {kWhite, Rgb{0x00, 0x00, 0xFF}}},
      {"5", {kBlack, Rgb{0xFF, 0xFF, 0x00}}},
      {"6", {kWhite, Rgb{0x00, 0x80, 0x00}}},
      {"7", {kBlack, Rgb{0xFF, 0x99, 0x00}}},
      {"8", {kBlack, Rgb{0xFF, 0x66, 0xFF}}},
      {"9", {}},
      {"0", {}},
      {" ", {}},
      {"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bracket);
    EXPECT_EQ(RaceGridCellColours(kBracketColumn, TBachu{}, c.bracket, false, ColourTarget::Screen), c.colours);
    EXPECT_EQ(RaceGridCellColours(kBracketColumn, TBachu{}, c.bracket, false, ColourTarget::Print), c.colours);
  }
}

TEST(RaceGridColours, ACellWithoutItsOwnBackgroundShowsTheGridsWhite) {
  // Bracket 9 sets no background, so the grid's white shows.
  EXPECT_EQ(ShownBackground(BracketColours("9")), kWhite);
  EXPECT_EQ(ShownBackground(BracketColours("2")), kBlack);
  EXPECT_EQ(ShownBackground(CellColours{kBlack, kGrey}), kGrey);
}

TEST(RaceGridColours, GreyWhereTheRunnerHasNothingToShow) {
  TBachu empty;
  TBachu full;
  full.RunningStyle = ToCp932("差し");
  full.WinPoints = 5.0;
  full.ReturnPoints = 2.0;
  full.TotalPoints = 7.0;
  full.Popularity = 2;

  for (int column : {kMarkColumn, kHorseNumberColumn, kHorseNameColumn}) {
    EXPECT_EQ(Background(column, empty), kWhite) << column;
  }
  // Each column from pattern to total is grey for an empty runner and white for one with a style,
  // points and a rank.
  for (int column = kPatternColumn; column <= kTotalPointsColumn; ++column) {
    EXPECT_EQ(Background(column, empty), kGrey) << column;
    EXPECT_EQ(Background(column, full), kWhite) << column;
  }
  // The type column needs both a style and points.
  TBachu styleOnly;
  styleOnly.RunningStyle = full.RunningStyle;
  EXPECT_EQ(Background(kPatternColumn, styleOnly), kWhite);
  EXPECT_EQ(Background(kTypeColumn, styleOnly), kGrey);
  TBachu pointsOnly = full;
  pointsOnly.RunningStyle.clear();
  // Points without a style still leave the type column grey.
  EXPECT_EQ(Background(kTypeColumn, pointsOnly), kGrey);

  // The manual mode marks the 人気 column whatever the rank.
  EXPECT_EQ(Background(kPopularityColumn, empty, true), kUserOdds);
  EXPECT_EQ(Background(kPopularityColumn, full, true), kUserOdds);
}

TEST(RaceGridColours, PastRunsBySurfaceWhenCounted) {
  TBachu r;
  r.PastSurface = {1, 2, 3};
  r.PastCounted = {true, true, true};
  // Surface 1 gives kTurf, 2 gives kDirt and 3 falls back to white.
  EXPECT_EQ(Background(kPastRun1Column, r), kTurf);
  EXPECT_EQ(Background(kPastRun2Column, r), kDirt);
  EXPECT_EQ(Background(kPastRun3Column, r), kWhite);
  r.PastCounted = {false, true, true};
  r.PastSurface = {1, 0, 2};
  // An uncounted run is grey whatever its surface, and a counted run with surface 0 is grey too.
  EXPECT_EQ(Background(kPastRun1Column, r), kGrey);
  EXPECT_EQ(Background(kPastRun2Column, r), kGrey);
  EXPECT_EQ(Background(kPastRun3Column, r), kDirt);
}

TEST(RaceGridColours, PrintLeavesSomeFontsToThePrintFont) {
  const TBachu r;
  for (int column = 0; column < kRaceGridColumns; ++column) {
    if (column == kBracketColumn) continue;
    const CellColours screen = RaceGridCellColours(column, r, "1", false, ColourTarget::Screen);
    const CellColours print = RaceGridCellColours(column, r, "1", false, ColourTarget::Print);
    // An empty runner still has black text on screen in every column but the bracket.
    EXPECT_EQ(screen.Font, kBlack) << column;
    EXPECT_EQ(print.Background, screen.Background) << column;
    // In print these four columns leave the font unset, so the printer's own font applies;
    // backgrounds match the screen here.
    const bool printFont = column == kMarkColumn || column == kHorseNumberColumn || column == kHorseNameColumn ||
                           column == kTotalPointsColumn;
    EXPECT_EQ(print.Font, printFont ? std::nullopt : std::optional(kBlack)) << column;
  }
  // A column index past the last gives no colours.
  EXPECT_EQ(RaceGridCellColours(kRaceGridColumns, r, "1", false, ColourTarget::Screen), CellColours{});
}

}  // namespace
}  // namespace orvane
