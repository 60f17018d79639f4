#pragma once
// Where the details window finds its fields in a horse record: 1-based byte
// positions of the horse part, and offsets into a past-run block (the block of
// run k starts at kFirstRun + kRunLength * k; offset 0 is its first byte).
#include <string_view>

#include "core/data/record.hpp"

namespace orvane::horse_fields {

struct Span {
  int pos;  // position, or offset in a past-run block
  int len;
};

inline std::string_view At(std::string_view line, Span span) { return Field(line, span.pos, span.len); }

// Horse part.
inline constexpr Span kBirthplace{90, 3};
inline constexpr Span kHorseMark{93, 2};
inline constexpr Span kSire{105, 34};
inline constexpr Span kDam{146, 34};
inline constexpr Span kDamSire{187, 34};
inline constexpr Span kDamDam{228, 34};
inline constexpr Span kOwner{344, 40};
inline constexpr Span kBreeder{464, 20};
inline constexpr Span kTrainer{526, 8};
inline constexpr Span kTrainingCentre{534, 2};
inline constexpr Span kMainPrize{570, 10};
inline constexpr Span kPrizeFirstPart{580, 10};
inline constexpr Span kPrizeSecondPart{610, 10};
inline constexpr Span kCareerWins{633, 3};  // then seconds, thirds, unplaced, 3 bytes each
inline constexpr Span kRecordBlock{657, 288};
inline constexpr int kRecordGroupLength = 8;  // four 2-byte counts: firsts, seconds, thirds, unplaced
inline constexpr int kRecordCountLength = 2;
inline constexpr int kStyleGroup = 1;  // counts by running style: 逃, 先, 差, 追

// Past-run blocks.
inline constexpr int kFirstRun = 1065;
inline constexpr int kRunLength = 590;
inline constexpr Span kRunCourse{0, 2};
inline constexpr Span kRunYear{14, 2};
inline constexpr Span kRunMonth{16, 2};
inline constexpr Span kRunDay{18, 2};
inline constexpr Span kRunObstacle{25, 1};
inline constexpr Span kRunName{59, 14};
inline constexpr Span kRunGrade{73, 1};
inline constexpr Span kRunWeightCondition{74, 2};
inline constexpr Span kRunClass{100, 5};
inline constexpr Span kRunTurf{115, 1};
inline constexpr Span kRunDistance{119, 4};
inline constexpr Span kRunRunners{123, 2};
inline constexpr Span kRunPace{127, 1};
inline constexpr Span kRunGoing{129, 1};
inline constexpr Span kRunHorseNumber{152, 2};
inline constexpr Span kRunCarriedKilograms{242, 2};
inline constexpr Span kRunCarriedTenths{244, 1};
inline constexpr Span kRunBodyWeight{245, 3};
inline constexpr Span kRunJockey{291, 8};
inline constexpr Span kRunPopularity{359, 2};
inline constexpr Span kRunFinish{366, 2};
inline constexpr Span kRunTimeMinutes{374, 1};
inline constexpr Span kRunTimeSeconds{375, 2};
inline constexpr Span kRunTimeTenths{377, 1};
inline constexpr Span kRunMargin{381, 3};
inline constexpr Span kRunFirstFurlongsSeconds{384, 2};
inline constexpr Span kRunFirstFurlongsTenths{386, 1};
inline constexpr Span kRunLastFurlongsSeconds{387, 2};
inline constexpr Span kRunLastFurlongsTenths{389, 1};
inline constexpr Span kRunCorner1{390, 2};  // corners 1 to 4, 2 bytes each
inline constexpr int kCorners = 4;
inline constexpr Span kRunLane{398, 1};
inline constexpr Span kRunOpponent{516, 30};

}  // namespace orvane::horse_fields
