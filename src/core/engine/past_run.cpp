/*
 * Reads the parts of one past-run block that the evaluation needs, and turns yyyymmdd texts into
 * dates. PastField maps run k and a block offset onto the horse record; ReadPastRun builds the
 * surface text first, because both SurfaceNumber and Counted are derived from it.
 */
#include "core/engine/past_run.hpp"

#include "core/data/codes.hpp"
#include "core/data/cp932.hpp"
#include "core/data/record.hpp"
#include "core/data/text_helpers.hpp"

namespace orvane {
namespace {

int CornerValue(std::string_view code) {
  const int v = LenientInt(code);
  // A code of 43, for example, gives 3.
  if (v >= 30 && v <= 39) return 0;  // 落, 失, 止, ... : no position
  if (v >= 40) return v - 40;        // circled numbers
  return v;
}

}  // namespace

bool IsJraCourseCode(std::string_view code) {
  return code.size() == 2 && code[0] == '0' && code[1] >= '0' && code[1] <= '9';
}

std::string_view PastField(std::string_view horseLine, int k, BlockSpan field) {
  return Field(horseLine, horse_field::PastRun(k, field));
}

PastRun ReadPastRun(std::string_view horseLine, int k) {
  static const std::string obstacle = ToCp932("障");
  using namespace past_run_field;
  PastRun run;
  run.Surface = SurfaceName(PastField(horseLine, k, kObstacleFlag), PastField(horseLine, k, kTurfFlag));
  run.SurfaceNumber = SurfaceNumber(run.Surface);
  run.Distance = LenientInt(PastField(horseLine, k, kDistance));
  run.Corner = CornerValue(PastField(horseLine, k, kLastCorner));
  // A run counts only when all three hold: a course code "00" to "09", a finishing position above
  // 0, and a surface other than 障.
  run.Counted = IsJraCourseCode(PastField(horseLine, k, kCourse)) && LenientInt(PastField(horseLine, k, kFinish)) > 0 &&
                run.Surface != obstacle;
  return run;
}

std::optional<Date> ParseYyyymmdd(std::string_view text) {
  using namespace yyyymmdd_field;
  // Every byte must be a digit before LenientInt reads the parts, so a blank inside the text gives
  // nullopt rather than a part read as 0.
  if (text.size() != kLength) return std::nullopt;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
  }
  const Date date{std::chrono::year(LenientInt(Field(text, kYear))),
                  std::chrono::month(static_cast<unsigned>(LenientInt(Field(text, kMonth)))),
                  std::chrono::day(static_cast<unsigned>(LenientInt(Field(text, kDay))))};
  // This rejects parts that are digits but no real date, such as a month of 13 or a day past the
  // end of its month.
  if (!date.ok()) return std::nullopt;
  return date;
}

}  // namespace orvane
