#pragma once
// Horse record ("rvx_uma.kd2"), one line per runner in the order of the entry
// records: a horse part, a block of counts and five past-run blocks. Where
// each field that the program reads lies.
#include "core/data/record.hpp"

namespace orvane {

// A field of a past-run block: its offset from the block's first byte and its
// byte length.
struct BlockSpan {
  int offset;
  int len;
};

namespace horse_field {

inline constexpr FieldSpan kHorseName{8, 30};
inline constexpr FieldSpan kCoatColour{86, 2};  // coat colour table
inline constexpr FieldSpan kBirthplace{90, 3};  // birthplace table
inline constexpr FieldSpan kHorseMark{93, 2};   // horse mark table
inline constexpr FieldSpan kSire{105, 34};
inline constexpr FieldSpan kDam{146, 34};
inline constexpr FieldSpan kDamSire{187, 34};
inline constexpr FieldSpan kDamDam{228, 34};
inline constexpr FieldSpan kOwner{344, 40};
inline constexpr FieldSpan kBreeder{464, 20};
inline constexpr FieldSpan kTrainer{526, 8};
inline constexpr FieldSpan kTrainingCentre{534, 2};  // training centre mark table
inline constexpr FieldSpan kMainPrize{570, 10};      // yen
inline constexpr FieldSpan kPrizeFirstPart{580, 10};
inline constexpr FieldSpan kPrizeSecondPart{610, 10};
inline constexpr FieldSpan kCareerWins{633, 3};
inline constexpr FieldSpan kCareerSeconds{636, 3};
inline constexpr FieldSpan kCareerThirds{639, 3};
inline constexpr FieldSpan kCareerUnplaced{642, 3};
inline constexpr FieldSpan kRecordBlock{657, 288};  // 36 groups of four two-digit counts

// Count `count` (0 firsts, 1 seconds, 2 thirds, 3 unplaced) of group `group`
// (0..35) of the record block. Group 1 holds the finishes in the first two by
// running style instead: 逃, 先, 差, 追.
constexpr FieldSpan RecordCount(int group, int count) { return {kRecordBlock.pos + 8 * group + 2 * count, 2}; }
inline constexpr int kRunningStyleGroup = 1;

// Career count `count` (0 wins, 1 seconds, 2 thirds, 3 unplaced).
constexpr FieldSpan CareerCount(int count) { return {kCareerWins.pos + kCareerWins.len * count, kCareerWins.len}; }

inline constexpr int kPastRuns = 5;  // the most recent first
inline constexpr int kFirstPastRun = 1065;
inline constexpr int kPastRunLength = 590;
inline constexpr int kFullLength = kFirstPastRun - 1 + kPastRuns * kPastRunLength;

// Where field `field` of past run k (0 = the most recent) lies in the record.
constexpr FieldSpan PastRun(int k, BlockSpan field) {
  return {kFirstPastRun + kPastRunLength * k + field.offset, field.len};
}

}  // namespace horse_field

namespace past_run_field {

inline constexpr BlockSpan kCourse{0, 2};  // course name table; "----" there: no such run
inline constexpr BlockSpan kDate{12, 8};   // yyyymmdd, blanks without a date
inline constexpr BlockSpan kDateTwoDigitYear{14, 2};
inline constexpr BlockSpan kDateMonth{16, 2};
inline constexpr BlockSpan kDateDay{18, 2};
inline constexpr BlockSpan kObstacleFlag{25, 1};
inline constexpr BlockSpan kRaceName{59, 14};
inline constexpr BlockSpan kRaceNameInGrid{59, 6};  // the race grid shows only its first bytes
inline constexpr BlockSpan kGrade{73, 1};
inline constexpr BlockSpan kWeightCondition{74, 2};  // "02" = handicap
inline constexpr BlockSpan kClass{100, 5};
inline constexpr BlockSpan kTurfFlag{115, 1};
inline constexpr BlockSpan kCourseSide{117, 1};
inline constexpr BlockSpan kRailSetting{118, 1};
inline constexpr BlockSpan kDistance{119, 4};  // metres
inline constexpr BlockSpan kRunners{123, 2};
inline constexpr BlockSpan kPace{127, 1};   // pace table
inline constexpr BlockSpan kGoing{129, 1};  // going table
inline constexpr BlockSpan kHorseNumber{152, 2};
inline constexpr BlockSpan kWeightWhole{242, 2};  // weight carried, kilograms
inline constexpr BlockSpan kWeightTenths{244, 1};
inline constexpr BlockSpan kBodyWeight{245, 3};  // kilograms
inline constexpr BlockSpan kJockey{291, 8};
inline constexpr BlockSpan kJockeyInGrid{291, 6};  // the race grid shows only its first bytes
inline constexpr BlockSpan kPopularity{359, 2};    // 34 cancelled, 35 excluded
inline constexpr BlockSpan kFinish{366, 2};        // 31 fell ... 35 excluded
inline constexpr BlockSpan kTime{374, 4};          // m ss t
inline constexpr BlockSpan kTimeMinutes{374, 1};
inline constexpr BlockSpan kTimeSeconds{375, 2};
inline constexpr BlockSpan kTimeTenths{377, 1};
inline constexpr BlockSpan kMargin{381, 3};         // tenths of a second behind the winner; 998 none
inline constexpr BlockSpan kFirstFurlongs{384, 3};  // time of the first three furlongs, ss t
inline constexpr BlockSpan kFirstFurlongsSeconds{384, 2};
inline constexpr BlockSpan kFirstFurlongsTenths{386, 1};
inline constexpr BlockSpan kLastFurlongs{387, 3};  // time of the last three furlongs, ss t
inline constexpr BlockSpan kLastFurlongsSeconds{387, 2};
inline constexpr BlockSpan kLastFurlongsTenths{389, 1};
inline constexpr BlockSpan kCorners{390, 8};          // corners 1 to 4, two bytes each
inline constexpr BlockSpan kStraightLane{398, 1};     // straight lane table
inline constexpr BlockSpan kOpponent{516, 30};        // the winner, or the runner-up when this horse won
inline constexpr BlockSpan kOpponentInGrid{516, 18};  // the race grid reads only its first bytes

// Position at corner `corner` (0..3), a finishing position mark code.
constexpr BlockSpan Corner(int corner) { return {kCorners.offset + 2 * corner, 2}; }
inline constexpr BlockSpan kLastCorner = Corner(3);

}  // namespace past_run_field
}  // namespace orvane
