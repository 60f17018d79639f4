/*
 * Builds test records of a race day. Each builder starts from a full-length RecordLine filled in
 * by its constructor's defaults, and later setters overwrite those fields. A PastRunBlock only
 * collects field writes at run-0 positions. HorseRecord::Run shifts them into the record. The
 * writers add CR LF to each line, and the course parameter writer also scrambles each byte.
 */
#include "support/record_builders.hpp"

#include <fstream>

#include "core/data/cp932.hpp"
#include "core/data/odds_layout.hpp"

namespace orvane::test {

RaceHeader::RaceHeader() : FieldBuilder(race_header_field::kFullLength) {
  using namespace race_header_field;
  // Defaults are written in order into a fixed-length line, so a test changes only the fields it
  // cares about.
  Course("04").Put(kMeeting, 3).Put(kMeetingDay, 10).RaceNumber(11).Date("20070520").Put(kWeekday, "02");
  Turf().Put(kEdition, 0).Name("テストステークス").Put(kGrade, " ").Put(kWeightCondition, "03");
  Put(kCategory, "3");
  ClassCode("10000").Put(kCourseDirection, "1").CourseSide("0").Put(kRailSetting, "0").Distance(1600);
  Put(kPostTime, "15:40").Runners(16);
}

Entry::Entry() : FieldBuilder(entry_field::kFullLength) {
  Bracket(1).Name("テストホース").Sex("0").Age(4).Weight("550").Jockey("騎手").Rating(50);
}

PastRunBlock::PastRunBlock() {
  using namespace past_run_field;
  Course("05").Date("20070415").Turf().Distance(1600).Put(kRunners, 16).Put(kPace, "1").Put(kHorseNumber, 5);
  PutText(kRaceName, "").Put(kGrade, " ").Put(kWeightCondition, "03").Put(kClass, "10000").PutText(kJockey, "騎手");
  Put(kWeightWhole, 56).Put(kWeightTenths, 0).Put(kPopularity, 2).Finish("03").Put(kTime, "1345").Put(kMargin, 3);
  Put(kFirstFurlongs, "352").Put(kLastFurlongs, "341").Corners("03", "03", "03", "03");
  PutText(kOpponent, "アイテム");
}

PastRunBlock& PastRunBlock::Put(int run0Pos, std::string_view bytes) {
  // Writes are only queued, in order; when a block is applied, a later write to the same position
  // overwrites an earlier one.
  fields_.emplace_back(run0Pos, std::string(bytes));
  return *this;
}

PastRunBlock& PastRunBlock::Put(int run0Pos, int value, int width) {
  // Reuses RecordLine's formatting by writing at position 1 of a scratch line and keeping its
  // text.
  return Put(run0Pos, RecordLine().Put(1, value, width).str());
}

PastRunBlock& PastRunBlock::PutText(int run0Pos, std::string_view utf8, int width) {
  return Put(run0Pos, RecordLine().PutText(1, utf8, width).str());
}

PastRunBlock& PastRunBlock::Corners(std::string_view c1, std::string_view c2, std::string_view c3,
                                    std::string_view c4) {
  using past_run_field::Corner;
  return Put(Corner(0), c1).Put(Corner(1), c2).Put(Corner(2), c3).Put(Corner(3), c4);
}

HorseRecord::HorseRecord() : FieldBuilder(horse_field::kFullLength) {
  Name("テストホース").Coat("03").Prizes("0000000000", "0000000000", "0000000000").Career("000000000000");
  // The record block is filled with '0' characters so that every count reads as zero until
  // RecordGroup sets one.
  Put(horse_field::kRecordBlock, std::string(horse_field::kRecordBlock.len, '0'));
}

HorseRecord& HorseRecord::Run(int k, const PastRunBlock& block) {
  // Each queued write is moved by k blocks; for example, run 2 puts a field 2 * kPastRunLength
  // bytes after its run-0 position.
  for (const auto& [pos, bytes] : block.Fields()) Put(pos + horse_field::kPastRunLength * k, bytes);
  return *this;
}

std::string OddsRecord(std::string_view raceHeader, const std::vector<std::string>& odds) {
  RecordLine line(odds_field::kFullLength);
  // The odds key is copied from the given race header, which ties the odds line to that race.
  line.Put(odds_field::kOddsKey, Field(raceHeader, race_header_field::kOddsKey));
  // Element k, counted from 0, goes to WinOdds(k + 1), so the first string is the first horse's
  // odds.
  for (size_t k = 0; k < odds.size(); ++k) line.PutText(odds_field::WinOdds(static_cast<int>(k) + 1), odds[k]);
  return line.str();
}

void WriteRecordFile(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  // Every line, the last included, ends with CR LF.
  for (const auto& line : lines) out << line << "\r\n";
}

void WriteCourseParamFile(const std::filesystem::path& path, const std::vector<std::string>& plainLines) {
  std::string bytes;
  for (const auto& line : plainLines) bytes += line + "\r\n";
  for (char& c : bytes) {
    const auto b = static_cast<unsigned char>(c);
    // Swaps the high and low four bits of every byte, CR LF included; for example, 0x41 becomes
    // 0x14. A second swap restores the byte.
    c = static_cast<char>(static_cast<unsigned char>((b << 4) | (b >> 4)));
  }
  std::filesystem::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

}  // namespace orvane::test
