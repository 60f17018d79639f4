#pragma once
// Race header record ("rvx_den1.kd2"), one line per race: where each field
// that the program reads lies.
#include "core/data/record.hpp"

namespace orvane::race_header_field {

inline constexpr int kFullLength = 777;

inline constexpr FieldSpan kCourse{1, 2};       // course name table
inline constexpr FieldSpan kOddsKey{1, 22};     // equals the odds record's key for the race's odds
inline constexpr FieldSpan kMeeting{7, 2};      // 回
inline constexpr FieldSpan kMeetingDay{9, 2};   // 日目
inline constexpr FieldSpan kRaceNumber{11, 2};  // "01".."12"
inline constexpr FieldSpan kYear{13, 4};
inline constexpr FieldSpan kRaceDate{13, 8};  // yyyymmdd
inline constexpr FieldSpan kMonth{17, 2};
inline constexpr FieldSpan kDay{19, 2};
inline constexpr FieldSpan kWeekday{21, 2};       // weekday table
inline constexpr FieldSpan kObstacleFlag{25, 1};  // "1" = obstacle race
inline constexpr FieldSpan kEdition{26, 3};       // 第 n 回; below 1 = none
inline constexpr FieldSpan kRaceName{29, 30};
inline constexpr FieldSpan kGrade{73, 1};            // grade table
inline constexpr FieldSpan kWeightCondition{74, 2};  // weight condition table
inline constexpr FieldSpan kRaceSymbol{94, 2};       // race symbol table
inline constexpr FieldSpan kDesignation{96, 2};      // designation mark table
inline constexpr FieldSpan kCategory{98, 1};         // race category table
inline constexpr FieldSpan kClass{100, 5};           // class table
inline constexpr FieldSpan kTurfFlag{105, 1};
inline constexpr FieldSpan kCourseDirection{106, 1};
inline constexpr FieldSpan kCourseSide{107, 1};  // inner/outer course table
inline constexpr FieldSpan kRailSetting{108, 1};
inline constexpr FieldSpan kDistance{109, 4};  // metres
inline constexpr FieldSpan kPostTime{332, 5};
inline constexpr FieldSpan kRunnerCount{337, 2};
inline constexpr FieldSpan kDomesticGrade{358, 1};  // "1" = the grade is shown as Jpn(Gn)

}  // namespace orvane::race_header_field

// The date part of a race's `DateText` ("2007/05/20(日)"), which the header
// record's date fields make.
namespace orvane::date_text_field {

inline constexpr FieldSpan kYear{1, 4};
inline constexpr FieldSpan kTwoDigitYear{3, 2};
inline constexpr FieldSpan kMonth{6, 2};
inline constexpr FieldSpan kDay{9, 2};

}  // namespace orvane::date_text_field
