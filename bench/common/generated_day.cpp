#include "common/generated_day.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "core/data/program_folder.hpp"
#include "core/data/race_card.hpp"
#include "support/record_builders.hpp"

namespace orvane::bench {
namespace {
namespace fs = std::filesystem;
using namespace orvane::test;

constexpr const char* kRaceDate = "20260524";

struct Course {
  const char* code;
  const char* direction;  // "0" right-handed, "1" left-handed
  const char* paramsOf;   // the course whose installed parameter files it takes
};
// 東京 and 京都 have parameter files of their own; 新潟 borrows 東京's.
constexpr std::array<Course, 3> kCourses{{{"04", "1", "04"}, {"00", "0", "00"}, {"07", "1", "04"}}};

struct Track {
  bool turf;
  int distance;
};

// Copies the turf and dirt parameter files of `course.paramsOf` into `data`
// under `course.code`; the tracks they are for, in file name order.
std::vector<Track> CopyParameterFiles(const Course& course, const fs::path& data) {
  const std::regex name(std::string(course.paramsOf) + "([SD])([0-9]{4})\\.dat");
  std::vector<fs::path> files;
  for (const auto& entry : fs::directory_iterator(fs::path(ORVANE_SOURCE_DIR) / "resources" / "Data")) {
    if (std::regex_match(entry.path().filename().string(), name)) files.push_back(entry.path());
  }
  std::sort(files.begin(), files.end());
  std::vector<Track> tracks;
  for (const fs::path& file : files) {
    const std::string fileName = file.filename().string();
    std::smatch parts;
    std::regex_match(fileName, parts, name);
    fs::copy_file(file, data / (course.code + fileName.substr(2)), fs::copy_options::overwrite_existing);
    tracks.push_back({parts[1] == "S", std::stoi(parts[2])});
  }
  return tracks;
}

// `value` zero-padded to `width` digits.
std::string Digits(int value, int width) {
  char text[12];
  std::snprintf(text, sizeof text, "%0*d", width, value);
  return text;
}

std::string Yyyymmdd(Date date) {
  return Digits(static_cast<int>(date.year()), 4) + Digits(static_cast<int>(static_cast<unsigned>(date.month())), 2) +
         Digits(static_cast<int>(static_cast<unsigned>(date.day())), 2);
}

// Brackets of a field of 18: two runners each, three in brackets 7 and 8.
int Bracket(int horseNumber) { return horseNumber <= 12 ? (horseNumber + 1) / 2 : (horseNumber <= 15 ? 7 : 8); }

// Past run k of the runner numbered `seed` over the day: course, track,
// finish, corners and popularity vary from run to run and runner to runner,
// so every running style and distance change occurs.
PastRunBlock PastRun(int seed, int k) {
  constexpr std::array<int, 6> kDistances{1200, 1400, 1600, 1800, 2000, 2400};
  const int finish = 1 + (seed * 3 + k * 5) % 16;
  const int lastCorner = 1 + (seed + k * 3) % 16;
  const Date date{std::chrono::sys_days(GeneratedToday()) - std::chrono::days(28 * (k + 1) + seed % 21)};
  PastRunBlock run;
  run.Course(Digits((seed + k) % 10, 2)).Date(Yyyymmdd(date)).Distance(kDistances[(seed * 7 + k) % 6]);
  if ((seed + k) % 4 == 0) run.Dirt();
  run.Finish(Digits(finish, 2)).Popularity(Digits(1 + (seed * 5 + k) % 16, 2)).Margin(Digits(finish * 3, 3));
  run.Corners(Digits(1 + (lastCorner + 2) % 16, 2), Digits(1 + (lastCorner + 1) % 16, 2), Digits(lastCorner, 2),
              Digits(lastCorner, 2));
  return run.LastCorner(Digits(lastCorner, 2)).HorseNumber(Digits(1 + seed % 16, 2));
}

std::string HorseName(int seed) { return "ジェネレート" + std::to_string(seed); }

}  // namespace

Date GeneratedToday() { return Date{std::chrono::year(2026), std::chrono::month(5), std::chrono::day(24)}; }

void WriteGeneratedDay(const fs::path& programFolder) {
  const fs::path data = programFolder / ProgramFolder::kDataFolderName;
  fs::create_directories(data);
  std::vector<std::string> raceLines, entryLines, horseLines, oddsLines;
  for (const Course& course : kCourses) {
    const std::vector<Track> tracks = CopyParameterFiles(course, data);
    for (int number = 1; number <= 12; ++number) {
      const Track& track = tracks[(number - 1) % tracks.size()];
      RaceHeader header;
      header.Course(course.code)
          .Put(race_header_field::kCourseDirection, course.direction)
          .RaceNumber(number)
          .Date(kRaceDate)
          .Distance(track.distance)
          .Runners(kGeneratedRunners);
      if (!track.turf) header.Dirt();
      raceLines.push_back(header.str());
      std::vector<std::string> odds;
      for (int horse = 1; horse <= kGeneratedRunners; ++horse) {
        const int seed = static_cast<int>(entryLines.size());
        entryLines.push_back(Entry().Bracket(Bracket(horse)).Name(HorseName(seed)).Age(3 + seed % 4).str());
        HorseRecord record;
        record.Name(HorseName(seed)).RecordGroup(1, Digits(seed % 7, 2) + Digits(seed % 5, 2) + "0102");
        for (int k = 0; k < 5; ++k) record.Run(k, PastRun(seed, k));
        horseLines.push_back(record.str());
        odds.push_back(Digits(15 + (seed * seed * 37 + seed * 11) % 900, 5));  // tenths, in no order
      }
      oddsLines.push_back(OddsRecord(header.str(), odds));
    }
  }
  WriteRecordFile(programFolder / kRaceHeaderFile, raceLines);
  WriteRecordFile(programFolder / kEntryFile, entryLines);
  WriteRecordFile(programFolder / kHorseFile, horseLines);
  WriteRecordFile(programFolder / kOddsFile, oddsLines);
}

}  // namespace orvane::bench
