/*
 * Builds the sixteen CP932 cells of one row of the past-run grid from run k of a horse record,
 * then classifies the row for colouring. Block reads the fields of run k. The small helpers turn a
 * raw field into a cell text and blank out texts that stand for "no value". FillPastRunRow sets
 * the cells in a fixed order, because KindOf reads the Date, Time and Distance cells and
 * MarginText reads the Finish cell.
 */
#include "core/engine/past_run_row.hpp"

#include <utility>
#include <vector>

#include "core/data/codes.hpp"
#include "core/data/cp932.hpp"
#include "core/data/horse_layout.hpp"
#include "core/data/record.hpp"

namespace orvane {
namespace {

namespace pf = past_run_field;
using Col = PastRunColumn;
using WordTable = std::vector<std::pair<std::string, std::string>>;

// The CP932 words are converted once: W keeps a single static instance, which is built on its
// first call.
struct Words {
  std::string noCourse = "----", noClass = ToCp932("0万"), obstacle = ToCp932("障");
  std::string runners = ToCp932("頭"), popularity = ToCp932("人"), finish = ToCp932("着"), number = ToCp932("番");
  std::string won = ToCp932(" 1着");
  // Texts that stand for something else, each table applied to one column.
  WordTable popularityWords = {
      {ToCp932(" 0人"), ""}, {ToCp932("34人"), ToCp932("取消")}, {ToCp932("35人"), ToCp932("除外")}};
  WordTable finishWords = {{ToCp932(" 0着"), ""},
                           {ToCp932("31着"), ToCp932("落馬")},
                           {ToCp932("32着"), ToCp932("失格")},
                           {ToCp932("33着"), ToCp932("中止")},
                           {ToCp932("34着"), ToCp932("取消")},
                           {ToCp932("35着"), ToCp932("除外")}};
};

const Words& W() {
  static const Words words;
  return words;
}

// The fields of one past-run block.
struct Block {
  std::string_view line;
  int k;

  // Offsets are relative to the block, so the same span reads the same field of any run k.
  std::string_view operator()(BlockSpan span) const { return Field(line, horse_field::PastRun(k, span)); }
  std::string Text(BlockSpan span) const { return std::string((*this)(span)); }
};

// The comparison is exact, so a text that only resembles `empty` (other spacing, say) is kept.
std::string EmptiedWhen(std::string text, std::string_view empty) { return text == empty ? std::string() : text; }

// The first exact match wins, and a text missing from the table passes through unchanged: " 0着"
// becomes empty, "31着" becomes 落馬, " 3着" stays.
std::string Replaced(std::string text, const WordTable& words) {
  for (const auto& [from, to] : words) {
    if (text == from) return to;
  }
  return text;
}

// A lenient count, two columns wide, and its unit: " 5頭".
std::string Count(std::string_view field, const std::string& unit) {
  // A field "05" reads as 5, is padded to " 5" and gets the unit. A blank field reads as 0 and
  // gives " 0" plus the unit, which the callers then empty or replace.
  return PadLeft(std::to_string(LenientInt(field)), 2) + unit;
}

// ss.t of a three-furlong time; "  . " when the record has none.
std::string FurlongTime(const Block& run, BlockSpan seconds, BlockSpan tenths) {
  // Two blank seconds bytes and a blank tenths byte give exactly the "  . " that PaceText tests
  // for.
  return run.Text(seconds) + "." + run.Text(tenths);
}

std::string PaceText(const Block& run) {
  constexpr std::string_view noTime = "  . ";
  const std::string first = FurlongTime(run, pf::kFirstFurlongsSeconds, pf::kFirstFurlongsTenths);
  const std::string last = FurlongTime(run, pf::kLastFurlongsSeconds, pf::kLastFurlongsTenths);
  // A missing first half drops its text and its dash; a missing last half drops only its text.
  return PaceMark(run(pf::kPace)) + (first == noTime ? std::string() : first + "-") +
         (last == noTime ? std::string() : last);
}

std::expected<std::string, ConversionError> CornersText(const Block& run) {
  std::string text;
  // kCorners covers every corner field at 2 bytes each, so its length divided by 2 is the number
  // of corners.
  constexpr int corners = pf::kCorners.len / 2;
  for (int corner = 0; corner < corners; ++corner) {
    // Only the last corner passes true as the second flag; the third flag is always false here.
    auto mark = FinishMark(run(pf::Corner(corner)), corner == corners - 1, false);
    if (!mark) return std::unexpected(mark.error());
    text += *mark;
  }
  return text + StraightLane(run(pf::kStraightLane));
}

// Tenths of a second behind the winner, negative for the winner (ahead of
// the runner-up); 998 stands for no margin.
std::string MarginText(const Block& run, const std::string& finish) {
  constexpr int kNoMargin = 998;
  int margin = LenientInt(run(pf::kMargin));
  if (margin == kNoMargin) margin = 0;
  // Only the winner's margin is negated: a field of 5 gives -0.5 for " 1着" and 0.5 for any other
  // finish.
  if (finish == W().won) margin = -margin;
  return OneDecimal(margin / 10.0);
}

RowKind KindOf(const PastRunRow& row) {
  // The Date cell starts with the 4-byte course name. A name that CourseCode does not map back to
  // a code marks a race away from the JRA courses.
  if (CourseCode(row[Col::Date].substr(0, 4)).empty()) return RowKind::NotJra;
  if (row[Col::Time].empty()) return RowKind::NoTime;
  if (row[Col::Distance].starts_with(W().obstacle)) return RowKind::Obstacle;
  return RowKind::Normal;
}

}  // namespace

std::expected<void, ConversionError> FillPastRunRow(PastRunRow& row, std::string_view horseLine, int k) {
  const Block run{horseLine, k};
  const std::string course = CourseName(run(pf::kCourse));
  // A missing run leaves every cell and the kind untouched, so a reused row keeps its earlier
  // contents.
  if (course == W().noCourse) return {};

  row[Col::Date] =
      course + run.Text(pf::kDateTwoDigitYear) + "/" + run.Text(pf::kDateMonth) + "/" + run.Text(pf::kDateDay);
  row[Col::Race] = std::string(Trim(run(pf::kRaceName)));
  row[Col::Condition] = EmptiedWhen(ClassGradeText(run(pf::kClass), run(pf::kGrade)), W().noClass);
  row[Col::Distance] = SurfaceName(run(pf::kObstacleFlag), run(pf::kTurfFlag)) + run.Text(pf::kDistance) + "M" +
                       GoingName(run(pf::kGoing));
  // All-blank time fields join into " .  . ", which this empties. KindOf then treats the empty
  // Time cell as NoTime.
  row[Col::Time] = EmptiedWhen(
      run.Text(pf::kTimeMinutes) + "." + run.Text(pf::kTimeSeconds) + "." + run.Text(pf::kTimeTenths), " .  . ");
  // This must come after the Date, Time and Distance cells are set, since KindOf reads only those
  // three.
  row.Kind = KindOf(row);
  row[Col::Runners] = EmptiedWhen(Count(run(pf::kRunners), W().runners), " 0" + W().runners);
  row[Col::Popularity] = Replaced(Count(run(pf::kPopularity), W().popularity), W().popularityWords);
  row[Col::Finish] = Replaced(Count(run(pf::kFinish), W().finish), W().finishWords);
  row[Col::Jockey] = std::string(Trim(run(pf::kJockey)));
  row[Col::Carried] = EmptiedWhen(
      HandicapMark(run(pf::kWeightCondition)) + run.Text(pf::kWeightWhole) + "." + run.Text(pf::kWeightTenths), "  . ");
  row[Col::Pace] = PaceText(run);
  auto corners = CornersText(run);
  // On failure, the cells from Date to Pace and the kind are already set; Corners and the later
  // cells keep their old texts.
  if (!corners) return std::unexpected(corners.error());
  row[Col::Corners] = std::move(*corners);
  row[Col::BodyWeight] = EmptiedWhen(run.Text(pf::kBodyWeight) + "k", "   k");
  row[Col::HorseNumber] = EmptiedWhen(Count(run(pf::kHorseNumber), W().number), " 0" + W().number);
  // This reads the Finish cell as already replaced, so the winner test compares against " 1着".
  row[Col::Margin] = row[Col::Time].empty() ? std::string() : MarginText(run, row[Col::Finish]);
  row[Col::Opponent] = std::string(Trim(run(pf::kOpponent)));
  return {};
}

}  // namespace orvane
