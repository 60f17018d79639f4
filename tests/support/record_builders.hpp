#pragma once
// Builders for the records of a race day: race header, entry, horse record
// with its past-run blocks, odds record. Each starts from a plausible record
// of full length; setters place fields where the record layouts put them, and
// Put / PutText place any other field. Text arguments are UTF-8 and land as CP932.
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/data/entry_layout.hpp"
#include "core/data/horse_layout.hpp"
#include "core/data/race_header_layout.hpp"
#include "support/record_line.hpp"

namespace orvane::test {

// Put / PutText for every builder, returning the builder for chaining.
template <class Derived>
class FieldBuilder {
 public:
  Derived& Put(int pos, std::string_view bytes) {
    line_.Put(pos, bytes);
    return Self();
  }
  Derived& Put(int pos, int value, int width) {
    line_.Put(pos, value, width);
    return Self();
  }
  Derived& PutText(int pos, std::string_view utf8, int width) {
    line_.PutText(pos, utf8, width);
    return Self();
  }
  Derived& Put(FieldSpan field, std::string_view bytes) { return Put(field.pos, bytes); }
  Derived& Put(FieldSpan field, int value) { return Put(field.pos, value, field.len); }
  Derived& PutText(FieldSpan field, std::string_view utf8) { return PutText(field.pos, utf8, field.len); }
  const std::string& str() const { return line_.str(); }
  operator const std::string&() const { return line_.str(); }

 protected:
  explicit FieldBuilder(size_t length) : line_(length) {}

 private:
  Derived& Self() { return static_cast<Derived&>(*this); }
  RecordLine line_;
};

// Race header record (rvx_den1.kd2): 東京 11R, 2007/05/20 (日), 芝 1600 m,
// 16 runners, 1000万 class.
class RaceHeader : public FieldBuilder<RaceHeader> {
 public:
  RaceHeader();
  RaceHeader& Course(std::string_view code) { return Put(race_header_field::kCourse, code); }
  RaceHeader& RaceNumber(int number) { return Put(race_header_field::kRaceNumber, number); }
  RaceHeader& Date(std::string_view yyyymmdd) { return Put(race_header_field::kRaceDate, yyyymmdd); }
  RaceHeader& Turf() { return Put(race_header_field::kObstacleFlag, "0").Put(race_header_field::kTurfFlag, "1"); }
  RaceHeader& Dirt() { return Put(race_header_field::kObstacleFlag, "0").Put(race_header_field::kTurfFlag, "0"); }
  RaceHeader& Obstacle() { return Put(race_header_field::kObstacleFlag, "1"); }
  RaceHeader& Name(std::string_view utf8) { return PutText(race_header_field::kRaceName, utf8); }
  RaceHeader& ClassCode(std::string_view code) { return Put(race_header_field::kClass, code); }
  RaceHeader& CourseSide(std::string_view code) { return Put(race_header_field::kCourseSide, code); }
  RaceHeader& Distance(int metres) { return Put(race_header_field::kDistance, metres); }
  // A negative count lands with its sign ("-1"), as a damaged record may hold it.
  RaceHeader& Runners(int count) { return Put(race_header_field::kRunnerCount, count); }
};

// Entry record (rvx_den2.kd2): bracket 1, a 4-year-old colt, 55.0 kg.
class Entry : public FieldBuilder<Entry> {
 public:
  Entry();
  Entry& Bracket(int bracket) { return Put(entry_field::kBracket, bracket); }
  Entry& Name(std::string_view utf8) { return PutText(entry_field::kHorseName, utf8); }
  Entry& Sex(std::string_view code) { return Put(entry_field::kSex, code); }
  Entry& Age(int age) { return Put(entry_field::kAge, age); }
  Entry& Weight(std::string_view tenths) { return Put(entry_field::kWeightCarried, tenths); }
  Entry& Jockey(std::string_view utf8) { return PutText(entry_field::kJockey, utf8); }
  Entry& Rating(int rt) { return Put(entry_field::kRating, rt); }
};

// One past-run block; Put / PutText address it by the positions of run 0
// (1065 onwards), the setters by the block's layout. The horse record shifts
// it to its run. Starts as a counted run: 中山 芝 1600 m, 2007/04/15, third of
// 16, third at every corner, second in popularity.
class PastRunBlock {
 public:
  PastRunBlock();
  PastRunBlock& Put(int run0Pos, std::string_view bytes);
  PastRunBlock& Put(int run0Pos, int value, int width);
  PastRunBlock& PutText(int run0Pos, std::string_view utf8, int width);
  PastRunBlock& Put(BlockSpan field, std::string_view bytes) { return Put(Run0(field).pos, bytes); }
  PastRunBlock& Put(BlockSpan field, int value) { return Put(Run0(field).pos, value, field.len); }
  PastRunBlock& PutText(BlockSpan field, std::string_view utf8) { return PutText(Run0(field).pos, utf8, field.len); }

  PastRunBlock& Course(std::string_view code) { return Put(past_run_field::kCourse, code); }
  PastRunBlock& Date(std::string_view yyyymmdd) { return Put(past_run_field::kDate, yyyymmdd); }
  PastRunBlock& Turf() { return Put(past_run_field::kObstacleFlag, "0").Put(past_run_field::kTurfFlag, "1"); }
  PastRunBlock& Dirt() { return Put(past_run_field::kObstacleFlag, "0").Put(past_run_field::kTurfFlag, "0"); }
  PastRunBlock& Obstacle() { return Put(past_run_field::kObstacleFlag, "1"); }
  PastRunBlock& Distance(int metres) { return Put(past_run_field::kDistance, metres); }
  PastRunBlock& Finish(std::string_view code) { return Put(past_run_field::kFinish, code); }
  PastRunBlock& LastCorner(std::string_view code) { return Put(past_run_field::kLastCorner, code); }
  PastRunBlock& Corners(std::string_view c1, std::string_view c2, std::string_view c3, std::string_view c4);
  PastRunBlock& RaceName(std::string_view utf8) { return PutText(past_run_field::kRaceName, utf8); }
  PastRunBlock& Grade(std::string_view code) { return Put(past_run_field::kGrade, code); }
  PastRunBlock& WeightCondition(std::string_view code) { return Put(past_run_field::kWeightCondition, code); }
  PastRunBlock& ClassCode(std::string_view code) { return Put(past_run_field::kClass, code); }
  PastRunBlock& Runners(std::string_view digits) { return Put(past_run_field::kRunners, digits); }
  PastRunBlock& Pace(std::string_view code) { return Put(past_run_field::kPace, code); }
  PastRunBlock& Going(std::string_view code) { return Put(past_run_field::kGoing, code); }
  PastRunBlock& HorseNumber(std::string_view digits) { return Put(past_run_field::kHorseNumber, digits); }
  PastRunBlock& Carried(std::string_view kilograms, std::string_view tenths) {
    return Put(past_run_field::kWeightWhole, kilograms).Put(past_run_field::kWeightTenths, tenths);
  }
  PastRunBlock& BodyWeight(std::string_view digits) { return Put(past_run_field::kBodyWeight, digits); }
  PastRunBlock& Jockey(std::string_view utf8) { return PutText(past_run_field::kJockey, utf8); }
  PastRunBlock& Popularity(std::string_view digits) { return Put(past_run_field::kPopularity, digits); }
  PastRunBlock& Time(std::string_view mSst) { return Put(past_run_field::kTime, mSst); }
  PastRunBlock& Margin(std::string_view tenths) { return Put(past_run_field::kMargin, tenths); }
  PastRunBlock& FurlongTimes(std::string_view first, std::string_view last) {
    return Put(past_run_field::kFirstFurlongs, first).Put(past_run_field::kLastFurlongs, last);
  }
  PastRunBlock& Lane(std::string_view code) { return Put(past_run_field::kStraightLane, code); }
  PastRunBlock& Opponent(std::string_view utf8) { return PutText(past_run_field::kOpponent, utf8); }

  const std::vector<std::pair<int, std::string>>& Fields() const { return fields_; }

 private:
  static constexpr FieldSpan Run0(BlockSpan field) { return horse_field::PastRun(0, field); }

  std::vector<std::pair<int, std::string>> fields_;  // run-0 position, bytes; later ones win
};

// Horse record (rvx_uma.kd2) of full length, without past runs; prizes and
// every count 0.
class HorseRecord : public FieldBuilder<HorseRecord> {
 public:
  HorseRecord();
  HorseRecord& Name(std::string_view utf8) { return PutText(horse_field::kHorseName, utf8); }
  HorseRecord& Coat(std::string_view code) { return Put(horse_field::kCoatColour, code); }
  HorseRecord& Birthplace(std::string_view code) { return Put(horse_field::kBirthplace, code); }
  HorseRecord& Marks(std::string_view code) { return Put(horse_field::kHorseMark, code); }
  HorseRecord& Pedigree(std::string_view sire, std::string_view dam, std::string_view damSire,
                        std::string_view damDam) {
    using namespace horse_field;
    return PutText(kSire, sire).PutText(kDam, dam).PutText(kDamSire, damSire).PutText(kDamDam, damDam);
  }
  HorseRecord& Owner(std::string_view utf8) { return PutText(horse_field::kOwner, utf8); }
  HorseRecord& Breeder(std::string_view utf8) { return PutText(horse_field::kBreeder, utf8); }
  HorseRecord& Trainer(std::string_view utf8, std::string_view centreCode) {
    return PutText(horse_field::kTrainer, utf8).Put(horse_field::kTrainingCentre, centreCode);
  }
  // Prize money in yen: main prize, then the two parts of the total.
  HorseRecord& Prizes(std::string_view main, std::string_view firstPart, std::string_view secondPart) {
    using namespace horse_field;
    return Put(kMainPrize, main).Put(kPrizeFirstPart, firstPart).Put(kPrizeSecondPart, secondPart);
  }
  // Career wins, seconds, thirds and unplaced runs, 3 bytes each.
  HorseRecord& Career(std::string_view counts12) { return Put(horse_field::kCareerWins.pos, counts12); }
  // Group g (0-35) of the record block: four 2-byte counts; group 1 holds the running-style counts.
  HorseRecord& RecordGroup(int group, std::string_view counts8) {
    return Put(horse_field::RecordCount(group, 0).pos, counts8);
  }
  // Places the block as run k (0 = the most recent).
  HorseRecord& Run(int k, const PastRunBlock& block);
};

// Odds record (rvx_ods.kd2): the race header's key, then 5-byte odds texts.
std::string OddsRecord(std::string_view raceHeader, const std::vector<std::string>& odds);

// Writes lines with CR LF ends, creating the folder.
void WriteRecordFile(const std::filesystem::path& path, const std::vector<std::string>& lines);

// Writes a course parameter file from its plain lines (UTF-8 is fine: they
// are ASCII), scrambled as the program expects.
void WriteCourseParamFile(const std::filesystem::path& path, const std::vector<std::string>& plainLines);

}  // namespace orvane::test
