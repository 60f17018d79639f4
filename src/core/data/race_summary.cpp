/*
 * Turns one fixed-width race header line into a RaceSummary. Each field is cut out by its
 * FieldSpan, mapped through the code tables to display text, and joined with fixed CP932 words
 * into the titles, captions and description. The words are converted once and shared through W().
 * ParseRaceHeader fills the plain fields first, because SetGrade reads ClassText and TitlePart
 * reads GradeSuffix; ShortDate later reads back the DateText that ParseRaceHeader built.
 */
#include "core/data/race_summary.hpp"

#include "core/data/codes.hpp"
#include "core/data/cp932.hpp"
#include "core/data/race_header_layout.hpp"
#include "core/data/race_name.hpp"
#include "core/data/text_helpers.hpp"

namespace orvane {
namespace {

using namespace race_header_field;

// Fixed words of the titles, as CP932 bytes.
struct Words {
  std::string kai = ToCp932("回"), nichime = ToCp932("日目"), race = "R", hassou = ToCp932("  発走");
  std::string nen = ToCp932("年"), gatsu = ToCp932("月"), nichi = ToCp932("日"), metre = "m ", tou = ToCp932("頭");
  std::string wideBlank = ToCp932("　"), dai = ToCp932("　第"), kaiBlank = ToCp932("回　");
  std::string g1 = ToCp932("G1 "), g2 = ToCp932("G2 "), g3 = ToCp932("G3 ");
};

// Built on the first call and kept from then on, so each word is converted to CP932 once rather
// than once per race.
const Words& W() {
  static const Words words;
  return words;
}

// GradeLabel and grade suffix: only G1-G3 are shown as grades; Jpn when the
// domestic grade flag is set.
void SetGrade(RaceSummary& s, std::string_view line) {
  // The grade text must equal one of the words exactly, trailing blank included. For example,
  // grade G2 with domestic flag "1" gives label Jpn(G2) and suffix "Jpn(G2) ". Any other grade
  // falls back to the class text with an empty suffix.
  const std::string grade = GradeText(Field(line, kGrade));
  const bool domestic = Field(line, kDomesticGrade) == "1";
  for (const auto& [text, label] : {std::pair{W().g1, "G1"}, std::pair{W().g2, "G2"}, std::pair{W().g3, "G3"}}) {
    if (grade == text) {
      s.GradeLabel = domestic ? "Jpn(" + std::string(label) + ")" : std::string(label);
      s.GradeSuffix = s.GradeLabel + " ";
      return;
    }
  }
  s.GradeLabel = s.ClassText;
  s.GradeSuffix.clear();
}

std::string TitlePart(std::string_view line, const RaceSummary& s) {
  const std::string name(Trim(Field(line, kRaceName)));
  const std::string shortName = AbbreviateRaceName(name);
  const int edition = LenientInt(Field(line, kEdition));
  if (edition >= 1) {
    return W().dai + std::to_string(edition) + W().kaiBlank + shortName + " (" + std::string(Trim(s.GradeSuffix)) + ")";
  }
  if (!name.empty()) return W().wideBlank + shortName;
  return {};
}

}  // namespace

RaceSummary ParseRaceHeader(std::string_view line) {
  RaceSummary s;
  const std::string weekday = WeekdayMark(Field(line, kWeekday));
  const std::string category = RaceCategory(Field(line, kCategory));
  const std::string weightRule = WeightCondition(Field(line, kWeightCondition));
  const std::string name(Trim(Field(line, kRaceName)));
  const std::string shortName = AbbreviateRaceName(name);

  s.DateText = std::string(Field(line, kYear)) + "/" + std::string(Field(line, kMonth)) + "/" +
               std::string(Field(line, kDay)) + weekday;
  s.RaceDate = std::string(Field(line, kRaceDate));
  s.VenueName = CourseName(Field(line, kCourse));
  s.MeetingText =
      NumberText(Field(line, kMeeting)) + W().kai + s.VenueName + NumberText(Field(line, kMeetingDay)) + W().nichime;
  // Kept as the record's two digits; only the description turns it into a plain number through
  // NumberText.
  s.RunnerCount = std::string(Field(line, kRunnerCount));
  s.RaceNumberText = std::string(Field(line, kRaceNumber));
  s.DistanceText = std::string(Field(line, kDistance));
  s.SurfaceName = SurfaceName(Field(line, kObstacleFlag), Field(line, kTurfFlag));
  s.CourseSideText = CourseSide(Field(line, kCourseSide));
  s.ClassText = ClassText(Field(line, kClass));
  // Must follow ClassText, which SetGrade copies into GradeLabel for races outside G1-G3.
  SetGrade(s, line);

  // The title writes the race number without leading zeros ("01" gives 1R), while BetTitle and
  // MenuCaption keep RaceNumberText's two digits.
  s.TitleText = s.MeetingText + NumberText(Field(line, kRaceNumber)) + W().race + TitlePart(line, s) + W().hassou +
                std::string(Field(line, kPostTime));
  s.DescriptionText = std::string(Field(line, kYear)) + W().nen + NumberText(Field(line, kMonth)) + W().gatsu +
                      std::string(Field(line, kDay)) + W().nichi + weekday + " " + category + s.ClassText +
                      DesignationMark(Field(line, kDesignation)) + RaceSymbol(Field(line, kRaceSymbol)) + " " +
                      weightRule + " " + s.SurfaceName + CourseDirection(Field(line, kCourseDirection)) +
                      s.CourseSideText + RailSetting(Field(line, kRailSetting)) + s.DistanceText + W().metre +
                      NumberText(s.RunnerCount) + W().tou;
  s.ShortTitle = category + " " + s.ClassText + " " + weightRule + " " + shortName + " " + s.GradeSuffix;
  s.BetTitle = s.VenueName + s.RaceNumberText + "R " + category + " " + s.ClassText + " " + weightRule + " " +
               shortName + " " + s.GradeSuffix;
  // Unlike ShortTitle and BetTitle, the menu caption carries the full trimmed race name, not its
  // abbreviation.
  s.MenuCaption =
      s.VenueName + s.RaceNumberText + "R " + category + " " + s.ClassText + " " + name + " " + s.GradeSuffix;
  return s;
}

std::string ShortDate(const RaceSummary& summary) {
  namespace d = date_text_field;
  // The positions assume DateText starts yyyy/mm/dd, as ParseRaceHeader builds it: "2007/05/20(日)"
  // gives "070520". A header line cut short shifts these positions.
  const std::string_view date = summary.DateText;
  return std::string(Field(date, d::kTwoDigitYear)) + std::string(Field(date, d::kMonth)) +
         std::string(Field(date, d::kDay));
}

}  // namespace orvane
