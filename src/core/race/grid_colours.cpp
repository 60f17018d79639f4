/*
 * Gives the font and background colours of each race grid data cell. RaceGridCellColours starts
 * from a black font and an unset background and picks the background by column. The bracket column
 * takes its colours from the bracket number, and the past-run columns take theirs from the run's
 * surface. For print, the result goes through PrintColours. A column outside the known ones gets
 * no colours at all, so the grid's own colours stay. Rgb::Hex gives the "#RRGGBB" form used in the
 * HTML styles.
 */
#include "core/race/grid_colours.hpp"

#include <array>
#include <cstdio>

#include "core/race/grid_headers.hpp"

namespace orvane {
namespace {

constexpr Rgb kUserOdds{0xFF, 0xFF, 0xEE};  // the 人気 column while ranks are entered by hand
// The array is indexed by the PastSurface value 1-3; index 0 is never read, because PastBackground
// returns grey itself for surfaces outside 1-3.
constexpr std::array<Rgb, 4> kPastBackground{kGrey, Rgb{0xEE, 0xFF, 0xEE}, Rgb{0xFF, 0xF9, 0xEE},
                                             kWhite};  // by surface: -, 芝, ダ, 障

// The array is indexed by bracket digit minus one, and each entry lists font then background. For
// example, "3" gives a white font on red.
constexpr std::array<CellColours, 8> kBrackets{{
    {kBlack, kWhite},
    {kWhite, kBlack},
    {kWhite, Rgb{0xFF, 0x00, 0x00}},
    {kWhite, Rgb{0x00, 0x00, 0xFF}},
    {kBlack, Rgb{0xFF, 0xFF, 0x00}},
    {kWhite, Rgb{0x00, 0x80, 0x00}},
    {kBlack, Rgb{0xFF, 0x99, 0x00}},
    {kBlack, Rgb{0xFF, 0x66, 0xFF}},
}};

// Grey marks a cell whose value is absent.
Rgb WhiteWhen(bool filled) { return filled ? kWhite : kGrey; }

Rgb PastBackground(const TBachu& runner, size_t run) {
  const int surface = runner.PastSurface[run];
  // A run that is not counted, or whose surface is outside 1-3, is grey.
  if (!runner.PastCounted[run] || surface < 1 || surface > 3) return kGrey;
  return kPastBackground[static_cast<size_t>(surface)];
}

}  // namespace

std::string Rgb::Hex() const {
  char text[8];
  // For example, {0x5F, 0xA2, 0xE4} gives "#5FA2E4"; the 8-byte buffer holds the seven characters
  // and the terminator.
  std::snprintf(text, sizeof text, "#%02X%02X%02X", r, g, b);
  return text;
}

Rgb ShownBackground(const CellColours& colours) { return colours.Background.value_or(kWhite); }

CellColours BracketColours(std::string_view bracket) {
  // Texts such as "", "0", "9" or "10" give an empty CellColours, leaving both colours as the grid
  // has them.
  if (bracket.size() != 1 || bracket[0] < '1' || bracket[0] > '8') return {};
  return kBrackets[static_cast<size_t>(bracket[0] - '1')];
}

CellColours RaceGridCellColours(int column, const TBachu& runner, std::string_view bracket, bool userOddsMode,
                                ColourTarget target) {
  const bool hasStyle = !runner.RunningStyle.empty();
  CellColours colours{kBlack, std::nullopt};
  switch (column) {
    case kMarkColumn:
    case kHorseNumberColumn:
    case kHorseNameColumn:
      colours.Background = kWhite;
      break;
    case kBracketColumn:
      // The bracket colours are returned as they are and skip the print step, and in print they
      // are the same as on screen.
      return BracketColours(bracket);
    case kPatternColumn:
      colours.Background = WhiteWhen(hasStyle);
      break;
    case kTypeColumn:
      // The type cell needs both a running style and a nonzero total to be white.
      colours.Background = WhiteWhen(hasStyle && runner.TotalPoints != 0);
      break;
    case kPopularityColumn:
      // In manual popularity mode the cell is always the pale yellow, whatever the popularity.
      colours.Background = userOddsMode ? kUserOdds : WhiteWhen(runner.Popularity != 0);
      break;
    case kWinPointsColumn:
      colours.Background = WhiteWhen(runner.WinPoints != 0);
      break;
    case kReturnPointsColumn:
      colours.Background = WhiteWhen(runner.ReturnPoints != 0);
      break;
    case kTotalPointsColumn:
      colours.Background = WhiteWhen(runner.TotalPoints != 0);
      break;
    case kPastRun1Column:
    case kPastRun2Column:
    case kPastRun3Column:
      // The run index is the column's offset from kPastRun1Column, 0 for 前走.
      colours.Background = PastBackground(runner, static_cast<size_t>(column - kPastRun1Column));
      break;
    default:
      return {};
  }
  return target == ColourTarget::Print ? PrintColours(column, colours) : colours;
}

CellColours PrintColours(int column, CellColours screen) {
  const bool printFont = column == kMarkColumn || column == kHorseNumberColumn || column == kHorseNameColumn ||
                         column == kTotalPointsColumn;
  // Clearing the font leaves these four columns in the printer font's own colour; their
  // backgrounds are kept.
  if (printFont) screen.Font.reset();
  return screen;
}

}  // namespace orvane
