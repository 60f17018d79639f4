#pragma once
// Course parameters kept between races: a race day reads the same few files
// for race after race.
#include "core/data/program_folder.hpp"
#include "core/data/race_summary.hpp"
#include "core/engine/course_params.hpp"

namespace orvane {

// As LoadCourseParams, but a file is read again only when its modification
// time changed, or when it appeared or went away since the last read.
CourseParams CachedCourseParams(const ProgramFolder& folder, const RaceSummary& race, int frontRunners);

}  // namespace orvane
