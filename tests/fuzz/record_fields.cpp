/*
 * Builds the field spans of each data file from the constants of the record layout headers and
 * keeps them in one static array. Each data file has its own helper that lists its fields. Race
 * headers and entries list fixed fields only. Horses add counts repeated per career count and per
 * group, and a block of fields repeated for each past run. Odds add one span per horse number.
 * FieldsByDataFile builds the four lists once and returns the same array on every call, in the
 * order race header, entry, horse, odds.
 */
#include "record_fields.hpp"

#include "core/data/entry_layout.hpp"
#include "core/data/horse_layout.hpp"
#include "core/data/odds_layout.hpp"
#include "core/data/race_header_layout.hpp"

namespace orvane::fuzz {
namespace {

// A race header field left out of this list is absent from the first list that FieldsByDataFile
// returns.
std::vector<FieldSpan> RaceHeaderFields() {
  using namespace race_header_field;
  return {kCourse,          kOddsKey,     kMeeting,     kMeetingDay,   kRaceNumber,  kYear,         kRaceDate,
          kMonth,           kDay,         kWeekday,     kObstacleFlag, kEdition,     kRaceName,     kGrade,
          kWeightCondition, kRaceSymbol,  kDesignation, kCategory,     kClass,       kTurfFlag,     kCourseDirection,
          kCourseSide,      kRailSetting, kDistance,    kPostTime,     kRunnerCount, kDomesticGrade};
}

std::vector<FieldSpan> EntryFields() {
  using namespace entry_field;
  return {kBracket, kHorseName, kSex, kAge, kWeightCarried, kNameAfterWeight, kJockey, kRating};
}

std::vector<FieldSpan> HorseFields() {
  using namespace horse_field;
  // Fifteen fixed spans come first; the repeated counts and past runs are appended after them.
  std::vector<FieldSpan> fields = {kHorseName, kCoatColour,     kBirthplace, kHorseMark,      kSire,
                                   kDam,       kDamSire,        kDamDam,     kOwner,          kBreeder,
                                   kTrainer,   kTrainingCentre, kMainPrize,  kPrizeFirstPart, kPrizeSecondPart};
  // For each of the 4 counts, CareerCount(count) is followed by 36 RecordCount(group, count)
  // spans, so 4 × 37 = 148 spans follow the fixed ones.
  for (int count = 0; count < 4; ++count) {
    fields.push_back(CareerCount(count));
    for (int group = 0; group < 36; ++group) fields.push_back(RecordCount(group, count));
  }
  using namespace past_run_field;
  // These are BlockSpan values, 35 of them; each is passed with a run index to PastRun, which
  // yields the FieldSpan that is stored.
  constexpr BlockSpan kPastRunFields[] = {kCourse,
                                          kDate,
                                          kObstacleFlag,
                                          kRaceName,
                                          kGrade,
                                          kWeightCondition,
                                          kClass,
                                          kTurfFlag,
                                          kCourseSide,
                                          kRailSetting,
                                          kDistance,
                                          kRunners,
                                          kPace,
                                          kGoing,
                                          kHorseNumber,
                                          kWeightWhole,
                                          kWeightTenths,
                                          kBodyWeight,
                                          kJockey,
                                          kPopularity,
                                          kFinish,
                                          kTimeMinutes,
                                          kTimeSeconds,
                                          kTimeTenths,
                                          kMargin,
                                          kFirstFurlongsSeconds,
                                          kFirstFurlongsTenths,
                                          kLastFurlongsSeconds,
                                          kLastFurlongsTenths,
                                          Corner(0),
                                          Corner(1),
                                          Corner(2),
                                          Corner(3),
                                          kStraightLane,
                                          kOpponent};
  // Runs form the outer loop, so the list holds run 0's 35 spans, then run 1's, and so on:
  // kPastRuns × 35 spans in all.
  for (int run = 0; run < kPastRuns; ++run) {
    for (const BlockSpan field : kPastRunFields) fields.push_back(PastRun(run, field));
  }
  return fields;
}

std::vector<FieldSpan> OddsFields() {
  // The odds key comes first, followed by WinOdds(1) to WinOdds(18). Horse numbers start at 1, so
  // the list holds 19 spans.
  std::vector<FieldSpan> fields = {odds_field::kOddsKey};
  constexpr int kFullField = 18;  // the most horses a race starts
  for (int horse = 1; horse <= kFullField; ++horse) fields.push_back(odds_field::WinOdds(horse));
  return fields;
}

}  // namespace

// The function-local static is built on the first call, which C++ initialises exactly once even
// across threads. Callers get a reference to the same vectors. The array's order must match the
// order of the data files in a fuzz input.
const std::array<std::vector<FieldSpan>, kDataFiles>& FieldsByDataFile() {
  static const std::array<std::vector<FieldSpan>, kDataFiles> fields = {RaceHeaderFields(), EntryFields(),
                                                                        HorseFields(), OddsFields()};
  return fields;
}

}  // namespace orvane::fuzz
