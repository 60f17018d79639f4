/*
 * Builds a TBachu runner from its horse and entry records and scores it against course parameters.
 * EvaluatePastRuns scans every past run: the corner positions of the first two counted runs give
 * the running style, and the first counted run with a known surface gives the distance change. For
 * the shown runs it also records their fields and texts. ApplyEntry adds the entry record's
 * fields. ApplyPoints then uses the style and change words as row and column of the parameter
 * tables, so the words the first step writes are the keys of the last step's lookup.
 */
#include "core/engine/evaluation.hpp"

#include <array>

#include "core/data/codes.hpp"
#include "core/data/cp932.hpp"
#include "core/data/entry_layout.hpp"
#include "core/data/horse_layout.hpp"
#include "core/data/race_header_layout.hpp"
#include "core/engine/past_run.hpp"
#include "core/engine/past_run_text.hpp"

namespace orvane {
namespace {

struct Words {
  // The order matches the ParamTable rows and columns, so an index here is an index there.
  std::array<std::string, 4> styles{ToCp932("逃げ"), ToCp932("先行"), ToCp932("差し"), ToCp932("追込")};
  std::array<std::string, 4> changes{ToCp932("同距離"), ToCp932("短縮"), ToCp932("延長"), ToCp932("別ﾄﾗｯｸ")};
};

const Words& W() {
  static const Words words;
  return words;
}

enum Style { kFront, kForward, kMid, kCloser };
enum Change { kSame, kShorter, kLonger, kOtherTrack };

// The band of a corner position: 1-2, 3-4, 5-8, anything else.
int Band(int position) {
  if (position >= 1 && position <= 2) return 0;
  if (position >= 3 && position <= 4) return 1;
  if (position >= 5 && position <= 8) return 2;
  return 3;
}

// [band of the first position][band of the second].
constexpr Style kStyleTable[4][4] = {
    {kFront, kFront, kForward, kForward},
    {kFront, kForward, kMid, kMid},
    {kForward, kMid, kMid, kCloser},
    {kForward, kMid, kCloser, kCloser},
};

std::string RunningStyle(int first, int second) {
  // No counted run gives an empty style, which ApplyPoints scores as zero.
  if (first == 0) return {};
  // With one counted run its band alone decides. With two, first 3 and second 7 are bands 1 and 2,
  // giving 差し.
  if (second == 0) return W().styles[Band(first)];
  return W().styles[kStyleTable[Band(first)][Band(second)]];
}

std::string DistanceChange(const PastRun& run, std::string_view raceSurface, int raceDistance) {
  // A different surface is 別ﾄﾗｯｸ, except that a past run with no surface gives an empty change.
  if (run.Surface != raceSurface) return run.Surface.empty() ? std::string() : W().changes[kOtherTrack];
  if (run.Distance == raceDistance) return W().changes[kSame];
  // A longer past run means today's race is shorter: 1800 then, 1600 now gives 短縮.
  return W().changes[run.Distance > raceDistance ? kShorter : kLonger];
}

template <size_t N>
int IndexOf(const std::array<std::string, N>& words, std::string_view word) {
  for (size_t i = 0; i < N; ++i) {
    if (words[i] == word) return static_cast<int>(i);
  }
  return -1;
}

std::optional<Date> DateOfDateText(std::string_view dateText) {
  using namespace date_text_field;
  // A date text shorter than the end of its day field has no date.
  if (dateText.size() < static_cast<size_t>(EndOf(kDay))) return std::nullopt;
  return ParseYyyymmdd(std::string(Field(dateText, kYear)) + std::string(Field(dateText, kMonth)) +
                       std::string(Field(dateText, kDay)));
}

}  // namespace

std::expected<TBachu, ConversionError> EvaluatePastRuns(std::string_view horseLine, const RaceSummary& race,
                                                        PastTexts texts) {
  TBachu runner;
  runner.HorseName = TrimmedField(horseLine, horse_field::kHorseName);
  const int raceDistance = LenientInt(race.DistanceText);
  int first = 0, second = 0;
  for (int k = 0; k < horse_field::kPastRuns; ++k) {
    const PastRun run = ReadPastRun(horseLine, k);
    if (run.Counted) {
      if (first == 0) {
        first = run.Corner;
      } else if (second == 0) {
        second = run.Corner;
      }
      // Because of the emptiness test, a counted run with an empty surface lets the next counted
      // run set the change.
      if (runner.DistanceChange.empty()) runner.DistanceChange = DistanceChange(run, race.SurfaceName, raceDistance);
    }
    // Runs beyond the shown ones only feed style and distance change.
    if (k >= kShownPastRuns) continue;
    runner.PastCounted[k] = run.Counted;
    runner.PastSurface[k] = run.SurfaceNumber;
    runner.PastDistance[k] = run.Distance;
    runner.PastDate[k] = ParseYyyymmdd(PastField(horseLine, k, past_run_field::kDate));
    // CheckOnly returns the same error Build would, but leaves PastText empty.
    if (texts == PastTexts::CheckOnly) {
      if (auto checked = CheckPastRunText(horseLine, k); !checked) return std::unexpected(checked.error());
      continue;
    }
    auto text = PastRunText(horseLine, k, run);
    if (!text) return std::unexpected(text.error());
    runner.PastText[k] = std::move(*text);
  }
  runner.RaceDate = DateOfDateText(race.DateText);
  runner.RunningStyle = RunningStyle(first, second);
  return runner;
}

void ApplyEntry(TBachu& runner, std::string_view entryLine) {
  const std::string_view weight = Field(entryLine, entry_field::kWeightCarried);
  const bool digits = weight.size() == 3 && weight.find_first_not_of("0123456789") == std::string_view::npos;
  // Only exactly three digits are read, in tenths: "550" gives "55.0", while "55 " or "5500" give
  // an empty text.
  runner.WeightText = digits ? OneDecimal(LenientInt(weight) / 10.0) : std::string();
  runner.Jockey = TrimmedField(entryLine, entry_field::kJockey);
  runner.Rating = LenientInt(Field(entryLine, entry_field::kRating));
}

void ApplyPoints(TBachu& runner, const CourseParams& params) {
  const int row = IndexOf(W().styles, runner.RunningStyle);
  const int column = IndexOf(W().changes, runner.DistanceChange);
  runner.WinPoints = 0;
  runner.ReturnPoints = 0;
  // A word not in the list gives -1 and zero points.
  if (row >= 0 && column >= 0) {
    runner.WinPoints = LenientReal(params.WinParams[row][column]);
    runner.ReturnPoints = LenientReal(params.ReturnParams[row][column]);
  }
  runner.TotalPoints = runner.WinPoints + runner.ReturnPoints;
  runner.TypeClass = TypeClassOf(runner.WinPoints, runner.ReturnPoints);
}

std::string TypeClassOf(double win, double ret) {
  // Win 6 and return 9 give SS; win 6 and return 4 give M; win 3 and return 5 give D; win 3 and
  // return 4 give empty.
  if (win >= 5.0) {
    if (ret >= 8.0) return "SS";
    return ret >= 5.0 ? "S" : "M";
  }
  return ret >= 5.0 ? "D" : "";
}

std::string SexAgeCoat(std::string_view entryLine, std::string_view horseLine) {
  const std::string sexAge =
      SexName(Field(entryLine, entry_field::kSex)) + std::to_string(LenientInt(Field(entryLine, entry_field::kAge)));
  return PadRight(sexAge, 6) + PadRight(CoatColour(Field(horseLine, horse_field::kCoatColour)), 6);
}

}  // namespace orvane
