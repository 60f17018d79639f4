#pragma once
// Course parameters kept between races: a race day reads the same few files
// for race after race.
#include <filesystem>
#include <map>
#include <string>

#include "core/data/program_folder.hpp"
#include "core/data/race_summary.hpp"
#include "core/engine/course_params.hpp"

namespace orvane {

// As LoadCourseParams, but a file is read again only when its modification
// time changed, or when it appeared or went away since the last read. Within
// a CourseParamsBatch each file is looked at once.
CourseParams CachedCourseParams(const ProgramFolder& folder, const RaceSummary& race, int frontRunners);

// While one lives on this thread, the parameter files count as unchanged once
// a race of the batch has read them: the batch outputs compute every race of
// the day in one go, and looking at the files again for each race (where the
// data folder is, the file's time) cost more than the rest of a race's
// parameters. A batch started within another leaves it in charge.
class CourseParamsBatch {
 public:
  CourseParamsBatch();
  ~CourseParamsBatch();
  CourseParamsBatch(const CourseParamsBatch&) = delete;
  CourseParamsBatch& operator=(const CourseParamsBatch&) = delete;

  // The batch in charge on this thread, or nullptr.
  static CourseParamsBatch* Active();
  // The parameters read first in this batch for the same program folder,
  // file and block, else those CachedCourseParams reads now.
  const CourseParams& Params(const ProgramFolder& folder, const std::string& fileName, const RaceSummary& race,
                             int frontRunners);

 private:
  bool inCharge_;
  std::map<std::filesystem::path, std::filesystem::path> dataFolders_;  // by program folder
  std::map<std::string, CourseParams> read_;                  // by program folder, file name and block
};

}  // namespace orvane
